#pragma once

#include <QList>
#include <QSet>

// The set of selected cells of a table, by (column, row) in the table's
// visible row numbering. Disjoint selections are just more cells. Commands
// that act on "the rows with a selected cell" read it; the view fills it.
class CellSelection final
{
public:
    void select(int col, int row) { m_cells.insert(key(col, row)); }
    void deselect(int col, int row) { m_cells.remove(key(col, row)); }
    bool isSelected(int col, int row) const { return m_cells.contains(key(col, row)); }
    bool isEmpty() const { return m_cells.isEmpty(); }
    qsizetype size() const { return m_cells.size(); }
    void clear() { m_cells.clear(); }

    // Rows that have at least one selected cell, ascending.
    QList<int> rows() const;
    // Selected columns of one row, ascending.
    QList<int> columnsInRow(int row) const;

private:
    static quint64 key(int col, int row) { return (quint64(quint32(row)) << 32) | quint32(col); }
    QSet<quint64> m_cells;
};
