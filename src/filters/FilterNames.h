#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The words a filter row is made of: the column names the filter dialog
// offers, the compare types, and which compare types go with which column.
namespace FilterNames {

// The twelve names of the dialog's column list, in its order ("Top 100"
// included, which names no column of the results table).
const QStringList &columnList();

// "Category", "Product ID", "Title": filtered by contains / does not contain.
const QStringList &textColumns();
// "Rank", "List Price", "Sale Price", "Savings", "Savings %", "Comm",
// "Rating", "Reviews": filtered by comparison.
const QStringList &numericColumns();

bool isTextColumn(QStringView column);
bool isNumericColumn(QStringView column);

inline constexpr QStringView Contains = u"Contains";
inline constexpr QStringView DoesNotContain = u"Does not contain";
inline constexpr QStringView EqualTo = u"Equal to";
inline constexpr QStringView GreaterThan = u"Greater than";
inline constexpr QStringView LessThan = u"Less than";
inline constexpr QStringView GreaterOrEqualTo = u"Greater or equal to";
inline constexpr QStringView LessOrEqualTo = u"Less or equal to";
inline constexpr QStringView NotEqualTo = u"Not equal to";

// The Compare Type list offered for a row whose Column is column: the two text
// compare types for a text column, nothing for an empty column, and the six
// numeric compare types for any other name ("Top 100" and unknown names too).
QStringList compareTypesFor(QStringView column);

// True when compareTypesFor(column) is the numeric list: the dialog then
// accepts digits only in the Value.
bool offersNumericCompareTypes(QStringView column);

} // namespace FilterNames
