/*
 * Drives SearchRun against a local TestHttpServer. One request fetches the count at the search
 * address, then each page is fetched at the address plus "&page=N" and handed to the extractors,
 * with optional rank lookups under /dp/ before the next page. Most tests install FakeExtractor, so
 * each page body scripts what gets written; realExtractorsEndToEnd runs the real extractors on
 * fixture pages. After waiting on finished, the tests check the status texts per panel (panel 1
 * the total, panel 2 the progress), the server's request log, the table cells, and the warnings
 * and errors.
 */
#include "harvest/ContentsFetcher.h"
#include "harvest/MainHttpClient.h"
#include "harvest/PageDownloader.h"
#include "harvest/SearchAddress.h"
#include "harvest/SearchRun.h"
#include "harvest/SourceDownloader.h"

#include "common/RunState.h"
#include "common/WebHosts.h"
#include "support/TestHttpServer.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// This matches the address that request() builds for the phrase "x" with the default form. The
// count request goes here bare, and servePages appends "&page=N".
const QString CountPath = QStringLiteral("/mn/search/?rh=i:aps,k:x&sort=relevancerank");

// Wraps a count in the heading that the count reader expects, so countPage("1,000") yields a total
// of 1000.
QByteArray countPage(const QByteArray &count)
{
    return "<html><h2 id=\"resultCount\"><span>Showing 1 - 24 of " + count + " Results</span></h2></html>";
}

// A stand-in for the result page extractors: a page "ROWS a b c" adds one
// row per title, "DONE" ends the search, "TABLE" hands over to the table
// layout. With the rank option on every row asks for a rank lookup.
struct FakeExtractor
{
    // Either "list" or "table". It prefixes each logged call, and only the list copy hands TABLE
    // pages over.
    QString layout;
    // Both copies handed to SearchRun log into the test's m_extractorCalls through this pointer,
    // so the calls of both layouts appear in one ordered list.
    QStringList *calls;

    ExtractionResult operator()(QStringView page, const SearchContext &context, ResultsTable &table) const
    {
        // Each call is logged as "layout:page", for example "list:TABLE t1".
        calls->append(layout + QLatin1Char(':') + page.toString());
        ExtractionResult result;
        // An empty page ends the search, just as DONE does.
        if (page.contains(u"DONE") || page.isEmpty()) {
            result.code = ExtractionResult::SearchDone;
            return result;
        }
        if (page.contains(u"TABLE") && layout == QLatin1String("list")) {
            result.code = ExtractionResult::TableResults;
            return result;
        }
        // The first word is the command and every following word becomes one row's title: "ROWS a
        // b" writes rows a and b.
        const QStringList words = page.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &title : words.mid(1)) {
            QStringList cells(ResultsTable::StandardColumnCount);
            cells[0] = QStringLiteral("<Z>link</Z><Z>img</Z>");
            // With ranks on, rows arrive marked "extracting...", so the abort tests can check that
            // no such mark is left behind.
            cells[1] = context.extractRank ? QStringLiteral("extracting...") : QStringLiteral("not-extracted");
            cells[3] = QStringLiteral("<a href=\"x\">") + title + QStringLiteral("</a>");
            cells[4] = title;
            const int row = table.appendRow(cells);
            ++result.rowsWritten;
            // Each lookup carries the URL built from the context's host, the title as id, the row
            // number and the table's row id. The sort test below expects the ranks to land on the
            // right rows even after a reorder.
            if (context.extractRank)
                result.rankLookups.append({QStringLiteral("http://") + context.webHost() + QStringLiteral("/dp/") + title,
                                           title, row, table.lastAppendedRowId()});
        }
        return result;
    }
};

} // namespace

class tst_SearchRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { WebHosts::instance().reset(); }

    void countZeroReadsNoPage();
    void pageCountFollowsTotal_data();
    void pageCountFollowsTotal();
    void searchDoneStopsTheLoop();
    void tableLayoutGetsTheSamePage();
    void noMatchPageWarns();
    void unreadableCountWarns();
    void failedCountRequestReportsErrorAfterClosing_data();
    void failedCountRequestReportsErrorAfterClosing();
    void failedPageDownloadEndsTheSearch();
    void abortKeepsRowsAndEndsWithDone();
    void ranksAreLookedUpBeforeNextPage();
    void abortDuringRankLookupLeavesNoExtractingBehind();
    void ranksReachRowsSortedOrHiddenMeanwhile_data();
    void ranksReachRowsSortedOrHiddenMeanwhile();
    void secondStartIsRefusedWhileRunning();
    void realExtractorsEndToEnd();

private:
    struct Recorder
    {
        explicit Recorder(SearchRun &run)
            : status(&run, &SearchRun::statusText), busy(&run, &SearchRun::busyChanged),
              running(&run, &SearchRun::runningChanged), progress(&run, &SearchRun::progressChanged),
              warnings(&run, &SearchRun::warning), errors(&run, &SearchRun::error), finished(&run, &SearchRun::finished)
        {
        }
        // Collects the texts sent to one status panel, in the order they were emitted.
        QStringList panel(int index) const
        {
            QStringList texts;
            for (const QList<QVariant> &call : status)
                if (call.at(0).toInt() == index)
                    texts.append(call.at(1).toString());
            return texts;
        }
        QSignalSpy status, busy, running, progress, warnings, errors, finished;
    };

    // Uses the phrase "x" with the default form, so the address equals CountPath. maxPages is the
    // menu text, such as "All Pages" or "3".
    SearchRequest request(const QString &maxPages, bool ranks = false) const;
    // Passing false keeps the run's own extractors in place.
    std::unique_ptr<SearchRun> makeRun(bool fakeExtractors = true);
    void servePages(const QMap<int, QByteArray> &pages);

    std::unique_ptr<TestHttpServer> m_server;
    ResultsTable m_table;
    MainHttpClient m_main;
    SourceDownloader m_source;
    // Must stay declared after m_source, because members are built in declaration order.
    PageDownloader m_download{m_source};
    ContentsFetcher m_contents;
    QStringList m_extractorCalls;
};

void tst_SearchRun::init()
{
    runState().initialise(QStringLiteral("/tmp/quilvane"));
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    WebHosts::instance().overrideSiteHost(WebHosts::UsDomain, m_server->hostAndPort());
    m_table.SetDataGrid(QStringLiteral("FULL"), 800);
    m_extractorCalls.clear();
}

SearchRequest tst_SearchRun::request(const QString &maxPages, bool ranks) const
{
    SearchForm form;
    form.siteDomain = WebHosts::UsDomain;
    form.phrase = QStringLiteral("x");
    form.departmentCode = QStringLiteral("aps");
    form.sortCode = QStringLiteral("relevancerank");
    form.ratingItem = QStringLiteral("All");
    form.discountItem = QStringLiteral("All");
    SearchRequest search;
    search.address = SearchAddress::build(form).address;
    search.maxPagesItem = maxPages;
    search.context.siteDomain = WebHosts::UsDomain;
    search.context.extractRank = ranks;
    return search;
}

std::unique_ptr<SearchRun> tst_SearchRun::makeRun(bool fakeExtractors)
{
    auto run = std::make_unique<SearchRun>(m_table, m_main, m_download, m_contents);
    if (fakeExtractors)
        run->setExtractors(FakeExtractor{QStringLiteral("list"), &m_extractorCalls},
                           FakeExtractor{QStringLiteral("table"), &m_extractorCalls});
    return run;
}

void tst_SearchRun::servePages(const QMap<int, QByteArray> &pages)
{
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        m_server->setBody(CountPath + QStringLiteral("&page=") + QString::number(it.key()), it.value());
}

// A count of 0 ends the run after the count request, with "Done" and no warning.
void tst_SearchRun::countZeroReadsNoPage()
{
    m_server->setBody(CountPath, countPage("0"));
    auto run = makeRun();
    Recorder record(*run);
    QVERIFY(run->start(request(QStringLiteral("All Pages"))));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(record.panel(1), QStringList{QStringLiteral("Total found: 0")});
    QCOMPARE(record.panel(2), QStringList{QStringLiteral("Done")});
    QCOMPARE(record.warnings.size(), 0);
    QCOMPARE(record.busy.size(), 2); // on, then off again
}

void tst_SearchRun::pageCountFollowsTotal_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("pages");
    // At 24 per page, 24 results give 1 page, 25 give 2, and 9,601 are capped at 400.
    QTest::newRow("24 results") << QByteArray("24") << 1;
    QTest::newRow("25 results") << QByteArray("25") << 2;
    QTest::newRow("9,601 results, capped") << QByteArray("9,601") << 400;
}

void tst_SearchRun::pageCountFollowsTotal()
{
    QFETCH(QByteArray, count);
    QFETCH(int, pages);
    m_server->setBody(CountPath, countPage(count));
    // Every page request is answered with "ROWS p<N>", and other targets return std::nullopt so
    // the count body set above is served. The 6 is the length of "&page=": "…&page=2" becomes
    // "ROWS p2".
    m_server->setHandler([](const TestHttpServer::Request &r) -> std::optional<TestHttpServer::Response> {
        if (r.target.contains("&page="))
            return TestHttpServer::Response::page("ROWS p" + r.target.mid(r.target.indexOf("&page=") + 6));
        return std::nullopt;
    });
    auto run = makeRun();
    Recorder record(*run);
    // Two pages are enough to see the count; stop after the second.
    connect(run.get(), &SearchRun::statusText, run.get(), [&run](int panel, const QString &text) {
        if (panel == 2 && text.startsWith(QLatin1String("Processing page: 3")))
            run->AbortBtnClick();
    });
    run->start(request(QStringLiteral("All Pages")));
    QVERIFY(record.finished.wait(10000));
    QCOMPARE(record.panel(2).first(), QStringLiteral("Processing page: 1 of %1").arg(pages));
    QCOMPARE(record.panel(2).last(), QStringLiteral("Done"));
    QCOMPARE(record.progress.first(), (QList<QVariant>{1, pages}));
    QCOMPARE(m_server->requests().size(), 1 + qMin(pages, 2));
}

void tst_SearchRun::searchDoneStopsTheLoop()
{
    m_server->setBody(CountPath, countPage("1,000"));
    // Page 2's DONE ends the search even though three pages were chosen, so page 3 is never
    // fetched.
    servePages({{1, "ROWS a b"}, {2, "DONE"}, {3, "ROWS c"}});
    auto run = makeRun();
    Recorder record(*run);
    run->start(request(QStringLiteral("3")));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(m_server->requestCount("/mn/search/"), 3); // count, page 1, page 2
    QVERIFY(!m_server->requests().last().target.endsWith("&page=3"));
    QCOMPARE(record.panel(2), (QStringList{QStringLiteral("Processing page: 1 of 3"),
                                           QStringLiteral("Processing page: 2 of 3"), QStringLiteral("Done")}));
    QCOMPARE(m_table.cell(4, 1), QStringLiteral("a"));
    QCOMPARE(m_table.cell(4, 2), QStringLiteral("b"));
    // With two rows written, rowCount is 3.
    QCOMPARE(m_table.rowCount(), 3);
}

void tst_SearchRun::tableLayoutGetsTheSamePage()
{
    m_server->setBody(CountPath, countPage("10"));
    servePages({{1, "TABLE t1"}});
    auto run = makeRun();
    Recorder record(*run);
    run->start(request(QStringLiteral("1")));
    QVERIFY(record.finished.wait(5000));
    // The list extractor sees the page first and answers TableResults, and the table extractor
    // then gets the same text with no second download, so only two requests reach the server.
    QCOMPARE(m_extractorCalls, (QStringList{QStringLiteral("list:TABLE t1"), QStringLiteral("table:TABLE t1")}));
    QCOMPARE(m_table.cell(4, 1), QStringLiteral("t1"));
    QCOMPARE(m_server->requests().size(), 2);
}

void tst_SearchRun::noMatchPageWarns()
{
    // A count page saying nothing matched raises the warning and ends the run without turning busy
    // on.
    m_server->setBody(CountPath, "<html>Your search \"x\" did NOT match any products.</html>");
    auto run = makeRun();
    Recorder record(*run);
    run->start(request(QStringLiteral("All Pages")));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(record.warnings.size(), 1);
    QCOMPARE(record.warnings.at(0).at(0).toString(), QStringLiteral("No items found, try a different search"));
    QCOMPARE(record.busy.size(), 0);
    QCOMPARE(record.panel(2), QStringList{QStringLiteral("Done")});
    QCOMPARE(record.running.last().at(0).toBool(), false);
    QCOMPARE(m_server->requests().size(), 1);
}

void tst_SearchRun::unreadableCountWarns()
{
    m_server->setBody(CountPath, "<html>no count here</html>");
    auto run = makeRun();
    Recorder record(*run);
    run->start(request(QStringLiteral("All Pages")));
    QVERIFY(record.finished.wait(5000));
    // With "All Pages" and no readable count, the run warns and stops after the count request.
    QCOMPARE(record.warnings.size(), 1);
    QCOMPARE(m_server->requests().size(), 1);

    // A chosen page count does not need the count.
    servePages({{1, "ROWS a"}});
    // The same run starts again. A chosen page count reads page 1 without needing a count, adds no
    // second warning, and leaves the total text empty.
    run->start(request(QStringLiteral("1")));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(record.warnings.size(), 1);
    QCOMPARE(record.panel(1).last(), QStringLiteral("Total found: "));
    QCOMPARE(m_table.cell(4, 1), QStringLiteral("a"));
}

void tst_SearchRun::failedCountRequestReportsErrorAfterClosing_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("HTTP error status") << false;
    QTest::newRow("connection refused") << true;
}

void tst_SearchRun::failedCountRequestReportsErrorAfterClosing()
{
    QFETCH(bool, refused);
    // One row returns a 503 status; the other points the host at a port where nothing listens, so
    // the connection is refused.
    if (refused)
        WebHosts::instance().overrideSiteHost(WebHosts::UsDomain,
                                              QStringLiteral("127.0.0.1:") + QString::number(TestHttpServer::unusedPort()));
    else
        m_server->setResponse(CountPath, TestHttpServer::Response::page("busy", 503));
    auto run = makeRun();
    Recorder record(*run);
    QStringList order;
    // Status texts from all panels and errors go into one list in the order they are emitted,
    // which shows that "Done" comes before the error.
    connect(run.get(), &SearchRun::statusText, this, [&order](int, const QString &text) { order << text; });
    connect(run.get(), &SearchRun::error, this, [&order](const QString &text) { order << QStringLiteral("error: ") + text; });
    run->start(request(QStringLiteral("All Pages")));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(record.errors.size(), 1);
    QCOMPARE(order.size(), 2);
    QCOMPARE(order.at(0), QStringLiteral("Done"));
    // A 503 reports its status line. A refused connection's message comes from the network stack,
    // so only its presence is checked.
    if (!refused)
        QCOMPARE(order.at(1), QStringLiteral("error: HTTP/1.1 503 Service Unavailable"));
    else
        QVERIFY(order.at(1).size() > QStringLiteral("error: ").size());
    QVERIFY(!run->isRunning());
}

void tst_SearchRun::failedPageDownloadEndsTheSearch()
{
    m_server->setBody(CountPath, countPage("100"));
    servePages({{1, "ROWS a"}, {3, "ROWS c"}});
    TestHttpServer::Response reset;
    reset.reset = true;
    // Page 2's connection is reset, page 1 is served normally, and page 3 must never be requested.
    m_server->setResponse(CountPath + QStringLiteral("&page=2"), reset);
    // The connection warning comes from the page downloader, not from the run, so it is spied on
    // separately.
    QSignalSpy downloadWarnings(&m_download, &PageDownloader::warning);
    auto run = makeRun();
    Recorder record(*run);
    run->start(request(QStringLiteral("All Pages")));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(downloadWarnings.size(), 1);
    QCOMPARE(downloadWarnings.at(0).at(0).toString(), PageDownloader::ConnectionText);
    // The failed download leaves the shared abort flag raised, and the search ends after the rows
    // of page 1.
    QCOMPARE(runState().abort, 1);
    for (const TestHttpServer::Request &r : m_server->requests())
        QVERIFY(!r.target.endsWith("&page=3"));
    QCOMPARE(m_table.cell(4, 1), QStringLiteral("a"));
    QCOMPARE(record.panel(2).last(), QStringLiteral("Done"));
}

void tst_SearchRun::abortKeepsRowsAndEndsWithDone()
{
    m_server->setBody(CountPath, countPage("100"));
    servePages({{1, "ROWS a b"}, {3, "ROWS c"}});
    TestHttpServer::Response slow = TestHttpServer::Response::page("ROWS late");
    slow.delayMs = 2000;
    // Page 2 is held back for two seconds, and Abort is pressed when its request arrives.
    m_server->setResponse(CountPath + QStringLiteral("&page=2"), slow);
    auto run = makeRun();
    Recorder record(*run);
    connect(m_server.get(), &TestHttpServer::requestReceived, run.get(), [&run](const QByteArray &target) {
        if (target.endsWith("&page=2"))
            run->AbortBtnClick();
    });
    run->start(request(QStringLiteral("All Pages")));
    QVERIFY(record.finished.wait(5000));
    // Page 1's two rows stay, with rowCount at 3, and page 3 is not requested.
    QCOMPARE(m_table.rowCount(), 3);
    QCOMPARE(m_table.cell(4, 2), QStringLiteral("b"));
    QVERIFY(!m_server->requests().last().target.endsWith("&page=3"));
    QCOMPARE(record.panel(2).last(), QStringLiteral("Done"));
    QCOMPARE(record.busy.last().at(0).toBool(), false);
    // Lets the event loop run for another 100 ms before the row count is checked again.
    QTest::qWait(100);
    QCOMPARE(m_table.rowCount(), 3); // the abandoned page never lands
}

// With 48 results there are two pages. Each page's lookups finish before the next page is
// requested, giving the order count, page 1, a, b, page 2, c. b's 404 becomes NA.
void tst_SearchRun::ranksAreLookedUpBeforeNextPage()
{
    m_server->setBody(CountPath, countPage("48"));
    servePages({{1, "ROWS a b"}, {2, "ROWS c"}});
    m_server->setBody(QStringLiteral("/dp/a"), "<li id=SalesRank>#1,234 in Toys (<a href=x>");
    m_server->setResponse(QStringLiteral("/dp/b"), TestHttpServer::Response::page("gone", 404));
    m_server->setBody(QStringLiteral("/dp/c"), "<li id=SalesRank>#7 in Toys (<a href=x>");
    auto run = makeRun();
    Recorder record(*run);
    run->start(request(QStringLiteral("All Pages"), true));
    QVERIFY(record.finished.wait(10000));
    QCOMPARE(m_table.cell(1, 1), QStringLiteral("1234"));
    QCOMPARE(m_table.cell(1, 2), QStringLiteral("NA"));
    QCOMPARE(m_table.cell(1, 3), QStringLiteral("7"));
    QStringList order;
    for (const TestHttpServer::Request &r : m_server->requests())
        order << QString::fromLatin1(r.target.startsWith("/dp/") ? r.target : r.target.mid(r.target.lastIndexOf('&')));
    QCOMPARE(order, (QStringList{QStringLiteral("&sort=relevancerank"), QStringLiteral("&page=1"), QStringLiteral("/dp/a"),
                                 QStringLiteral("/dp/b"), QStringLiteral("&page=2"), QStringLiteral("/dp/c")}));
}

// The lookup of b is held back and Abort is pressed when it arrives. a keeps rank 5, while b and
// c, written as "extracting...", end as "not-extracted", and c is never requested.
void tst_SearchRun::abortDuringRankLookupLeavesNoExtractingBehind()
{
    m_server->setBody(CountPath, countPage("48"));
    servePages({{1, "ROWS a b c"}});
    m_server->setBody(QStringLiteral("/dp/a"), "<li id=SalesRank>#5 in Toys (<a href=x>");
    TestHttpServer::Response slow = TestHttpServer::Response::page("<li id=SalesRank>#6 in Toys (<a href=x>");
    slow.delayMs = 2000;
    m_server->setResponse(QStringLiteral("/dp/b"), slow);
    auto run = makeRun();
    Recorder record(*run);
    connect(m_server.get(), &TestHttpServer::requestReceived, run.get(), [&run](const QByteArray &target) {
        if (target == "/dp/b")
            run->AbortBtnClick();
    });
    run->start(request(QStringLiteral("All Pages"), true));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(m_table.cell(1, 1), QStringLiteral("5"));
    QCOMPARE(m_table.cell(1, 2), QStringLiteral("not-extracted"));
    QCOMPARE(m_table.cell(1, 3), QStringLiteral("not-extracted"));
    QCOMPARE(m_server->requestCount("/dp/c"), 0);
    QCOMPARE(record.panel(2).last(), QStringLiteral("Done"));
}

void tst_SearchRun::ranksReachRowsSortedOrHiddenMeanwhile_data()
{
    QTest::addColumn<QString>("hiddenAtStart"); // a title the filter hides as its row arrives
    QTest::addColumn<QString>("hiddenLater");   // a title a filter hides during the first lookup
    QTest::addColumn<bool>("sortedLater");      // rows reversed during the first lookup
    QTest::addColumn<bool>("abortLater");       // Abort during the second lookup
    QTest::addColumn<QStringList>("ranks");     // of a, h, b after the filter is cleared
    // The expected ranks of a, h and b when every lookup completes.
    const QStringList all{QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("33")};
    QTest::newRow("row hidden as it arrives") << QStringLiteral("h") << QString() << false << false << all;
    QTest::newRow("rows hidden during the lookups") << QString() << QStringLiteral("b") << false << false << all;
    QTest::newRow("rows sorted during the lookups") << QString() << QString() << true << false << all;
    QTest::newRow("hidden and sorted") << QStringLiteral("a") << QStringLiteral("h") << true << false << all;
    // Abort during h's lookup while b is hidden: only a gets its rank, and h and b end as
    // "not-extracted".
    QTest::newRow("abort leaves hidden rows not-extracted")
        << QStringLiteral("b") << QString() << false << true
        << QStringList{QStringLiteral("11"), QStringLiteral("not-extracted"), QStringLiteral("not-extracted")};
}

void tst_SearchRun::ranksReachRowsSortedOrHiddenMeanwhile()
{
    QFETCH(QString, hiddenAtStart);
    QFETCH(QString, hiddenLater);
    QFETCH(bool, sortedLater);
    QFETCH(bool, abortLater);
    QFETCH(QStringList, ranks);
    const QStringList titles{QStringLiteral("a"), QStringLiteral("h"), QStringLiteral("b")};
    m_server->setBody(CountPath, countPage("3"));
    servePages({{1, "ROWS a h b"}});
    m_server->setBody(QStringLiteral("/dp/a"), "<li id=SalesRank>#11 in Toys (<a href=x>");
    TestHttpServer::Response second = TestHttpServer::Response::page("<li id=SalesRank>#22 in Toys (<a href=x>");
    // Only the abort row holds h back, so Abort lands while h's lookup is still pending.
    second.delayMs = abortLater ? 2000 : 0;
    m_server->setResponse(QStringLiteral("/dp/h"), second);
    m_server->setBody(QStringLiteral("/dp/b"), "<li id=SalesRank>#33 in Toys (<a href=x>");
    // The filter keeps the rows whose title cell differs from the given title.
    const auto hide = [this](const QString &title) {
        m_table.setRowFilter([title](const QStringList &cells) { return cells[4] != title; });
    };
    if (!hiddenAtStart.isEmpty())
        hide(hiddenAtStart);
    auto run = makeRun();
    Recorder record(*run);
    // Captures everything by reference. It runs when a request reaches the server, so filters,
    // sorts and Abort all happen while a lookup is in flight.
    connect(m_server.get(), &TestHttpServer::requestReceived, run.get(), [&](const QByteArray &target) {
        if (target == "/dp/a" && !hiddenLater.isEmpty())
            hide(hiddenLater);
        if (target == "/dp/a" && sortedLater) {
            // Lists the row numbers from last to first; with three rows that is {3, 2, 1}.
            std::vector<int> reversed;
            for (int row = m_table.rowCount() - 1; row >= 1; --row)
                reversed.push_back(row);
            m_table.reorderRows(reversed);
        }
        if (target == "/dp/h" && abortLater)
            run->AbortBtnClick();
    });
    run->start(request(QStringLiteral("1"), true));
    QVERIFY(record.finished.wait(10000));
    // Clears the filter so that hidden rows are counted and searched too; three titles give a
    // rowCount of 4.
    m_table.clearRowFilter();
    QCOMPARE(m_table.rowCount(), 4);
    QStringList found;
    // Finds each title's row wherever it ended up and collects its rank in the order a, h, b.
    for (const QString &title : titles)
        for (int row = 1; row < m_table.rowCount(); ++row)
            if (m_table.cell(4, row) == title)
                found.append(m_table.cell(1, row));
    QCOMPARE(found, ranks);
}

void tst_SearchRun::secondStartIsRefusedWhileRunning()
{
    // The count reply is held back for 300 ms, so the run is still waiting on it when the second
    // start is tried.
    TestHttpServer::Response slow = TestHttpServer::Response::page(countPage("0"));
    slow.delayMs = 300;
    m_server->setResponse(CountPath, slow);
    auto run = makeRun();
    Recorder record(*run);
    QVERIFY(run->start(request(QStringLiteral("All Pages"))));
    QCOMPARE(record.running.size(), 1); // Start goes grey before the count request returns
    // The refused start adds no request and no second finished.
    QVERIFY(!run->start(request(QStringLiteral("All Pages"))));
    QVERIFY(record.finished.wait(5000));
    QCOMPARE(record.finished.size(), 1);
    QCOMPARE(m_server->requests().size(), 1);
}

void tst_SearchRun::realExtractorsEndToEnd()
{
    // Returns an empty array when the fixture can't be opened, which triggers the skip below.
    const auto fixture = [](const QString &name) {
        QFile file(QStringLiteral(QV_TEST_DATA_DIR "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray listPage = fixture(QStringLiteral("list-sprice.html"));
    const QByteArray tablePage = fixture(QStringLiteral("table-layout.html"));
    if (listPage.isEmpty() || tablePage.isEmpty())
        QSKIP("extractor fixtures are not available");
    // The list fixture also serves as the count page; its heading is expected to read as 1234.
    m_server->setBody(CountPath, listPage);
    servePages({{1, listPage}, {2, tablePage}});
    m_server->setBody(QStringLiteral("/dp/B00SPRICE1"), "<li id=SalesRank>#4,321 in Garden (<a href=x>");
    auto run = makeRun(false);
    Recorder record(*run);
    run->start(request(QStringLiteral("2"), true));
    QVERIFY(record.finished.wait(10000));
    QCOMPARE(record.panel(1).first(), QStringLiteral("Total found: 1234"));
    QVERIFY(m_table.rowCount() > 2);
    QCOMPARE(m_table.cell(4, 1), QStringLiteral("Expandable Hose & Holder"));
    QCOMPARE(m_table.cell(1, 1), QStringLiteral("4321"));
    // Rows of the table layout are never looked up.
    for (int row = 2; row < m_table.rowCount(); ++row)
        QCOMPARE(m_table.cell(1, row), QStringLiteral("not-extracted"));
    // Only the list-layout row is looked up, and only once.
    QCOMPARE(m_server->requestCount("/dp/B00SPRICE1"), 1);
    QCOMPARE(record.panel(2).last(), QStringLiteral("Done"));
}

// The waits on finished need an application object and its event loop, which QTEST_MAIN provides.
QTEST_MAIN(tst_SearchRun)
#include "tst_searchrun.moc"
