#pragma once

#include <QSet>
#include <QString>

class ResultsTable;

// The texts of the results table's Title column, case-folded, for the
// duplicate test of the result page extractors: the header cell included,
// rows a filter hides left out.
//
// Reading the whole column costs a pass over every row, which on a long
// search adds up to most of its time. A search keeps one index for all its
// pages: sync() reads the column again only when the table says it may have
// changed since (ResultsTable::columnRevision), and a writer that has just
// appended a row tells the index with added() instead.
class TitleIndex final
{
public:
    // Makes the index match column titleCol of table. A negative column has
    // no texts and is never kept.
    void sync(const ResultsTable &table, int titleCol);

    bool contains(const QString &folded) const { return m_titles.contains(folded); }

    // Right after the caller's appendRow on the synced table: folded is the
    // new row's case-folded title when the row is shown, empty when a filter
    // hid it. The first product of an empty table replaces the blank row,
    // whose empty title may stay in the index: the duplicate test never asks
    // for an empty title.
    void added(const ResultsTable &table, const QString &folded);

private:
    const ResultsTable *m_table = nullptr;
    int m_column = -1;
    quint64 m_revision = 0;
    QSet<QString> m_titles;
};
