/*
 * Relays another reply's finish: when the inner reply finishes, its result is copied, passed
 * through the transform if one was given, and becomes this reply's result.
 */
#include "harvest/ForwardingReply.h"

ForwardingReply::ForwardingReply(FetchReply *inner, Transform transform)
    : m_inner(inner), m_transform(std::move(transform))
{
    connect(inner, &FetchReply::finished, this, [this] {
        FetchResult result = m_inner->result();
        if (m_transform)
            m_transform(result);
        finish(std::move(result));
    });
}

void ForwardingReply::stop()
{
    if (m_inner && !m_inner->isFinished())
        m_inner->abandon();
}
