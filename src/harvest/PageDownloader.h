#pragma once

#include "harvest/PageFetcher.h"

#include <QObject>
#include <QString>

// MyDownload: the result pages and the version service are read through it.
// It hands the address to a DownloadSource fetcher and passes its page on.
//
// When the address cannot be opened it reports warning() with one of the two
// texts below (the first when the run state's abort flag was already set),
// then sets abort to 1 and finishes with ok false and empty text. The front
// end shows the warning; this class never shows anything itself.
class PageDownloader final : public QObject, public PageFetcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageDownloader)

public:
    static inline const QString AbortedText = QStringLiteral("The process has been aborted.");
    static inline const QString ConnectionText =
        QStringLiteral("There was an error connecting to the internet. Please check your connection and try again.");
    static inline const QString NormalMode = QStringLiteral("NORMAL");

    // source is the DownloadSource fetcher; it must outlive this object.
    explicit PageDownloader(PageFetcher &source, QObject *parent = nullptr);

    FetchReply *get(const QString &url) override { return MyDownload(NormalMode, url); }
    // Every caller passes "NORMAL"; no other mode reads differently.
    FetchReply *MyDownload(const QString &ftype, const QString &curl);

Q_SIGNALS:
    void warning(const QString &text);

private:
    PageFetcher &m_source;
};
