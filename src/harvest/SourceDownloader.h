#pragma once

#include "harvest/PageFetcher.h"

#include <QNetworkAccessManager>
#include <QObject>

// DownloadSource: reads a page the way the result pages are read. The agent
// name is "SoftApp" followed by the run state's tuid; the page always comes
// from the server, never from a cache; redirects are followed (http to https
// included); the system's proxy settings apply.
//
// The body is read in chunks of at most ChunkSize bytes and the run state's
// abort flag is tested before each chunk is added, so after Abort the text
// ends before the chunk that was read last. Bytes are decoded as Windows-1252;
// zero bytes are dropped and the rest of their chunk is kept.
//
// get() finishes with ok true when the server answered (an HTTP error page is
// a page like any other) and with ok false and empty text when the address
// could not be opened. A connection lost in the middle of the body keeps the
// text read so far.
class SourceDownloader final : public QObject, public PageFetcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SourceDownloader)

public:
    static constexpr qint64 ChunkSize = 4097;

    explicit SourceDownloader(QObject *parent = nullptr);

    FetchReply *get(const QString &url) override { return DownloadSource(url); }
    FetchReply *DownloadSource(const QString &Url);

    static QString agentName();

    // Page bytes as this fetcher turns them into text: Windows-1252, zero
    // bytes dropped. Saved pages read by the command line go through it too.
    static QString pageText(QByteArray bytes);

private:
    QNetworkAccessManager m_manager;
};
