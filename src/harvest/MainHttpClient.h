#pragma once

#include "harvest/PageFetcher.h"

#include <QNetworkAccessManager>
#include <QObject>

class QNetworkCookieJar;

// The main window's HTTP client (IdHTTP1): one per run, with one cookie store
// that keeps every cookie the servers set for the rest of the run. Redirects
// are followed (up to 15, http to https included); no time-out and no proxy.
//
// get() finishes with ok and the body decoded by its declared charset for a
// successful response. An HTTP error status gives ok false and the server's
// status line as errorText ("HTTP/1.1 404 Not Found"); a connection failure
// or too many redirects give the network layer's message.
class MainHttpClient final : public QObject, public PageFetcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainHttpClient)

public:
    static inline const QString UserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    static inline const QString Accept = QStringLiteral("text/html, */*");
    static constexpr int MaximumRedirects = 15;

    explicit MainHttpClient(QObject *parent = nullptr);

    FetchReply *get(const QString &url) override;

    QNetworkCookieJar *cookieJar() const;

private:
    QNetworkAccessManager m_manager;
};
