#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ResultsTableObserver;

// The results table: a grid of text cells, row 0 the header, column 0 the
// hidden column, one row per product below. Plain C++ over QString cells; a
// view adapter follows it through a ResultsTableObserver.
//
// Rows can be hidden by a row filter. Every accessor that takes a row number
// counts only the visible rows (row 0 is always the header), so commands that
// walk rows 1..rowCount()-1 see, save and export only what is shown. Hidden
// rows come back when the filter is cleared.
//
// The table never shrinks below the header plus one data row: an empty table
// has one all-empty data row.
class ResultsTable final
{
public:
    enum Column {
        HiddenCol = 0, RankCol, CategoryCol, ProductIdCol, TitleCol, ListPriceCol, SalePriceCol,
        SavingsCol, SavingsPercentCol, CommCol, RatingCol, ReviewsCol
    };
    static constexpr int StandardColumnCount = 12;
    static constexpr int HeaderRowHeight = 22;
    static constexpr int DefaultRowHeight = 22;
    // Up to this many rows are removed one by one (the view keeps its place);
    // more go in one pass with one reset.
    static constexpr qsizetype SmallRemoval = 32;

    // The twelve header texts, column 0 (empty) first.
    static const QStringList &standardHeaders();

    ResultsTable();

    void setObserver(ResultsTableObserver *observer) { m_observer = observer; }
    ResultsTableObserver *observer() const { return m_observer; }

    // --- shape -------------------------------------------------------------
    int columnCount() const { return m_columnCount; }
    // Header row plus the visible data rows.
    int rowCount() const { return 1 + int(m_visible.size()); }
    // Header row plus every data row, hidden ones included.
    int totalRowCount() const { return int(m_rows.size()); }

    // Resizes the table (header included in count). New cells are empty; rows
    // beyond the count are dropped. At least 2 rows and 1 column are kept.
    // Clears any row filter.
    void setShape(int columnCount, int rowCount);

    // --- cells -------------------------------------------------------------
    QString cell(int col, int row) const;
    // The cell itself, without a copy, for walks that read many rows; valid
    // until the table changes. Cells outside the table read as empty.
    const QString &cellRef(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    QString header(int col) const { return cell(col, 0); }
    QStringList rowCells(int row) const;

    // --- widths and heights ------------------------------------------------
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    QList<int> columnWidths() const { return m_columnWidths; }
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    // Header cells that carry the filter colour (orange) instead of none.
    bool headerHasFilterColour(int col) const;
    void setHeaderFilterColour(int col, bool on);

    // --- the table's own rules ----------------------------------------------
    // SetDataGrid: "FULL" empties the table to 12 columns and 2 rows; both
    // modes write the header texts and the widths for a grid of gridWidth
    // pixels. (The status texts are the window's business.)
    void SetDataGrid(const QString &stype, int gridWidth);
    // The width columns 5 and up get: floor((gridWidth - 390 - 18) / (columns - 5)).
    static int sharedColumnWidth(int gridWidth, int columnCount);

    // GetColIndex: the first column whose trimmed, lower-cased header contains
    // the trimmed, lower-cased title; -1 when none (an empty title never matches).
    int GetColIndex(const QString &colTitle) const;

    // The row rule: the first product of an empty table fills row 1, every
    // later one goes below the last row. Writes all cells and returns the new
    // row's number, or 0 when a row filter hides it at once.
    int appendRow(const QStringList &cells);

    // The hidden column of row 1 is not empty.
    bool hasDataInHiddenColumn() const;
    // Row count 2 and an empty Rank cell in row 1 (save, export, rank run).
    bool isEmptyForExport() const;
    // Rank header and the Rank cell of row 1 both non-empty (prompts).
    bool holdsData() const;

    // The item count: rows below the header when row 1's hidden cell is set, else 0.
    int itemCount() const;

    // Removes visible data rows (any order, duplicates ignored). A table left
    // without data rows gets one empty row back.
    void removeRows(QList<int> rows);

    // Reorders the visible data rows: newOrder[i] is the visible row (1-based)
    // that becomes row i+1. Hidden rows keep their storage places.
    void reorderRows(const std::vector<int> &newOrder);

    // --- stable row handles ---------------------------------------------------
    // Every stored data row carries an ID that stays with it through sorting,
    // filtering and the removal of other rows; 0 is no row. Work that writes
    // into a row later (a rank lookup) holds its ID, since row numbers change
    // when the user sorts or filters meanwhile and hidden rows have none.
    using RowId = quint64;
    // The ID of a visible data row; 0 for the header and rows out of range.
    RowId rowId(int row) const;
    // The row the last appendRow() stored, shown or hidden; 0 before any.
    RowId lastAppendedRowId() const { return m_lastAppendedId; }
    bool containsRow(RowId id) const { return storageIndexOf(id) > 0; }
    // A cell of a stored row, hidden or not; empty when the row is gone.
    QString storedCell(RowId id, int col) const;
    // Writes a cell of a stored row, hidden or not, then tests the row against
    // the row filter again: a row the new value lets through shows up at its
    // place, one it fails goes away. False when the row is gone.
    bool setStoredCell(RowId id, int col, const QString &text);

    // --- change stamps --------------------------------------------------------
    // A stamp that changes whenever what column col shows may have changed:
    // its cells, which rows are shown or their order, or the headers (which
    // decide what a column is). Stamps are unique across all tables, so one
    // kept from a table never matches another. Lets a reader keep what it
    // built from a column until the column changes.
    quint64 columnRevision(int col) const;

    // --- row filter ----------------------------------------------------------
    using RowPredicate = std::function<bool(const QStringList &cells)>;
    // Hides every data row for which accept() is false; rows appended later are
    // tested as they arrive.
    void setRowFilter(RowPredicate accept);
    void clearRowFilter();
    bool isFiltering() const { return bool(m_rowFilter); }

private:
    int storageIndex(int row) const;
    int storageIndexOf(RowId id) const;
    RowId newRowId() { return m_nextRowId++; }
    void touchRows();
    void touchColumn(int col);
    void rebuildVisible();
    template <typename F> void notify(F &&f) const;

    QList<QStringList> m_rows; // storage, [0] is the header
    QList<int> m_rowHeights;   // per storage row
    QList<RowId> m_rowIds;     // per storage row, 0 for the header
    RowId m_nextRowId = 1;
    RowId m_lastAppendedId = 0;
    quint64 m_rowsStamp = 0;        // rows shown, their order, the headers
    QList<quint64> m_columnStamps;  // cells written, per column
    QList<int> m_columnWidths;
    QList<bool> m_headerFilterColour;
    std::vector<int> m_visible; // storage indices of the visible data rows, ascending
    int m_columnCount = StandardColumnCount;
    RowPredicate m_rowFilter;
    ResultsTableObserver *m_observer = nullptr;
};
