#pragma once

#include <QString>

class FetchReply;
class PageFetcher;

// The sales rank lookup of one product: fetches the product page through the
// MyGetContents fetcher and reads the rank from it.
class RankLookup final
{
public:
    // contents must outlive this object.
    explicit RankLookup(PageFetcher &contents) : m_contents(contents) {}

    // Starts the lookup of the product page at plink; the reply's text is the
    // rank (digits or "NA"). Returns nullptr, without fetching, when the run
    // state's abort flag is set: a stopped run gets no value at all.
    FetchReply *lookUp(const QString &plink);

private:
    PageFetcher &m_contents;
};
