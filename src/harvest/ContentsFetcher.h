#pragma once

#include "harvest/PageFetcher.h"

#include <QString>

// MyGetContents: fetches a product page with a client made for this one call
// (its own cookie store, so nothing carries over between calls). Redirects are
// followed up to 20 times, HTTP/1.1 only, a browser's User-Agent, 5000 ms to
// connect and 4000 ms without data before it gives up.
//
// get() always finishes with ok true: the body decoded by its declared
// charset, or empty text on any failure (connection, time-out, HTTP error
// status, too many redirects). It never reports a message and never touches
// the run state's abort flag. The connection is closed when it finishes.
class ContentsFetcher final : public PageFetcher
{
public:
    static inline const QString UserAgent = QStringLiteral(
        "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/535.2 (KHTML, like Gecko) Chrome/15.0.874.121 Safari/535.2");
    static constexpr int MaximumRedirects = 20;
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int ReadTimeoutMs = 4000;

    FetchReply *get(const QString &url) override { return MyGetContents(url); }
    FetchReply *MyGetContents(const QString &curl);
};
