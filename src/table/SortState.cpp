/*
 * Remembers the last sorted column and direction: a new column first sorts descending, and the
 * same column toggles.
 */
#include "table/SortState.h"

#include "table/ResultsTable.h"

bool SortState::DataGridCanSort(const ResultsTable &dataGrid, int ACol)
{
    // The colour is recorded even for column 0, which is refused.
    m_sortHeaderColour = dataGrid.headerHasFilterColour(ACol) ? HeaderColour::Filter : HeaderColour::None;
    return ACol != ResultsTable::HiddenCol;
}

Qt::SortOrder SortState::orderForClick(int col) const
{
    if (col != m_column)
        return Qt::DescendingOrder;
    return m_order == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void SortState::sorted(int col, Qt::SortOrder order)
{
    m_column = col;
    m_order = order;
}
