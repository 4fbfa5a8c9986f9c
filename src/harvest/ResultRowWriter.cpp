#include "harvest/ResultRowWriter.h"

#include "common/RunState.h"
#include "table/ResultsTable.h"

#include <QStringList>

ResultRowWriter::ResultRowWriter(ResultsTable &table)
    : m_table(table)
{
    const int titleCol = m_table.GetColIndex(QStringLiteral("Title"));
    if (titleCol < 0)
        return;
    for (int row = 0; row < m_table.rowCount(); ++row)
        m_titles.insert(m_table.cell(titleCol, row).toCaseFolded());
}

int ResultRowWriter::write(const Row &row)
{
    const QString &nothing = runState().nothingText;
    if (row.title.isEmpty() || (row.listPrice == nothing && row.salePrice == nothing))
        return -1;
    const QString folded = row.title.toCaseFolded();
    if (m_titles.contains(folded))
        return -1;

    QStringList cells(m_table.columnCount());
    cells[0] = row.hidden;
    const auto put = [&](const QString &header, const QString &value) {
        const int col = m_table.GetColIndex(header);
        if (col >= 0)
            cells[col] = value;
    };
    put(QStringLiteral("Rank"), row.rank);
    put(QStringLiteral("Category"), row.category);
    put(QStringLiteral("Product ID"), row.productId);
    put(QStringLiteral("Title"), row.title);
    put(QStringLiteral("List Price"), row.listPrice);
    put(QStringLiteral("Sale Price"), row.salePrice);
    put(QStringLiteral("Savings"), row.savings);
    put(QStringLiteral("Savings %"), row.savingsPercent);
    put(QStringLiteral("Comm"), row.comm);
    put(QStringLiteral("Rating"), row.rating);
    put(QStringLiteral("Reviews"), row.reviews);

    // Only titles the Title column would show again count as taken; a row a
    // filter hides at once is not in the column.
    const int written = m_table.appendRow(cells);
    if (written > 0)
        m_titles.insert(folded);
    return written;
}
