#pragma once

#include <QLocale>
#include <QStringView>

#include <optional>

// How a filter reads a cell or a filter value as a number when it compares:
// digits with at most one decimal point, where "." and the locale's decimal
// separator both count as the point and the locale's thousands separator is
// skipped. No sign, blank or other character: "-5", "" and "NA" are no
// numbers, so they compare as text. Fixed at construction, cheap to copy.
class FilterNumberReading final
{
public:
    explicit FilterNumberReading(const QLocale &locale = QLocale::system());

    std::optional<double> read(QStringView text) const;

private:
    QChar m_decimalPoint;   // the locale's, or "." when it has no single-character one
    QChar m_groupSeparator; // null when there is none to skip
};
