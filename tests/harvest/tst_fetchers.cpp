/*
 * Tests the three page fetchers (MainHttpClient, ContentsFetcher and SourceDownloader) and
 * PageDownloader over SourceDownloader against a local TestHttpServer. Each path on that server
 * can be set to answer in pieces, late, never, with a reset connection or with a redirect. Every
 * fetch returns a FetchReply that awaitReply waits on, so each check reads a finished FetchResult.
 * Across the fetchers, the tests pin down error statuses, redirects, cookies, charsets, request
 * headers and how each one treats the shared runState().abort flag. The fetchers are members of
 * the single test object, so they persist across test functions. The server and the abort flag are
 * reset by init.
 */
#include "harvest/ContentsFetcher.h"
#include "harvest/MainHttpClient.h"
#include "harvest/PageDownloader.h"
#include "harvest/SourceDownloader.h"

#include "common/RunState.h"
#include "harvest/FetchTestHelpers.h"
#include "support/TestHttpServer.h"

#include <QElapsedTimer>
#include <QNetworkCookieJar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Each number from 0 is written with a trailing space until the size is reached, then the last one
// is cut. For example, size 12 gives "0 1 2 3 4 5 ", and size 0 gives an empty array. The bytes
// are plain ASCII, so toLatin1 on the decoded text can be compared exactly.
QByteArray numberedPage(qsizetype size)
{
    // Every position carries its own digit pattern, so a lost or swapped
    // chunk cannot go unnoticed.
    QByteArray page;
    page.reserve(size);
    for (qsizetype i = 0; page.size() < size; ++i)
        page += QByteArray::number(i % 100000) + ' ';
    page.truncate(size);
    return page;
}

using Server = TestHttpServer;

} // namespace

class tst_Fetchers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // tuid is set here because the source downloader's User-Agent carries it, as
    // requestHeadersPerFetcher shows with "SoftApp0.75".
    void init()
    {
        runState().abort = 0;
        runState().tuid = QStringLiteral("0.75");
        m_serverOwner = std::make_unique<Server>();
        QVERIFY(m_serverOwner->start());
    }

    void downloadSourceDeliversWholePage_data();
    void downloadSourceDeliversWholePage();
    void httpErrorStatusPerFetcher_data();
    void httpErrorStatusPerFetcher();
    void abortDuringDownloadKeepsTextBeforeLastChunk();
    void failedDownloadWarnsAndSetsAbort_data();
    void failedDownloadWarnsAndSetsAbort();
    void abortedBeforeStartStillAnswersEmpty();
    void contentsGivesUpOnStalledServer();
    void contentsEmptyOnFailures_data();
    void contentsEmptyOnFailures();
    void requestHeadersPerFetcher();
    void mainClientKeepsCookiesForTheRun();
    void contentsCookiesLiveForOneCall();
    void redirectsAreFollowed_data();
    void redirectsAreFollowed();
    void downloadDropsZeroBytesAndDecodesWindows1252();
    void mainClientDecodesDeclaredCharset();
    void mainClientReportsConnectionFailure();
    void abandonedReplyNeverFinishes();

private:
    Server &server() { return *m_serverOwner; }
    std::unique_ptr<Server> m_serverOwner;
    MainHttpClient m_main;
    ContentsFetcher m_contents;
    SourceDownloader m_source;
};

// The sizes sit at, and one byte past, the body the row names call one chunk, and also span many
// chunks and zero. A pieceSize of 0 sends the body at once; other values send it in pieces of that
// many bytes.
void tst_Fetchers::downloadSourceDeliversWholePage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieceSize");
    QTest::newRow("exactly one chunk, at once") << 4097 << 0;
    QTest::newRow("exactly one chunk, in small pieces") << 4097 << 700;
    QTest::newRow("one byte over a chunk") << 4098 << 0;
    QTest::newRow("many chunks, at once") << 100000 << 0;
    QTest::newRow("many chunks, in pieces not aligned to chunks") << 30000 << 1234;
    QTest::newRow("empty body") << 0 << 0;
}

// The decoded text must match the served bytes exactly in length and content, the empty body
// included.
void tst_Fetchers::downloadSourceDeliversWholePage()
{
    QFETCH(int, size);
    QFETCH(int, pieceSize);
    Server::Response response = Server::Response::page(numberedPage(size));
    response.pieceSize = pieceSize;
    server().setResponse(QStringLiteral("/page"), response);

    const FetchResult result = awaitReply(m_source.DownloadSource(server().url(QStringLiteral("/page"))));
    QVERIFY(result.ok);
    QCOMPARE(result.text.size(), size);
    QCOMPARE(result.text.toLatin1(), numberedPage(size));
}

void tst_Fetchers::httpErrorStatusPerFetcher_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusLine");
    QTest::newRow("404") << 404 << QStringLiteral("HTTP/1.1 404 Not Found");
    QTest::newRow("503") << 503 << QStringLiteral("HTTP/1.1 503 Service Unavailable");
}

// The same error page goes through each fetcher. The source downloader delivers the body as an
// ordinary page, and the main client fails with the status line as error text. The contents
// fetcher gives empty text, and none of the three raises the abort flag.
void tst_Fetchers::httpErrorStatusPerFetcher()
{
    QFETCH(int, status);
    QFETCH(QString, statusLine);
    server().setResponse(QStringLiteral("/gone"), Server::Response::page("<html>error page body</html>", status));
    const QString url = server().url(QStringLiteral("/gone"));

    const FetchResult source = awaitReply(m_source.DownloadSource(url));
    QVERIFY(source.ok);
    QCOMPARE(source.text, QStringLiteral("<html>error page body</html>"));

    const FetchResult main = awaitReply(m_main.get(url));
    QVERIFY(!main.ok);
    QCOMPARE(main.errorText, statusLine);

    const FetchResult contents = awaitReply(m_contents.MyGetContents(url));
    QVERIFY(contents.text.isEmpty());
    QCOMPARE(runState().abort, 0);
}

// 20 pieces of 1000 bytes come 150 ms apart, and the flag goes up at 500 ms, so only a few pieces
// have arrived. The result must still count as ok, be shorter than the body, hold whole pieces
// only, and be a prefix of the body.
void tst_Fetchers::abortDuringDownloadKeepsTextBeforeLastChunk()
{
    const QByteArray body = numberedPage(20 * 1000);
    Server::Response response = Server::Response::page(body);
    response.pieceSize = 1000;
    response.pieceIntervalMs = 150;
    server().setResponse(QStringLiteral("/slow"), response);

    FetchReply *reply = m_source.DownloadSource(server().url(QStringLiteral("/slow")));
    QTimer::singleShot(500, this, [] { runState().abort = 1; });
    const FetchResult result = awaitReply(reply);

    QVERIFY(result.ok);
    QVERIFY(!result.text.isEmpty());
    QVERIFY2(result.text.size() < body.size(), "the download went on after Abort");
    QCOMPARE(result.text.size() % 1000, 0); // the piece that arrived after Abort is not in it
    QVERIFY(body.startsWith(result.text.toLatin1()));
}

void tst_Fetchers::failedDownloadWarnsAndSetsAbort_data()
{
    QTest::addColumn<int>("abortBefore");
    QTest::addColumn<QString>("warning");
    QTest::newRow("not stopped before") << 0 << PageDownloader::ConnectionText;
    QTest::newRow("already stopped") << 1 << PageDownloader::AbortedText;
}

// A refused connection on an unused port gives a failed reply with empty text and exactly one
// warning: ConnectionText if the flag was down, AbortedText if it was already up. Either way the
// flag ends at 1.
void tst_Fetchers::failedDownloadWarnsAndSetsAbort()
{
    QFETCH(int, abortBefore);
    QFETCH(QString, warning);
    PageDownloader download(m_source);
    QSignalSpy warnings(&download, &PageDownloader::warning);
    runState().abort = abortBefore;

    const QString refused = QStringLiteral("http://127.0.0.1:%1/x").arg(TestHttpServer::unusedPort());
    const FetchResult result = awaitReply(download.MyDownload(QStringLiteral("NORMAL"), refused));
    QVERIFY(!result.ok);
    QVERIFY(result.text.isEmpty());
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(), warning);
    QCOMPARE(runState().abort, 1);

    // A server that drops the connection without answering fails the same way.
    runState().abort = abortBefore;
    // An immediately called lambda builds a response whose only setting is reset.
    server().setResponse(QStringLiteral("/reset"), [] { Server::Response r; r.reset = true; return r; }());
    const FetchResult reset = awaitReply(download.MyDownload(QStringLiteral("NORMAL"), server().url(QStringLiteral("/reset"))));
    QVERIFY(!reset.ok);
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings.at(1).at(0).toString(), warning);
}

void tst_Fetchers::abortedBeforeStartStillAnswersEmpty()
{
    // With the flag already up the page is opened but nothing of it is kept,
    // and no warning is due because the address did open.
    server().setBody(QStringLiteral("/p"), "some page");
    PageDownloader download(m_source);
    QSignalSpy warnings(&download, &PageDownloader::warning);
    // The flag goes up before the request is made.
    runState().abort = 1;
    const FetchResult result = awaitReply(download.MyDownload(QStringLiteral("NORMAL"), server().url(QStringLiteral("/p"))));
    QVERIFY(result.ok);
    QVERIFY(result.text.isEmpty());
    QCOMPARE(warnings.size(), 0);
}

// On a server that never answers, the contents fetcher must finish by itself between 3.5 and 7 s,
// well before awaitReply's 12 s limit. It leaves empty text and an empty errorText, which also
// shows the test timeout was not hit.
void tst_Fetchers::contentsGivesUpOnStalledServer()
{
    Server::Response stalled;
    stalled.stall = true;
    server().setResponse(QStringLiteral("/stall"), stalled);
    QElapsedTimer clock;
    clock.start();
    const FetchResult result = awaitReply(m_contents.MyGetContents(server().url(QStringLiteral("/stall"))), 12000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(result.errorText.isEmpty()); // it finished on its own
    QVERIFY(result.text.isEmpty());
    QVERIFY2(elapsed >= 3500 && elapsed < 7000, qPrintable(QString::number(elapsed)));
    QCOMPARE(runState().abort, 0);
}

void tst_Fetchers::contentsEmptyOnFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("connection reset") << QStringLiteral("/reset");
    QTest::newRow("21 redirects") << QStringLiteral("/hop21");
    QTest::newRow("server error") << QStringLiteral("/error");
}

void tst_Fetchers::contentsEmptyOnFailures()
{
    QFETCH(QString, path);
    Server::Response reset;
    reset.reset = true;
    server().setResponse(QStringLiteral("/reset"), reset);
    server().setResponse(QStringLiteral("/error"), Server::Response::page("oops", 500));
    // Builds /hop21 down to /hop1, each redirecting one step lower, so starting at /hop21 takes 21
    // redirects to reach /hop0's body.
    for (int i = 21; i > 0; --i)
        server().setResponse(QStringLiteral("/hop%1").arg(i), Server::Response::redirect("/hop" + QByteArray::number(i - 1)));
    server().setBody(QStringLiteral("/hop0"), "arrived");

    // Every row sets up all three failure paths, and only the requested path differs.
    const FetchResult result = awaitReply(m_contents.MyGetContents(server().url(path)));
    QVERIFY(result.errorText.isEmpty());
    QVERIFY(result.text.isEmpty());
    QCOMPARE(runState().abort, 0);
}

// The three calls run one after another, so requests 0, 1 and 2 come from the main client, the
// contents fetcher and the source downloader in that order.
void tst_Fetchers::requestHeadersPerFetcher()
{
    server().setBody(QStringLiteral("/h"), "ok");
    const QString url = server().url(QStringLiteral("/h"));
    awaitReply(m_main.get(url));
    awaitReply(m_contents.MyGetContents(url));
    awaitReply(m_source.DownloadSource(url));
    const QList<Server::Request> requests = server().requests();
    QCOMPARE(requests.size(), 3);

    QCOMPARE(requests.at(0).header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    QCOMPARE(requests.at(0).header("Accept"), QByteArray("text/html, */*"));

    QCOMPARE(requests.at(1).header("User-Agent"),
             QByteArray("Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/535.2 (KHTML, like Gecko) "
                        "Chrome/15.0.874.121 Safari/535.2"));

    // The tuid set in init is appended directly to this name.
    QCOMPARE(requests.at(2).header("User-Agent"), QByteArray("SoftApp0.75"));
    QCOMPARE(requests.at(2).header("Cache-Control"), QByteArray("no-cache"));
    QCOMPARE(requests.at(2).header("Pragma"), QByteArray("no-cache"));
}

void tst_Fetchers::mainClientKeepsCookiesForTheRun()
{
    Server::Response setter = Server::Response::page("set");
    setter.addHeader("Set-Cookie", "session=abc123; Path=/");
    server().setResponse(QStringLiteral("/set"), setter);
    server().setBody(QStringLiteral("/later"), "later");

    QVERIFY(awaitReply(m_main.get(server().url(QStringLiteral("/set")))).ok);
    QVERIFY(awaitReply(m_main.get(server().url(QStringLiteral("/later")))).ok);
    // The cookie from the first call reaches a different path on the second, because the same
    // member client keeps it and the cookie's Path is /.
    QCOMPARE(server().requests().last().header("Cookie"), QByteArray("session=abc123"));
}

void tst_Fetchers::contentsCookiesLiveForOneCall()
{
    // A cookie set on a redirect reaches the redirect's target, but the next
    // call starts without it.
    Server::Response setter = Server::Response::redirect("/target");
    setter.addHeader("Set-Cookie", "visit=1; Path=/");
    server().setResponse(QStringLiteral("/start"), setter);
    server().setBody(QStringLiteral("/target"), "target page");

    QCOMPARE(awaitReply(m_contents.MyGetContents(server().url(QStringLiteral("/start")))).text, QStringLiteral("target page"));
    QCOMPARE(server().requests().last().header("Cookie"), QByteArray("visit=1"));
    QCOMPARE(awaitReply(m_contents.MyGetContents(server().url(QStringLiteral("/target")))).text, QStringLiteral("target page"));
    // An empty array means the second call sent no Cookie header at all.
    QCOMPARE(server().requests().last().header("Cookie"), QByteArray());
}

void tst_Fetchers::redirectsAreFollowed_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("301") << 301;
    QTest::newRow("302") << 302;
    QTest::newRow("307") << 307;
}

void tst_Fetchers::redirectsAreFollowed()
{
    QFETCH(int, status);
    // The Location carries a query, which must survive to the target for setBody's "/new?x=1" to
    // match.
    server().setResponse(QStringLiteral("/old"), Server::Response::redirect("/new?x=1", status));
    server().setBody(QStringLiteral("/new?x=1"), "moved here");
    const QString url = server().url(QStringLiteral("/old"));
    QCOMPARE(awaitReply(m_main.get(url)).text, QStringLiteral("moved here"));
    QCOMPARE(awaitReply(m_contents.MyGetContents(url)).text, QStringLiteral("moved here"));
    QCOMPARE(awaitReply(m_source.DownloadSource(url)).text, QStringLiteral("moved here"));
}

void tst_Fetchers::downloadDropsZeroBytesAndDecodesWindows1252()
{
    // The length 25 is given explicitly because the literal holds zero bytes, which would
    // otherwise end the array early.
    Server::Response response = Server::Response::page(QByteArray("price \x80 5\0\0 tail \x93quoted\x94", 25));
    response.contentType = "text/html; charset=utf-8"; // not applied: the bytes are read as Windows-1252
    server().setResponse(QStringLiteral("/z"), response);
    const FetchResult result = awaitReply(m_source.DownloadSource(server().url(QStringLiteral("/z"))));
    // The zero bytes are gone, and the bytes above 0x7F come out as the Windows-1252 characters
    // shown.
    QCOMPARE(result.text, QStringLiteral("price \u20ac 5 tail \u201cquoted\u201d"));
}

// The main client follows the declared charset. A two-byte UTF-8 é and a one-byte ISO-8859-1 é,
// the latter with its charset value in quotes, must decode to the same text.
void tst_Fetchers::mainClientDecodesDeclaredCharset()
{
    Server::Response utf8 = Server::Response::page("Caf\xc3\xa9 1,234");
    utf8.contentType = "text/html; charset=UTF-8";
    server().setResponse(QStringLiteral("/u"), utf8);
    Server::Response latin = Server::Response::page("Caf\xe9 1,234");
    latin.contentType = "text/html; charset=\"iso-8859-1\"";
    server().setResponse(QStringLiteral("/l"), latin);
    QCOMPARE(awaitReply(m_main.get(server().url(QStringLiteral("/u")))).text, QStringLiteral("Caf\u00e9 1,234"));
    QCOMPARE(awaitReply(m_main.get(server().url(QStringLiteral("/l")))).text, QStringLiteral("Caf\u00e9 1,234"));
}

// Unlike PageDownloader, the main client reports a refused connection only through errorText and
// leaves the abort flag down.
void tst_Fetchers::mainClientReportsConnectionFailure()
{
    const QString refused = QStringLiteral("http://127.0.0.1:%1/x").arg(TestHttpServer::unusedPort());
    const FetchResult result = awaitReply(m_main.get(refused));
    QVERIFY(!result.ok);
    QVERIFY(!result.errorText.isEmpty());
    QCOMPARE(runState().abort, 0);
}

// Each fetcher is reached through the common PageFetcher get. The reply is abandoned before the
// server's 200 ms delay ends. After 400 ms it must have emitted no finished signal, and the
// QPointer must show it deleted itself.
void tst_Fetchers::abandonedReplyNeverFinishes()
{
    Server::Response slow = Server::Response::page("late");
    slow.delayMs = 200;
    server().setResponse(QStringLiteral("/late"), slow);
    for (PageFetcher *fetcher : std::initializer_list<PageFetcher *>{&m_main, &m_contents, &m_source}) {
        FetchReply *reply = fetcher->get(server().url(QStringLiteral("/late")));
        QPointer<FetchReply> guard(reply);
        QSignalSpy finished(reply, &FetchReply::finished);
        reply->abandon();
        QTest::qWait(400);
        QCOMPARE(finished.size(), 0);
        QVERIFY(!guard); // gone without anyone deleting it
    }
}

QTEST_MAIN(tst_Fetchers)
#include "tst_fetchers.moc"
