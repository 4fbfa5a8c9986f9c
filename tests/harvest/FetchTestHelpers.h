#pragma once

#include "harvest/FetchReply.h"

#include <QPointer>
#include <QTest>

// Waits for a reply and returns its result; a reply that does not finish in
// time gives a result with errorText "timed out in test".
inline FetchResult awaitReply(FetchReply *reply, int timeoutMs = 15000)
{
    FetchResult result;
    bool done = false;
    QPointer<FetchReply> guard(reply);
    QObject::connect(reply, &FetchReply::finished, reply, [&] {
        result = guard->result();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, timeoutMs)) {
        if (guard)
            guard->abandon();
        result.errorText = QStringLiteral("timed out in test");
    }
    return result;
}
