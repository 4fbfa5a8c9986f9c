/*
 * Builds product and reviews addresses by joining a scheme, a site host, a path taken from the run
 * state and a product ID. It also picks the site host by matching a stored address.
 */
#include "export/MarketplaceLinks.h"

#include "common/RunState.h"
#include "common/WebHosts.h"

namespace MarketplaceLinks {

namespace {

QString link(const QString &siteHost, const QString &path, const QString &productId, const QString &affiliateId)
{
    QString result = QStringLiteral("http://") + siteHost + path + productId;
    // An empty affiliate ID leaves the address without a tag query. affiliateId gives one when the
    // option is off or the text is blank.
    if (!affiliateId.isEmpty())
        result += QStringLiteral("/?tag=") + affiliateId;
    return result;
}

} // namespace

QString siteHostOf(const QString &address)
{
    const WebHosts &hosts = WebHosts::instance();
    // The address is lowercased, and so is the United States host before the search. Any address
    // that matches neither test, an empty one included, falls back to the United Kingdom host.
    const QString lower = address.toLower();
    if (lower.contains(WebHosts::UsDomain) || lower.contains(hosts.usWebHost().toLower()))
        return hosts.usWebHost();
    return hosts.ukWebHost();
}

QString productLink(const QString &siteHost, const QString &productId, const QString &affiliateId)
{
    return link(siteHost, runState().AmazonItemURL, productId, affiliateId);
}

QString reviewsLink(const QString &siteHost, const QString &productId, const QString &affiliateId)
{
    return link(siteHost, runState().AmazonReviewsURL, productId, affiliateId);
}

QString affiliateId(bool useId, const QString &idText)
{
    return useId ? idText.trimmed() : QString();
}

} // namespace MarketplaceLinks
