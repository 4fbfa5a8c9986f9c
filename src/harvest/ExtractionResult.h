#pragma once

#include <QList>
#include <QString>

// What a result page extractor answers: its status word for the page loop,
// how many rows it added, and the sales rank lookups the page loop still has
// to make (list layout with the rank option on).
struct ExtractionResult final
{
    static inline const QString Good = QStringLiteral("GOOD");
    static inline const QString TableResults = QStringLiteral("TABLE_RESULTS");
    static inline const QString SearchDone = QStringLiteral("SEARCH_DONE");

    // One product block of the page whose rank is to be looked up, in page
    // order. Every block gets a lookup, also those that wrote no row, so the
    // page loop can fetch exactly as many product pages as blocks were read.
    struct RankLookup
    {
        QString productAddress; // the product page address, never with an affiliate tag
        QString title;          // the row's Title cell, empty when the block wrote no row
        int row = 0;            // visible row number when written, 0 when the block wrote no row or a filter hid it
        quint64 rowId = 0;      // the written row's ResultsTable::RowId, shown or hidden; 0 when none was written
    };

    QString code = Good;
    int rowsWritten = 0;
    QList<RankLookup> rankLookups;
};
