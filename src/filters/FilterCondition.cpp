/*
 * Builds and evaluates single-column filter conditions. numeric and text turn a filter row into a
 * form, a condition text and an operand. prepareCell reads a cell once, and accepts compares that
 * prepared cell with the operand. The four ordering forms compare by number when both sides read
 * as numbers, and otherwise every form compares text with case ignored.
 */
#include "filters/FilterCondition.h"

#include "common/TextRoutines.h"
#include "filters/FilterNames.h"

namespace {

struct NumericForm
{
    QStringView compareType;
    FilterCondition::Form form;
    QStringView sign;
};

// Maps each numeric compare type to its form and to the sign put before the value in the condition
// text. A compare type not listed keeps Form::Equal and gets no sign.
constexpr NumericForm numericForms[] = {
    {FilterNames::EqualTo, FilterCondition::Form::Equal, u"="},
    {FilterNames::GreaterThan, FilterCondition::Form::Greater, u">"},
    {FilterNames::LessThan, FilterCondition::Form::Less, u"<"},
    {FilterNames::GreaterOrEqualTo, FilterCondition::Form::GreaterOrEqual, u">="},
    {FilterNames::LessOrEqualTo, FilterCondition::Form::LessOrEqual, u"<="},
    {FilterNames::NotEqualTo, FilterCondition::Form::NotEqual, u"!"},
};

// Blanks only matter between double quotes; the quotes themselves are kept as
// characters of the value.
QString withoutBlanksOutsideQuotes(const QString &value)
{
    QString result;
    result.reserve(value.size());
    bool quoted = false;
    for (QChar c : value) {
        // A quote flips the quoted state and is kept, and blanks inside quotes stay. For example,
        // 1 000 "x y" becomes 1000"x y".
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(' ') && !quoted)
            continue;
        result.append(c);
    }
    return result;
}

int compareValues(const FilterCondition::Cell &cell, const QString &operand, const std::optional<double> &number)
{
    // Numbers are compared only when both the operand and the cell read as numbers. The result is
    // always -1, 0 or 1.
    if (number && cell.number)
        return *cell.number > *number ? 1 : (*cell.number < *number ? -1 : 0);
    // Either side is no number: code-unit order of the texts, case ignored.
    const int c = cell.text.compare(operand, Qt::CaseInsensitive);
    // Text order example: cell abc against operand ABD gives -1.
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

} // namespace

FilterCondition::FilterCondition(int column, Form form, QString text, QString operand)
    : m_column(column), m_form(form), m_text(std::move(text)), m_operand(std::move(operand))
{
}

FilterCondition FilterCondition::numeric(int column, const QString &compareType, const QString &value,
                                         const FilterNumberReading &reading)
{
    Form form = Form::Equal;
    QStringView sign;
    for (const NumericForm &candidate : numericForms) {
        if (compareType == candidate.compareType) {
            form = candidate.form;
            sign = candidate.sign;
            break;
        }
    }
    // The condition text keeps the value as typed after the sign, while the operand loses blanks
    // outside quotes. Greater than with 1 000 gives the text >1 000 and the operand 1000.
    FilterCondition condition(column, form, sign.toString() + value,
                              withoutBlanksOutsideQuotes(value));
    // Only the ordering forms read the operand as a number; equal and not-equal always compare
    // text.
    if (condition.orders())
        condition.m_operandNumber = reading.read(condition.m_operand);
    return condition;
}

FilterCondition FilterCondition::text(int column, bool contains, const QString &value)
{
    // Only the condition text gets the quotes and asterisks. The operand stays the plain value and
    // is tested as a substring.
    const QString text = contains ? QLatin1String("\"*") + value + QLatin1String("*\"")
                                  : QLatin1String("\"!*") + value + QLatin1String("*\"");
    return FilterCondition(column, contains ? Form::Contains : Form::DoesNotContain, text, value);
}

bool FilterCondition::orders() const
{
    return m_form == Form::Greater || m_form == Form::GreaterOrEqual || m_form == Form::Less
        || m_form == Form::LessOrEqual;
}

FilterCondition::Cell FilterCondition::prepareCell(const QString &cell, bool withNumber,
                                                   const FilterNumberReading &reading, QString &storage)
{
    // Letter case is left to the comparisons, so a cell without tags is read in
    // place and filtering a large table allocates only for link cells.
    QStringView text = cell;
    // Tags are stripped only when the cell has a '<', so a plain cell needs no copy.
    if (cell.contains(QLatin1Char('<'))) {
        storage = StripHTML(cell);
        text = storage;
    }
    // Every character up to 0x20, meaning spaces and control characters, is trimmed from both
    // ends.
    while (!text.isEmpty() && text.front().unicode() <= 0x20)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20)
        text.chop(1);
    Cell prepared{text, std::nullopt};
    // Numbers are read only when the caller asks. FilterConditionSet asks for columns that have an
    // ordering form with a numeric operand.
    if (withNumber)
        prepared.number = reading.read(text);
    return prepared;
}

bool FilterCondition::accepts(const Cell &cell) const
{
    switch (m_form) {
    case Form::Equal:
        return cell.text.compare(m_operand, Qt::CaseInsensitive) == 0;
    case Form::NotEqual:
        return cell.text.compare(m_operand, Qt::CaseInsensitive) != 0;
    case Form::Contains:
        return cell.text.contains(m_operand, Qt::CaseInsensitive);
    case Form::DoesNotContain:
        return !cell.text.contains(m_operand, Qt::CaseInsensitive);
    case Form::Greater:
        return compareValues(cell, m_operand, m_operandNumber) > 0;
    case Form::GreaterOrEqual:
        return compareValues(cell, m_operand, m_operandNumber) >= 0;
    case Form::Less:
        return compareValues(cell, m_operand, m_operandNumber) < 0;
    case Form::LessOrEqual:
        return compareValues(cell, m_operand, m_operandNumber) <= 0;
    }
    // Reached only by a Form value outside the enumerators, and such a condition accepts nothing.
    return false;
}
