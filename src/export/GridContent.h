#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A grid of text cells as a grid stream holds it: sizes, column widths, row
// heights and cell texts. Plain data, shared by the project file (twelve
// columns) and the filter file (three columns).
struct GridContent final
{
    struct Cell
    {
        int col = 0;
        int row = 0;
        QString text;
    };

    int columnCount = 0;
    int rowCount = 0; // header row included
    QList<int> columnWidths;
    QList<int> rowHeights;
    // True: the stream covers the whole grid and rows holds it. False (only
    // ever read, never written): cells holds the cells with positions counted
    // from the first cell record, for the caller to place into its own grid.
    bool fullGrid = true;
    // Identifies the writing grid; written for compatibility, never read back.
    qint32 id = 0;
    QList<QStringList> rows; // rowCount rows of columnCount texts
    QList<Cell> cells;
};
