#pragma once

#include "harvest/TitleIndex.h"

#include <QList>
#include <QString>

class ResultsTable;

// Writes product rows into the results table for the page extractors: the
// tests that decide whether a product becomes a row (a title and at least one
// price; no equal title in the Title column, letter case ignored, its header
// included and rows a filter hides excluded), then the table's row rule.
// Columns are found by their header texts, so a table whose headers lack one
// simply does not get that cell.
//
// The Title column is read when the writer is made, through titles when
// given (a search's index, kept across its pages, which reads the column
// again only when it changed) or else in full; titles written through the
// writer are added as they go. Make one writer per page.
class ResultRowWriter final
{
public:
    struct Row
    {
        QString hidden;
        QString rank;
        QString category;
        QString productId;
        QString title;
        QString listPrice;
        QString salePrice;
        QString savings;
        QString savingsPercent;
        QString comm;
        QString rating;
        QString reviews;
    };

    explicit ResultRowWriter(ResultsTable &table, TitleIndex *titles = nullptr);

    // Writes row when it qualifies; returns the new visible row number, 0 when
    // a filter hides it at once, -1 when the product was skipped.
    int write(const Row &row);

private:
    ResultsTable &m_table;
    TitleIndex m_ownTitles;
    TitleIndex &m_titles;
    // Column of each Row field after the hidden one, in Row order; -1 when
    // the table has no such header. Looked up once: headers do not change
    // while a page is read.
    QList<int> m_columns;
};
