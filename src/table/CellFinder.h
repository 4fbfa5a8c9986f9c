#pragma once

#include <QString>

#include <optional>

class ResultsTable;

// The find bar's search over the visible cells of a results table, reading
// each cell as the grid shows it (link text, no hidden text; column 0 is never
// searched). Cells are visited row by row, left to right; the search wraps
// around the table's end (or start, going backwards).
class CellFinder final
{
public:
    struct Cell
    {
        int col = 0;
        int row = 0;
        bool operator==(const Cell &) const = default;
    };

    // The next cell after `from` (or the first cell when from is empty) whose
    // shown text contains text; nothing when no cell does or text is empty.
    static std::optional<Cell> find(const ResultsTable &table, const QString &text, bool matchCase, bool forward,
                                    std::optional<Cell> from);

    // Whether one cell's shown text contains text.
    static bool matches(const ResultsTable &table, int col, int row, const QString &text, bool matchCase);
};
