#pragma once

#include "table/HeaderColour.h"

#include <QtCore/qnamespace.h>

class ResultsTable;

// What the results table's header shows about sorting: the column and the
// direction of the last sort (the sort indicator) and the colour of the sorted
// header. A column's first sort is descending; sorting the same column again
// toggles the direction. Plain value, owned by whoever shows the results table.
class SortState final
{
public:
    // -1 until a column has been sorted.
    int column() const { return m_column; }
    Qt::SortOrder order() const { return m_order; }
    HeaderColour sortHeaderColour() const { return m_sortHeaderColour; }

    // DataGridCanSort: whether column ACol may be sorted (every column but the
    // hidden column 0), and the sorted header's colour taken from dataGrid's
    // header of ACol, so a filtered column stays orange while sorted. The
    // colour always comes from the visible results table, whichever table sorts.
    bool DataGridCanSort(const ResultsTable &dataGrid, int ACol);

    // The direction a click on the header of col sorts in.
    Qt::SortOrder orderForClick(int col) const;

    // Records a finished sort for the indicator.
    void sorted(int col, Qt::SortOrder order);

    void setSortHeaderColour(HeaderColour colour) { m_sortHeaderColour = colour; }

private:
    int m_column = -1;
    Qt::SortOrder m_order = Qt::DescendingOrder;
    HeaderColour m_sortHeaderColour = HeaderColour::None;
};
