#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <optional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: start() picks a free port.
// It answers each request from, in this order, the handler, a response
// registered for the exact target (path and query), one registered for the
// path alone, a file of the served folder, or 404. Every answer closes its
// connection. Each request is recorded (method, target, headers) so tests can
// check what the clients sent.
class TestHttpServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestHttpServer)

public:
    struct Response
    {
        int status = 200;
        QByteArray reason; // empty: the usual phrase for the status
        QByteArray body;
        QByteArray contentType = "text/html";
        QList<QPair<QByteArray, QByteArray>> headers; // Location, Set-Cookie, ...
        int delayMs = 0;         // wait before answering
        bool stall = false;      // read the request and never answer
        bool reset = false;      // drop the connection instead of answering
        int pieceSize = 0;       // > 0: the body goes out in pieces of this size
        int pieceIntervalMs = 0; // pause between pieces
        qsizetype stallAfterBytes = -1; // >= 0: stop sending after this many body bytes

        void addHeader(const QByteArray &name, const QByteArray &value) { headers.append({name, value}); }

        static Response page(const QByteArray &body, int status = 200);
        static Response redirect(const QByteArray &location, int status = 302);
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QByteArray path;   // without the query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    using Handler = std::function<std::optional<Response>(const Request &request)>;

    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    bool start();
    quint16 port() const;
    QString hostAndPort() const; // "127.0.0.1:port", the form WebHosts takes
    QString url(const QString &target) const;

    void setResponse(const QString &target, const Response &response);
    void setBody(const QString &target, const QByteArray &body) { setResponse(target, Response::page(body)); }
    void serveDirectory(const QString &folder) { m_folder = folder; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QByteArray &path) const;
    void clearRequests() { m_requests.clear(); }

    // A port on 127.0.0.1 where nothing listens (connections are refused).
    static quint16 unusedPort();

Q_SIGNALS:
    void requestReceived(const QByteArray &target);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Response responseFor(const Request &request) const;
    void answer(QTcpSocket *socket, const Response &response);
    void sendPieces(QTcpSocket *socket, QByteArray body, int pieceSize, int intervalMs, qsizetype stallAfter);

    QTcpServer m_server;
    QMap<QString, Response> m_responses;
    QString m_folder;
    Handler m_handler;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
