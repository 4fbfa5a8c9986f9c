#pragma once

#include "export/FileResult.h"
#include "export/GridContent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class FilterGrid;

// The filter file: the whole list of filter rows, header row included, as a
// grid stream of three columns (one grid record, then one cell record per cell,
// row by row). Saving refuses the empty list; opening replaces the list only
// when the whole file reads as a filter file, so a foreign or damaged file
// leaves the list exactly as it was. No dialogs here: the filter dialog asks
// for the names and shows the messages.
class FilterFile final
{
public:
    // What the grid looked like on screen: written into the grid record and
    // handed back when a file is opened. Missing entries get the list's
    // default sizes; the ID is never read back.
    struct Layout
    {
        QList<int> columnWidths;
        QList<int> rowHeights; // header row first
        qint32 id = 0;
    };

    static constexpr int DefaultRowHeight = 22;

    static QString dialogFilter();     // "Quilvane Filter Files (*.QVPF)|*.QVPF|All Files|*.*"
    static QString proposedName();     // "untitled.qvpf"
    static QString extension();        // "qvpf"
    static QString emptyListWarning(); // shown instead of the save dialog for the empty list
    // The error for a file that does not read as a filter file.
    static QString notAFilterFileMessage(const QString &fileName, const QString &reason);

    static GridContent contentOf(const FilterGrid &grid, const Layout &layout);
    static QByteArray toBytes(const FilterGrid &grid, const Layout &layout);
    // Reads a filter file into grid (and its sizes into *layout when given).
    // On failure returns false, says why in *error and leaves grid untouched.
    static bool fromBytes(QByteArrayView bytes, FilterGrid &grid, Layout *layout, QString *error);

    // FilterSaveBtnClick after its dialog: refused for the empty list, else the
    // list is written under ForceExtension(chosenName, "qvpf"), replacing a
    // file of that name only once every byte is on disk.
    static FileResult save(const FilterGrid &grid, const Layout &layout, const QString &chosenName);
    // FilterOpenBtnClick after its dialog: the list becomes the file's rows,
    // not yet applied to the results table.
    static FileResult load(const QString &fileName, FilterGrid &grid, Layout *layout);
};
