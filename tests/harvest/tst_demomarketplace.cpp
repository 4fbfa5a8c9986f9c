/*
 * Tests a local demo marketplace server that answers search, product, review and other targets
 * from stored sample pages, and checks that the harvest pipeline run against it fills the results
 * table. Each init starts a fresh DemoMarketplace and calls applyHosts on it. Each cleanup
 * destroys the demo and then resets WebHosts, so no test inherits another's hosts. Some tests call
 * answer() directly with no network. Others send raw bytes over TCP, run a whole SearchRun, or
 * start the command-line tool, which runs a demo server of its own. Expected search pages are the
 * sample files, compared byte for byte after their marketplace links are rewritten to the demo's
 * address.
 */
#include "common/RunState.h"
#include "common/SoftwareVersion.h"
#include "common/WebHosts.h"
#include "harvest/ContentsFetcher.h"
#include "harvest/DemoMarketplace.h"
#include "harvest/FetchReply.h"
#include "harvest/MainHttpClient.h"
#include "harvest/PageDownloader.h"
#include "harvest/ProductRank.h"
#include "harvest/SearchAddress.h"
#include "harvest/SearchRun.h"
#include "harvest/SourceDownloader.h"
#include "table/ResultsTable.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the file from the folder compiled in as QV_DEMO_PAGES_DIR. A missing or unreadable file
// gives an empty array, which searchPages rejects and reports by file name.
QByteArray samplePage(const QString &name)
{
    QFile file(QStringLiteral(QV_DEMO_PAGES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The address Start builds for these choices on the US site.
QString searchAddress(const QString &department, const QString &phrase, const QString &sort)
{
    // Only the fields the tests vary are taken from the arguments. Site, rating and discount are
    // fixed, so two calls with the same choices always give the same address.
    SearchForm form;
    form.siteDomain = WebHosts::UsDomain;
    form.phrase = phrase;
    form.departmentCode = department;
    form.sortCode = sort;
    form.ratingItem = u"All"_s;
    form.discountItem = u"All"_s;
    return SearchAddress::build(form).address;
}

// Turns a search choice into the request target the demo sees. Page 0 keeps the first-page
// address, higher pages go through pageAddress, and everything before "/mn/search/" (scheme and
// host) is cut off.
QByteArray searchTarget(const QString &department, const QString &phrase, const QString &sort, int page = 0)
{
    QString address = searchAddress(department, phrase, sort);
    if (page > 0)
        address = SearchAddress::pageAddress(address, page);
    return address.mid(address.indexOf(u"/mn/search/")).toUtf8();
}

// One CSV line split into its fields ("" inside quotes is one quote).
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // The doubled-quote test must come before the plain quote toggle. Otherwise "" would close
        // and reopen the quote, and the literal quote would be lost.
        if (quoted && c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

} // namespace

// Runs under QTEST_MAIN, so one object serves every test function. The demo is rebuilt for each
// test, but m_table lives on and is set up again by SetDataGrid in each init.
class tst_DemoMarketplace final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void searchPages_data();
    void searchPages();
    void productPagesCarryADeterministicRank();
    void otherTargets_data();
    void otherTargets();
    void hostileRequestsGetAnAnswerAndTheServerGoesOn_data();
    void hostileRequestsGetAnAnswerAndTheServerGoesOn();

    void wholeSearches_data();
    void wholeSearches();
    void rankOptionFillsDigitRanks();
    void unknownPhraseWarns();
    void versionServiceAnswersTheRunningVersion();

    void commandLineDemoSearch();

private:
    // What runSearch gathers: every warning from the run and its downloader in arrival order, and
    // the table's item count once the run ends or the wait gives up.
    struct Search
    {
        QStringList warnings;
        int rows = 0;
    };
    Search runSearch(const QString &department, const QString &phrase, const QString &sort, const QString &pages,
                     bool ranks);
    QByteArray rawRequest(const QByteArray &request);

    // Held through a pointer so init can build a new server each time and cleanup can destroy it
    // before the host table is reset.
    std::unique_ptr<DemoMarketplace> m_demo;
    ResultsTable m_table;
};

void tst_DemoMarketplace::init()
{
    runState().initialise(u"/tmp/quilvane"_s);
    m_demo = std::make_unique<DemoMarketplace>();
    // If start fails, QVERIFY2 leaves init with the demo's error text, so applyHosts and the table
    // setup only run for a started server.
    QVERIFY2(m_demo->start(), qPrintable(m_demo->errorText()));
    m_demo->applyHosts();
    m_table.SetDataGrid(u"FULL"_s, 800);
}

void tst_DemoMarketplace::cleanup()
{
    // The demo goes first and the shared host table second, leaving the next test a reset
    // WebHosts.
    m_demo.reset();
    WebHosts::instance().reset();
}

void tst_DemoMarketplace::searchPages_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("page");
    // Each row pairs a request target with the sample file expected back.
    const auto row = [](const char *name, const QByteArray &target, const QString &page) {
        QTest::newRow(name) << target << page;
    };
    // A first-page address without a page number counts as page 1.
    row("count request is page 1", searchTarget(u"aps"_s, u"garden hose"_s, u"relevancerank"_s),
        u"list-garden-hose-p1.html"_s);
    row("page 2", searchTarget(u"aps"_s, u"garden hose"_s, u"relevancerank"_s, 2), u"list-garden-hose-p2.html"_s);
    row("page 3", searchTarget(u"garden"_s, u"garden hose"_s, u"salesrank"_s, 3),
        u"list-garden-hose-popularity-p3.html"_s);
    row("past the last page", searchTarget(u"aps"_s, u"garden hose"_s, u"relevancerank"_s, 4),
        u"past-last-page.html"_s);
    row("price low to high", searchTarget(u"aps"_s, u"garden hose"_s, u"price"_s, 1),
        u"list-garden-hose-price-asc-p1.html"_s);
    // Same page as "price low to high" but with a different case in the phrase, so the phrase
    // match ignores case.
    row("price high to low", searchTarget(u"aps"_s, u"Garden Hose"_s, u"-price"_s, 2),
        u"list-garden-hose-price-desc-p2.html"_s);
    // Quoted exact-match phrases and an unknown sort still land on the relevance list.
    row("exact match quotes and an unknown sort", searchTarget(u"aps"_s, u"\"garden hose\""_s, u"featured"_s),
        u"list-garden-hose-p1.html"_s);
    // A hand-written target whose phrase is followed by further conditions, with page=2, still
    // gets the second list page.
    row("conditions after the phrase",
        "/mn/search/?rh=i:aps,k:sprinkler,p_36:1000-5000,p_72:4-5,p_8:25-99&sort=relevancerank&page=2",
        u"list-garden-hose-p2.html"_s);
    row("headphones page 2", searchTarget(u"electronics"_s, u"wireless headphones"_s, u"relevancerank"_s, 2),
        u"list-electronics-headphones-p2.html"_s);
    row("books", searchTarget(u"stripbooks"_s, u"novels"_s, u"price"_s), u"list-books-novels-p1.html"_s);
    row("table layout page 2", searchTarget(u"toys-and-games"_s, u"building blocks"_s, u"relevancerank"_s, 2),
        u"table-toys-building-p2.html"_s);
    // "garden toys" is answered by the toys table page, so the department decides between
    // candidate lists.
    row("department breaks a tie", searchTarget(u"toys-and-games"_s, u"garden toys"_s, u"relevancerank"_s),
        u"table-toys-building-p1.html"_s);
    row("unknown phrase", searchTarget(u"aps"_s, u"xqzt"_s, u"relevancerank"_s), u"no-match-xqzt.html"_s);
    row("encoded phrase", searchTarget(u"aps"_s, u"salt & pepper #1"_s, u"relevancerank"_s),
        u"no-match-xqzt.html"_s);
    // An unreadable page number is served as the first page.
    row("unreadable page number", "/mn/search/?rh=i:aps,k:garden%20hose&sort=relevancerank&page=x",
        u"list-garden-hose-p1.html"_s);
    row("no query at all", "/mn/search/", u"no-match-xqzt.html"_s);
}

// Every search target must get status 200 and exactly the sample file once its links are
// redirected to the demo. No trace of the marketplace host may remain.
void tst_DemoMarketplace::searchPages()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, page);
    const DemoMarketplace::Answer answer = m_demo->answer("GET", target);
    QCOMPARE(answer.status, 200);
    QByteArray expected = samplePage(page);
    QVERIFY2(!expected.isEmpty(), qPrintable(page));
    // Marketplace links in the pages point at the demo as they go out.
    const QByteArray here = "http://" + m_demo->hostAndPort().toLatin1();
    // Replaces every occurrence in the expected copy, mirroring what the demo does to the body it
    // serves.
    expected.replace("http://www.amazon.com", here);
    QCOMPARE(answer.body, expected);
    QVERIFY(!answer.body.contains("www.amazon.com"));
}

void tst_DemoMarketplace::productPagesCarryADeterministicRank()
{
    // IDs of several shapes, including a single letter, are tried. Each gets a rank in 1..250000,
    // and GetProductRank must read exactly that number back from the page. The page must be the
    // same with or without the /ref suffix.
    for (const QString &id : {u"B00GH100XQ"_s, u"B002TY05XQ"_s, u"0123456789"_s, u"A"_s}) {
        const DemoMarketplace::Answer answer = m_demo->answer("GET", "/dp/" + id.toLatin1() + "/ref=sr_1_1");
        QCOMPARE(answer.status, 200);
        const int rank = DemoMarketplace::salesRankOf(id);
        QVERIFY(rank >= 1 && rank <= 250000);
        QCOMPARE(GetProductRank(QString::fromUtf8(answer.body)), QString::number(rank));
        QCOMPARE(m_demo->answer("GET", "/dp/" + id.toLatin1()).body, answer.body);
    }
    // Two IDs differing in one digit get different ranks, so the rank is not taken from a shared
    // prefix.
    QVERIFY(DemoMarketplace::salesRankOf(u"B00GH100XQ") != DemoMarketplace::salesRankOf(u"B00GH101XQ"));
}

void tst_DemoMarketplace::otherTargets_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("reviews page") << QByteArray("GET") << QByteArray("/product-reviews/B00GH100XQ/?tag=me-20") << 200;
    QTest::newRow("front page") << QByteArray("GET") << QByteArray("/") << 200;
    QTest::newRow("HEAD") << QByteArray("HEAD") << QByteArray("/") << 200;
    QTest::newRow("unknown path") << QByteArray("GET") << QByteArray("/gp/bestsellers/") << 404;
    QTest::newRow("no product ID") << QByteArray("GET") << QByteArray("/dp/") << 404;
    // Markup in the product ID, and the path-climbing row after it, must both end at 404. The test
    // then checks that no body echoes "<script>".
    QTest::newRow("product ID with markup") << QByteArray("GET") << QByteArray("/dp/<script>") << 404;
    QTest::newRow("climbing out of the pages") << QByteArray("GET") << QByteArray("/dp/../../catalogue.json") << 404;
    QTest::newRow("POST") << QByteArray("POST") << QByteArray("/mn/search/") << 405;
    // An absolute-form target gets 400 rather than being treated as a path.
    QTest::newRow("absolute target") << QByteArray("GET") << QByteArray("http://elsewhere/") << 400;
}

void tst_DemoMarketplace::otherTargets()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    const DemoMarketplace::Answer answer = m_demo->answer(method, target);
    QCOMPARE(answer.status, status);
    // Every answer carries a body, error answers included.
    QVERIFY(!answer.body.isEmpty());
    QVERIFY(!answer.body.contains("<script>"));
}

// Opens a fresh TCP connection to the port after the colon in hostAndPort, writes the raw bytes
// and collects everything until the server closes. A failed connect within 5 s returns "not
// connected". A reply still open after 5 s comes back prefixed "not closed: ", so a failing check
// shows which case happened.
QByteArray tst_DemoMarketplace::rawRequest(const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(m_demo->hostAndPort().section(u':', 1).toUInt()));
    if (!socket.waitForConnected(5000))
        return "not connected";
    socket.write(request);
    QByteArray reply;
    // The demo runs in this thread: let it work while waiting for the answer.
    const bool closed = QTest::qWaitFor([&] {
        reply += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 5000);
    // The final readAll picks up bytes that arrived together with the close.
    return closed ? QByteArray(reply + socket.readAll()) : QByteArray("not closed: " + reply);
}

void tst_DemoMarketplace::hostileRequestsGetAnAnswerAndTheServerGoesOn_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::newRow("ordinary") << QByteArray("GET /dp/B00GH100XQ HTTP/1.1\r\nHost: x\r\n\r\n")
                              << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("garbage") << QByteArray("\x01\x02 nonsense\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
    // The header line never ends, so the server has to answer on size alone rather than wait for
    // the end of the head.
    QTest::newRow("endless head") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(20000, 'a')
                                  << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    QTest::newRow("PUT") << QByteArray("PUT / HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 405 Method Not Allowed");
}

// After each hostile request, the exact status line and a Connection: close header must come back.
// A plain request on a new connection must then still get 200, showing the server kept running.
void tst_DemoMarketplace::hostileRequestsGetAnAnswerAndTheServerGoesOn()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    const QByteArray reply = rawRequest(request);
    QVERIFY2(reply.startsWith(QByteArray(statusLine + "\r\n")), reply.left(80).constData());
    QVERIFY(reply.contains("\r\nConnection: close\r\n"));
    QVERIFY(rawRequest("GET / HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 200 OK\r\n"));
}

// Builds the whole pipeline on the stack for each call. SearchRun writes into the shared m_table
// through the main client, a page downloader wrapping a source downloader, and a contents fetcher.
// If start refuses the request, no wait happens. Otherwise the wait ends on finished or after 20
// s, so a run that hangs shows up as a wrong row count.
tst_DemoMarketplace::Search tst_DemoMarketplace::runSearch(const QString &department, const QString &phrase,
                                                           const QString &sort, const QString &pages, bool ranks)
{
    SearchRequest request;
    request.address = searchAddress(department, phrase, sort);
    request.maxPagesItem = pages;
    request.context.extractRank = ranks;

    MainHttpClient main;
    SourceDownloader source;
    PageDownloader download(source);
    ContentsFetcher contents;
    SearchRun run(m_table, main, download, contents);
    Search search;
    connect(&run, &SearchRun::warning, &run, [&search](const QString &text) { search.warnings.append(text); });
    // The downloader's warnings land in the same list as the run's, so tests can require that
    // neither part warned.
    connect(&download, &PageDownloader::warning, &run, [&search](const QString &text) { search.warnings.append(text); });
    QSignalSpy finished(&run, &SearchRun::finished);
    if (run.start(request))
        finished.wait(20000);
    search.rows = m_table.itemCount();
    return search;
}

void tst_DemoMarketplace::wholeSearches_data()
{
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("rows");
    // Page 2 of the garden hose repeats a title of page 1, which is left out.
    QTest::newRow("two pages") << u"aps"_s << u"garden hose"_s << u"relevancerank"_s << u"2"_s << 47;
    // "All Pages" keeps requesting until the past-the-last-page answer, giving 70 rows.
    QTest::newRow("all pages end past the last page")
        << u"aps"_s << u"garden hose"_s << u"relevancerank"_s << u"All Pages"_s << 70;
    // Sorting by price in the garden department with a 10-page limit still yields the same 70
    // rows.
    QTest::newRow("another sort order holds the same products")
        << u"garden"_s << u"garden hose"_s << u"price"_s << u"10"_s << 70;
    QTest::newRow("table layout") << u"toys-and-games"_s << u"building toys"_s << u"relevancerank"_s
                                  << u"All Pages"_s << 44;
}

// Every search must end without warnings and with the exact row count. The loop skips row 0 and
// requires each Product ID cell to link to the demo's own host and port.
void tst_DemoMarketplace::wholeSearches()
{
    QFETCH(QString, department);
    QFETCH(QString, phrase);
    QFETCH(QString, sort);
    QFETCH(QString, pages);
    QFETCH(int, rows);
    const Search search = runSearch(department, phrase, sort, pages, false);
    QCOMPARE(search.warnings, QStringList());
    QCOMPARE(search.rows, rows);
    const int idCol = m_table.GetColIndex(u"Product ID"_s);
    for (int row = 1; row < m_table.rowCount(); ++row)
        QVERIFY2(m_table.cell(idCol, row).contains(u"http://" + m_demo->hostAndPort() + u"/"),
                 qPrintable(m_table.cell(idCol, row)));
}

void tst_DemoMarketplace::rankOptionFillsDigitRanks()
{
    const Search search = runSearch(u"aps"_s, u"garden hose"_s, u"relevancerank"_s, u"2"_s, true);
    QCOMPARE(search.warnings, QStringList());
    QCOMPARE(search.rows, 47);
    const int rankCol = m_table.GetColIndex(u"Rank"_s);
    const int idCol = m_table.GetColIndex(u"Product ID"_s);
    // Each rank cell must equal salesRankOf for the ID taken from its row. That value is only
    // known to the demo, so the ranks must have come from its product pages.
    for (int row = 1; row < m_table.rowCount(); ++row) {
        const QString id = ProductIdOfCell(m_table.cell(idCol, row));
        QCOMPARE(m_table.cell(rankCol, row), QString::number(DemoMarketplace::salesRankOf(id)));
    }
}

void tst_DemoMarketplace::unknownPhraseWarns()
{
    // A phrase with no match yields exactly one warning, NoItemsText, no rows, and a table that
    // counts as empty for export.
    const Search search = runSearch(u"aps"_s, u"xqzt"_s, u"relevancerank"_s, u"All Pages"_s, true);
    QCOMPARE(search.warnings, QStringList{SearchRun::NoItemsText});
    QCOMPARE(search.rows, 0);
    QVERIFY(m_table.isEmptyForExport());
}

void tst_DemoMarketplace::versionServiceAnswersTheRunningVersion()
{
    // The maker addresses follow the maker host, which the demo has moved.
    runState().setMakerAddresses();
    // setMakerAddresses is called first so VersionURL is rebuilt against the moved maker host
    // before it is checked.
    QVERIFY(runState().VersionURL.startsWith(u"http://" + m_demo->hostAndPort() + u"/software/getversion.php"));
    SourceDownloader source;
    PageDownloader download(source);
    FetchReply *reply = download.MyDownload(PageDownloader::NormalMode, runState().VersionURL + u"&123"_s);
    QSignalSpy finished(reply, &FetchReply::finished);
    QString text;
    // The text is captured in a slot connected before waiting; the spy only serves to wait for
    // finished.
    connect(reply, &FetchReply::finished, this, [&text, reply] { text = reply->result().text; });
    QVERIFY(finished.wait(5000));
    // The answer must be the running version in four dot-separated numbers, as GetSoftwareVersion
    // formats it.
    QCOMPARE(text, GetSoftwareVersion(QString(), u"%d.%d.%d.%d"_s));
}

// Runs the command-line binary at QV_CLI_PATH in demo mode for a two-page garden hose search into
// a temporary CSV. It must exit normally with code 0, with stderr shown otherwise, and print only
// the output path.
void tst_DemoMarketplace::commandLineDemoSearch()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString out = folder.filePath(u"hoses.csv"_s);
    QProcess cli;
    cli.start(QStringLiteral(QV_CLI_PATH),
              {u"--demo"_s, u"search"_s, u"--phrase"_s, u"garden hose"_s, u"--pages"_s, u"2"_s, u"--out"_s, out});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()).trimmed(), out);

    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // A header plus 47 rows, matching the two-page whole search.
    QCOMPARE(lines.size(), 1 + 47);
    const QStringList header = csvFields(lines.first());
    const qsizetype linkCol = header.indexOf(u"Product Link"_s);
    const qsizetype categoryCol = header.indexOf(u"Category"_s);
    const qsizetype titleCol = header.indexOf(u"Title"_s);
    // indexOf gives -1 for a missing column, so all three header names must be present before any
    // field is read.
    QVERIFY(linkCol >= 0 && categoryCol >= 0 && titleCol >= 0);
    // The CLI's demo server is its own, on a port of its own.
    static const QRegularExpression demoLink(QStringLiteral("^http://127\\.0\\.0\\.1:\\d+/dp/B00GH[12]\\d\\dXQ$"));
    QSet<QString> titles;
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = csvFields(line);
        QCOMPARE(fields.size(), header.size());
        QVERIFY2(demoLink.match(fields.at(linkCol)).hasMatch(), qPrintable(fields.at(linkCol)));
        // Searches without a department choice are labelled "All Departments" in every row.
        QCOMPARE(fields.at(categoryCol), u"All Departments"_s);
        titles.insert(fields.at(titleCol).toLower());
    }
    // Titles are compared lower-cased, so 47 distinct titles means no row repeats another even by
    // case.
    QCOMPARE(titles.size(), 47);
}

QTEST_MAIN(tst_DemoMarketplace)
#include "tst_demomarketplace.moc"
