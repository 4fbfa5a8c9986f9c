/*
 * Unpacks the 64-bit keys (row in the high half, column in the low) to list the selected rows, or
 * one row's columns, in ascending order.
 */
#include "table/CellSelection.h"

#include <algorithm>

QList<int> CellSelection::rows() const
{
    QSet<int> unique;
    for (quint64 k : m_cells)
        unique.insert(int(quint32(k >> 32)));
    QList<int> result(unique.begin(), unique.end());
    std::sort(result.begin(), result.end());
    return result;
}

QList<int> CellSelection::columnsInRow(int row) const
{
    QList<int> result;
    for (quint64 k : m_cells)
        if (int(quint32(k >> 32)) == row)
            result.append(int(quint32(k & 0xffffffffu)));
    std::sort(result.begin(), result.end());
    return result;
}
