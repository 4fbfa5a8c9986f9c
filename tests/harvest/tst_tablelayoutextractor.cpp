/*
 * Checks the table-layout extractor against a fixture page and against small pages built here. On
 * the fixture, the list-layout extractor must first answer TABLE_RESULTS. The table extractor then
 * writes rows, and each row's cells are compared whole. Further cases show that only the category
 * option is read, which page shapes give GOOD or SEARCH_DONE and how many rows, and that the stop
 * callback ends a run between cells.
 */
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "harvest/ListLayoutExtractor.h"
#include "harvest/TableLayoutExtractor.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a fixture as Latin-1. A file that cannot be opened gives an empty string, which
// fixturePage rejects before extracting.
QString dataPage(const QString &name)
{
    QFile file(QStringLiteral(QV_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

// Builds the smallest page the extractor accepts: a results div holding a table, then the end
// phrase. Without that phrase the run ends with SEARCH_DONE.
QString tablePage(const QString &resultsInner)
{
    return u"<html><body><p>Showing 1 - 2 of 2 Results</p><div id=\"results\"><table>"_s + resultsInner
           + u"</table></div><p>Search Powered by us</p></body></html>"_s;
}

// Supplies a stop callback that never asks to stop, so the extractor always has one to call.
SearchContext plainContext()
{
    SearchContext context;
    context.stopRequested = [] { return false; };
    return context;
}

const QString Item1 = u"http://www.amazon.com/Item-Name/dp/B0TABLE001/ref=sr_1_1?ie=UTF8&amp;qid=1300000000"_s;
const QString Item3 = u"http://www.amazon.com/Item-Name/dp/B0TABLE003/ref=sr_1_1?ie=UTF8&amp;qid=1300000000"_s;
const QString Item6 = u"http://www.amazon.com/Item-Name/dp/B0TABLE006/ref=sr_1_1?ie=UTF8&amp;qid=1300000000"_s;

} // namespace

class TestTableLayoutExtractor final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fixturePage_data();
    void fixturePage();
    void optionsAreNotRead();
    void pagePreparation_data();
    void pagePreparation();
    void stopFlagIsTestedPerCell();
};

// Clears the abort flag and the host list before each test function, so one test's state cannot
// reach the next.
void TestTableLayoutExtractor::init()
{
    runState().abort = 0;
    WebHosts::instance().reset();
}

void TestTableLayoutExtractor::fixturePage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    const QString reviews = u"http://"_s + WebHosts::instance().usWebHost() + u"/product-reviews/"_s;
    // Savings are 29.99 - 19.99 = 10.00, and 10.00 / 29.99 is about 33.3, shown as 33. The tenth
    // cell is 4% of the sale price: 19.99 gives 0.80, just as 5.00 and 8.00 give 0.20 and 0.32 in
    // the rows below.
    QTest::newRow("full cell; title entities kept")
        << 1
        << QStringList{u"<Z>"_s + Item1 + u"</Z>"_s, u"not-extracted"_s, u"All Departments"_s,
                       u"<a href=\""_s + Item1 + u"\">B0TABLE001</a>"_s, u"Hose Caddy &amp; Cart"_s, u"29.99"_s,
                       u"19.99"_s, u"10.00"_s, u"33"_s, u"0.80"_s, u"4.5"_s,
                       u"<a href=\""_s + reviews + u"B0TABLE001\">1234</a>"_s};
    // With no sale price, every cell computed from it is NA. Without /ref= the ID link has no
    // text.
    QTest::newRow("address without /ref= gives an empty ID; list price only, no commission")
        << 2
        << QStringList{u"<Z>http://www.amazon.com/gp/product/B0TABLE002</Z>"_s, u"not-extracted"_s,
                       u"All Departments"_s, u"<a href=\"http://www.amazon.com/gp/product/B0TABLE002\"></a>"_s,
                       u"Soaker Hose 25 ft"_s, u"15.00"_s, u"NA"_s, u"NA"_s, u"NA"_s, u"NA"_s, u"NA"_s, u"NA"_s};
    // A 0.00 list price leaves savings and percent NA, while the value taken from the 5.00 sale
    // price is still filled.
    QTest::newRow("list price 0.00 leaves the savings NA")
        << 3
        << QStringList{u"<Z>"_s + Item3 + u"</Z>"_s, u"not-extracted"_s, u"All Departments"_s,
                       u"<a href=\""_s + Item3 + u"\">B0TABLE003</a>"_s, u"Free Seed Sampler"_s, u"0.00"_s,
                       u"5.00"_s, u"NA"_s, u"NA"_s, u"0.20"_s, u"3.5"_s,
                       u"<a href=\""_s + reviews + u"B0TABLE003\">12</a>"_s};
    // Rows 4 and 5 of the page repeat a title in capitals and lack a title.
    QTest::newRow("sale price range; count in brackets")
        << 4
        << QStringList{u"<Z>"_s + Item6 + u"</Z>"_s, u"not-extracted"_s, u"All Departments"_s,
                       u"<a href=\""_s + Item6 + u"\">B0TABLE006</a>"_s, u"Pruning Shears"_s, u"NA"_s, u"8.00"_s,
                       u"NA"_s, u"NA"_s, u"0.32"_s, u"4.0"_s, u"<a href=\""_s + reviews + u"B0TABLE006\">56</a>"_s};
}

// Four rows are written because page rows 4 and 5 give none. Page row 6 therefore lands in table
// row 4, with row 0 being the header. The list extractor is asked first, as a caller would before
// choosing this one.
void TestTableLayoutExtractor::fixturePage()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const QString page = dataPage(u"table-layout.html"_s);
    QVERIFY(!page.isEmpty());
    ResultsTable table;
    QCOMPARE(ExtractAmazonItems(page, plainContext(), table).code, u"TABLE_RESULTS"_s);
    const ExtractionResult result = ExtractAmazonItemsTable(page, plainContext(), table);
    QCOMPARE(result.code, u"GOOD"_s);
    QCOMPARE(result.rowsWritten, 4);
    QCOMPARE(table.rowCells(row), cells);
}

// Rank and affiliate settings change nothing: there are no rank lookups, rank stays not-extracted
// and no link gains tag=. Only the category is read, and it replaces All Departments.
void TestTableLayoutExtractor::optionsAreNotRead()
{
    SearchContext context = plainContext();
    context.extractRank = true;
    context.useAffiliateId = true;
    context.affiliateIdText = u"shop-20"_s;
    context.category = u"Garden"_s;
    ResultsTable table;
    const ExtractionResult result = ExtractAmazonItemsTable(dataPage(u"table-layout.html"_s), context, table);
    QVERIFY(result.rankLookups.isEmpty());
    QCOMPARE(table.cell(ResultsTable::RankCol, 1), u"not-extracted"_s);
    QCOMPARE(table.cell(ResultsTable::CategoryCol, 1), u"Garden"_s);
    QCOMPARE(table.cell(ResultsTable::ProductIdCol, 1), u"<a href=\""_s + Item1 + u"\">B0TABLE001</a>"_s);
    QVERIFY(!table.cell(ResultsTable::ReviewsCol, 1).contains(u"tag="_s));
}

void TestTableLayoutExtractor::pagePreparation_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rows");
    const QString product = u"<tr><td><table><tr><td><img src=x><a href=\"http://h/dp/B1/ref=1\" "
                            "class=\"title\">Rake</a> <span class=\"listprice\">$3.00</span></td></tr></table></td></tr>"_s;
    QTest::newRow("one product") << tablePage(product) << u"GOOD"_s << 1;
    QTest::newRow("no nested table") << tablePage(u"<tr><td>Rake $3.00</td></tr>"_s) << u"GOOD"_s << 0;
    QTest::newRow("empty results table") << tablePage(u" \r\n "_s) << u"SEARCH_DONE"_s << 0;
    QTest::newRow("no end phrase") << tablePage(product).remove(u"Search Powered by"_s) << u"SEARCH_DONE"_s << 0;
    // mid(4) drops the product's opening <tr>, so the empty cells share its row and are passed
    // over.
    QTest::newRow("empty cells before a product are passed")
        << tablePage(u"<tr><td></td><td></td>"_s + product.mid(4)) << u"GOOD"_s << 1;
    // A nested table without a title link gives no row, yet the run is still GOOD.
    QTest::newRow("empty cells only, nested table after them")
        << tablePage(u"<tr><td></td><td></td></tr><tr><th><table></table></th></tr>"_s) << u"GOOD"_s << 0;
}

void TestTableLayoutExtractor::pagePreparation()
{
    QFETCH(QString, page);
    QFETCH(QString, code);
    QFETCH(int, rows);
    ResultsTable table;
    const ExtractionResult result = ExtractAmazonItemsTable(page, plainContext(), table);
    QCOMPARE(result.code, code);
    QCOMPARE(result.rowsWritten, rows);
    QCOMPARE(table.itemCount(), rows);
}

// The callback says false once, then true. Two calls and one written row show that the extractor
// asks again before the next cell and stops there. It keeps the row it wrote and still reports
// GOOD.
void TestTableLayoutExtractor::stopFlagIsTestedPerCell()
{
    SearchContext context = plainContext();
    int asked = 0;
    context.stopRequested = [&asked] { return ++asked > 1; };
    ResultsTable table;
    const ExtractionResult result = ExtractAmazonItemsTable(dataPage(u"table-layout.html"_s), context, table);
    QCOMPARE(result.code, u"GOOD"_s);
    QCOMPARE(result.rowsWritten, 1);
    QCOMPARE(asked, 2);
}

QTEST_GUILESS_MAIN(TestTableLayoutExtractor)
#include "tst_tablelayoutextractor.moc"
