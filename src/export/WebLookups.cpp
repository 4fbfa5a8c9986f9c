/*
 * Builds the addresses for the table menu's web look-ups from the host names that WebHosts
 * supplies.
 */
#include "export/WebLookups.h"

#include "common/TextRoutines.h"
#include "common/WebHosts.h"
#include "export/LinkCell.h"
#include "table/CellSelection.h"
#include "table/ResultsTable.h"

namespace WebLookups {

Search searchForSelectedProduct(const ResultsTable &table, const CellSelection &selection)
{
    Search search;
    // A table of exactly two rows with no data in its hidden column is refused with the
    // empty-table warning.
    if (table.rowCount() == 2 && !table.hasDataInHiddenColumn()) {
        search.warning = QStringLiteral("Table is empty.");
        return search;
    }
    const int col = table.GetColIndex(QStringLiteral("Product ID"));
    // Only the first selected row from 1 to rowCount() - 1 is used; row 0 and rows past the end
    // are skipped.
    for (int row : selection.rows()) {
        if (row < 1 || row >= table.rowCount())
            continue;
        // The product ID, not the cell's markup: a search for the link text
        // itself finds nothing useful.
        search.value = TrimControls(LinkCell::shownText(table.cell(col, row)));
        break;
    }
    // When no product ID is found the address stays empty, which tells the caller to do nothing.
    if (!search.value.isEmpty())
        search.address = QStringLiteral("http://") + WebHosts::instance().searchEngineHost() + QStringLiteral("/#q=")
            + search.value;
    return search;
}

QString keywordToolAddress()
{
    return QStringLiteral("https://") + WebHosts::instance().searchEngineAdsHost()
        + QStringLiteral("/select/KeywordToolExternal");
}

} // namespace WebLookups
