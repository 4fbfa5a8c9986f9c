#pragma once

#include <QString>

// Product and reviews addresses rebuilt from a product ID and the site that a
// stored address belongs to, with the affiliate tag as the option stands now
// (an empty affiliateId means the option does not apply).
namespace MarketplaceLinks {

// The web host of the United States site when the address names it (its
// domain, or the host that domain is pointed at), else the United Kingdom's.
QString siteHostOf(const QString &address);

QString productLink(const QString &siteHost, const QString &productId, const QString &affiliateId);
QString reviewsLink(const QString &siteHost, const QString &productId, const QString &affiliateId);

// The affiliate ID when the option applies (box ticked, trimmed text not
// empty), else an empty text.
QString affiliateId(bool useId, const QString &idText);

} // namespace MarketplaceLinks
