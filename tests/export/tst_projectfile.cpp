/*
 * Tests project files end to end: FileCommands::SaveValues, Load and Append built on ProjectFile's
 * toBytes, fromBytes and save. Tables are filled by threeProducts and compared through snapshot,
 * so cells, column widths, row heights and counts must all survive a round trip. Other slots cover
 * row filters, row counts past the 16-bit limits, appending below existing rows, and files that
 * are unreadable or foreign leaving the table unchanged. The last slots check that a failed save
 * keeps the file already on disk. Every file is written into one shared temporary folder.
 */
#include "export/ExportFixtures.h"
#include "export/FileCommands.h"
#include "export/ProjectFile.h"
#include "table/ResultsTable.h"
#include "table/ResultsTableObserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using ExportFixtures::productRow;

namespace {

const QString Us = u"www.amazon.com"_s;
const QString Uk = u"www.amazon.co.uk"_s;

// Three products on two sites. The middle one has no review count and a Latin-1 title, and the
// last mixes Cyrillic, CJK and an emoji, so text encoding is exercised on every save.
void threeProducts(ResultsTable &table)
{
    ExportFixtures::fill(table, {productRow(Us, u"B000ASCII1"_s, u"Plain ASCII title"_s, u"12"_s),
                                 productRow(Uk, u"B000LATIN1"_s, u"Crème brûlée torch"_s, {}),
                                 productRow(Us, u"B000MIXED1"_s, u"Чайник 日本 🎉 kettle"_s, u"3"_s)});
}

QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the whole array was written; used to plant hand-made files, including empty ones.
bool writeAll(const QString &fileName, const QByteArray &bytes)
{
    QFile f(fileName);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every stored cell of the visible rows, with widths and heights, for comparing.
QString snapshot(const ResultsTable &t)
{
    QStringList parts;
    parts << QString::number(t.columnCount()) << QString::number(t.rowCount());
    for (int c = 0; c < t.columnCount(); ++c)
        parts << QString::number(t.columnWidth(c));
    for (int r = 0; r < t.rowCount(); ++r)
        parts << QString::number(t.rowHeight(r)) << t.rowCells(r).join(u'\x1f');
    return parts.join(u'\x1e');
}

// Counts notifications so a test can tell a single reset from cell-by-cell updates.
struct CountingObserver final : ResultsTableObserver
{
    int resets = 0;
    int cellChanges = 0;
    void tableReset() override { ++resets; }
    void cellChanged(int, int) override { ++cellChanges; }
};

} // namespace

class TestProjectFile final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void loadRestoresCellsWidthsHeightsAndCount()
    {
        ResultsTable saved;
        threeProducts(saved);
        // Non-default width and height, so a load that dropped them would change the snapshot.
        saved.setColumnWidth(4, 333);
        saved.setRowHeight(2, 40);
        const FileResult written = FileCommands::SaveValues(saved, u"qvp"_s, path(u"three.qvp"_s), {});
        QVERIFY2(written.ok(), qPrintable(written.message));
        QCOMPARE(written.fileName, path(u"three.qvp"_s));
        // workingDir is the saved file's folder in native separators with a trailing separator.
        QCOMPARE(written.workingDir, QDir::toNativeSeparators(m_dir.path()) + QDir::separator());

        ResultsTable loaded;
        CountingObserver observer;
        // The observer is attached before Load, and Load must keep it attached, as checked below.
        loaded.setObserver(&observer);
        const FileResult read = FileCommands::Load(written.fileName, loaded);
        QVERIFY2(read.ok(), qPrintable(read.message));
        QCOMPARE(snapshot(loaded), snapshot(saved));
        // itemCount counts products only, while the snapshot's row count also includes the header
        // row.
        QCOMPARE(loaded.itemCount(), 3);
        QCOMPARE(loaded.observer(), &observer);
        QCOMPARE(observer.resets, 1); // the view is reset once, not told cell by cell
        QCOMPARE(observer.cellChanges, 0);
    }

    // A file from a different grid, three columns and two rows with a filter-style header, must
    // replace the product table's shape and headers entirely, so Rank is no longer found.
    void loadReplacesHeaderAndShape()
    {
        ResultsTable other;
        other.setShape(3, 2);
        other.setCell(0, 0, u"Column"_s);
        other.setCell(1, 0, u"Compare Type"_s);
        // Header cell left empty; after loading it must be empty rather than keep the product
        // table's header for that column.
        other.setCell(2, 0, QString());
        other.setCell(0, 1, u"Reviews"_s);
        ResultsTable table;
        threeProducts(table);
        QString error;
        QVERIFY2(ProjectFile::fromBytes(ProjectFile::toBytes(other), table, &error), qPrintable(error));
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.header(1), u"Compare Type"_s);
        QCOMPARE(table.header(2), QString()); // empty in the file, so empty now
        QCOMPARE(table.GetColIndex(u"Rank"_s), -1);
    }

    // With the middle product hidden, only three rows are saved, the header and two products, and
    // loaded row 2 holds what the filtered table shows at row 2.
    void onlyVisibleRowsAreSaved()
    {
        ResultsTable table;
        threeProducts(table);
        table.setRowFilter([](const QStringList &cells) { return cells.value(ResultsTable::ReviewsCol) != u"NA"_s; });
        ResultsTable loaded;
        QString error;
        QVERIFY(ProjectFile::fromBytes(ProjectFile::toBytes(table), loaded, &error));
        QCOMPARE(loaded.rowCount(), 3);
        QCOMPARE(loaded.cell(ResultsTable::ProductIdCol, 2), table.cell(ResultsTable::ProductIdCol, 2));
    }

    // Row counts just past the signed and the unsigned 16-bit limits, so row positions must be
    // stored wider than two bytes.
    void manyRowsRoundTrip_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("above 32767") << 32770;
        QTest::newRow("above 65535") << 65540;
    }

    void manyRowsRoundTrip()
    {
        QFETCH(int, rows);
        ResultsTable table;
        for (int i = 0; i < rows; ++i)
            table.appendRow({u"<Z>h</Z>"_s, QString::number(i)});
        ResultsTable loaded;
        QString error;
        QVERIFY2(ProjectFile::fromBytes(ProjectFile::toBytes(table), loaded, &error), qPrintable(error));
        // One more than appended, because row 0 is the header row; the row numbered i sits at
        // index i + 1, as the checks at the last row and at 32768 show.
        QCOMPARE(loaded.rowCount(), rows + 1);
        QCOMPARE(loaded.cell(ResultsTable::RankCol, rows), QString::number(rows - 1));
        QCOMPARE(loaded.cell(ResultsTable::RankCol, 32768), u"32767"_s);
    }

    // Only the file's rows below its header are appended, and duplicates are kept: four rows plus
    // three give seven. A file with no products still adds one empty row, so four rows become
    // five, and an empty table then has an empty Rank at row 1.
    void append_data()
    {
        QTest::addColumn<int>("productsBefore");
        QTest::addColumn<int>("productsInFile");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<QString>("row1Rank");
        QTest::newRow("file into an empty table") << 0 << 3 << 4 << u"not-extracted"_s;
        QTest::newRow("file below existing rows, duplicates kept") << 3 << 3 << 7 << u"not-extracted"_s;
        QTest::newRow("empty file into an empty table") << 0 << 0 << 2 << QString();
        QTest::newRow("empty file adds one empty row") << 3 << 0 << 5 << u"not-extracted"_s;
    }

    void append()
    {
        QFETCH(int, productsBefore);
        QFETCH(int, productsInFile);
        QFETCH(int, rowsAfter);
        QFETCH(QString, row1Rank);
        ResultsTable file;
        if (productsInFile)
            threeProducts(file);
        const QString name = path(u"append.qvp"_s);
        QVERIFY(ProjectFile::save(file, name).ok());

        ResultsTable table;
        if (productsBefore)
            threeProducts(table);
        ResultsTable tempGrid;
        // The file is first read into tempGrid, which keeps the file's own shape, and its rows are
        // then added to table.
        const FileResult result = FileCommands::Append(name, table, tempGrid);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(table.rowCount(), rowsAfter);
        QCOMPARE(table.cell(ResultsTable::RankCol, 1), row1Rank);
        // The table's own header survives the append.
        QCOMPARE(table.header(ResultsTable::RankCol), u"Rank"_s);
        QCOMPARE(tempGrid.rowCount(), file.rowCount());
        if (productsInFile)
            QCOMPARE(table.rowCells(rowsAfter - 1), file.rowCells(3));
        else
            QCOMPARE(table.rowCells(rowsAfter - 1), QStringList(12));
    }

    // A 14-column file appended into a default 12-column table keeps only the first 12 columns,
    // and column 11 still holds its value.
    void appendDropsColumnsBeyondTheTable()
    {
        ResultsTable wide;
        wide.setShape(14, 2);
        for (int c = 0; c < 14; ++c)
            wide.setCell(c, 1, QString::number(c));
        const QString name = path(u"wide.qvp"_s);
        QVERIFY(ProjectFile::save(wide, name).ok());
        ResultsTable table;
        ResultsTable tempGrid;
        QVERIFY(FileCommands::Append(name, table, tempGrid).ok());
        QCOMPARE(table.columnCount(), 12);
        QCOMPARE(table.cell(11, 1), u"11"_s);
    }

    // Each case is written as bad.qvp, then both loaded and appended into a filled table.
    void unreadableFileLeavesTableAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        ResultsTable source;
        threeProducts(source);
        const QByteArray valid = ProjectFile::toBytes(source);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("truncated") << valid.left(valid.size() / 2);
        // The short string Rank, a type byte then a length byte, is replaced by the long-string
        // type with a four-byte length far beyond the remaining data.
        QTest::newRow("corrupted length") << QByteArray(valid).replace("\x06\x04Rank", "\x0C\xff\xff\xff\x7f");
        QTest::newRow("foreign: csv") << QByteArray("\"Product Link\",\"Category\"\r\n\"a\",\"b\"\r\n");
        QTest::newRow("foreign: bytes") << QByteArray(100, '\xff');
    }

    void unreadableFileLeavesTableAsItWas()
    {
        QFETCH(QByteArray, bytes);
        const QString name = path(u"bad.qvp"_s);
        QVERIFY(writeAll(name, bytes));
        // Load and Append must each fail with the not-a-project-file message naming the file,
        // leave the snapshot unchanged and return no working folder.
        for (const bool appending : {false, true}) {
            ResultsTable table;
            threeProducts(table);
            const QString before = snapshot(table);
            ResultsTable tempGrid;
            const FileResult result
                = appending ? FileCommands::Append(name, table, tempGrid) : FileCommands::Load(name, table);
            QCOMPARE(result.status, FileResult::Status::Failed);
            QVERIFY2(result.message.contains(u"bad.qvp\" is not a Quilvane project file."_s), qPrintable(result.message));
            QCOMPARE(snapshot(table), before);
            QVERIFY(result.workingDir.isEmpty());
        }
    }

    void missingFileIsAnError()
    {
        ResultsTable table;
        // A file that does not exist fails, and the message names its path.
        const FileResult result = FileCommands::Load(path(u"nowhere.qvp"_s), table);
        QCOMPARE(result.status, FileResult::Status::Failed);
        QVERIFY(result.message.contains(u"nowhere.qvp"_s));
    }

    void failedSaveLeavesExistingFile_data()
    {
        QTest::addColumn<QString>("filetype");
        QTest::newRow("project") << u"qvp"_s;
        QTest::newRow("csv") << u"csv"_s;
    }

    // A disk that fills up half way (a file size limit stands in for it) must
    // not cost the user the file that was there before.
    void failedSaveLeavesExistingFile()
    {
        QFETCH(QString, filetype);
        const QString name = path(u"keep."_s + filetype);
        const QByteArray old = "the previous contents";
        QVERIFY(writeAll(name, old));
        ResultsTable table;
        // 200 rows with 100-character titles make the output far larger than the 4096-byte limit
        // set below.
        for (int i = 0; i < 200; ++i)
            table.appendRow(productRow(Us, u"B%1"_s.arg(QString::number(i).rightJustified(9, u'0')), QString(100, u't'), u"1"_s));

        // The current limits are read first so they can be put back right after the save.
        rlimit previous{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the
        // signal ignored, the oversized write fails instead and the save can report it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const FileResult result = FileCommands::SaveValues(table, filetype, name, {});
        // Restored before any check, so a failing QCOMPARE cannot leave the limit in force for
        // later slots.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(result.status, FileResult::Status::Failed);
        QVERIFY2(result.message.contains(u"keep."_s + filetype), qPrintable(result.message));
        QCOMPARE(readAll(name), old);
        // filter matches substrings, so a leftover temporary file whose name contains keep. and
        // the type would be counted; exactly one match means none remains.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"keep."_s + filetype).size(), 1);
    }

    void saveIntoMissingFolderIsAnError()
    {
        ResultsTable table;
        threeProducts(table);
        // The folder does not exist, so the file cannot be opened, and the result is Failed with a
        // Cannot create file message.
        const FileResult result = FileCommands::SaveValues(table, u"qvp"_s, path(u"no/such/dir/x.qvp"_s), {});
        QCOMPARE(result.status, FileResult::Status::Failed);
        QVERIFY(result.message.startsWith(u"Cannot create file"_s));
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
