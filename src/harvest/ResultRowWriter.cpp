/*
 * Turns a product found by the page extractors into a table row, after checking that it has a
 * title, a price, and no equal title already taken. The constructor maps each Row field to a
 * column by header text and syncs the title index once. write then fills the cells, appends the
 * row and records its title.
 */
#include "harvest/ResultRowWriter.h"

#include "common/RunState.h"
#include "table/ResultsTable.h"

#include <QStringList>

ResultRowWriter::ResultRowWriter(ResultsTable &table, TitleIndex *titles)
    : m_table(table), m_titles(titles ? *titles : m_ownTitles)
{
    for (const char16_t *header : {u"Rank", u"Category", u"Product ID", u"Title", u"List Price", u"Sale Price",
                                   u"Savings", u"Savings %", u"Comm", u"Rating", u"Reviews"})
        m_columns.append(m_table.GetColIndex(QString::fromUtf16(header)));
    // Entry 3 of the header list is the Title column.
    m_titles.sync(m_table, m_columns[3]);
}

int ResultRowWriter::write(const Row &row)
{
    const QString &nothing = runState().nothingText;
    // When both prices equal the run state's nothing text, the product counts as having no price.
    if (row.title.isEmpty() || (row.listPrice == nothing && row.salePrice == nothing))
        return -1;
    const QString folded = row.title.toCaseFolded();
    if (m_titles.contains(folded))
        return -1;

    // Cells with no matching column stay empty. Column 0 takes the hidden value.
    QStringList cells(m_table.columnCount());
    cells[0] = row.hidden;
    const QString *values[] = {&row.rank,      &row.category,  &row.productId, &row.title,
                               &row.listPrice, &row.salePrice, &row.savings,   &row.savingsPercent,
                               &row.comm,      &row.rating,    &row.reviews};
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] >= 0)
            cells[m_columns[i]] = *values[i];
    }

    // Only titles the Title column would show again count as taken; a row a
    // filter hides at once is not in the column.
    const int written = m_table.appendRow(cells);
    m_titles.added(m_table, written > 0 ? folded : QString());
    return written;
}
