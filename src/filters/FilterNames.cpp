/*
 * Holds the fixed column and compare-type word lists as function-local statics built on first use.
 * The compare types for a column depend only on whether the name is in the text list: any other
 * non-empty name, unknown ones included, gets the numeric list. compareTypesFor never consults
 * isNumericColumn.
 */
#include "filters/FilterNames.h"

namespace FilterNames {

const QStringList &columnList()
{
    static const QStringList names = {
        QStringLiteral("Rank"),       QStringLiteral("Category"),   QStringLiteral("Product ID"),
        QStringLiteral("Title"),      QStringLiteral("Top 100"),    QStringLiteral("List Price"),
        QStringLiteral("Sale Price"), QStringLiteral("Savings"),    QStringLiteral("Savings %"),
        QStringLiteral("Comm"),       QStringLiteral("Rating"),     QStringLiteral("Reviews"),
    };
    return names;
}

const QStringList &textColumns()
{
    static const QStringList names = {
        QStringLiteral("Category"),
        QStringLiteral("Product ID"),
        QStringLiteral("Title"),
    };
    return names;
}

const QStringList &numericColumns()
{
    static const QStringList names = {
        QStringLiteral("Rank"),      QStringLiteral("List Price"), QStringLiteral("Sale Price"),
        QStringLiteral("Savings"),   QStringLiteral("Savings %"),  QStringLiteral("Comm"),
        QStringLiteral("Rating"),    QStringLiteral("Reviews"),
    };
    return names;
}

bool isTextColumn(QStringView column)
{
    return textColumns().contains(column);
}

bool isNumericColumn(QStringView column)
{
    return numericColumns().contains(column);
}

QStringList compareTypesFor(QStringView column)
{
    if (column.isEmpty())
        return {};
    // Membership is exact and case-sensitive, so "title" is not a text column and gets the numeric
    // compare types.
    if (isTextColumn(column))
        return {Contains.toString(), DoesNotContain.toString()};
    return {EqualTo.toString(),          GreaterThan.toString(),    LessThan.toString(),
            GreaterOrEqualTo.toString(), LessOrEqualTo.toString(), NotEqualTo.toString()};
}

// Mirrors compareTypesFor: empty name first, then the text list, so the two never disagree.
bool offersNumericCompareTypes(QStringView column)
{
    return !column.isEmpty() && !isTextColumn(column);
}

} // namespace FilterNames
