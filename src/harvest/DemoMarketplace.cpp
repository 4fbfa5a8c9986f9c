/*
 * A QTcpServer on the loopback address collects each connection's bytes until the header ends. It
 * then reads the request line, routes it through answer(), writes one response and closes the
 * connection. Search answers come from DemoCatalogue's files with marketplace links rewritten to
 * this server. Product and reviews pages are built from the product ID, with a rank derived from
 * it by hash. start() must succeed before hostAndPort() names a real port, so applyHosts() only
 * makes sense after it.
 */
#include "harvest/DemoMarketplace.h"

#include "common/SoftwareVersion.h"
#include "common/WebHosts.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

// The pages live in the library's resources; a static library keeps them
// only when something names their initialiser, and that must happen outside
// any namespace.
static QString bundledPagesFolder()
{
    Q_INIT_RESOURCE(demo);
    return QStringLiteral(":/demo/marketplace");
}

namespace {

// Used for generated pages; search pages keep Answer's default content type.
const QByteArray HtmlType = "text/html; charset=utf-8";

QByteArray reasonPhrase(int status)
{
    // Only these codes are produced here; any other would be labelled as a server error.
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
    }
}

DemoMarketplace::Answer smallPage(int status, const QByteArray &title, const QByteArray &body)
{
    DemoMarketplace::Answer answer;
    answer.status = status;
    answer.contentType = HtmlType;
    // Title and body go in as given; callers pass fixed markup or IDs already limited by
    // isProductId().
    answer.body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head>\n<body>\n" +
                  body + "\n</body></html>\n";
    return answer;
}

DemoMarketplace::Answer notFound()
{
    return smallPage(404, "Not Found",
                     "<h1>Not Found</h1>\n<p>The offline demo marketplace has no such page.</p>");
}

// Product IDs as the sample pages write them; anything else is no product.
bool isProductId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{1,16}$"));
    return pattern.match(text).hasMatch();
}

// "/dp/B00GH100XQ/ref=..." gives "B00GH100XQ" for the prefix "/dp/".
QString productIdAfter(const QByteArray &path, const QByteArray &prefix)
{
    // "/dp/" alone gives an empty ID, which isProductId() rejects, so the answer is 404.
    const QByteArray rest = path.mid(prefix.size());
    const qsizetype slash = rest.indexOf('/');
    return QString::fromLatin1(slash >= 0 ? rest.left(slash) : rest);
}

QByteArray grouped(int number)
{
    QByteArray digits = QByteArray::number(number);
    // Commas go in from the right so earlier positions stay valid: 1234567 becomes "1234,567" at
    // 4, then "1,234,567" at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

} // namespace

DemoMarketplace::DemoMarketplace(QObject *parent)
    : QObject(parent), m_catalogue(bundledPagesFolder())
{
    connect(&m_server, &QTcpServer::newConnection, this, &DemoMarketplace::onNewConnection);
}

DemoMarketplace::~DemoMarketplace()
{
    // Stops listening; the accepted sockets are the server's children and go with it.
    m_server.close();
}

bool DemoMarketplace::start()
{
    if (!m_catalogue.isValid()) {
        m_error = m_catalogue.errorText();
        return false;
    }
    // Port 0 lets the system pick a free port, read back through serverPort().
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        m_error = QStringLiteral("the offline demo cannot listen on 127.0.0.1: ") + m_server.errorString();
        return false;
    }
    return true;
}

QString DemoMarketplace::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(m_server.serverPort());
}

void DemoMarketplace::applyHosts() const
{
    WebHosts &hosts = WebHosts::instance();
    for (const QString &domain : hosts.siteDomains())
        hosts.overrideSiteHost(domain, hostAndPort());
    hosts.overrideMakerHost(hostAndPort());
}

int DemoMarketplace::salesRankOf(QStringView productId)
{
    // FNV-1a: stable across runs and platforms, unlike qHash.
    quint32 hash = 2166136261u;
    // The hash runs over UTF-16 code units, so the same ID gives the same rank.
    for (const QChar c : productId) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    // The remainder runs from 0 to 249999, so the rank runs from 1 to 250000.
    return int(hash % 250000u) + 1;
}

void DemoMarketplace::onNewConnection()
{
    // One newConnection signal may stand for several waiting sockets, so all are taken.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Drops the socket's buffer when it is destroyed, so no key is left for a deleted socket.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        // The socket is the timer's context, so a socket deleted earlier cancels it.
        QTimer::singleShot(RequestTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void DemoMarketplace::onReadyRead(QTcpSocket *socket)
{
    // send() has removed the buffer and marked the socket, so bytes after the answer are read and
    // thrown away.
    if (!m_buffers.contains(socket) && socket->property("answered").toBool()) {
        socket->readAll(); // whatever follows an answered request is ignored
        return;
    }
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // Until the blank line arrives only the size is checked; a head still open past the limit
        // gets 431, with its body because the method passed is "GET".
        if (buffer.size() > MaxRequestHeadBytes)
            send(socket, "GET", smallPage(431, "Request Too Large", "<h1>Request Too Large</h1>"));
        return;
    }
    // Only the first line matters: "GET /dp/X HTTP/1.1" splits into three parts, while a doubled
    // space gives more and means 400. Any request body is ignored.
    const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !parts.at(2).startsWith("HTTP/")) {
        send(socket, "GET", smallPage(400, "Bad Request", "<h1>Bad Request</h1>"));
        return;
    }
    send(socket, parts.at(0), answer(parts.at(0), parts.at(1)));
}

void DemoMarketplace::send(QTcpSocket *socket, const QByteArray &method, const Answer &answer)
{
    // Clearing the buffer and marking the socket lets onReadyRead() ignore anything sent
    // afterwards.
    m_buffers.remove(socket);
    socket->setProperty("answered", true);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) +
                      "\r\nContent-Type: " + answer.contentType +
                      "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                      "\r\nCache-Control: no-store\r\nConnection: close\r\n";
    if (answer.status == 405)
        head += "Allow: GET, HEAD\r\n";
    socket->write(head + "\r\n");
    // HEAD gets the full header, including the Content-Length of the body it would have had, but
    // no body.
    if (method != "HEAD")
        socket->write(answer.body);
    // Pending data is written before the close; the disconnected signal then deletes the socket.
    socket->disconnectFromHost();
}

DemoMarketplace::Answer DemoMarketplace::answer(const QByteArray &method, const QByteArray &target) const
{
    // The method is checked first, so a POST to any path gets 405 rather than 404.
    if (method != "GET" && method != "HEAD")
        return smallPage(405, "Method Not Allowed", "<h1>Method Not Allowed</h1>");
    if (!target.startsWith('/'))
        return smallPage(400, "Bad Request", "<h1>Bad Request</h1>");
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question >= 0 ? target.left(question) : target;
    const QByteArray query = question >= 0 ? target.mid(question + 1) : QByteArray();

    if (path == "/mn/search/" || path == "/mn/search")
        return searchPage(query);
    if (path.startsWith("/dp/"))
        return productPage(productIdAfter(path, "/dp/"));
    if (path.startsWith("/product-reviews/"))
        return reviewsPage(productIdAfter(path, "/product-reviews/"));
    if (path == "/software/getversion.php")
        return versionAnswer();
    if (path == "/")
        return smallPage(200, "Quilvane offline demo marketplace",
                         "<h1>Quilvane offline demo marketplace</h1>\n"
                         "<p>This server on your own computer plays the marketplace for Quilvane's demo. "
                         "Its products, prices and ranks are made up.</p>\n"
                         "<p>Try the phrases garden hose, wireless headphones, novels or building toys.</p>");
    return notFound();
}

DemoMarketplace::Answer DemoMarketplace::searchPage(const QByteArray &query) const
{
    // An empty or unreadable page file, even one the catalogue names, ends in 404.
    const QByteArray page = m_catalogue.pageBytes(m_catalogue.pageFor(DemoCatalogue::readSearch(query)));
    if (page.isEmpty())
        return notFound();
    // Status 200 and the ISO-8859-1 content type come from Answer's defaults.
    Answer answer;
    answer.body = withLinksHere(page);
    return answer;
}

DemoMarketplace::Answer DemoMarketplace::productPage(const QString &productId) const
{
    if (!isProductId(productId))
        return notFound();
    static const QByteArray categories[] = {"Home &amp; Kitchen", "Patio, Lawn &amp; Garden", "Electronics",
                                            "Books", "Toys &amp; Games", "Tools &amp; Home Improvement"};
    const int rank = salesRankOf(productId);
    // The category follows the rank, so it is fixed per ID. Rank 250000 gives 250000 % 6 = 4,
    // "Toys &amp; Games".
    const QByteArray &category = categories[rank % int(std::size(categories))];
    // isProductId() allows only ASCII letters and digits, so Latin-1 conversion loses nothing.
    const QByteArray id = productId.toLatin1();
    return smallPage(200, "Sample product " + id,
                     "<h1 id=\"title\">Sample product " + id + "</h1>\n"
                     "<p>A product of Quilvane's offline demo marketplace; its details are made up.</p>\n"
                     "<table id=\"productDetailsTable\"><tr><td class=\"bucket\"><ul>\n"
                     "<li><b>ASIN:</b> " + id + "</li>\n"
                     "<li id=\"SalesRank\"><b>Amazon Best Sellers Rank:</b> #" + grouped(rank) + " in " + category +
                     " (<a href=\"/gp/bestsellers/\">See Top 100 in " + category + "</a>)</li>\n"
                     "</ul></td></tr></table>");
}

DemoMarketplace::Answer DemoMarketplace::reviewsPage(const QString &productId) const
{
    if (!isProductId(productId))
        return notFound();
    const QByteArray id = productId.toLatin1();
    return smallPage(200, "Customer reviews of " + id,
                     "<h1>Customer reviews of sample product " + id + "</h1>\n"
                     "<p>The offline demo marketplace keeps no reviews; on the real site they would be here.</p>\n"
                     "<p><a href=\"/dp/" + id + "\">Back to the product</a></p>");
}

DemoMarketplace::Answer DemoMarketplace::versionAnswer() const
{
    Answer answer;
    answer.contentType = "text/plain; charset=utf-8";
    answer.body = GetSoftwareVersion(QString(), QStringLiteral("%d.%d.%d.%d")).toUtf8();
    return answer;
}

QByteArray DemoMarketplace::withLinksHere(QByteArray page) const
{
    const QByteArray here = "http://" + hostAndPort().toLatin1();
    for (const QString &domain : WebHosts::instance().siteDomains())
        page.replace(QByteArray("http://www." + domain.toLatin1()), here);
    return page;
}
