/*
 * finish() and abandon() both latch m_finished and share stopOnce(), so subclass stop() runs at
 * most once before the reply deletes itself on the event loop.
 */
#include "harvest/FetchReply.h"

#include <QTimer>

FetchReply::FetchReply(QObject *parent) : QObject(parent) {}

void FetchReply::stopOnce()
{
    if (m_stopped)
        return;
    m_stopped = true;
    stop();
}

void FetchReply::abandon()
{
    if (m_finished)
        return;
    m_finished = true;
    // Cut before stopping, so no receiver ever sees an end.
    disconnect(this, &FetchReply::finished, nullptr, nullptr);
    stopOnce();
    deleteLater();
}

void FetchReply::finish(FetchResult result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_result = std::move(result);
    stopOnce();
    Q_EMIT finished();
    deleteLater();
}

void FetchReply::finishLater(FetchResult result)
{
    QTimer::singleShot(0, this, [this, result = std::move(result)]() mutable { finish(std::move(result)); });
}
