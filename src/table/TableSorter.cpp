#include "table/TableSorter.h"

#include "table/CellCompare.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"

#include <algorithm>
#include <vector>

namespace {

struct Entry
{
    CellSortKey::Order order;
    int row; // visible row number before the sort
};

} // namespace

bool TableSorter::sort(ResultsTable &table, int col, Qt::SortOrder order)
{
    if (col <= ResultsTable::HiddenCol || col >= table.columnCount())
        return false;
    const bool visibleText = ComparesVisibleText(table.header(col));
    const int dataRows = table.rowCount() - 1;
    std::vector<CellSortKey> keys; // keys[row - 1]
    std::vector<Entry> entries;
    keys.reserve(size_t(dataRows));
    entries.reserve(size_t(dataRows));
    // Rows sit anywhere in memory once a table has been sorted, so each key
    // would wait for two cache misses (the row, then the cell's text); asking
    // for them a few rows ahead lets those waits overlap.
    constexpr int Ahead = 8;
    for (int row = 1; row <= dataRows; ++row) {
        if (row + 2 * Ahead <= dataRows)
            __builtin_prefetch(&table.cellRef(col, row + 2 * Ahead));
        if (row + Ahead <= dataRows)
            __builtin_prefetch(table.cellRef(col, row + Ahead).constData());
        keys.emplace_back(table.cellRef(col, row), visibleText);
        entries.push_back(Entry{keys.back().order(), row});
    }

    // Equal cells keep their order in both directions, as a stable sort would.
    const bool descending = order == Qt::DescendingOrder;
    auto before = [descending](int result, const Entry &a, const Entry &b) {
        if (result != 0)
            return descending ? result > 0 : result < 0;
        return a.row < b.row;
    };

    // First by the small Orders alone, which touches no text; then each run of
    // texts that share their first twelve code units by the whole texts. A run
    // is small and sorted on its own, so its texts stay in the cache.
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const auto c = a.order <=> b.order;
        return before(c == 0 ? 0 : (c > 0 ? 1 : -1), a, b);
    });
    for (auto first = entries.begin(); first != entries.end();) {
        const auto last = std::find_if(first, entries.end(), [&](const Entry &e) { return e.order != first->order; });
        if (!first->order.isNumber && last - first > 1) {
            std::sort(first, last, [&](const Entry &a, const Entry &b) {
                return before(CellSortKey::compareTexts(keys[size_t(a.row - 1)].text(), keys[size_t(b.row - 1)].text()),
                              a, b);
            });
        }
        first = last;
    }

    std::vector<int> newOrder;
    newOrder.reserve(entries.size());
    for (const Entry &entry : entries)
        newOrder.push_back(entry.row);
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
