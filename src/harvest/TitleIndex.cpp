/*
 * Holds the case-folded texts of one table column, and sync rereads them only when the table's
 * revision for that column differs from the one stored at the last read.
 */
#include "harvest/TitleIndex.h"

#include "table/ResultsTable.h"

void TitleIndex::sync(const ResultsTable &table, int titleCol)
{
    if (titleCol >= 0 && m_table == &table && m_column == titleCol &&
        m_revision == table.columnRevision(titleCol))
        return;
    m_titles.clear();
    m_table = titleCol >= 0 ? &table : nullptr;
    m_column = titleCol;
    if (titleCol < 0)
        return;
    m_titles.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        m_titles.insert(table.cellRef(titleCol, row).toCaseFolded());
    m_revision = table.columnRevision(titleCol);
}

void TitleIndex::added(const ResultsTable &table, const QString &folded)
{
    if (!folded.isEmpty())
        m_titles.insert(folded);
    // Storing the revision after an append means the next sync does not rescan the column for that
    // append.
    if (m_table == &table)
        m_revision = table.columnRevision(m_column);
}
