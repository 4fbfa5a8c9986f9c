/*
 * Tests the HTML report export. It checks how ReportBuilder::cellValue escapes text and rewrites
 * links, which address imageAddress takes from the hidden column, and the exact text that
 * ReportBuilder::page writes. It also checks how FileCommands::SaveReport names the file and
 * refuses an empty table. The last test saves a report of a filtered table and loads it in a
 * headless browser found on the PATH, with every host name failing to resolve. It then reads the
 * printed DOM back through rowsOf to check the static table row by row. Each test fills its own
 * ResultsTable through threeProducts, so no state passes between them.
 */
#include "export/ExportFixtures.h"
#include "export/FileCommands.h"
#include "export/ReportBuilder.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using ExportFixtures::productRow;

namespace {

// Host given to every fixture row; the expected product links in the tests are built on it.
const QString Us = u"www.amazon.com"_s;
// Title text that would run as script if a cell were written unescaped; the tests expect it back
// with its angle brackets as entities and the page title still Report.
const QString Hostile = u"<script>document.title='owned'</script>"_s;

// Three products: a plain one, one with a hostile title and an affiliate tag,
// and one from a table-layout page (no image, no reviews).
void threeProducts(ResultsTable &table)
{
    // The empty last argument gives this row no reviews; reportInBrowser expects its Reviews cell
    // to read NA.
    QStringList tableLayout = productRow(Us, u"B000000003"_s, u"Salt & Pepper <Deluxe>"_s, {});
    // Only one <Z> address is left in the hidden column, so imageAddress finds no second address
    // and the report writes an empty img src for this row.
    tableLayout[ResultsTable::HiddenCol] = u"<Z>http://www.amazon.com/dp/B000000003</Z>"_s;
    ExportFixtures::fill(table, {productRow(Us, u"B000000001"_s, u"Kettle"_s, u"12"_s),
                                 productRow(Us, u"B000000002"_s, Hostile, u"5"_s, u"me-20"_s), tableLayout});
}

// Returns the path of the first of the three names that QStandardPaths::findExecutable finds,
// tried in the order listed; an empty result makes reportInBrowser skip.
QString chromium()
{
    for (const char *name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// The <tr> elements of one table section of a serialised DOM, each as its list of cell texts.
QList<QStringList> rowsOf(const QString &dom, const QString &section)
{
    // Matches only the bare opening tag with no attributes; the closing tag is searched from that
    // point on, so a closing tag earlier in the text is not taken.
    const qsizetype start = dom.indexOf(u'<' + section + u'>');
    const qsizetype end = dom.indexOf(u"</"_s + section + u'>', start);
    QList<QStringList> rows;
    // A missing tag gives no rows, and the size comparisons in reportInBrowser then fail with that
    // count.
    if (start < 0 || end < 0)
        return rows;
    // Non-greedy with DotMatchesEverything, so each match stops at the first closing tag even
    // across line breaks; static, so each pattern is compiled once.
    static const QRegularExpression rowPattern(u"<tr[^>]*>(.*?)</tr>"_s, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(u"<td[^>]*>(.*?)</td>"_s, QRegularExpression::DotMatchesEverythingOption);
    // The slice ends before the section's closing tag, so rows of the other section are never
    // read.
    const QString part = dom.mid(start, end - start);
    for (auto r = rowPattern.globalMatch(part); r.hasNext();) {
        QStringList cells;
        const QString row = r.next().captured(1);
        for (auto c = cellPattern.globalMatch(row); c.hasNext();)
            cells.append(c.next().captured(1).trimmed());
        rows.append(cells);
    }
    return rows;
}

} // namespace

class TestReport final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a raw cell, an affiliate tag (empty for none) and the exact expected output.
    // A link gains target="_blank". With a tag, an untagged link gets /?tag= appended and comes
    // out with href before target, while an already tagged link keeps its own tag. In text and in
    // addresses, & < > become entities.
    void cellValues_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("affiliateId");
        QTest::addColumn<QString>("value");
        const QString link = u"<a href=\"http://www.amazon.com/dp/B1\">B1</a>"_s;
        QTest::newRow("plain NA") << u"NA"_s << QString() << u"NA"_s;
        QTest::newRow("link opens a new window") << link << QString()
                                                 << u"<a target=\"_blank\" href=\"http://www.amazon.com/dp/B1\">B1</a>"_s;
        QTest::newRow("affiliate on: untagged link gets the tag")
            << link << u"me-20"_s << u"<a href=\"http://www.amazon.com/dp/B1/?tag=me-20\" target=\"_blank\">B1</a>"_s;
        QTest::newRow("affiliate on: tagged link kept")
            << u"<a href=\"http://x/dp/B1/?tag=old-20\">B1</a>"_s << u"me-20"_s
            << u"<a target=\"_blank\" href=\"http://x/dp/B1/?tag=old-20\">B1</a>"_s;
        QTest::newRow("hostile title shows as text") << Hostile << QString()
                                                     << u"&lt;script&gt;document.title='owned'&lt;/script&gt;"_s;
        QTest::newRow("ampersand and angle brackets") << u"Salt & Pepper <Deluxe>"_s << QString()
                                                      << u"Salt &amp; Pepper &lt;Deluxe&gt;"_s;
        QTest::newRow("address with a query is escaped")
            << u"<a href=\"http://x/s?a=1&b=2\">R&D</a>"_s << QString()
            << u"<a target=\"_blank\" href=\"http://x/s?a=1&amp;b=2\">R&amp;D</a>"_s;
    }

    void cellValues()
    {
        QFETCH(QString, cell);
        QFETCH(QString, affiliateId);
        QFETCH(QString, value);
        QCOMPARE(ReportBuilder::cellValue(cell, affiliateId), value);
    }

    // imageAddress returns the second <Z> address; with only the product address, or with no text
    // at all, it returns an empty string.
    void imageAddress()
    {
        QCOMPARE(ReportBuilder::imageAddress(u"<Z>http://p</Z><Z>http://i.jpg</Z>"_s), u"http://i.jpg"_s);
        QCOMPARE(ReportBuilder::imageAddress(u"<Z>http://p</Z>"_s), QString());
        QCOMPARE(ReportBuilder::imageAddress(QString()), QString());
    }

    // Checks the page text piece by piece: the XHTML 1.0 doctype, the UTF-8 meta, the DataTables
    // scripts and their call on #example, the header row from Image to Reviews, the body, and the
    // closing tags.
    void pageLayout()
    {
        ResultsTable table;
        threeProducts(table);
        const QString page = ReportBuilder::page(table, {});
        QVERIFY(page.startsWith(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\""_s));
        QVERIFY(page.contains(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"_s));
        QVERIFY(page.contains(u"<title>Report</title>\r\n"_s));
        QVERIFY(page.contains(u"/release-datatables/media/js/jquery.js\"></script>"_s));
        QVERIFY(page.contains(u"/release-datatables/media/js/jquery.dataTables.js\"></script>"_s));
        QVERIFY(page.contains(u"$('#example').dataTable();"_s));
        QVERIFY(page.contains(u"<div id=\"demo\">\r\n <table width=\"100%\" id=\"example\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\">\r\n<thead>\r\n<tr> \r\n<td>Image</td>\r\n<td>Rank</td>\r\n"_s));
        QVERIFY(page.contains(u"<td>Reviews</td>\r\n</tr> \r\n</thead>\r\n<tbody>\r\n<tr>\r\n<td><img src=\"http://m.media-amazon.com/images/B000000001.jpg\" /></td>\r\n"_s));
        // The table-layout row has no image address, so its img src is empty.
        QVERIFY(page.contains(u"<td><img src=\"\" /></td>"_s));
        QVERIFY(page.contains(u"</tbody>\r\n</table>\r\n</div>"_s));
        QVERIFY(!page.contains(u"%%"_s));
        QVERIFY(page.endsWith(u"</html>\r\n"_s));
        // Any newline not preceded by a carriage return fails this check, so every line of the
        // page must end in CRLF.
        QVERIFY(!page.contains(QRegularExpression(u"[^\r]\n"_s)));
    }

    void saveForcesHtmlAndRefusesEmptyTable()
    {
        QTemporaryDir dir;
        ResultsTable empty;
        // An empty table gives this message in the result.
        QCOMPARE(FileCommands::SaveReport(empty, dir.filePath(u"r"_s), {}).message, u"The data table is empty"_s);
        ResultsTable table;
        threeProducts(table);
        // A name with other suffixes, report.htm.bak, is expected back as report.html.
        const FileResult result = FileCommands::SaveReport(table, dir.filePath(u"report.htm.bak"_s), {});
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.fileName, dir.filePath(u"report.html"_s));
        // The save dialog proposes the same name.
        QCOMPARE(FileCommands::reportDialog().proposedName, u"report.html"_s);
    }

    // The written page opened by a real browser, offline: the static table
    // must be complete even though the scripts cannot load.
    void reportInBrowser()
    {
        const QString browser = chromium();
        if (browser.isEmpty())
            QSKIP("chromium is not installed");
        ResultsTable table;
        threeProducts(table);
        // Adds a fourth product whose ID contains HIDDEN; the filter below hides it, and the
        // report must leave it out.
        ExportFixtures::fill(table, {productRow(Us, u"B00HIDDEN1"_s, u"Filtered out"_s, u"1"_s)});
        table.setRowFilter([](const QStringList &c) { return !c.value(ResultsTable::ProductIdCol).contains(u"HIDDEN"_s); });
        QTemporaryDir dir;
        // Saved with the affiliate tag me-20, so both product links are expected to carry it.
        const FileResult saved = FileCommands::SaveReport(table, dir.filePath(u"report"_s), u"me-20"_s);
        QVERIFY2(saved.ok(), qPrintable(saved.message));

        QProcess process;
        // --dump-dom makes the headless browser print the loaded page's DOM to standard output;
        // the profile directory inside the temporary directory keeps the run away from any user
        // profile.
        process.start(browser, {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s,
                                u"--disable-background-networking"_s, u"--no-first-run"_s,
                                // Every name fails to resolve: the test never reaches the internet.
                                u"--host-resolver-rules=MAP * ~NOTFOUND"_s,
                                u"--user-data-dir="_s + dir.filePath(u"profile"_s), u"--dump-dom"_s,
                                QUrl::fromLocalFile(saved.fileName).toString()});
        // Waits up to 90 seconds; a timeout fails the test.
        QVERIFY(process.waitForFinished(90000));
        const QString dom = QString::fromUtf8(process.readAllStandardOutput());
        // If the table id is missing, the browser's standard error is shown as the failure
        // message.
        QVERIFY2(dom.contains(u"id=\"example\""_s), qPrintable(QString::fromUtf8(process.readAllStandardError())));

        const QList<QStringList> head = rowsOf(dom, u"thead"_s);
        QCOMPARE(head.size(), 1);
        QCOMPARE(head[0], QStringList({u"Image"_s, u"Rank"_s, u"Category"_s, u"Product ID"_s, u"Title"_s,
                                       u"List Price"_s, u"Sale Price"_s, u"Savings"_s, u"Savings %"_s, u"Comm"_s,
                                       u"Rating"_s, u"Reviews"_s}));
        const QList<QStringList> body = rowsOf(dom, u"tbody"_s);
        QCOMPARE(body.size(), 3); // the filtered row is not reported
        for (const QStringList &row : body)
            QCOMPARE(row.size(), 12);
        // Row 1 had no tag, so it gets /?tag=me-20 with href before target; row 2 already carried
        // me-20 and keeps target before href.
        QCOMPARE(body[0][3], u"<a href=\"http://www.amazon.com/dp/B000000001/?tag=me-20\" target=\"_blank\">B000000001</a>"_s);
        QCOMPARE(body[1][3], u"<a target=\"_blank\" href=\"http://www.amazon.com/dp/B000000002/?tag=me-20\">B000000002</a>"_s);
        // The browser writes the empty image back as plain HTML, without the XHTML closing slash.
        QCOMPARE(body[2][0], u"<img src=\"\">"_s);
        QCOMPARE(body[2][11], u"NA"_s);
        // The hostile title is text in the cell, and no script of it ran.
        QCOMPARE(body[1][4], u"&lt;script&gt;document.title='owned'&lt;/script&gt;"_s);
        // & and the angle brackets stay as entities in the DOM, as cellValues expects.
        QCOMPARE(body[2][4], u"Salt &amp; Pepper &lt;Deluxe&gt;"_s);
        QVERIFY(dom.contains(u"<title>Report</title>"_s));
    }
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
