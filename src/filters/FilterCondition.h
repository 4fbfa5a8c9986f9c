#pragma once

#include "filters/FilterNumberReading.h"

#include <QString>

#include <optional>

// One condition on one column of the results table, built once from a filter
// row and tested against many cells. Its text is what the condition says
// (">100", "\"*usb cable*\"", "!NA"); the test itself never re-reads that text,
// so "|", "(", ")" and double quotes inside a value are plain characters.
//
// Cells are compared as prepared by prepareCell (tags removed, trimmed), and
// letter case never matters: both sides are compared case-folded.
class FilterCondition final
{
public:
    enum class Form {
        Equal,          // "=" then V, or V alone: the cell text is V
        NotEqual,       // "!" then V: the cell text is not V
        Greater,        // ">"
        GreaterOrEqual, // ">="
        Less,           // "<"
        LessOrEqual,    // "<="
        Contains,       // double quote, "*", V, "*", double quote
        DoesNotContain  // double quote, "!*", V, "*", double quote
    };

    // A cell as conditions read it.
    struct Cell
    {
        QStringView text;             // tags removed, trimmed
        std::optional<double> number; // its number reading, when asked for
    };

    // The condition for a numeric row: compareType picks the form and the
    // text's sign ("Equal to" "=", "Greater than" ">", ... ; any other compare
    // type, the empty one included, gives V alone, which tests like "=").
    // Blanks in value outside double quotes are ignored by the test.
    static FilterCondition numeric(int column, const QString &compareType, const QString &value,
                                   const FilterNumberReading &reading);
    // The condition for a text row: the contains form, or the does-not-contain
    // form. The value is tested as written, blanks included.
    static FilterCondition text(int column, bool contains, const QString &value);

    int column() const { return m_column; }
    Form form() const { return m_form; }
    const QString &conditionText() const { return m_text; }
    // True for the four comparisons, which read cells as numbers when they can.
    bool orders() const;
    bool hasNumericOperand() const { return m_operandNumber.has_value(); }

    // The cell's text as every condition compares it; number reading only when
    // withNumber (a column with a numeric comparison). The text refers to cell,
    // or to storage when it had to be rewritten; both must outlive the result.
    static Cell prepareCell(const QString &cell, bool withNumber, const FilterNumberReading &reading,
                            QString &storage);

    bool accepts(const Cell &cell) const;

private:
    FilterCondition(int column, Form form, QString text, QString operand);

    int m_column = -1;
    Form m_form = Form::Equal;
    QString m_text;    // the condition text
    QString m_operand; // V as tested: blanks outside quotes gone from comparisons
    std::optional<double> m_operandNumber;
};
