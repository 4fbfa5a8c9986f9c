/*
 * Starts a product page fetch unless the run is aborted, and replaces the fetched page text by the
 * rank read from it.
 */
#include "harvest/RankLookup.h"

#include "common/RunState.h"
#include "harvest/ForwardingReply.h"
#include "harvest/PageFetcher.h"
#include "harvest/ProductRank.h"

FetchReply *RankLookup::lookUp(const QString &plink)
{
    if (runState().abort == 1)
        return nullptr;
    return new ForwardingReply(m_contents.get(plink), [](FetchResult &result) {
        result.text = GetProductRank(result.text);
    });
}
