#pragma once

#include <QString>
#include <QStringView>

// Reading a product's sales rank from its product page.

// The rank in a product page's text: ASCII digits without separators
// ("1234"), or the run state's nothingText ("NA") when the page has no
// readable rank. An empty page (a failed fetch) gives "NA".
QString GetProductRank(QStringView pageText);

// The product page address of a product ID on a marketplace site (its bare
// domain): http, the site's web host, "/dp/" and the ID. No affiliate tag.
QString ProductPageAddress(const QString &siteDomain, const QString &productId);

// The product ID shown in a Product ID link cell: the text after its first
// ">" (the whole cell when there is none) up to the next "<"; empty when no
// "<" follows, so a plain text cell gives an empty ID.
QString ProductIdOfCell(const QString &cell);
