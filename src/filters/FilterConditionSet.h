#pragma once

#include "filters/FilterCondition.h"
#include "filters/FilterNumberReading.h"

#include <QList>
#include <QStringList>

class FilterGrid;
class ResultsTable;

// The results table's filter conditions: built once from the list of filter
// rows, then asked about every row. A row passes when it meets every
// condition (AND); no condition passes every row. Each cell a condition reads
// is prepared once per row however many conditions read its column.
class FilterConditionSet final
{
public:
    explicit FilterConditionSet(const FilterNumberReading &reading = FilterNumberReading());

    // SetFilters' conversion of each filter row, in order:
    //  - the value loses every * ? ^ < > & ; (other characters stay);
    //  - "Category", "Product ID", "Title": the contains form for "Contains",
    //    the does-not-contain form for any other compare type (empty included);
    //  - the eight numeric columns: the comparison of the compare type;
    //  - after either, "!" + nothingText on the same column, so rows that lack
    //    the value ("NA") never pass a filter on it;
    //  - "Top 100", empty or unknown names, and columns the table does not
    //    have (GetColIndex -1), add nothing.
    static FilterConditionSet fromFilterRows(const FilterGrid &filters, const ResultsTable &table,
                                             const QString &nothingText,
                                             const FilterNumberReading &reading = FilterNumberReading());

    // The value as the conditions use it: * ? ^ < > & ; removed.
    static QString cleanValue(const QString &value);

    void add(const FilterCondition &condition);

    bool isEmpty() const { return m_conditions.isEmpty(); }
    const QList<FilterCondition> &conditions() const { return m_conditions; }
    // Every column some condition reads, ascending.
    QList<int> columns() const;

    // A row's cells, column 0 first; missing cells read as empty.
    bool accepts(const QStringList &cells) const;

private:
    struct ColumnConditions
    {
        int column = 0;
        bool readsNumbers = false;
        QList<FilterCondition> conditions;
    };

    FilterNumberReading m_reading;
    QList<FilterCondition> m_conditions;
    QList<ColumnConditions> m_byColumn;
};
