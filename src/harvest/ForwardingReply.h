#pragma once

#include "harvest/FetchReply.h"

#include <QPointer>

#include <functional>

// A reply that waits for another one and finishes with its result after
// passing it through a function. Abandoning it abandons the inner reply.
class ForwardingReply final : public FetchReply
{
public:
    using Transform = std::function<void(FetchResult &result)>;

    ForwardingReply(FetchReply *inner, Transform transform);

protected:
    void stop() override;

private:
    QPointer<FetchReply> m_inner;
    Transform m_transform;
};
