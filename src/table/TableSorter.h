#pragma once

#include <QtCore/qnamespace.h>

class ResultsTable;
class SortState;

// Sorts the visible data rows of a results table by one column with the
// comparison of that column's header (see CellCompare.h). Each cell's sort key
// is computed once per sort, so a large table costs n key readings plus
// O(n log n) cheap key comparisons. Rows that compare equal keep their order.
class TableSorter final
{
public:
    // Sorts table by col. Column 0 and columns outside the table are never
    // sorted: false, and the table is unchanged.
    static bool sort(ResultsTable &table, int col, Qt::SortOrder order);

    // A click on the header of col in table: asks state.DataGridCanSort (with
    // dataGrid, the visible results table, for the header colour), sorts in the
    // direction the click calls for and records it in state. False when the
    // column may not be sorted.
    static bool headerClicked(ResultsTable &table, const ResultsTable &dataGrid, SortState &state, int col);
};
