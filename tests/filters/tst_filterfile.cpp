/*
 * Checks the filter-file format and the dialog's Save and Open buttons. The first tests go through
 * FilterFile::toBytes and fromBytes directly: a grid record followed by one cell record per grid
 * cell, exact byte layouts for a header cell and a UTF-8 value, skipping of attribute records, and
 * rejection of foreign or damaged bytes without touching the grid. The later tests drive the
 * form's buttons with FileDialogAnswerer and ModalAnswerer, checking the name written, the filters
 * offered, warnings and errors, and how runState().WorkingDir moves. init gives every test a fresh
 * temporary folder and points WorkingDir at it, so the file dialogs start there.
 */
#include "FilterWidgetsFixture.h"

#include "common/RunState.h"
#include "export/RecordReader.h"
#include "export/RecordWriter.h"
#include "export/SafeFile.h"
#include "filters/FilterFile.h"
#include "filters/FilterGrid.h"
#include "filters/widgets/FilterGridModel.h"
#include "support/FileDialogAnswerer.h"
#include "support/ModalAnswerer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace FilterWidgetsFixture;

namespace {

// Flattened cell record for comparing lists; hasCell tells a record with no Cell field apart from
// one whose text is empty.
struct CellRecord
{
    qint64 col = -1;
    qint64 row = -1;
    QString text;
    bool hasCell = false;
    bool operator==(const CellRecord &) const = default;
};

// Records view the bytes they were read from: the bytes must outlive them.
QList<Record> recordsOf(QByteArray &&bytes) = delete;
// Returns an empty list as soon as any record fails to read, so a damaged stream shows up as a
// size mismatch instead of a partial list.
QList<Record> recordsOf(const QByteArray &bytes)
{
    QList<Record> records;
    RecordReader reader(bytes);
    while (!reader.atEnd()) {
        Record record;
        if (!reader.readRecord(record))
            return {};
        records.append(record);
    }
    return records;
}

// One-row list shared by the format tests: header row plus Reviews, Greater than, 100.
FilterGrid reviewsList()
{
    FilterGrid grid;
    grid.setGrid({FilterGrid::standardHeaders(), {u"Reviews"_s, u"Greater than"_s, u"100"_s}});
    return grid;
}

// A grid record of the given size, as a file of that grid starts.
void writeGridRecord(RecordWriter &writer, qint32 columns, qint32 rows)
{
    // Writes no ColWidths or RowHeights, so the reader under test must cope with their absence.
    writer.beginRecord("TGridPropIO");
    writer.writeInteger("ColCount", columns);
    writer.writeInteger("RowCount", rows);
    writer.writeBoolean("FullGrid", true);
    writer.endRecord();
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFilterFile final : public QObject
{
    Q_OBJECT

private:
    // Replaced in init, so the previous test's folder and files are deleted before the next test
    // runs.
    std::unique_ptr<QTemporaryDir> m_folder; // a fresh one for every test
    QDir folder() const { return QDir(m_folder->path()); }
    QString path(const QString &name) const { return m_folder->filePath(name); }
    // Native separators plus a trailing separator, the form WorkingDir is compared against after a
    // file dialog.
    QString workingDirOfFolder() const { return QDir::toNativeSeparators(m_folder->path()) + QDir::separator(); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Each test starts with the file dialogs opening in its own temporary folder.
        runState().WorkingDir = workingDirOfFolder();
    }

    void reviewsExampleIsSevenRecords()
    {
        // Widths 100, 120, 150 and heights 22, 22 should come back as the comma-joined ColWidths
        // and RowHeights strings below.
        const QByteArray bytes = FilterFile::toBytes(reviewsList(), {{100, 120, 150}, {22, 22}, 7});
        const QList<Record> records = recordsOf(bytes);
        // Seven records: one grid record and six cells, from three columns times two rows
        // including the header row.
        QCOMPARE(records.size(), 7);

        const Record &grid = records.first();
        QCOMPARE(grid.className, "TGridPropIO");
        QCOMPARE(grid.find("ColCount")->integer, 3);
        QCOMPARE(grid.find("RowCount")->integer, 2);
        QCOMPARE(grid.find("ColWidths")->string, u"100,120,150"_s);
        QCOMPARE(grid.find("RowHeights")->string, u"22,22"_s);
        QVERIFY(grid.find("FullGrid")->boolean);

        QList<CellRecord> cells;
        // Every record after the grid record must be a cell record with HasProp false, so none is
        // followed by an attribute record.
        for (const Record &r : records.mid(1)) {
            QCOMPARE(r.className, "TGridCellIO");
            QVERIFY(!r.find("HasProp")->boolean);
            const Record::Value *text = r.find("Cell");
            // A missing Cell field gives an empty text with hasCell false; every expected cell has
            // text.
            cells.append({r.find("Col")->integer, r.find("Row")->integer, text ? text->string : QString(), bool(text)});
        }
        const QList<CellRecord> expected = {
            {0, 0, u"Column"_s, true},  {1, 0, u"Compare Type"_s, true}, {2, 0, u"Value"_s, true},
            {0, 1, u"Reviews"_s, true}, {1, 1, u"Greater than"_s, true}, {2, 1, u"100"_s, true},
        };
        QCOMPARE(cells, expected);

        // The header cell "Compare Type" byte for byte: 59 bytes.
        const QByteArray compareHeader = QByteArray("TPF0\x0bTGridCellIO\x00\x03" "Col\x02\x01\x03Row\x02\x00"
                                                    "\x04" "Cell\x06\x0c" "Compare Type\x07HasProp\x08\x00\x00",
                                                    59);
        // Checks that the header cell's encoding appears exactly; the 59 passed with the literal
        // keeps its embedded zero bytes.
        QVERIFY(bytes.contains(compareHeader));
    }

    void emptyValueCellHasNoCellField()
    {
        FilterGrid grid;
        grid.setGrid({FilterGrid::standardHeaders(), {u"Reviews"_s, u"Greater than"_s, QString()}});
        // No sizes given, so toBytes must supply defaults.
        const QByteArray bytes = FilterFile::toBytes(grid, {});
        const QList<Record> records = recordsOf(bytes);
        QCOMPARE(records.size(), 7);
        // The last record is the Value cell of row 1; an empty value leaves out the Cell field
        // instead of writing an empty one.
        QVERIFY(!records.last().find("Cell"));
        // Missing sizes are filled in: three widths, one height per row.
        QCOMPARE(records.first().find("ColWidths")->string, u"100,120,100"_s);
        QCOMPARE(records.first().find("RowHeights")->string, u"22,22"_s);
    }

    void nonAsciiValueRoundTripsAsUtf8()
    {
        FilterGrid grid;
        const QString accented = u"Caf\u00e9 cr\u00e8me \u00fcber"_s;
        grid.setGrid({FilterGrid::standardHeaders(), {u"Title"_s, u"Contains"_s, accented}});
        const QByteArray bytes = FilterFile::toBytes(grid, {});
        const QByteArray utf8 = accented.toUtf8();
        // Field name prefix as the test writes it; the explicit length of 6 keeps the literal from
        // being cut short.
        QByteArray field = QByteArray("\x04" "Cell\x14", 6);
        // The UTF-8 byte count follows as four bytes, lowest first: the 15 characters, three of
        // them two bytes each, give 18, written as 18, 0, 0, 0.
        const quint32 n = quint32(utf8.size());
        field += char(n & 0xff);
        field += char((n >> 8) & 0xff);
        field += char((n >> 16) & 0xff);
        field += char(n >> 24);
        QVERIFY(bytes.contains(QByteArray(field + utf8)));

        FilterGrid back;
        QString error;
        // Reading back must give the same filter rows, so the value survives as text and not only
        // as bytes.
        QVERIFY2(FilterFile::fromBytes(bytes, back, nullptr, &error), qPrintable(error));
        QCOMPARE(back.filterRows(), grid.filterRows());
    }

    void attributeRecordsArePassedOver()
    {
        // A cell marked HasProp is followed by an attributes record.
        QByteArray bytes;
        RecordWriter writer(bytes);
        // Grid of three columns and two rows: the header row and one filter row.
        writeGridRecord(writer, 3, 2);
        const QStringList cells = {u"Column"_s, u"Compare Type"_s, u"Value"_s, u"Rating"_s, u"Equal to"_s, u"4"_s};
        for (int i = 0; i < cells.size(); ++i) {
            writer.beginRecord("TGridCellIO");
            writer.writeInteger("Col", i % 3);
            writer.writeInteger("Row", i / 3);
            writer.writeString("Cell", cells[i]);
            // Only the first cell is marked HasProp, and only it is followed by a TGridCellPropIO
            // record, which the reader must step over to reach the next cell.
            writer.writeBoolean("HasProp", i == 0);
            writer.endRecord();
            if (i == 0) {
                writer.beginRecord("TGridCellPropIO");
                writer.writeBoolean("HasGraphic", false);
                writer.endRecord();
            }
        }
        FilterGrid grid;
        QString error;
        QVERIFY2(FilterFile::fromBytes(bytes, grid, nullptr, &error), qPrintable(error));
        // The header row is not a filter row, so only Rating, Equal to, 4 remains.
        QCOMPARE(grid.filterRows(), (QList<FilterRow>{{u"Rating"_s, u"Equal to"_s, u"4"_s}}));
    }

    void foreignBytesLeaveTheListAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Reviews,Greater than,100\r\n");
        QTest::newRow("html page") << QByteArray("<html><body>TPF0</body></html>");
        const QByteArray good = FilterFile::toBytes(reviewsList(), {});
        // Dropping the last 10 bytes ends the stream inside the final cell record.
        QTest::newRow("cut off in a cell record") << good.left(good.size() - 10);
        // Keeps everything after the first four bytes and changes only those.
        QTest::newRow("signature damaged") << QByteArray("XPF0") + good.mid(4);

        // A project file (twelve columns) picked under "All Files".
        QByteArray project;
        RecordWriter writer(project);
        // A well-formed record stream whose shape is not a three-column filter grid, and whose
        // cells have no Cell fields.
        writeGridRecord(writer, 12, 2);
        for (int i = 0; i < 24; ++i) {
            writer.beginRecord("TGridCellIO");
            writer.writeInteger("Col", i % 12);
            writer.writeInteger("Row", i / 12);
            writer.writeBoolean("HasProp", false);
            writer.endRecord();
        }
        QTest::newRow("project file") << project;
    }

    void foreignBytesLeaveTheListAlone()
    {
        QFETCH(QByteArray, bytes);
        FilterGrid grid;
        grid.setGrid({FilterGrid::standardHeaders(), {u"Title"_s, u"Contains"_s, u"usb"_s}});
        const FilterGrid before = grid;
        QString error;
        // Every case must fail, give an error text, and leave the grid as it was before the call.
        QVERIFY(!FilterFile::fromBytes(bytes, grid, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(grid.gridRows(), before.gridRows());
    }

    // --- through the dialog's buttons and real file dialogs ------------------------

    void saveWritesTheListUnderTheQvpfName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // An empty typed name makes the answerer accept the proposed untitled.qvpf path.
        QTest::newRow("proposed name kept") << QString() << u"untitled.qvpf"_s;
        QTest::newRow("txt extension replaced") << u"list.txt"_s << u"list.qvpf"_s;
        QTest::newRow("no extension") << u"mine"_s << u"mine.qvpf"_s;
        // Everything from the first point onward is replaced, so set.v2.qvpf loses .v2 as well as
        // its extension.
        QTest::newRow("cut at the first point") << u"set.v2.qvpf"_s << u"set.qvpf"_s;
    }

    void saveWritesTheListUnderTheQvpfName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Window w;
        w.grid().setGrid({FilterGrid::standardHeaders(), {u"Reviews"_s, u"Greater than"_s, u"100"_s}});
        const QString workingBefore = runState().WorkingDir;

        // The answerer is given a full path in the temporary folder; the dialog's proposed name
        // and start folder are checked afterwards.
        FileDialogAnswerer dialog(typed.isEmpty() ? path(u"untitled.qvpf"_s) : path(typed));
        w.form->FilterSaveBtnClick();
        QVERIFY(dialog.answered());
        QCOMPARE(dialog.proposedName(), u"untitled.qvpf"_s);
        QCOMPARE(QDir(dialog.startFolder()), folder());
        QVERIFY(dialog.nameFilters().first().startsWith(u"Quilvane Filter Files (*.QVPF)"_s));
        QVERIFY(dialog.nameFilters().first().contains(u"*.qvpf"_s));
        QVERIFY(dialog.nameFilters().last().startsWith(u"All Files"_s));

        const QByteArray bytes = readAll(path(written));
        QCOMPARE(recordsOf(bytes).size(), 7);
        // Exactly one file in the folder, so the typed name was not also written under its own
        // extension.
        QCOMPARE(folder().entryList(QDir::Files), QStringList{written});
        QCOMPARE(runState().WorkingDir, workingBefore); // same folder, with its separator
        QVERIFY(runState().WorkingDir.endsWith(QDir::separator()));
    }

    void savingTheEmptyListWarnsWithoutADialog()
    {
        Window w;
        runState().WorkingDir = u"/nowhere/"_s;
        // WorkingDir points at a folder that does not exist; if a dialog opened, the answerer
        // would pick x.qvpf in the temporary folder.
        FileDialogAnswerer dialog(path(u"x.qvpf"_s), 300);
        ModalAnswerer warning;
        w.form->FilterSaveBtnClick();
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), u"There are no filters to save, you must enter filters before saving."_s);
        QCOMPARE(warning.icon(), QMessageBox::Warning);
        // Waits 350 ms, longer than the 300 given to the answerer, before checking that no file
        // dialog was answered.
        QTest::qWait(350);
        QVERIFY(!dialog.answered());
        QVERIFY(folder().entryList(QDir::Files).isEmpty());
        QCOMPARE(runState().WorkingDir, u"/nowhere/"_s);
    }

    void openReplacesEveryRowWithoutApplying()
    {
        // The file is written before WorkingDir moves, into the folder that Open should later make
        // the working folder.
        QVERIFY(SafeFile::write(path(u"reviews.qvpf"_s), FilterFile::toBytes(reviewsList(), {})).ok());
        folder().mkdir(u"elsewhere"_s);
        // Starting in a subfolder shows that Open moves WorkingDir to the opened file's folder.
        runState().WorkingDir = QDir::toNativeSeparators(m_folder->filePath(u"elsewhere"_s)) + QDir::separator();

        Window w;
        w.grid().setGrid({FilterGrid::standardHeaders(),
                          {u"Title"_s, u"Contains"_s, u"cable"_s},
                          {u"Sale Price"_s, u"Greater than"_s, u"20"_s}});
        w.form->SetFilters();
        const QStringList shown = titles(w.table);
        // Title contains cable and Sale Price above 20 leave only HDMI cable showing.
        QCOMPARE(shown, (QStringList{u"HDMI cable"_s}));

        FileDialogAnswerer dialog(path(u"reviews.qvpf"_s));
        w.form->FilterOpenBtnClick();
        QVERIFY(dialog.answered());
        // Open replaces both old rows with the file's single row instead of appending to them.
        QCOMPARE(w.rows(), (QList<FilterRow>{{u"Reviews"_s, u"Greater than"_s, u"100"_s}}));
        QCOMPARE(w.form->filterGridModel()->rowCount(), 1);
        QCOMPARE(w.form->filterGridModel()->index(0, 2).data().toString(), u"100"_s);
        // Not applied: the table keeps the old filtering until the list is applied.
        QCOMPARE(titles(w.table), shown);
        QCOMPARE(orangeHeaders(w.table), (QList<int>{ResultsTable::TitleCol, ResultsTable::SalePriceCol}));
        // After a successful Open, WorkingDir is the opened file's folder with native separators
        // and a trailing separator.
        QCOMPARE(runState().WorkingDir, workingDirOfFolder());

        w.form->SetFilters();
        // Applying the opened list, Reviews above 100, now shows USB cable and Keyboard.
        QCOMPARE(titles(w.table), (QStringList{u"USB cable"_s, u"Keyboard"_s}));
    }

    void foreignFileShowsAnErrorAndKeepsTheList()
    {
        QFile text(path(u"notes.txt"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Reviews;Greater than;100\n");
        text.close();
        // A failed Open must leave this value as it is.
        runState().WorkingDir = u"/unchanged/"_s;

        Window w;
        const QList<QStringList> before = {FilterGrid::standardHeaders(), {u"Title"_s, u"Contains"_s, u"usb"_s}};
        w.grid().setGrid(before);
        FileDialogAnswerer dialog(path(u"notes.txt"_s));
        ModalAnswerer error;
        w.form->FilterOpenBtnClick();
        QVERIFY(dialog.answered());
        QVERIFY(error.answered());
        QCOMPARE(error.icon(), QMessageBox::Critical);
        QVERIFY2(error.text().contains(u"is not a Quilvane filter file"_s), qPrintable(error.text()));
        QVERIFY(error.text().contains(u"notes.txt"_s));
        // The grid still holds the header and the Title row exactly as set.
        QCOMPARE(w.grid().gridRows(), before);
        QCOMPARE(runState().WorkingDir, u"/unchanged/"_s);
    }

    void cancelledDialogsChangeNothing()
    {
        Window w;
        w.grid().setGrid({FilterGrid::standardHeaders(), {u"Title"_s, u"Contains"_s, u"usb"_s}});
        runState().WorkingDir = workingDirOfFolder();
        const QString before = runState().WorkingDir;
        {
            // An empty path makes the answerer cancel the dialog.
            FileDialogAnswerer cancel{QString()};
            w.form->FilterSaveBtnClick();
            QVERIFY(cancel.answered());
        }
        {
            FileDialogAnswerer cancel{QString()};
            w.form->FilterOpenBtnClick();
            QVERIFY(cancel.answered());
        }
        QVERIFY(folder().entryList(QDir::Files).isEmpty());
        QCOMPARE(w.rows().size(), 1);
        // Neither cancelled dialog writes a file, changes the one filter row or moves WorkingDir.
        QCOMPARE(runState().WorkingDir, before);
    }
};

QTEST_MAIN(TestFilterFile)
#include "tst_filterfile.moc"
