// Throughput of the result page extractors: a realistic page of 24 products
// (with the script and navigation bulk real pages carry) and a page of about
// 1 MB of products. Reported as bytes of page text per second.
#include "common/RunState.h"
#include "harvest/ListLayoutExtractor.h"
#include "harvest/TableLayoutExtractor.h"
#include "table/ResultsTable.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// One list-layout entry: an li with data-asin, image link, title link with an escaped ampersand,
// sale and struck-through list prices, star rating and a review-count link, each varying with i.
QString listEntry(int i)
{
    const QString n = QString::number(i);
    // Adding 10000000 keeps the number at eight digits, so i = 7 gives "B010000007" and no two
    // entries share an ID.
    const QString asin = u"B0" + QString::number(10000000 + i);
    const QString url = u"http://www.amazon.com/Garden-Hose-" + n + u"/dp/" + asin + u"/ref=sr_1_" + n
                        + u"?ie=UTF8&amp;qid=1431000000&amp;sr=1-" + n;
    // Sale prices cycle through $10.99 to $99.99 (10 + i % 90) and list prices through $1,100.00
    // to $1,899.00, so the extractors parse varied numbers with thousands separators.
    return u"<li id=\"result_" + n + u"\" data-asin=\"" + asin
           + u"\" class=\"s-result-item celwidget\"><div class=\"s-item-container\">\n"
             u"<div class=\"a-row a-spacing-base\"><div class=\"a-column a-span12 a-text-center\"><a class=\"a-link-normal "
             u"a-text-normal\" href=\""
           + url + u"\"><img alt=\"Product Details\" src=\"http://ecx.images-amazon.com/images/I/51xQ" + n
           + u"Lk._AA160_.jpg\" class=\"s-access-image cfMarker\" height=\"160\" width=\"160\"></a></div></div>\n"
             u"<div class=\"a-row a-spacing-mini\"><a class=\"a-link-normal s-access-detail-page a-text-normal\" "
             u"title=\"Heavy Duty Garden Hose &amp; Reel " + n + u"\" href=\"" + url
           + u"\"><h2 class=\"a-size-base s-inline s-access-title a-text-normal\">Heavy Duty Garden Hose &amp; Reel "
           + n + u"</h2></a></div>\n<div class=\"a-row a-spacing-mini\"><span class=\"a-size-small a-color-secondary\">by "
                 u"</span><span class=\"a-size-small a-color-secondary\">Greenline</span></div>\n"
                 u"<div class=\"a-row a-spacing-none\"><a class=\"a-link-normal a-text-normal\" href=\""
           + url + u"\"><span class=\"a-size-base a-color-price s-price a-text-bold\">$" + QString::number(10 + i % 90)
           + u".99</span></a><span class=\"a-letter-space\"></span><span class=\"a-size-small a-color-secondary "
             u"a-text-strike\">$1,"
           + QString::number(100 + i % 800)
           + u".00</span></div>\n<div class=\"a-row a-spacing-none\"><span name=\"" + asin
           + u"\"><a class=\"a-popover-trigger a-declarative\" href=\"javascript:void(0)\"><i class=\"a-icon "
             u"a-icon-star\"><span class=\"a-icon-alt\">4.5 out of 5 stars</span></i></a></span><a class=\"a-size-small "
             u"a-link-normal a-text-normal\" href=\"http://www.amazon.com/product-reviews/"
           + asin + u"/ref=sr_1_" + n + u"_cm_cr_acr_txt?ie=UTF8\">1," + QString::number(100 + i % 900)
           + u"</a></div>\n</div></li>\n";
}

// One cell of the table layout: a nested product table with image, title link, list and sale
// price, rating and review count; tablePage puts three in each row.
QString tableCell(int i)
{
    const QString n = QString::number(i);
    // The 20000000 offset keeps these IDs apart from those of listEntry.
    const QString asin = u"B0" + QString::number(20000000 + i);
    const QString url = u"http://www.amazon.com/Building-Blocks-" + n + u"/dp/" + asin + u"/ref=sr_1_" + n;
    return u"<td class=\"imageColumn\" width=\"33%\"><table class=\"product\"><tr><td class=\"image\"><a href=\"" + url
           + u"\"><img src=\"http://ecx.images-amazon.com/images/I/41Zt" + n
           + u".jpg\" class=\"productImage\"></a></td></tr>\n<tr><td class=\"dataColumn\"><a href=\"" + url
           + u"\" class=\"title\">Wooden Building Blocks " + n
           + u"</a>\n<div class=\"otherPrices\">List Price: <span class=\"listprice\">$49.99</span></div>\n"
             u"<div class=\"newPrice\">Price: <span class=\"saleprice\">$"
           + QString::number(10 + i % 30)
           + u".49</span></div>\n<div class=\"rating\"><a href=\"http://www.amazon.com/product-reviews/" + asin
           + u"/ref=cm_cr\"><img src=\"stars-4-5.gif\" title=\"4.5 out of 5 stars\"></a> (<a "
             u"href=\"http://www.amazon.com/product-reviews/"
           + asin + u"\">2,345</a>)</div>\n</td></tr></table></td>\n";
}

// Script and navigation bulk of a real result page, ahead of the results.
QString pageBulk(qsizetype bytes)
{
    // Only whole copies of this script line are appended, so pageBulk can overshoot the requested
    // length by up to one line less one character.
    const QString line = QStringLiteral(
        "<script type=\"text/javascript\">(function(d){var e=d.createElement('link');e.rel='stylesheet';"
        "e.href='http://z-ecx.images-amazon.com/images/G/01/AUIClients/AmazonUI.min.css';d.head.appendChild(e);"
        "window.ue_csm&&ue_csm.ue&&ue_csm.ue.tag('aui_css_tag');})(document);</script>\n");
    QString bulk;
    // Length is counted in QString characters; a request of 0 leaves the bulk empty, which
    // BM_ListLayout1MB relies on.
    while (bulk.size() < bytes)
        bulk += line;
    return bulk;
}

QString listPage(int products, qsizetype bulk)
{
    // The result-count header stays at "1 - 24" whatever the product count.
    QString page = u"<html><head>" + pageBulk(bulk)
                   + u"</head><body><h2 id=\"resultCount\"><span>Showing 1 - 24 of 1,234 Results</span></h2>\n<ul>";
    for (int i = 0; i < products; ++i)
        page += listEntry(i);
    return page + u"</ul><div class=\"result_footer\"></div><p>Search Powered by A9</p></body></html>";
}

QString tablePage(int products)
{
    QString page = u"<html><head>" + pageBulk(150 * 1024)
                   + u"</head><body><h2>Showing 1 - 24 of 402 Results</h2><div id=\"results\"><table>";
    // Steps by three and always writes whole rows, so 24 products give 8 rows and 1500 give 500; a
    // count not divisible by three is rounded up to the next multiple.
    for (int i = 0; i < products; i += 3)
        page += u"<tr>" + tableCell(i) + tableCell(i + 1) + tableCell(i + 2) + u"</tr>\n";
    return page + u"</table></div><p>Search Powered by A9</p></body></html>";
}

// Times one extraction per iteration while one SearchContext is shared by all of them; rows keeps
// only the last iteration's rowsWritten.
template <typename Extract>
void run(benchmark::State &state, const QString &page, Extract extract)
{
    // Resets the process-wide abort flag before timing starts, so a value left by an earlier
    // benchmark does not carry into this one.
    runState().abort = 0;
    SearchContext context;
    int rows = 0;
    for (auto _ : state) {
        // Made inside the loop so every iteration extracts into an empty table, with its
        // construction timed as well.
        ResultsTable table;
        rows = extract(page, context, table).rowsWritten;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.counters["chars"] = double(page.size());
    // Throughput counts each page character as one byte.
    state.SetBytesProcessed(state.iterations() * page.size());
}

void BM_ListLayout24Products(benchmark::State &state)
{
    // Built once as a static; 300 * 1024 characters of script bulk come ahead of 24 entries.
    static const QString page = listPage(24, 300 * 1024);
    run(state, page, ExtractAmazonItems);
}

void BM_ListLayout1MB(benchmark::State &state)
{
    // No bulk here: the page size comes from the 600 entries alone.
    static const QString page = listPage(600, 0);
    run(state, page, ExtractAmazonItems);
}

void BM_TableLayout24Products(benchmark::State &state)
{
    // tablePage always puts 150 * 1024 characters of bulk ahead of the products.
    static const QString page = tablePage(24);
    run(state, page, ExtractAmazonItemsTable);
}

void BM_TableLayout1MB(benchmark::State &state)
{
    // 1500 products make 500 table rows.
    static const QString page = tablePage(1500);
    run(state, page, ExtractAmazonItemsTable);
}

} // namespace

BENCHMARK(BM_ListLayout24Products)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListLayout1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLayout24Products)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableLayout1MB)->Unit(benchmark::kMicrosecond);

// Supplies main, which runs all four registrations above.
BENCHMARK_MAIN();
