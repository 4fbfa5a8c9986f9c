#pragma once

#include "table/CellSelection.h"

#include <QList>
#include <QString>

// DeleteGridRows for any grid of text rows: the results table, the hidden
// scratch table and the filter dialog's list of filter rows. A grid offers
//   int rowCount() const             header row plus the visible data rows
//   QString cell(int col, int row) const
//   void removeRows(QList<int> rows) removes data rows and leaves the grid with
//                                    its header and at least one (empty) row
// Rows are counted as the grid shows them; row 0 is the header.

// What DeleteGridRows did.
enum class DeleteRowsOutcome {
    TableEmpty, // nothing to delete: the caller warns with TableEmptyMessage
    Done        // every row with a selected cell is gone (none, when nothing was selected)
};

inline const QString &TableEmptyMessage()
{
    static const QString text = QStringLiteral("Table is empty.");
    return text;
}

// Removes every data row of TheGrid that holds at least one selected cell,
// disjoint selections included, and clears those cells' selection marks. A
// grid whose only data row has an empty first cell is left alone and reported
// as TableEmpty. Nothing is asked and nothing can be undone.
template <typename Grid>
DeleteRowsOutcome DeleteGridRows(Grid &TheGrid, CellSelection &selection)
{
    if (TheGrid.rowCount() == 2 && TheGrid.cell(0, 1).isEmpty())
        return DeleteRowsOutcome::TableEmpty;

    const int lastRow = TheGrid.rowCount() - 1;
    QList<int> doomed;
    for (int row : selection.rows())
        if (row >= 1 && row <= lastRow)
            doomed.append(row);

    // Every data row's marks go: the selected rows vanish and the numbers of the
    // rows below them change. Only the header's marks still mean anything.
    const QList<int> headerColumns = selection.columnsInRow(0);
    selection.clear();
    for (int col : headerColumns)
        selection.select(col, 0);

    if (!doomed.isEmpty())
        TheGrid.removeRows(doomed);
    return DeleteRowsOutcome::Done;
}
