#pragma once

#include <QString>

class FetchReply;

// A family of HTTP clients seen from its callers: an address in, a reply that
// finishes later. Tests and front ends swap real fetchers for canned ones
// behind this.
class PageFetcher
{
public:
    virtual ~PageFetcher() = default;

    // Starts fetching url. The reply has no parent and deletes itself after
    // finishing or being abandoned.
    virtual FetchReply *get(const QString &url) = 0;
};
