#pragma once

#include "harvest/FetchResult.h"

#include <QObject>

// One request in flight. A fetcher returns it from get(); the caller connects
// to finished() and reads result() there. finished() is emitted exactly once,
// never before the event loop runs again, and the reply deletes itself after
// it. abandon() stops the request: finished() is then never emitted.
//
// Fetchers derive from it to hold their network objects; stop() releases them.
class FetchReply : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FetchReply)

public:
    explicit FetchReply(QObject *parent = nullptr);

    const FetchResult &result() const { return m_result; }
    bool isFinished() const { return m_finished; }

    // Stops the request at once; no signal follows and the object goes away.
    void abandon();

    // For fetchers: delivers the result now (once), or on the next pass of
    // the event loop when finishLater() is used.
    void finish(FetchResult result);
    void finishLater(FetchResult result);

Q_SIGNALS:
    void finished();

protected:
    // Called once when the request ends, is abandoned or the reply is destroyed.
    virtual void stop() {}

private:
    void stopOnce();

    FetchResult m_result;
    bool m_finished = false;
    bool m_stopped = false;
};
