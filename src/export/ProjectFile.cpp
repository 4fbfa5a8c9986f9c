/*
 * Converts a results table to and from grid stream bytes, and saves, loads or appends project
 * files through SafeFile. Saving runs contentOf and then GridStream::write. Loading runs
 * GridStream::read into a local GridContent. A partial grid's cells are then placed straight onto
 * the table. A full grid is built into a new table aside and swapped in with replaceTable. Because
 * parsing finishes before the table is touched, a stream that fails to read leaves the table as it
 * was.
 */
#include "export/ProjectFile.h"

#include "export/GridStream.h"
#include "export/SafeFile.h"
#include "table/ResultsTable.h"
#include "table/ResultsTableObserver.h"

#include <QDir>

namespace {

// Swaps a table built aside into place, telling the view once.
void replaceTable(ResultsTable &table, ResultsTable &&replacement)
{
    ResultsTableObserver *observer = table.observer();
    if (observer)
        observer->tableAboutToBeReset();
    // The observer is detached across the move and put back afterwards. The view then sees only
    // the one reset pair and keeps watching this same table object.
    table.setObserver(nullptr);
    table = std::move(replacement);
    table.setObserver(observer);
    if (observer)
        observer->tableReset();
}

void placeCells(const GridContent &grid, ResultsTable &table)
{
    // Cells beyond the table's current column or row count are dropped; the table is not grown.
    for (const GridContent::Cell &cell : grid.cells)
        if (cell.col < table.columnCount() && cell.row < table.rowCount())
            table.setCell(cell.col, cell.row, cell.text);
}

} // namespace

GridContent ProjectFile::contentOf(const ResultsTable &table)
{
    GridContent grid;
    grid.columnCount = table.columnCount();
    grid.rowCount = table.rowCount();
    grid.columnWidths.reserve(grid.columnCount);
    for (int col = 0; col < grid.columnCount; ++col)
        grid.columnWidths.append(table.columnWidth(col));
    grid.rowHeights.reserve(grid.rowCount);
    grid.rows.reserve(grid.rowCount);
    for (int row = 0; row < grid.rowCount; ++row) {
        grid.rowHeights.append(table.rowHeight(row));
        grid.rows.append(table.rowCells(row));
    }
    // Identifies the writing table; nothing reads it back.
    grid.id = qint32(quintptr(&table) & 0x7fffffff);
    return grid;
}

QByteArray ProjectFile::toBytes(const ResultsTable &table)
{
    return GridStream::write(contentOf(table));
}

bool ProjectFile::fromBytes(QByteArrayView bytes, ResultsTable &table, QString *error)
{
    GridContent grid;
    if (!GridStream::read(bytes, grid, error))
        return false;
    if (!grid.fullGrid) {
        // A partial grid lands on the table as it is, counted from its first cell.
        placeCells(grid, table);
        return true;
    }
    ResultsTable loaded;
    loaded.setShape(grid.columnCount, grid.rowCount);
    for (int row = 0; row < loaded.rowCount(); ++row) {
        // Rows and cells the stream lacks are filled with empty text, so the loaded table has
        // exactly the shape the stream claims.
        const QStringList *cells = row < grid.rows.size() ? &grid.rows[row] : nullptr;
        for (int col = 0; col < loaded.columnCount(); ++col)
            loaded.setCell(col, row, cells && col < cells->size() ? cells->at(col) : QString());
    }
    // Widths and heights are applied only as far as both the table and the stored lists reach. The
    // rest stay as setShape left them.
    for (int col = 0; col < loaded.columnCount() && col < grid.columnWidths.size(); ++col)
        loaded.setColumnWidth(col, grid.columnWidths[col]);
    for (int row = 0; row < loaded.rowCount() && row < grid.rowHeights.size(); ++row)
        loaded.setRowHeight(row, grid.rowHeights[row]);
    replaceTable(table, std::move(loaded));
    return true;
}

QString ProjectFile::notAProjectMessage(const QString &fileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(fileName) + QStringLiteral("\" is not a Quilvane project file.");
}

FileResult ProjectFile::save(const ResultsTable &table, const QString &fileName)
{
    return SafeFile::write(fileName, toBytes(table));
}

FileResult ProjectFile::load(const QString &fileName, ResultsTable &table)
{
    QByteArray bytes;
    FileResult result = SafeFile::read(fileName, bytes);
    if (!result.ok())
        return result;
    QString reason;
    if (!fromBytes(bytes, table, &reason))
        return FileResult::failed(notAProjectMessage(fileName) + QStringLiteral(" (") + reason + QLatin1Char(')'));
    return result;
}

FileResult ProjectFile::append(const QString &fileName, ResultsTable &table, ResultsTable &tempGrid)
{
    // The scratch table is reset before the load. A failed load therefore leaves it reset while
    // table stays unchanged.
    tempGrid.SetDataGrid(QStringLiteral("FULL"), 768);
    const FileResult result = load(fileName, tempGrid);
    if (!result.ok())
        return result;
    // Only row 1 onward is appended; the file's header row is not.
    for (int row = 1; row < tempGrid.rowCount(); ++row)
        table.appendRow(tempGrid.rowCells(row));
    return result;
}
