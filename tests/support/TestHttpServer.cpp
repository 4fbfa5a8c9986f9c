/*
 * Serves canned HTTP responses to test clients over local TCP sockets. onNewConnection gives each
 * accepted socket a buffer in m_buffers. onReadyRead collects bytes until the blank line that ends
 * the headers, parses one request, records it in m_requests and emits requestReceived. responseFor
 * picks the answer, and answer writes it at once or after delayMs, either whole or through
 * sendPieces, which re-schedules itself on a timer for each piece. QPointer guards cover sockets
 * that disconnect, and get deleted, while such a timer is pending.
 */
#include "support/TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Maps the status codes the tests use to their usual phrases; any other code gets the generic word
// "Status", so a test needing an exact phrase for another code must set Response::reason.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// Every other field keeps its default from the struct, so the page goes out as text/html, at once
// and in one piece.
TestHttpServer::Response TestHttpServer::Response::page(const QByteArray &body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    return response;
}

// The body stays empty, so the answer carries Content-Length: 0 next to the Location header.
TestHttpServer::Response TestHttpServer::Response::redirect(const QByteArray &location, int status)
{
    Response response;
    response.status = status;
    response.addHeader("Location", location);
    return response;
}

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

// findChildren reaches the accepted sockets because Qt parents each socket returned by
// nextPendingConnection to the server.
TestHttpServer::~TestHttpServer()
{
    // Stalled connections are still open; close them before the sockets go.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->abort();
}

bool TestHttpServer::start()
{
    if (m_server.isListening())
        return true;
    // Port 0 lets the system choose a free port; a second call while already listening keeps the
    // current port instead of failing.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return m_server.serverPort();
}

QString TestHttpServer::hostAndPort() const
{
    // Before start() succeeds, serverPort() is 0, so the result then ends in ":0".
    return QStringLiteral("127.0.0.1:") + QString::number(port());
}

QString TestHttpServer::url(const QString &target) const
{
    return QStringLiteral("http://") + hostAndPort() + target;
}

void TestHttpServer::setResponse(const QString &target, const Response &response)
{
    m_responses.insert(target, response);
}

// Counts by path without the query, so "/a?x=1" and "/a?x=2" both count for "/a"; the comparison
// is exact and case-sensitive.
int TestHttpServer::requestCount(const QByteArray &path) const
{
    int count = 0;
    for (const Request &request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

quint16 TestHttpServer::unusedPort()
{
    // Binding port 0 gets a free port from the system; closing the probe leaves nothing listening
    // there, so connections to it are refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TestHttpServer::onNewConnection()
{
    // Loops because one newConnection signal can stand for several queued sockets. The
    // disconnected handler drops the buffer and schedules deletion, which is why the delayed
    // answers below hold a QPointer.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket *socket)
{
    // A socket whose request was already parsed has no buffer left, so further data on it is
    // ignored.
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Until the blank line arrives the bytes wait in the buffer across readyRead calls; any
    // request body after it is never parsed.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Splitting on '\n' leaves a '\r' at the end of each line, which the trimmed() calls below
    // strip.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    // One request per connection: later bytes on it are ignored.
    m_buffers.remove(socket);

    Request request;
    // For "GET /a?b=1 HTTP/1.1" this gives method GET, target /a?b=1 and path /a; value() yields
    // empty parts for a malformed line instead of reading out of range.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    const qsizetype query = request.target.indexOf('?');
    request.path = query < 0 ? request.target : request.target.left(query);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a colon, or starting with one, are skipped. Names are lower-cased so
        // Request::header can look them up in any case; a repeated name keeps only its last value.
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // The request is recorded before its answer is chosen, so stalled and reset requests still
    // show up in requests().
    m_requests.append(request);
    Q_EMIT requestReceived(request.target);

    const Response response = responseFor(request);
    if (response.delayMs > 0) {
        // If the socket disconnects during the delay it is deleted, the QPointer turns null and no
        // answer is sent.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response] {
            if (guard)
                answer(guard, response);
        });
    } else {
        answer(socket, response);
    }
}

TestHttpServer::Response TestHttpServer::responseFor(const Request &request) const
{
    // A handler returning nullopt falls through to the registered responses; the exact target is
    // tried before the bare path, so "/a?x=1" can override "/a".
    if (m_handler)
        if (std::optional<Response> handled = m_handler(request))
            return *handled;
    const QString target = QString::fromLatin1(request.target);
    if (m_responses.contains(target))
        return m_responses.value(target);
    const QString path = QString::fromLatin1(request.path);
    if (m_responses.contains(path))
        return m_responses.value(path);
    if (!m_folder.isEmpty()) {
        // The path is percent-decoded and mid(1) drops its leading '/', so "/img%20a.png" is
        // looked up as "img a.png" inside m_folder; a path containing ".." falls through to the
        // 404.
        QFile file(QDir(m_folder).filePath(QString::fromUtf8(QByteArray::fromPercentEncoding(request.path)).mid(1)));
        if (!request.path.contains("..") && file.open(QIODevice::ReadOnly))
            return Response::page(file.readAll());
    }
    Response missing = Response::page("<html><body>not found</body></html>", 404);
    return missing;
}

void TestHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    // A stalled answer writes nothing and leaves the connection open until the client or the
    // destructor closes it.
    if (response.stall)
        return;
    if (response.reset) {
        socket->abort();
        return;
    }
    // An empty reason uses reasonPhrase, e.g. status 404 gives "HTTP/1.1 404 Not Found".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // The announced length is always the full body, even when stallAfterBytes cuts the body short.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (response.pieceSize > 0 || response.stallAfterBytes >= 0) {
        // With only stallAfterBytes set, the piece size becomes body size + 1, so the body fits in
        // one piece and sendPieces only applies the stall: a 10-byte body with stallAfterBytes 4
        // sends 4 bytes and stops.
        const int pieceSize = response.pieceSize > 0 ? response.pieceSize : int(response.body.size() + 1);
        sendPieces(socket, response.body, pieceSize, response.pieceIntervalMs, response.stallAfterBytes);
        return;
    }
    socket->write(response.body);
    socket->disconnectFromHost();
}

// Writes one piece, then schedules itself with the rest and the stall count lowered by the piece
// size. Example: 10-byte body, pieces of 4, stall after 6: the first call writes 4 bytes, the next
// gets 6 bytes with stall 2, writes 2 and stops.
void TestHttpServer::sendPieces(QTcpSocket *socket, QByteArray body, int pieceSize, int intervalMs, qsizetype stallAfter)
{
    // A stall at or past the end of the body is ignored, so the body then completes normally.
    if (stallAfter >= 0 && stallAfter < body.size() && stallAfter <= pieceSize) {
        socket->write(body.left(stallAfter));
        socket->flush();
        return; // the rest never comes
    }
    socket->write(body.left(pieceSize));
    socket->flush();
    // The connection is closed only after the last piece has been written.
    if (body.size() <= pieceSize) {
        socket->disconnectFromHost();
        return;
    }
    QPointer<QTcpSocket> guard(socket);
    // A stall of -1 stays -1, meaning no stall, on every later call.
    const qsizetype nextStall = stallAfter >= 0 ? stallAfter - pieceSize : -1;
    QTimer::singleShot(intervalMs, this, [this, guard, rest = body.mid(pieceSize), pieceSize, intervalMs, nextStall] {
        if (guard)
            sendPieces(guard, rest, pieceSize, intervalMs, nextStall);
    });
}
