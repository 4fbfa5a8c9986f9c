#include "table/TableSorter.h"

#include "table/CellCompare.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"

#include <algorithm>
#include <numeric>
#include <vector>

bool TableSorter::sort(ResultsTable &table, int col, Qt::SortOrder order)
{
    if (col <= ResultsTable::HiddenCol || col >= table.columnCount())
        return false;
    const bool visibleText = ComparesVisibleText(table.header(col));
    const int dataRows = table.rowCount() - 1;
    std::vector<CellSortKey> keys;
    keys.reserve(size_t(dataRows));
    for (int row = 1; row <= dataRows; ++row)
        keys.emplace_back(table.cell(col, row), visibleText);

    // Visible row numbers in their new order, as reorderRows takes them.
    std::vector<int> newOrder(static_cast<size_t>(dataRows));
    std::iota(newOrder.begin(), newOrder.end(), 1);
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(newOrder.begin(), newOrder.end(), [&](int a, int b) {
        const int result = CellSortKey::compare(keys[size_t(a - 1)], keys[size_t(b - 1)]);
        return descending ? result > 0 : result < 0;
    });
    table.reorderRows(newOrder);
    return true;
}

bool TableSorter::headerClicked(ResultsTable &table, const ResultsTable &dataGrid, SortState &state, int col)
{
    if (!state.DataGridCanSort(dataGrid, col))
        return false;
    const Qt::SortOrder order = state.orderForClick(col);
    if (!sort(table, col, order))
        return false;
    state.sorted(col, order);
    return true;
}
