// Whole searches and page downloads against a loopback HTTP server inside
// this process: the cost of the page loop, the fetchers and the extractors
// together, without the internet.

#include "common/RunState.h"
#include "common/WebHosts.h"
#include "harvest/ContentsFetcher.h"
#include "harvest/FetchReply.h"
#include "harvest/MainHttpClient.h"
#include "harvest/PageDownloader.h"
#include "harvest/SearchAddress.h"
#include "harvest/SearchRun.h"
#include "harvest/SourceDownloader.h"
#include "table/ResultsTable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Answers every request with body(target) and closes the connection.
class LoopbackServer final : public QObject
{
public:
    // Port 0 lets the system pick a free port, which hostAndPort reads back from the listening
    // server.
    explicit LoopbackServer(std::function<QByteArray(const QByteArray &target)> body) : m_body(std::move(body))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        // One newConnection signal can cover several queued connections, so all of them are taken.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The socket is the context object, so this handler is dropped when the socket is
                // deleted.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Bytes gather per socket until a blank line ends the headers; a request body
                    // is never read.
                    m_request[socket] += socket->readAll();
                    const QByteArray &request = m_request[socket];
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // "GET /s?k=x&page=3 HTTP/1.1" splits on spaces into method, target and
                    // version, so index 1 is "/s?k=x&page=3"; value gives an empty target when
                    // there is none.
                    const QByteArray target = request.split(' ').value(1);
                    // The buffer is dropped before answering, so a finished request leaves no
                    // entry behind.
                    m_request.remove(socket);
                    const QByteArray payload = m_body(target);
                    // Content-Length plus Connection: close tell the client where the body ends;
                    // disconnectFromHost waits for pending writes before closing.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                                  QByteArray::number(payload.size()) + "\r\n\r\n" + payload);
                    socket->disconnectFromHost();
                });
                // Each answered socket frees itself once the peer side has disconnected.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:") + QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    // Partial request bytes for each socket, removed once that socket's headers are complete.
    QHash<QTcpSocket *, QByteArray> m_request;
    std::function<QByteArray(const QByteArray &)> m_body;
};

// A list-layout result page of 24 products whose titles and IDs carry the
// page number, so no product of one page repeats another page's.
QByteArray resultPage(int page)
{
    // IDs are page * 100 + i, zero-padded to eight digits: page 3, entry 5 gives "B000000305";
    // with 24 entries per page no ID repeats across pages.
    QByteArray text = "<html><head><title>results</title></head><body>\n"
                      "<h2 id=\"resultCount\"><span>Showing 1 - 24 of 9,600 Results</span></h2>\n<ul id=\"s-results\">\n";
    for (int i = 0; i < 24; ++i) {
        const QByteArray id = "B0" + QByteArray::number(page * 100 + i).rightJustified(8, '0');
        const QByteArray title = "Garden Hose " + QByteArray::number(page) + "-" + QByteArray::number(i) +
                                 " Expandable &amp; Flexible, 50 ft with Brass Fittings";
        text += "<li id=\"result_" + QByteArray::number(i) + "\" data-asin=\"" + id +
                "\" class=\"s-result-item celwidget\">\n"
                "<div class=\"image\"><a href=\"http://www.amazon.com/Item/dp/" + id +
                "/ref=sr_1_1\"><img src=\"http://ecx.images-amazon.com/images/I/61abc" + id +
                ".jpg\" class=\"productImage\"></a></div>\n"
                "<div class=\"a-row\"><a class=\"a-link-normal s-access-detail-page a-text-normal\" title=\"" + title +
                "\" href=\"http://www.amazon.com/Item/dp/" + id + "/ref=sr_1_1\"><h2 class=\"a-size-medium\">" + title +
                "</h2></a></div>\n"
                "<div class=\"a-row\"><span class=\"a-size-base a-color-price s-price a-text-bold\">$32.95</span>"
                "<span class=\"a-size-small a-color-secondary a-text-strike\">$45.00</span></div>\n"
                "<i class=\"a-icon a-icon-star\"><span class=\"a-icon-alt\">4.1 out of 5 stars</span></i>\n"
                "<a class=\"a-size-small a-link-normal\" href=\"http://www.amazon.com/product-reviews/" + id +
                "/ref=sr_1_1\">2,015</a>\n</li>\n";
        text += QByteArray(1500, ' '); // the markup between entries on a real page
    }
    text += "<div id=\"result_end\"></div>\n</ul>\n<div id=\"centerBelow\"><p>Search Powered by the marketplace</p></div>\n"
            "</body></html>\n";
    return text;
}

// Runs a nested event loop until the named signal fires; an emission before this call is made
// would be missed, so callers start the work first and wait straight after.
void waitFor(QObject *sender, const char *signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    loop.exec();
}

void BM_DownloadSource(benchmark::State &state)
{
    // Declared before the server, whose handler holds it by reference, so the page outlives the
    // server.
    const QByteArray page(state.range(0), 'x');
    LoopbackServer server([&page](const QByteArray &) { return page; });
    SourceDownloader source;
    const QString url = QStringLiteral("http://") + server.hostAndPort() + QStringLiteral("/page");
    runState().abort = 0;
    for (auto _ : state) {
        FetchReply *reply = source.DownloadSource(url);
        qsizetype size = 0;
        // Connected before waiting, so size is recorded when finished fires.
        QObject::connect(reply, &FetchReply::finished, reply, [&] { size = reply->result().text.size(); });
        waitFor(reply, SIGNAL(finished()));
        // The page is all 'x', so a whole arrival gives the same length.
        if (size != page.size())
            state.SkipWithError("the page did not arrive whole");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
// Two page sizes: 100 KB and 1 MB.
BENCHMARK(BM_DownloadSource)->Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole search: count request, then every page read, extracted and added.
void BM_SearchRun(benchmark::State &state)
{
    const int pages = int(state.range(0));
    // Serves the page number that follows "&page=" in the target, e.g. "/s?k=x&page=7" gives page
    // 7; a target without it gets page 0.
    LoopbackServer server([](const QByteArray &target) {
        const qsizetype at = target.indexOf("&page=");
        return resultPage(at < 0 ? 0 : target.mid(at + 6).toInt());
    });
    // Search addresses for the US site now point at the loopback server until reset at the end.
    WebHosts::instance().overrideSiteHost(WebHosts::UsDomain, server.hostAndPort());
    MainHttpClient main;
    SourceDownloader source;
    PageDownloader download(source);
    ContentsFetcher contents;

    SearchForm form;
    form.siteDomain = WebHosts::UsDomain;
    form.phrase = QStringLiteral("garden hose");
    form.departmentCode = QStringLiteral("garden");
    form.sortCode = QStringLiteral("price");
    SearchRequest request;
    request.address = SearchAddress::build(form).address;
    // 400 or more pages is asked for as "All Pages"; smaller counts go as their number in text.
    request.maxPagesItem = pages >= 400 ? QStringLiteral("All Pages") : QString::number(pages);
    request.context.category = QStringLiteral("Home & Kitchen");

    int rows = 0;
    for (auto _ : state) {
        ResultsTable table;
        table.SetDataGrid(QStringLiteral("FULL"), 800);
        SearchRun run(table, main, download, contents);
        run.start(request);
        waitFor(&run, SIGNAL(finished()));
        // The table's row count less one.
        rows = table.rowCount() - 1;
    }
    state.counters["rows"] = rows;
    // kIsRate divides by elapsed time, giving the requested pages per second over all iterations.
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    WebHosts::instance().reset();
}
// Two fixed iterations, since each is a whole multi-page search.
BENCHMARK(BM_SearchRun)->Arg(10)->Arg(400)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before the event loops and sockets used by the benchmarks,
    // and the run state is initialised before any benchmark runs.
    QCoreApplication app(argc, argv);
    runState().initialise();
    benchmark::Initialize(&argc, argv);
    // Leftover arguments the library did not recognise end the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
