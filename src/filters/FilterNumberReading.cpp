/*
 * Builds a plain ASCII number string from the text, turning either point character into "." and
 * dropping the group separator, then hands it to std::from_chars, which does not depend on the
 * locale. Any other character, a second point or the absence of any digit makes read return no
 * value.
 */
#include "filters/FilterNumberReading.h"

#include <charconv>
#include <string>

namespace {

// A separator longer than one character cannot be matched one character at a time, so it counts as
// none.
QChar singleChar(const QString &text)
{
    return text.size() == 1 ? text.front() : QChar();
}

} // namespace

FilterNumberReading::FilterNumberReading(const QLocale &locale)
{
    m_decimalPoint = singleChar(locale.decimalPoint());
    if (m_decimalPoint.isNull())
        m_decimalPoint = QLatin1Char('.');
    m_groupSeparator = singleChar(locale.groupSeparator());
    // "." is always a decimal point (the table writes prices that way), so a
    // locale that groups with "." or with its own decimal sign skips nothing.
    if (m_groupSeparator == QLatin1Char('.') || m_groupSeparator == m_decimalPoint)
        m_groupSeparator = QChar();
}

std::optional<double> FilterNumberReading::read(QStringView text) const
{
    std::string digits;
    digits.reserve(size_t(text.size()));
    bool seenPoint = false;
    bool seenDigit = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.push_back(char(c.unicode()));
            seenDigit = true;
        } else if (c == QLatin1Char('.') || c == m_decimalPoint) {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            digits.push_back('.');
        } else if (c != m_groupSeparator || c.isNull()) {
            return std::nullopt;
        }
    }
    // Example: with "," as the group separator, "1,234.5" becomes "1234.5" and reads as 1234.5;
    // "." alone has no digit and is rejected here.
    if (!seenDigit)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Also rejects a value out of a double's range, which from_chars reports as an error.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}
