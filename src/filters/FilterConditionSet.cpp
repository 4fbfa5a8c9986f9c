/*
 * Holds the filter conditions twice: as a flat list in the order they were added, and grouped per
 * column. The groups let accepts prepare each cell once and run all of that column's conditions on
 * it. A row passes only when every condition accepts it.
 */
#include "filters/FilterConditionSet.h"

#include "filters/FilterGrid.h"
#include "filters/FilterNames.h"
#include "table/ResultsTable.h"

#include <algorithm>

FilterConditionSet::FilterConditionSet(const FilterNumberReading &reading) : m_reading(reading) {}

QString FilterConditionSet::cleanValue(const QString &value)
{
    // For example, <5> becomes 5 and a*b becomes ab.
    static const QString dropped = QStringLiteral("*?^<>&;");
    QString cleaned;
    cleaned.reserve(value.size());
    for (QChar c : value)
        if (!dropped.contains(c))
            cleaned.append(c);
    return cleaned;
}

FilterConditionSet FilterConditionSet::fromFilterRows(const FilterGrid &filters, const ResultsTable &table,
                                                      const QString &nothingText,
                                                      const FilterNumberReading &reading)
{
    FilterConditionSet set(reading);
    for (const FilterRow &row : filters.filterRows()) {
        const bool textColumn = FilterNames::isTextColumn(row.column);
        // Rows naming neither a text column nor a numeric column, and columns the table lacks, are
        // skipped.
        if (!textColumn && !FilterNames::isNumericColumn(row.column))
            continue;
        const int column = table.GetColIndex(row.column);
        if (column < 0)
            continue;
        const QString value = cleanValue(row.value);
        if (textColumn)
            set.add(FilterCondition::text(column, row.compareType == FilterNames::Contains, value));
        else
            set.add(FilterCondition::numeric(column, row.compareType, value, reading));
        // This not-equal condition on nothingText compares text only, since not-equal never reads
        // numbers.
        set.add(FilterCondition::numeric(column, FilterNames::NotEqualTo.toString(), nothingText, reading));
    }
    return set;
}

void FilterConditionSet::add(const FilterCondition &condition)
{
    m_conditions.append(condition);
    // Groups keep the order in which their columns first appear.
    auto group = std::find_if(m_byColumn.begin(), m_byColumn.end(),
                              [&](const ColumnConditions &g) { return g.column == condition.column(); });
    if (group == m_byColumn.end()) {
        m_byColumn.append(ColumnConditions{condition.column(), false, {}});
        group = m_byColumn.end() - 1;
    }
    group->conditions.append(condition);
    // A column reads numbers when any of its conditions orders and has a numeric operand.
    if (condition.orders() && condition.hasNumericOperand())
        group->readsNumbers = true;
}

QList<int> FilterConditionSet::columns() const
{
    QList<int> result;
    for (const ColumnConditions &group : m_byColumn)
        result.append(group.column);
    // Sorted here because the groups are in first-appearance order.
    std::sort(result.begin(), result.end());
    return result;
}

bool FilterConditionSet::accepts(const QStringList &cells) const
{
    static const QString missing;
    // One storage string is shared across groups. Each prepared cell is fully used before the next
    // group may overwrite it.
    QString storage;
    for (const ColumnConditions &group : m_byColumn) {
        // Columns beyond the row's cells read as the empty string.
        const QString &text = group.column < cells.size() ? cells[group.column] : missing;
        const FilterCondition::Cell cell = FilterCondition::prepareCell(text, group.readsNumbers, m_reading, storage);
        for (const FilterCondition &condition : group.conditions)
            if (!condition.accepts(cell))
                return false;
    }
    return true;
}
