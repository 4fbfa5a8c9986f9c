#pragma once

#include "filters/FilterRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one list of filter rows, shown by the filter dialog as a three-column
// grid (header row "Column", "Compare Type", "Value"; filter rows from row 1)
// and edited by the dialog, the quick filter menus and filter files. Plain
// model, no widgets.
//
// The list never has fewer than one filter row: the empty list is one blank
// row. It is "empty" when it has a single row whose Value is empty, whatever
// that row's Column and Compare Type hold.
class FilterGrid final
{
public:
    enum Column { ColumnCol = 0, CompareTypeCol = 1, ValueCol = 2 };
    static constexpr int ColumnCount = 3;
    static constexpr int ColumnWidth = 100;      // "Column"
    static constexpr int CompareTypeWidth = 120; // "Compare Type"; "Value" takes the rest

    static const QStringList &standardHeaders();

    FilterGrid(); // the empty list

    // SetFilterGrid: back to the empty list with the standard header.
    void SetFilterGrid();
    // InsertNewFilter: appends a blank row when the last row is complete;
    // otherwise the incomplete last row must be finished first (false).
    bool InsertNewFilter();

    bool isEmptyList() const { return m_rows.size() == 1 && m_rows.first().value.isEmpty(); }

    // --- grid access: row 0 is the header, filter rows are 1..rowCount()-1 ----
    int rowCount() const { return 1 + int(m_rows.size()); }
    int columnCount() const { return ColumnCount; }
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Removes filter rows (any order, duplicates and the header ignored); a list
    // left without rows is the empty list again.
    void removeRows(QList<int> rows);

    const QList<FilterRow> &filterRows() const { return m_rows; }
    // Row 1 is the first filter row; out-of-range rows read as blank.
    FilterRow filterRow(int row) const { return m_rows.value(row - 1); }
    const QStringList &headers() const { return m_headers; }

    // Replaces the whole grid as a filter file holds it: row 0 is the header,
    // the rest are filter rows. Cells beyond the third column are dropped and
    // missing cells are empty; without a filter row the list is the empty list.
    void setGrid(const QList<QStringList> &rows);
    // Replaces the filter rows, keeping the header; no rows is the empty list.
    void setFilterRows(const QList<FilterRow> &rows);
    // Every row, header first, three cells each: what a filter file writes.
    QList<QStringList> gridRows() const;

    // FilterGridComboChange: picking another Column for a row empties its
    // Compare Type (the old one may not suit the new column); the Value stays.
    void pickColumn(int row, const QString &column);
    // FilterGridCanEditCell for the Value: only once a Compare Type is chosen.
    bool canEditValue(int row) const { return !filterRow(row).compareType.isEmpty(); }

    // AppendFilter (the quick filter menus' writer): when the first row's Value
    // is set, the first row with exactly this Column and Compare Type takes the
    // new Value; otherwise the last row is written (after InsertNewFilter,
    // which fills an incomplete last row instead of adding one).
    void AppendFilter(const QString &tCol, const QString &tCompare, const QString &tValue);
    // RemoveFilter: removes the first row with this Column, Compare Type and
    // the threshold of caption tValue ("Greater > 100" gives "100"). A list of
    // a single row becomes the empty list whatever the row holds.
    void RemoveFilter(const QString &tCol, const QString &tCompare, const QString &tValue);

private:
    QStringList m_headers;
    QList<FilterRow> m_rows;
};
