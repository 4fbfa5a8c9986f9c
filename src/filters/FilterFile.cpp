/*
 * Saves and loads the filter list as a grid stream file. contentOf packs the grid's rows together
 * with column widths and row heights, padded or cut to size. toBytes and save write that content
 * through GridStream and SafeFile. load reads the bytes and fromBytes parses them, replacing the
 * grid only when the whole file is accepted.
 */
#include "filters/FilterFile.h"

#include "export/FileNaming.h"
#include "export/GridStream.h"
#include "export/SafeFile.h"
#include "filters/FilterGrid.h"

#include <QDir>

#include <algorithm>

namespace {

QList<int> defaultColumnWidths()
{
    return {FilterGrid::ColumnWidth, FilterGrid::CompareTypeWidth, FilterGrid::ColumnWidth};
}

// A list of sizes of exactly count entries: the given ones first, then the
// defaults (or the last default again).
QList<int> sizesFor(QList<int> sizes, int count, const QList<int> &defaults)
{
    // Extra sizes are cut first, then missing ones are taken from defaults by position, falling
    // back to the last default. With sizes {80}, count 3 and the three column defaults, the result
    // is 80, then CompareTypeWidth, then ColumnWidth.
    sizes.resize(std::min<qsizetype>(sizes.size(), count));
    while (sizes.size() < count)
        sizes.append(defaults.value(sizes.size(), defaults.last()));
    return sizes;
}

} // namespace

QString FilterFile::dialogFilter()
{
    return QStringLiteral("Quilvane Filter Files (*.QVPF)|*.QVPF|All Files|*.*");
}

QString FilterFile::proposedName()
{
    return QStringLiteral("untitled.qvpf");
}

QString FilterFile::extension()
{
    return QStringLiteral("qvpf");
}

QString FilterFile::emptyListWarning()
{
    return QStringLiteral("There are no filters to save, you must enter filters before saving.");
}

QString FilterFile::notAFilterFileMessage(const QString &fileName, const QString &reason)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(fileName) + QStringLiteral("\" is not a Quilvane filter file (")
        + reason + QStringLiteral("). The filters were not changed.");
}

GridContent FilterFile::contentOf(const FilterGrid &grid, const Layout &layout)
{
    GridContent content;
    content.columnCount = FilterGrid::ColumnCount;
    content.rows = grid.gridRows();
    content.rowCount = int(content.rows.size());
    content.columnWidths = sizesFor(layout.columnWidths, content.columnCount, defaultColumnWidths());
    // With a single default, every missing row height becomes DefaultRowHeight.
    content.rowHeights = sizesFor(layout.rowHeights, content.rowCount, {DefaultRowHeight});
    // The layout id is passed through unchanged.
    content.id = layout.id;
    return content;
}

QByteArray FilterFile::toBytes(const FilterGrid &grid, const Layout &layout)
{
    return GridStream::write(contentOf(grid, layout));
}

bool FilterFile::fromBytes(QByteArrayView bytes, FilterGrid &grid, Layout *layout, QString *error)
{
    // layout and error may be null. On failure, grid and layout are left as they were.
    GridContent content;
    QString reason;
    if (!GridStream::read(bytes, content, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // Built aside and swapped in at the end: a file that fails half way must
    // not leave a half-replaced list behind.
    FilterGrid loaded = grid;
    Layout sizes;
    if (content.fullGrid) {
        // A full grid must have exactly ColumnCount columns. Its sizes are taken as the file gives
        // them, without padding.
        if (content.columnCount != FilterGrid::ColumnCount) {
            if (error)
                *error = QStringLiteral("it has %1 columns, a filter file has %2")
                             .arg(content.columnCount)
                             .arg(FilterGrid::ColumnCount);
            return false;
        }
        loaded.setGrid(content.rows);
        sizes.columnWidths = content.columnWidths;
        sizes.rowHeights = content.rowHeights;
    } else {
        // Never written by the program; its cells land on the list as it
        // stands, counted from the first cell record, like a partial project.
        for (const GridContent::Cell &cell : content.cells)
            if (cell.col < loaded.columnCount() && cell.row < loaded.rowCount())
                loaded.setCell(cell.col, cell.row, cell.text);
    }
    grid = loaded;
    if (layout)
        *layout = sizes;
    return true;
}

FileResult FilterFile::save(const FilterGrid &grid, const Layout &layout, const QString &chosenName)
{
    // An empty list is refused before any file is touched.
    if (grid.isEmptyList())
        return FileResult::refused(emptyListWarning());
    // The chosen name goes through ForceExtension with qvpf before the write.
    return SafeFile::write(ForceExtension(chosenName, extension()), toBytes(grid, layout));
}

FileResult FilterFile::load(const QString &fileName, FilterGrid &grid, Layout *layout)
{
    QByteArray bytes;
    FileResult result = SafeFile::read(fileName, bytes);
    if (!result.ok())
        return result;
    QString reason;
    // A parse failure is reported with the not-a-filter-file message and the reason from
    // fromBytes; the grid is unchanged.
    if (!fromBytes(bytes, grid, layout, &reason))
        return FileResult::failed(notAFilterFileMessage(fileName, reason));
    // On success the read's own result, naming the file, is returned.
    return result;
}
