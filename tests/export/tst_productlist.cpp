/*
 * Tests the CSV and text product list export and the file-save helpers around it. The lines and
 * onlyVisibleRowsInTableOrder slots compare ProductListWriter::toBytes output byte for byte after
 * a fixed quoted header, covering quoting, affiliate tags, empty reviews and row filtering. The
 * remaining slots drive FileCommands: saving one table as both csv and txt, refusing an empty
 * table for every file type, and the dialog filter and proposed name for each type. The last two
 * slots check ForceExtension and QtDialogFilter from the naming helpers. The m_dir folder is
 * shared by every slot that writes files.
 */
#include "export/ExportFixtures.h"
#include "export/FileCommands.h"
#include "export/FileNaming.h"
#include "export/ProductListWriter.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using ExportFixtures::productRow;

namespace {

// Site hosts passed to productRow; the expected product and review links are built from each row's
// own host, as the Uk row in lines_data shows.
const QString Us = u"www.amazon.com"_s;
const QString Uk = u"www.amazon.co.uk"_s;
// Exact first line every export must start with: thirteen fields in the order the data rows use,
// each in double quotes, comma separated, ended by CRLF.
const QByteArray Header = "\"Product Link\",\"Category\",\"Product Rank\",\"Product ID\",\"Title\",\"List Price\","
                          "\"Sale Price\",\"Savings\",\"Savings %\",\"Commissions\",\"Rating\",\"Reviews\","
                          "\"Reviews Link\"\r\n";

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expectation instead of stopping the test.
QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestProductList final : public QObject
{
    Q_OBJECT

private:
    // Created with the test object and removed with it; every slot that writes files puts them
    // here, so file names must not clash between slots.
    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each row gives one table row, the affiliate id passed at save time, and the exact bytes
    // expected after the header.
    void lines_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("affiliateId");
        QTest::addColumn<QByteArray>("line");

        // The title holds quotes, CR LF and a trailing space, and the row carries a stored tag
        // old-20. In the expected line the quotes are gone, the line break and its spaces have
        // become one space, the end is trimmed to The Best Book, and the link has no tag because
        // the affiliate id is empty.
        QStringList quoted = productRow(Us, u"B000TEST01"_s, u"The \"Best\"\r\n Book "_s, u"12"_s, u"old-20"_s);
        // Category keeps its inner quotes, written doubled as CSV requires, while its leading and
        // trailing spaces are trimmed.
        quoted[ResultsTable::CategoryCol] = u" Books \"Rare\" "_s;
        QTest::newRow("title quotes removed, other quotes doubled, stored tag dropped")
            << quoted << QString()
            << QByteArray("\"http://www.amazon.com/dp/B000TEST01\",\"Books \"\"Rare\"\"\",\"not-extracted\","
                          "\"B000TEST01\",\"The Best Book\",\"19.99\",\"14.99\",\"5.00\",\"25\",\"0.60\",\"4.5\","
                          "\"12\",\"http://www.amazon.com/product-reviews/B000TEST01\"\r\n");
        // With mine-21 given at save time, both the product link and the reviews link get
        // /?tag=mine-21 appended.
        QTest::newRow("affiliate on at saving time")
            << productRow(Us, u"B000TEST02"_s, u"Mug"_s, u"7"_s) << u"mine-21"_s
            << QByteArray("\"http://www.amazon.com/dp/B000TEST02/?tag=mine-21\",\"Books\",\"not-extracted\","
                          "\"B000TEST02\",\"Mug\",\"19.99\",\"14.99\",\"5.00\",\"25\",\"0.60\",\"4.5\",\"7\","
                          "\"http://www.amazon.com/product-reviews/B000TEST02/?tag=mine-21\"\r\n");
        // Empty reviews become an empty quoted field. The title is expected as UTF-8 bytes, and
        // the final e sits in its own literal so the compiler does not read it as part of the
        // preceding hex escape.
        QTest::newRow("NA reviews: empty field, reviews link on the product's site")
            << productRow(Uk, u"B000TEST03"_s, u"Crème brûlée"_s, {}) << QString()
            << QByteArray("\"http://www.amazon.co.uk/dp/B000TEST03\",\"Books\",\"not-extracted\",\"B000TEST03\","
                          "\"Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9""e\",\"19.99\",\"14.99\",\"5.00\",\"25\",\"0.60\","
                          "\"4.5\",\"\",\"http://www.amazon.co.uk/product-reviews/B000TEST03\"\r\n");
    }

    // One product gives the header and one line, CRLF after both, UTF-8 without BOM.
    void lines()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, affiliateId);
        QFETCH(QByteArray, line);
        ResultsTable table;
        table.appendRow(row);
        // toBytes returns the whole file in memory, so the header and the single line are compared
        // as one array.
        QCOMPARE(ProductListWriter::toBytes(table, affiliateId), Header + line);
    }

    // B2 has no reviews, so the filter hides it; toBytes must then write only B1 and B3, in table
    // order.
    void onlyVisibleRowsInTableOrder()
    {
        ResultsTable table;
        ExportFixtures::fill(table, {productRow(Us, u"B1"_s, u"a"_s, u"1"_s), productRow(Us, u"B2"_s, u"b"_s, {}),
                                     productRow(Uk, u"B3"_s, u"c"_s, u"3"_s)});
        table.setRowFilter([](const QStringList &c) { return c.value(ResultsTable::ReviewsCol) != u"NA"_s; });
        // Splitting on LF alone leaves each CR at the end of its piece and an empty piece after
        // the final CRLF, hence four parts.
        const QList<QByteArray> lines = ProductListWriter::toBytes(table, {}).split('\n');
        QCOMPARE(lines.size(), 4); // header, two rows, nothing after the last CRLF
        // The closing quote after the id keeps B1 from also matching a longer id.
        QVERIFY(lines[1].contains("/dp/B1\""));
        QVERIFY(lines[2].contains("/dp/B3\""));
    }

    // Saves one table as csv and again as txt in the same folder, then checks that the two files
    // hold identical bytes.
    void csvAndTextFilesAreIdentical()
    {
        ResultsTable table;
        ExportFixtures::fill(table, {productRow(Us, u"B1"_s, u"a"_s, u"1"_s), productRow(Uk, u"B2"_s, u"b"_s, {})});
        const FileResult csv = FileCommands::SaveValues(table, u"csv"_s, m_dir.filePath(u"list.txt"_s), {});
        QVERIFY2(csv.ok(), qPrintable(csv.message));
        // .txt chosen in the CSV save is written as .csv.
        QCOMPARE(csv.fileName, m_dir.filePath(u"list.csv"_s));
        // Checked before the txt save below, which creates list.txt itself.
        QVERIFY(!QFile::exists(m_dir.filePath(u"list.txt"_s)));
        // A name without an extension gains .txt.
        const FileResult txt = FileCommands::SaveValues(table, u"txt"_s, m_dir.filePath(u"list"_s), {});
        QCOMPARE(txt.fileName, m_dir.filePath(u"list.txt"_s));
        QCOMPARE(readAll(txt.fileName), readAll(csv.fileName));
        QVERIFY(readAll(csv.fileName).startsWith(Header));
    }

    void emptyTableIsRefused_data()
    {
        QTest::addColumn<QString>("filetype");
        QTest::newRow("project") << u"qvp"_s;
        QTest::newRow("csv") << u"csv"_s;
        QTest::newRow("text") << u"txt"_s;
    }

    // checkCanSave and SaveValues both refuse a table with no rows, for project, csv and text
    // alike, with the same message and no file left behind.
    void emptyTableIsRefused()
    {
        QFETCH(QString, filetype);
        ResultsTable table;
        QCOMPARE(FileCommands::checkCanSave(table).status, FileResult::Status::Refused);
        const FileResult result = FileCommands::SaveValues(table, filetype, m_dir.filePath(u"empty"_s), {});
        QCOMPARE(result.status, FileResult::Status::Refused);
        QCOMPARE(result.message, u"The data table is empty"_s);
        // The path checked is the one SaveValues would produce by adding the file type as the
        // extension.
        QVERIFY(!QFile::exists(m_dir.filePath(u"empty."_s + filetype)));
    }

    void saveDialogs_data()
    {
        QTest::addColumn<QString>("filetype");
        QTest::addColumn<QString>("filter");
        QTest::newRow("qvp") << u"qvp"_s << u"Quilvane Project Files (*.QVP)|*.QVP|All Files|*.*"_s;
        QTest::newRow("csv") << u"csv"_s << u"Comma Delimited Files (*.csv)|*.CSV|All Files|*.*"_s;
        QTest::newRow("txt") << u"txt"_s << u"Text Files (*.txt)|*.TXT|All Files|*.*"_s;
    }

    // Filters are in the pipe-separated description|pattern form with All Files last; the proposed
    // name is untitled followed by the type as its extension.
    void saveDialogs()
    {
        QFETCH(QString, filetype);
        QFETCH(QString, filter);
        const FileCommands::SaveDialog dialog = FileCommands::saveDialog(filetype);
        QCOMPARE(dialog.filter, filter);
        QCOMPARE(dialog.proposedName, u"untitled."_s + filetype);
    }

    // Only a point after the last path separator, slash or backslash, starts the extension, and
    // everything from the first such point is replaced: data.old.csv becomes data.txt.
    void forceExtension_data()
    {
        QTest::addColumn<QString>("fullname");
        QTest::addColumn<QString>("ftype");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two points lose the rest") << u"/home/u/data.old.csv"_s << u"txt"_s << u"/home/u/data.txt"_s;
        QTest::newRow("no point gains one") << u"report"_s << u"csv"_s << u"report.csv"_s;
        QTest::newRow("same extension kept") << u"/tmp/list.csv"_s << u"csv"_s << u"/tmp/list.csv"_s;
        QTest::newRow("point in a folder is not the extension") << u"/tmp/v1.2/report"_s << u"html"_s
                                                                << u"/tmp/v1.2/report.html"_s;
        QTest::newRow("windows folder") << u"C:\\My.Files\\list.txt"_s << u"qvp"_s << u"C:\\My.Files\\list.qvp"_s;
        QTest::newRow("trailing point") << u"name."_s << u"qvp"_s << u"name.qvp"_s;
    }

    void forceExtension()
    {
        QFETCH(QString, fullname);
        QFETCH(QString, ftype);
        QFETCH(QString, expected);
        QCOMPARE(ForceExtension(fullname, ftype), expected);
    }

    // Qt filters are case-sensitive on Linux: a.qvp must show under *.QVP.
    void dialogFiltersMatchBothCases()
    {
        // QtDialogFilter turns the pipe form into Qt's name-filter syntax, keeps the description,
        // lists the lower-case pattern beside the upper-case one, and maps All Files to a single
        // star.
        QCOMPARE(QtDialogFilter(FileCommands::projectFilter()),
                 u"Quilvane Project Files (*.QVP) (*.qvp *.QVP);;All Files (*)"_s);
        QTemporaryDir dir;
        // Project files in both cases, plus one file that must not match.
        for (const QString &name : {u"a.qvp"_s, u"B.QVP"_s, u"c.csv"_s})
            QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        // Both patterns together find both project files; without QDir::IgnoreCase the name sort
        // is case-sensitive, which puts B.QVP before a.qvp.
        QCOMPARE(QDir(dir.path()).entryList({u"*.QVP"_s, u"*.qvp"_s}, QDir::Files, QDir::Name),
                 QStringList({u"B.QVP"_s, u"a.qvp"_s}));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestProductList)
#include "tst_productlist.moc"
