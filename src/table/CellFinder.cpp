/*
 * Searches the table's data cells, leaving out column 0 and the header row, by numbering them in
 * reading order and stepping through the numbers modulo their count. That way the search wraps
 * around and tests each cell at most once.
 */
#include "table/CellFinder.h"

#include "table/CellText.h"
#include "table/ResultsTable.h"

bool CellFinder::matches(const ResultsTable &table, int col, int row, const QString &text, bool matchCase)
{
    if (text.isEmpty() || col <= 0)
        return false;
    return CellText::displayText(table.cell(col, row))
        .contains(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

std::optional<CellFinder::Cell> CellFinder::find(const ResultsTable &table, const QString &text, bool matchCase,
                                                 bool forward, std::optional<Cell> from)
{
    const int columns = table.columnCount() - 1; // column 0 is hidden
    const int rows = table.rowCount() - 1;
    if (text.isEmpty() || columns <= 0 || rows <= 0)
        return std::nullopt;
    const long long total = (long long)columns * rows;
    // Cells numbered 0..total-1 in reading order.
    auto number = [&](const Cell &c) { return (long long)(c.row - 1) * columns + (c.col - 1); };
    long long start;
    if (from && from->row >= 1 && from->row <= rows && from->col >= 1 && from->col <= columns)
        start = number(*from);
    else
        start = forward ? -1 : total;
    for (long long step = 1; step <= total; ++step) {
        long long n = forward ? start + step : start - step;
        // With 3 columns and 2 rows, going back from cell 0 gives -1, which becomes 5: the last
        // cell, row 2, column 3.
        n = ((n % total) + total) % total;
        const Cell cell{int(n % columns) + 1, int(n / columns) + 1};
        if (matches(table, cell.col, cell.row, text, matchCase))
            return cell;
    }
    return std::nullopt;
}
