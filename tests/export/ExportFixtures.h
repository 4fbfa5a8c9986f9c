#pragma once

#include "table/ResultsTable.h"

#include <QString>
#include <QStringList>

// Rows as a search writes them, for the exporter tests.
namespace ExportFixtures {

// One product row. host is the site's web host (e.g. www.amazon.com);
// reviews empty gives the "NA" marker; tag is the affiliate ID the search used.
inline QStringList productRow(const QString &host, const QString &asin, const QString &title,
                              const QString &reviews, const QString &tag = {})
{
    const QString suffix = tag.isEmpty() ? QString() : QStringLiteral("/?tag=") + tag;
    const QString product = QStringLiteral("http://") + host + QStringLiteral("/dp/") + asin + suffix;
    const QString reviewsAddress = QStringLiteral("http://") + host + QStringLiteral("/product-reviews/") + asin + suffix;
    return {
        QStringLiteral("<Z>") + product + QStringLiteral("</Z><Z>http://m.media-amazon.com/images/") + asin
            + QStringLiteral(".jpg</Z>"),
        QStringLiteral("not-extracted"),
        QStringLiteral("Books"),
        QStringLiteral("<a href=\"") + product + QStringLiteral("\">") + asin + QStringLiteral("</a>"),
        title,
        QStringLiteral("19.99"),
        QStringLiteral("14.99"),
        QStringLiteral("5.00"),
        QStringLiteral("25"),
        QStringLiteral("0.60"),
        QStringLiteral("4.5"),
        reviews.isEmpty() ? QStringLiteral("NA")
                          : QStringLiteral("<a href=\"") + reviewsAddress + QStringLiteral("\">") + reviews
                + QStringLiteral("</a>"),
    };
}

// An empty table with the given product rows appended by the row rule.
inline void fill(ResultsTable &table, const QList<QStringList> &rows)
{
    for (const QStringList &row : rows)
        table.appendRow(row);
}

} // namespace ExportFixtures
