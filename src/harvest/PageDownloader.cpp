/*
 * Forwards each fetch to the source fetcher. On failure it warns, sets the shared abort flag and
 * empties the text; a successful result passes through unchanged.
 */
#include "harvest/PageDownloader.h"

#include "common/RunState.h"
#include "harvest/ForwardingReply.h"

#include <QPointer>

PageDownloader::PageDownloader(PageFetcher &source, QObject *parent) : QObject(parent), m_source(source) {}

FetchReply *PageDownloader::MyDownload(const QString &ftype, const QString &curl)
{
    Q_UNUSED(ftype)
    QPointer<PageDownloader> self(this);
    return new ForwardingReply(m_source.get(curl), [self](FetchResult &result) {
        if (result.ok)
            return;
        const bool alreadyStopped = runState().abort != 0;
        if (self)
            Q_EMIT self->warning(alreadyStopped ? AbortedText : ConnectionText);
        runState().abort = 1;
        result.text.clear();
    });
}
