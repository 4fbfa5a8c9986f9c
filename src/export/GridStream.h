#pragma once

#include "export/GridContent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The grid as a record stream: one "TGridPropIO" record with the grid's sizes,
// then one "TGridCellIO" record per cell, row by row from the header row and
// column by column within a row. Empty cells carry no "Cell" property; no cell
// is ever marked as having display attributes.
class GridStream final
{
public:
    static QByteArray write(const GridContent &grid);

    // Reads a grid stream. Records of other classes (the cell attribute records
    // that follow a cell marked HasProp, anything else) are passed over, and
    // reading stops when fewer than two bytes remain. Returns false with a
    // short reason in *error when the bytes are not a grid stream; memory used
    // stays proportional to the size of data whatever sizes the stream claims.
    static bool read(QByteArrayView data, GridContent &grid, QString *error);
};
