/*
 * Tests a list-layout product extractor: page text goes into ExtractAmazonItems with a
 * SearchContext and a ResultsTable, and each test checks the returned code, the rows written and
 * the cell texts. Helpers build synthetic pages from entry blocks framed by a start phrase and a
 * closing block, or load saved fixture files decoded as windows-1252. init clears the run state's
 * abort flag and resets the WebHosts singleton before every test, because one test raises the flag
 * and expected links take their host from WebHosts. Price arithmetic is checked directly through
 * PriceFigures, and saved real pages are tested only when their directory exists.
 */
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "harvest/ListLayoutExtractor.h"
#include "harvest/PriceFigures.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns an empty string when the file cannot be opened, so callers detect failure with
// QVERIFY(!page.isEmpty()) rather than by an error code.
QString readPage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // NUL bytes are dropped before decoding, so the resulting text never holds a NUL character.
    bytes.removeIf([](char c) { return c == '\0'; });
    // windows-1252 maps each byte to exactly one character, so the decoded text has one character
    // per remaining byte.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QString dataPage(const QString &name)
{
    // QV_TEST_DATA_DIR is a string literal, so it joins the "/" literal at compile time before the
    // file name is appended.
    return readPage(QStringLiteral(QV_TEST_DATA_DIR "/") + name);
}

// A list-layout page around the given entries, with a closing entry so that
// the last real one has a block.
QString listPage(const QString &entries)
{
    // The lead div holds the start phrase "Showing" and the closing text holds "Search Powered
    // by". pagePreparation shows both are matched without regard to letter case.
    return u"<html><body><div id=\"resultCount\">Showing 1 - 24 of 99 Results</div>\n"_s + entries
           + u"<div id=\"result_end\"></div>\n<div>Search Powered by us</div></body></html>"_s;
}

QString entry(const QString &asin, const QString &title, const QString &priceMarkup)
{
    return u"<div id=\"result_0\" name=\""_s + asin + u"\"><a href=\"http://www.amazon.com/x/dp/"_s + asin
           + u"/ref=sr_1\"><img src=\"http://ecx.images-amazon.com/images/I/"_s + asin
           + u".jpg\"></a><h3 class=\"newaps\"><a href=\"#\">"_s + title + u"</a></h3>"_s + priceMarkup
           + u"</div>\n"_s;
}

QString strikePrice(const QString &list, const QString &sale)
{
    // The struck-out text is read as the list price and the span.price text as the sale price, as
    // the priceVariants and fieldRules expectations show.
    return u"<div class=\"newPrice\"><strike>"_s + list + u"</strike> <span class=\"price\">"_s + sale
           + u"</span></div>"_s;
}

SearchContext plainContext()
{
    // stopRequested never asks to stop, so tests built on this context do not depend on the run
    // state's abort flag. A default SearchContext reads that flag instead, as
    // stopFlagIsTestedPerProduct shows.
    SearchContext context;
    context.stopRequested = [] { return false; };
    return context;
}

} // namespace

// Slots ending in _data fill QTest row tables. The slot of the same name without the suffix then
// runs once per row and reads that row's columns with QFETCH.
class TestListLayoutExtractor final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pagePreparation_data();
    void pagePreparation();
    void priceVariants_data();
    void priceVariants();
    void priceFigures_data();
    void priceFigures();
    void fieldRules_data();
    void fieldRules();
    void duplicateTitles();
    void duplicateTestIgnoresRowsAFilterHides();
    void affiliateLinks_data();
    void affiliateLinks();
    void rankLookupsAreHandedBack();
    void stopFlagIsTestedPerProduct();
    void firstProductFillsTheEmptyRow();
    void realPages_data();
    void realPages();
};

void TestListLayoutExtractor::init()
{
    // stopFlagIsTestedPerProduct sets this flag to 1; clearing it here keeps a raised flag from
    // emptying the output of later tests that use a default SearchContext.
    runState().abort = 0;
    // affiliateLinks and rankLookupsAreHandedBack build their expected links from the current host
    // getters, so every test starts from the reset host values.
    WebHosts::instance().reset();
}

void TestListLayoutExtractor::pagePreparation_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rows");
    // One well-formed entry with list $2.00 and sale $1.00; each row below wraps it differently.
    const QString product = entry(u"B000000001"_s, u"Hose"_s, strikePrice(u"$2.00"_s, u"$1.00"_s));
    // The start phrase is present but the end phrase is not, so the result is SEARCH_DONE with
    // nothing written, even though a complete entry is there.
    QTest::newRow("no end phrase empties the page") << u"Showing 1 - 24 <div id=\"result_0\">"_s + product
                                                   << u"SEARCH_DONE"_s << 0;
    // A results marker after the start phrase makes the code TABLE_RESULTS and stops any row being
    // written, although a priced entry comes before it.
    QTest::newRow("table marker wins over products")
        << listPage(product + u"<div id=\"results\">"_s) << u"TABLE_RESULTS"_s << 0;
    // Text before the start phrase is discarded together with the marker in it, so the entry is
    // written normally.
    QTest::newRow("table marker before the start phrase is cut away")
        << u"<div id=\"results\">"_s + listPage(product) << u"GOOD"_s << 1;
    // Both phrases are present in lower case with no entry between them: the page is GOOD but
    // yields zero rows.
    QTest::newRow("text without any entry") << u"showing nothing here search powered by"_s << u"GOOD"_s << 0;
    // Renaming result_end removes the closing block. The single entry then has no block that ends
    // it, so no row is written.
    QTest::newRow("entry after the last marker has no block") << listPage(product).replace(u"result_end"_s, u"x"_s)
                                                            << u"GOOD"_s << 0;
    // The whole page is upper-cased, then the start phrase is given mixed case; one row is still
    // written, so every marker match ignores case.
    QTest::newRow("markers ignore letter case") << listPage(product).toUpper().replace(u"SHOWING"_s, u"sHoWiNg"_s)
                                                << u"GOOD"_s << 1;
    // Without the start phrase the first six characters are dropped. Here "12345s" goes, leaving
    // "earch powered by", so the end phrase is no longer found and the code is SEARCH_DONE.
    QTest::newRow("without the start phrase six characters go") << u"12345search powered by"_s
                                                                << u"SEARCH_DONE"_s << 0;
    // Only spaces, CR, LF and tab lie between the phrases: the result is GOOD with no rows, not an
    // error.
    QTest::newRow("only blanks between the phrases") << u"showing \r\n\t search powered by"_s
                                                    << u"GOOD"_s << 0;
    // A null QString behaves like a page without the end phrase.
    QTest::newRow("empty download") << QString() << u"SEARCH_DONE"_s << 0;
}

void TestListLayoutExtractor::pagePreparation()
{
    QFETCH(QString, page);
    QFETCH(QString, code);
    QFETCH(int, rows);
    ResultsTable table;
    const ExtractionResult result = ExtractAmazonItems(page, plainContext(), table);
    QCOMPARE(result.code, code);
    // rowsWritten and itemCount must agree, which ties the count returned by the extractor to the
    // products the table holds.
    QCOMPARE(result.rowsWritten, rows);
    QCOMPARE(table.itemCount(), rows);
}

// Each fixture shows one price markup; the cells are what the row holds from
// the Title column on.
void TestListLayoutExtractor::priceVariants_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("cells"); // title, list, sale, savings, savings %, comm, rating, reviews
    // Savings 29.99 - 19.99 = 10.00, and 10.00 / 29.99 = 33.3% shows as "33". The commission
    // column works out to 4% of the sale price: 19.99 x 0.04 = 0.7996 shows as "0.80".
    QTest::newRow("struck-out price in newPrice wins over the anchor list")
        << u"list-newprice-strike.html"_s
        << QStringList{u"Flexible Garden Hose, 50 ft"_s, u"29.99"_s, u"19.99"_s, u"10.00"_s, u"33"_s, u"0.80"_s,
                       u"4.5"_s, u"<a href=\"http://www.amazon.com/product-reviews/B00000HOSE\">1234</a>"_s};
    // With only one price it fills the list column, and the commission comes from it: 5.00 x 0.04
    // = 0.20.
    QTest::newRow("single newPrice is the list price")
        << u"list-newprice-single.html"_s
        << QStringList{u"Brass Hose Nozzle"_s, u"5.00"_s, u"NA"_s, u"NA"_s, u"NA"_s, u"0.20"_s, u"NA"_s, u"NA"_s};
    // 89.00 - 64.50 = 24.50 saved, 24.50 / 89.00 = 27.5% shows as "28", and 64.50 x 0.04 = 2.58.
    QTest::newRow("anchor list rsltL")
        << u"list-rsltl.html"_s
        << QStringList{u"Wall Mount Hose Reel"_s, u"89.00"_s, u"64.50"_s, u"24.50"_s, u"28"_s, u"2.58"_s, u"3.9"_s,
                       u"NA"_s};
    QTest::newRow("anchor list newp with price ranges")
        << u"list-newp.html"_s
        << QStringList{u"Oscillating Sprinkler"_s, u"24.99"_s, u"18.00"_s, u"6.99"_s, u"28"_s, u"0.72"_s, u"NA"_s,
                       u"<a href=\"http://www.amazon.com/product-reviews/B00000NEWP\">87</a>"_s};
    QTest::newRow("s-price is the sale price, strike the list price")
        << u"list-sprice.html"_s
        << QStringList{u"Expandable Hose & Holder"_s, u"45.00"_s, u"32.95"_s, u"12.05"_s, u"27"_s, u"1.32"_s,
                       u"4.1"_s, u"<a href=\"http://www.amazon.com/product-reviews/B00SPRICE1\">2015</a>"_s};
    QTest::newRow("subPrice")
        << u"list-subprice.html"_s
        << QStringList{u"Galvanized Watering Can"_s, u"21.49"_s, u"NA"_s, u"NA"_s, u"NA"_s, u"0.86"_s, u"NA"_s,
                       u"NA"_s};
    QTest::newRow("toe prices with strike; href found in exact case")
        << u"list-toe-strike.html"_s
        << QStringList{u"Digital Hose Timer"_s, u"49.99"_s, u"39.99"_s, u"10.00"_s, u"20"_s, u"1.60"_s, u"NA"_s,
                       u"NA"_s};
    QTest::newRow("toe prices without strike")
        << u"list-toe-single.html"_s
        << QStringList{u"Rain Gauge"_s, u"12.00"_s, u"NA"_s, u"NA"_s, u"NA"_s, u"0.48"_s, u"NA"_s, u"NA"_s};
}

void TestListLayoutExtractor::priceVariants()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, cells);
    const QString page = dataPage(fixture);
    // An absent or unreadable fixture fails here instead of being treated as an empty page.
    QVERIFY(!page.isEmpty());
    ResultsTable table;
    const ExtractionResult result = ExtractAmazonItems(page, plainContext(), table);
    QCOMPARE(result.code, u"GOOD"_s);
    // Row 0 holds the header, so each fixture must yield exactly one product row, at row 1.
    QCOMPARE(table.rowCount(), 2);
    // mid(TitleCol) keeps the cells from the Title column to the end of the row, in the column
    // order given in the data table above.
    QCOMPARE(table.rowCells(1).mid(ResultsTable::TitleCol), cells);
    // plainContext never sets extractRank, and the rank cell then reads "not-extracted" instead of
    // "extracting...".
    QCOMPARE(table.cell(ResultsTable::RankCol, 1), u"not-extracted"_s);
    QCOMPARE(table.cell(ResultsTable::CategoryCol, 1), u"All Departments"_s);
}

void TestListLayoutExtractor::priceFigures_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("sale");
    QTest::addColumn<QString>("savings");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("comm");
    // 10.00 / 29.99 = 33.3% shows as "33"; the commission is taken from the sale price: 19.99 x
    // 0.04 = 0.7996 shows as "0.80".
    QTest::newRow("struck-out and current price") << u"29.99"_s << u"19.99"_s << u"10.00"_s << u"33"_s << u"0.80"_s;
    QTest::newRow("one price: commission from the list price") << u"5.00"_s << u"NA"_s << u"NA"_s << u"NA"_s
                                                               << u"0.20"_s;
    // The saving is reported as a positive size: |10.00 - 12.50| = 2.50, and 2.50 / 10.00 gives
    // "25".
    QTest::newRow("sale above list gives a positive saving") << u"10.00"_s << u"12.50"_s << u"2.50"_s << u"25"_s
                                                             << u"0.50"_s;
    QTest::newRow("equal prices") << u"7.00"_s << u"7.00"_s << u"0.00"_s << u"0"_s << u"0.28"_s;
    // A zero list price gives NA for both the saving and the percent, so nothing is divided by
    // zero, while the sale price still gives 5.00 x 0.04 = 0.20.
    QTest::newRow("list price zero") << u"0.00"_s << u"5.00"_s << u"NA"_s << u"NA"_s << u"0.20"_s;
    // Both texts are unreadable, so the saving, the percent and the commission from either price
    // are all NA.
    QTest::newRow("unreadable sale price falls back to the list price") << u"1.2.3"_s << u"2..5"_s << u"NA"_s
                                                                        << u"NA"_s << u"NA"_s;
    // Only the sale text is unreadable: the saving is NA, and the commission falls back to the
    // list price, 4.00 x 0.04 = 0.16.
    QTest::newRow("unreadable sale price, readable list") << u"4.00"_s << u"2..5"_s << u"NA"_s << u"NA"_s
                                                          << u"0.16"_s;
    // 1 / 8 = 12.5% lies exactly halfway and shows as "12", the even neighbour.
    QTest::newRow("percent half rounds to even below") << u"8"_s << u"7"_s << u"1.00"_s << u"12"_s << u"0.28"_s;
    // 3 / 8 = 37.5% shows as "38", again the even neighbour; the commission is 5 x 0.04 = 0.20.
    QTest::newRow("percent half rounds to even above") << u"8"_s << u"5"_s << u"3.00"_s << u"38"_s << u"0.20"_s;
    // 1.125 is exactly representable in binary, so the halfway case is real and the amount shows
    // as "1.12"; a sale of 0 gives 100 percent and a commission of 0.00.
    QTest::newRow("savings half rounds to even below") << u"1.125"_s << u"0"_s << u"1.12"_s << u"100"_s << u"0.00"_s;
    // 1.375 shows as "1.38", the even neighbour upward.
    QTest::newRow("savings half rounds to even above") << u"1.375"_s << u"0"_s << u"1.38"_s << u"100"_s << u"0.00"_s;
    // "." reads as zero, so the list price counts as 0 and the saving is NA, while the sale gives
    // 3 x 0.04 = 0.12.
    QTest::newRow("lone point reads as zero") << u"."_s << u"3"_s << u"NA"_s << u"NA"_s << u"0.12"_s;
}

void TestListLayoutExtractor::priceFigures()
{
    QFETCH(QString, list);
    QFETCH(QString, sale);
    QFETCH(QString, savings);
    QFETCH(QString, percent);
    QFETCH(QString, comm);
    // The third argument is the decimal-point character used to read both price texts.
    const PriceFigures::Savings figures = PriceFigures::savings(list, sale, u'.');
    QCOMPARE(figures.amount, savings);
    QCOMPARE(figures.percent, percent);
    // The test applies the same order as the extractor's expected cells: the sale price first,
    // then the list price when the sale gives an empty result.
    QString commission = PriceFigures::commission(sale, u'.');
    if (commission.isEmpty())
        commission = PriceFigures::commission(list, u'.');
    // An empty commission from both prices is shown as NA, matching how the table cells read.
    QCOMPARE(commission.isEmpty() ? u"NA"_s : commission, comm);
}

// One entry per row, each showing a cutting rule; the expectation names the
// column and its text.
void TestListLayoutExtractor::fieldRules_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    const QString prices = strikePrice(u"$29.99"_s, u"$19.99"_s);
    // &#39;, &AMP;, &quot;, &lt; and &gt; are replaced whatever their case, while &nbsp; stays as
    // written.
    QTest::newRow("entities replaced ignoring case")
        << entry(u"B000000001"_s, u"Tom&#39;s Salt &AMP; Pepper &quot;Set&quot; &lt;2&gt; &nbsp;"_s, prices)
        << int(ResultsTable::TitleCol) << u"Tom's Salt & Pepper \"Set\" <2> &nbsp;"_s;
    // For "$10.00 - $20.00" only the low end 10.00 is kept as the list price.
    QTest::newRow("price range keeps its low end")
        << entry(u"B000000001"_s, u"Hose"_s, strikePrice(u"$10.00 - $20.00"_s, u"$5.00"_s))
        << int(ResultsTable::ListPriceCol) << u"10.00"_s;
    // Commas are removed before any arithmetic: 1299.00 - 999.00 = 300.00.
    QTest::newRow("thousands separators dropped")
        << entry(u"B000000001"_s, u"Hose"_s, strikePrice(u"$1,299.00"_s, u"$999.00"_s))
        << int(ResultsTable::SavingsCol) << u"300.00"_s;
    // The hidden cell holds two <Z>-wrapped addresses, the product link and then the image link
    // cut right after ".jpg".
    QTest::newRow("image file name cut through .jpg")
        << entry(u"B000000001"_s, u"Hose"_s, prices) << int(ResultsTable::HiddenCol)
        << u"<Z>http://www.amazon.com/dp/B000000001</Z><Z>http://m.media-amazon.com/images/I/B000000001.jpg</Z>"_s;
    // The ID is cut from after /dp/ up to the next slash, so "/ref=sr_1" is dropped from the
    // product link.
    QTest::newRow("product ID runs to the next slash")
        << entry(u"B000000001"_s, u"Hose"_s, prices) << int(ResultsTable::ProductIdCol)
        << u"<a href=\"http://www.amazon.com/dp/B000000001\">B000000001</a>"_s;
    // The rating is read from the text after the last tag, so "4.5 out of 5 stars" keeps "4.5".
    QTest::newRow("rating after the last tag")
        << entry(u"B000000001"_s, u"Hose"_s, prices + u"<span class=\"a-icon-alt\">4.5 out of 5 stars</span>"_s)
        << int(ResultsTable::RatingCol) << u"4.5"_s;
    // Spaces and the comma go, leaving the digits 1234 as the link text.
    QTest::newRow("reviews keep their digits")
        << entry(u"B000000001"_s, u"Hose"_s,
                 prices + u"<a href=\"http://www.amazon.com/product-reviews/B000000001\"> 1,234 </a>"_s)
        << int(ResultsTable::ReviewsCol)
        << u"<a href=\"http://www.amazon.com/product-reviews/B000000001\">1234</a>"_s;
    QTest::newRow("a reviews link without digits is NA")
        << entry(u"B000000001"_s, u"Hose"_s,
                 prices + u"<a href=\"http://www.amazon.com/product-reviews/B000000001\">none</a>"_s)
        << int(ResultsTable::ReviewsCol) << u"NA"_s;
    // The first entry has no price, so it is skipped and the Rake entry becomes row 1.
    QTest::newRow("entry without any price is skipped")
        << entry(u"B000000001"_s, u"Hose"_s, QString()) + entry(u"B000000002"_s, u"Rake"_s, prices)
        << int(ResultsTable::TitleCol) << u"Rake"_s;
    // An empty title also skips the entry, even though its price is present.
    QTest::newRow("entry without a title is skipped")
        << entry(u"B000000001"_s, QString(), prices) + entry(u"B000000002"_s, u"Rake"_s, prices)
        << int(ResultsTable::TitleCol) << u"Rake"_s;
}

void TestListLayoutExtractor::fieldRules()
{
    QFETCH(QString, entries);
    QFETCH(int, column);
    QFETCH(QString, expected);
    ResultsTable table;
    ExtractAmazonItems(listPage(entries), plainContext(), table);
    // Two rows, the header plus one product, confirm that exactly one entry of each data row was
    // written.
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.cell(column, 1), expected);
}

void TestListLayoutExtractor::duplicateTitles()
{
    const QString prices = strikePrice(u"$2.00"_s, u"$1.00"_s);
    ResultsTable table;
    // The two titles differ only in letter case, so only the first becomes a row.
    ExtractAmazonItems(listPage(entry(u"B000000001"_s, u"Garden Hose"_s, prices)
                                + entry(u"B000000002"_s, u"GARDEN hose"_s, prices)),
                       plainContext(), table);
    QCOMPARE(table.itemCount(), 1);
    // A later page: the same title in another case, and one equal to the header.
    const ExtractionResult second = ExtractAmazonItems(
        listPage(entry(u"B000000003"_s, u"garden HOSE"_s, prices) + entry(u"B000000004"_s, u"title"_s, prices)
                 + entry(u"B000000005"_s, u"Rake"_s, prices)),
        plainContext(), table);
    QCOMPARE(second.rowsWritten, 1);
    QCOMPARE(table.itemCount(), 2);
    QCOMPARE(table.cell(ResultsTable::TitleCol, 2), u"Rake"_s);
}

void TestListLayoutExtractor::duplicateTestIgnoresRowsAFilterHides()
{
    const QString prices = strikePrice(u"$2.00"_s, u"$1.00"_s);
    ResultsTable table;
    ExtractAmazonItems(listPage(entry(u"B000000001"_s, u"Garden Hose"_s, prices)), plainContext(), table);
    // The filter hides the row titled exactly "Garden Hose" and keeps the header, so rowCount
    // drops to 1: rowCount counts only the rows the filter keeps.
    table.setRowFilter([](const QStringList &cells) { return cells[ResultsTable::TitleCol] != u"Garden Hose"; });
    QCOMPARE(table.rowCount(), 1);
    // The same title in upper case is written again, because the duplicate check only sees rows
    // the filter keeps.
    const ExtractionResult result =
        ExtractAmazonItems(listPage(entry(u"B000000001"_s, u"GARDEN HOSE"_s, prices)), plainContext(), table);
    QCOMPARE(result.rowsWritten, 1);
    table.clearRowFilter();
    // With the filter gone, the header and both Garden Hose rows are counted.
    QCOMPARE(table.rowCount(), 3);
}

void TestListLayoutExtractor::affiliateLinks_data()
{
    QTest::addColumn<bool>("useId");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("suffix");
    // The ID is trimmed before use, giving the suffix "/?tag=shop-20".
    QTest::newRow("checked with an ID") << true << u" shop-20 "_s << u"/?tag=shop-20"_s;
    // An ID of only spaces trims to nothing, so no suffix is added although the box is checked.
    QTest::newRow("checked, only spaces") << true << u"   "_s << QString();
    // With useAffiliateId off the ID text is ignored.
    QTest::newRow("unchecked with an ID") << false << u"shop-20"_s << QString();
}

void TestListLayoutExtractor::affiliateLinks()
{
    QFETCH(bool, useId);
    QFETCH(QString, id);
    QFETCH(QString, suffix);
    SearchContext context = plainContext();
    context.useAffiliateId = useId;
    context.affiliateIdText = id;
    // Links are then built on the host that ukWebHost returns, which init has reset to its
    // default.
    context.siteDomain = WebHosts::UkDomain;
    ResultsTable table;
    // The reviews link is relative here; the expected cell shows the host prepended and the
    // affiliate suffix appended to it as well.
    ExtractAmazonItems(listPage(entry(u"B000000001"_s, u"Hose"_s,
                                      strikePrice(u"$2.00"_s, u"$1.00"_s)
                                          + u"<a href=\"/product-reviews/B000000001\">3</a>"_s)),
                       context, table);
    const QString host = WebHosts::instance().ukWebHost();
    const QString product = u"http://"_s + host + u"/dp/B000000001"_s + suffix;
    QCOMPARE(table.cell(ResultsTable::ProductIdCol, 1), u"<a href=\""_s + product + u"\">B000000001</a>"_s);
    // startsWith is used because the image link follows the product link in the hidden cell.
    QVERIFY(table.cell(ResultsTable::HiddenCol, 1).startsWith(u"<Z>"_s + product + u"</Z>"_s));
    QCOMPARE(table.cell(ResultsTable::ReviewsCol, 1),
             u"<a href=\"http://"_s + host + u"/product-reviews/B000000001"_s + suffix + u"\">3</a>"_s);
}

void TestListLayoutExtractor::rankLookupsAreHandedBack()
{
    SearchContext context = plainContext();
    // With extractRank on, each written row's rank cell reads "extracting..." and the result
    // carries one lookup per block.
    context.extractRank = true;
    context.useAffiliateId = true;
    context.affiliateIdText = u"shop-20"_s;
    const QString prices = strikePrice(u"$2.00"_s, u"$1.00"_s);
    ResultsTable table;
    // The middle entry has no price, so it is not written, yet it still gets a lookup.
    const ExtractionResult result = ExtractAmazonItems(
        listPage(entry(u"B000000001"_s, u"Hose"_s, prices) + entry(u"B000000002"_s, u"Rake"_s, QString())
                 + entry(u"B000000003"_s, u"Shovel"_s, prices)),
        context, table);
    QCOMPARE(result.rowsWritten, 2);
    QCOMPARE(table.cell(ResultsTable::RankCol, 1), u"extracting..."_s);
    QCOMPARE(table.cell(ResultsTable::RankCol, 2), u"extracting..."_s);
    // Every block is looked up, the final empty one too, without the affiliate tag.
    const QString host = WebHosts::instance().usWebHost();
    // Three entries plus the closing result_end block make four lookups. A lookup for an unwritten
    // block has row 0 and rowId 0.
    QCOMPARE(result.rankLookups.size(), 4);
    // The lookup address uses the default US host and carries no tag, although useAffiliateId is
    // on.
    QCOMPARE(result.rankLookups[0].productAddress, u"http://"_s + host + u"/dp/B000000001"_s);
    QCOMPARE(result.rankLookups[0].row, 1);
    QCOMPARE(result.rankLookups[0].title, u"Hose"_s);
    QCOMPARE(result.rankLookups[1].row, 0);
    QCOMPARE(result.rankLookups[2].row, 2);
    QCOMPARE(result.rankLookups[2].title, u"Shovel"_s);
    // The closing block has no ID, so its address ends right after "/dp/".
    QCOMPARE(result.rankLookups[3].productAddress, u"http://"_s + host + u"/dp/"_s);
    QCOMPARE(result.rankLookups[3].row, 0);
    // Each written lookup carries the table's rowId for its row, so it names the row it belongs
    // to.
    QCOMPARE(result.rankLookups[0].rowId, table.rowId(1));
    QCOMPARE(result.rankLookups[1].rowId, quint64(0));
    QCOMPARE(result.rankLookups[2].rowId, table.rowId(2));
    QCOMPARE(result.rankLookups[3].rowId, quint64(0));
}

void TestListLayoutExtractor::stopFlagIsTestedPerProduct()
{
    const QString prices = strikePrice(u"$2.00"_s, u"$1.00"_s);
    const QString page = listPage(entry(u"B000000001"_s, u"Hose"_s, prices) + entry(u"B000000002"_s, u"Rake"_s, prices)
                                  + entry(u"B000000003"_s, u"Shovel"_s, prices));
    SearchContext context = plainContext();
    int asked = 0;
    // The callback answers true from its third call on, letting the first two products through.
    context.stopRequested = [&asked] { return ++asked > 2; };
    ResultsTable table;
    const ExtractionResult result = ExtractAmazonItems(page, context, table);
    // Stopping midway still returns GOOD, with only the rows written before the stop.
    QCOMPARE(result.code, u"GOOD"_s);
    QCOMPARE(result.rowsWritten, 2);
    // Three calls for three products: the flag is asked once per product, and the third answer
    // halts the loop before Shovel is written.
    QCOMPARE(asked, 3);

    // The default reads the run state's flag.
    runState().abort = 1;
    ResultsTable stopped;
    QCOMPARE(ExtractAmazonItems(page, SearchContext(), stopped).rowsWritten, 0);
}

void TestListLayoutExtractor::firstProductFillsTheEmptyRow()
{
    const QString prices = strikePrice(u"$2.00"_s, u"$1.00"_s);
    ResultsTable table;
    ExtractAmazonItems(listPage(entry(u"B000000001"_s, u"Hose"_s, prices)), plainContext(), table);
    // One product leaves two rows, the header and row 1.
    QCOMPARE(table.rowCount(), 2);
    ExtractAmazonItems(listPage(entry(u"B000000002"_s, u"Rake"_s, prices)), plainContext(), table);
    // The second call appends Rake at row 2 and leaves row 1 untouched.
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.cell(ResultsTable::TitleCol, 1), u"Hose"_s);
    QCOMPARE(table.cell(ResultsTable::TitleCol, 2), u"Rake"_s);
}

// Saved marketplace pages of later years. They lack the end phrase, so as
// served they read as "nothing left"; put between the two phrases, their
// entries go through the whole product loop. Only entries priced with a
// markup this reader knows become rows; a page's last entry never does.
void TestListLayoutExtractor::realPages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("titles");       // the rows, in order
    QTest::addColumn<QStringList>("recordTitles"); // titles the page's own record list confirms
    // The only hit is the page's last entry, and the last entry never becomes a row, so nothing is
    // written.
    QTest::newRow("single hit is the last entry") << u"bookscrapy-us-search-isbn-2016.html"_s << QStringList()
                                                  << QStringList();
    QTest::newRow("regional library")
        << u"testbed-us-search-regional-library-2017.html"_s
        << QStringList{u"Leadbelly ARC & Library of Congress Recordings Vol. 1 (1934-1935)"_s,
                       u"Nick Blase:: The Prince of Niles, Illinois"_s, u"Little Nut Tree"_s,
                       u"Leadbelly ARC & Library of Congress Recordings Vol. 3 (1935)"_s}
        << QStringList{u"Nick Blase:: The Prince of Niles, Illinois"_s};
    QTest::newRow("regional dvd") << u"testbed-us-search-regional-dvd-2017.html"_s
                                  << QStringList{u"Bimba Regional"_s, u"Zumba Fitness World Party - Xbox One"_s,
                                                 u"En Vivo Desde Nueva York (En Vivo Nueva York / 2010)"_s}
                                  << QStringList();
    QTest::newRow("regional technical") << u"testbed-us-search-regional-technical-2017.html"_s
                                        << QStringList{u"Berlin Airlift"_s} << QStringList();
    // This page prices its entries only with a markup the reader does not know, so no row is
    // written.
    QTest::newRow("kindle paperwhite, a-price only") << u"vips-us-search-kindle-paperwhite-2017.html"_s
                                                     << QStringList() << QStringList();
    QTest::newRow("injected attributes, book light")
        << u"nacosiren-us-search-book-light-2017-injected.html"_s
        << QStringList{u"Harvester (Book 1, Harvester of Light Trilogy; Young Adult Science Fiction)"_s,
                       u"Raking Light from Ashes"_s, u"The Breaking Light (Split City)"_s,
                       u"In the Light of the Garden: A Novel"_s, u"Darkness Of Light (Darkness Series Book 1)"_s,
                       u"Stadium of Lights: A Second Chance Sports Romance"_s}
        << QStringList();
    QTest::newRow("injected attributes, ipad") << u"nacosiren-us-search-ipad-pro-2017-injected.html"_s
                                               << QStringList() << QStringList();
}

void TestListLayoutExtractor::realPages()
{
    QFETCH(QString, file);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, recordTitles);
    // QV_REALPAGES_DIR is a compile-time string literal naming the directory of saved pages.
    const QString path = QStringLiteral(QV_REALPAGES_DIR "/") + file;
    // The whole test is skipped, not failed, when the saved page is absent.
    if (!QFile::exists(path))
        QSKIP("saved marketplace pages are not available");
    const QString page = readPage(path);
    QVERIFY(!page.isEmpty());

    ResultsTable asServed;
    // As served, the page lacks the end phrase, so nothing is extracted.
    QCOMPARE(ExtractAmazonItems(page, plainContext(), asServed).code, u"SEARCH_DONE"_s);
    QCOMPARE(asServed.itemCount(), 0);

    ResultsTable table;
    const ExtractionResult result =
        ExtractAmazonItems(QString(u"showing "_s + page + u" search powered by"_s), plainContext(), table);
    QCOMPARE(result.code, u"GOOD"_s);
    QStringList written;
    // A fresh table holds only the header before this call, so rows 1 to rowsWritten are exactly
    // the rows this call wrote.
    for (int row = 1; row <= result.rowsWritten; ++row) {
        const QStringList cells = table.rowCells(row);
        written.append(cells[ResultsTable::TitleCol]);
        // Each written row must carry at least one real price, which shows that only priced
        // entries become rows.
        QVERIFY(cells[ResultsTable::ListPriceCol] != u"NA"_s || cells[ResultsTable::SalePriceCol] != u"NA"_s);
        // No cell may be empty; missing values are expected to read NA or similar, not blank.
        for (const QString &cell : cells)
            QVERIFY(!cell.isEmpty());
    }
    QCOMPARE(written, titles);

    if (!recordTitles.isEmpty()) {
        // chopped(5) removes ".html", so the record list sits beside the page with the suffix
        // ".records.csv".
        QString records = readPage(path.chopped(5) + u".records.csv"_s);
        QVERIFY(!records.isEmpty());
        for (const QString &title : recordTitles) {
            // A title counts as confirmed when it appears as a quoted CSV field followed by a
            // comma, or unquoted at the start of a line followed by a comma.
            const bool quoted = records.contains(u'"' + title + u"\","_s);
            QVERIFY2(quoted || records.contains(u'\n' + title + u','), qPrintable(title));
        }
    }
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application, and the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestListLayoutExtractor)
#include "tst_listlayoutextractor.moc"
