#pragma once

#include "harvest/DemoCatalogue.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// The offline demo marketplace (--demo): a small HTTP server on 127.0.0.1
// that plays both marketplace sites and the maker's version service with the
// bundled sample pages, so a whole search, rank lookups included, runs
// without the internet.
//
// It answers GET (and HEAD) requests:
//   /mn/search/?rh=i:<dept>,k:<phrase>...&sort=<code>[&page=N]
//                         the sample result page DemoCatalogue picks;
//   /dp/<ASIN>            a product page whose sales rank depends only on
//                         the ASIN (salesRankOf);
//   /product-reviews/<ASIN>...  a short reviews page;
//   /software/getversion.php    the running version, so no newer version
//                               is ever announced;
//   /                     a page saying what this server is;
// anything else gets 404, other methods 405 and malformed requests 400.
// Every answer closes its connection. Links to the marketplace inside the
// sample pages are pointed at this server as they go out.
//
// Listens only on the loopback address; nothing here touches the run state.
class DemoMarketplace final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DemoMarketplace)

public:
    static inline const QString DemoOption = QStringLiteral("--demo");
    // Requests larger than this are refused rather than buffered.
    static constexpr qsizetype MaxRequestHeadBytes = 16 * 1024;
    // A connection that sends no whole request within this time is dropped.
    static constexpr int RequestTimeoutMs = 15000;

    struct Answer
    {
        int status = 200;
        QByteArray contentType = "text/html; charset=ISO-8859-1";
        QByteArray body;
    };

    // Uses the pages bundled with the program.
    explicit DemoMarketplace(QObject *parent = nullptr);
    ~DemoMarketplace() override;

    // True when arguments ask for the demo.
    static bool isRequested(const QStringList &arguments) { return arguments.contains(DemoOption); }

    // Starts listening on a free port of 127.0.0.1; false with errorText()
    // when the pages cannot be read or no port can be had.
    bool start();
    QString errorText() const { return m_error; }
    QString hostAndPort() const; // "127.0.0.1:port", the form WebHosts takes

    // Points both marketplace sites and the maker's host at this server.
    void applyHosts() const;

    // The answer to one request, without a connection (method and target as
    // in the request line).
    Answer answer(const QByteArray &method, const QByteArray &target) const;

    // The sales rank a product page shows: 1 to 250,000, the same for the
    // same ASIN every time.
    static int salesRankOf(QStringView productId);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void send(QTcpSocket *socket, const QByteArray &method, const Answer &answer);
    Answer searchPage(const QByteArray &query) const;
    Answer productPage(const QString &productId) const;
    Answer reviewsPage(const QString &productId) const;
    Answer versionAnswer() const;
    QByteArray withLinksHere(QByteArray page) const;

    DemoCatalogue m_catalogue;
    // Declared before the server: the server's sockets die with it and remove
    // their buffers on the way out.
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QTcpServer m_server;
    QString m_error;
};
