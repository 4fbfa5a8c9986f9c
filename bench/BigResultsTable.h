/*
 * Builds one 65,535-row product table and gives every caller the same const reference, so the
 * benchmarks that include this header time only their own export work.
 */
#pragma once

#include "table/ResultsTable.h"

#include <QString>

// A results table of 65,535 product rows as a search writes them, for the
// file benchmarks: mostly ASCII titles with the odd accented or wide one, and
// characters that the exporters escape.
inline const ResultsTable &bigResultsTable()
{
    // A function-local static set by an immediately invoked lambda: the loop runs on the first
    // call only, and the language makes that first initialisation thread-safe.
    static const ResultsTable table = [] {
        ResultsTable t;
        for (int i = 0; i < 65535; ++i) {
            // Width 9, base 10, zero fill: i = 42 gives "B000000042", so each row gets a distinct
            // ten-character ID that its links reuse.
            const QString asin = QStringLiteral("B%1").arg(i, 9, 10, QLatin1Char('0'));
            const QString product = QStringLiteral("http://www.amazon.com/dp/") + asin + QStringLiteral("/?tag=me-20");
            const QString number = QString::number(i);
            // Titles: multiples of 10 take the accented one, other multiples of 25 (25, 75, 125)
            // the wide one, and the rest carry quotes, angle brackets and an ampersand; each ends
            // in the row number.
            t.appendRow({
                QStringLiteral("<Z>") + product + QStringLiteral("</Z><Z>http://m.media-amazon.com/images/I/") + asin
                    + QStringLiteral("._AA160_.jpg</Z>"),
                QString::number(1000 + i),
                QStringLiteral("Home & Kitchen"),
                QStringLiteral("<a href=\"") + product + QStringLiteral("\">") + asin + QStringLiteral("</a>"),
                i % 10 == 0   ? QStringLiteral("Crème brûlée torch set, stainless, refillable – kitchen ") + number
                : i % 25 == 0 ? QStringLiteral("電気ケトル 1.2L ステンレス ") + number
                              : QStringLiteral("Stainless steel \"electric\" kettle <1.7 l> & temperature control ")
                        + number,
                QStringLiteral("49.99"),
                QStringLiteral("39.99"),
                QStringLiteral("10.00"),
                QStringLiteral("20"),
                QStringLiteral("2.40"),
                QStringLiteral("4.5"),
                QStringLiteral("<a href=\"http://www.amazon.com/product-reviews/") + asin
                    + QStringLiteral("/?tag=me-20\">1234</a>"),
            });
        }
        return t;
    }();
    return table;
}
