/*
 * Stores the results table as rows of cell texts, with row 0 as the header and the later rows as
 * products. m_visible maps each visible row number to a storage index and is rebuilt whenever the
 * row filter changes. Every change stamps the rows or a column from one global counter, so
 * columnRevision tells caches such as the title index when to reread. Each change is wrapped in
 * the matching before and after observer calls, and row IDs follow their rows through sorts and
 * removals.
 */
#include "table/ResultsTable.h"

#include "common/TextRoutines.h"
#include "table/ResultsTableObserver.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// One sequence for every table, so that no two tables ever share a stamp.
std::atomic<quint64> lastStamp{0};
// Pre-increment makes the first stamp 1, above the 0 that new column stamps start with.
quint64 nextStamp()
{
    return ++lastStamp;
}
} // namespace

const QStringList &ResultsTable::standardHeaders()
{
    // Column 0 has an empty header, which GetColIndex never matches because it refuses an empty
    // title.
    static const QStringList headers = {
        QString(),
        QStringLiteral("Rank"),
        QStringLiteral("Category"),
        QStringLiteral("Product ID"),
        QStringLiteral("Title"),
        QStringLiteral("List Price"),
        QStringLiteral("Sale Price"),
        QStringLiteral("Savings"),
        QStringLiteral("Savings %"),
        QStringLiteral("Comm"),
        QStringLiteral("Rating"),
        QStringLiteral("Reviews"),
    };
    return headers;
}

ResultsTable::ResultsTable()
{
    // The table starts in the FULL standard layout, sized for a grid 768 wide.
    SetDataGrid(QStringLiteral("FULL"), 768);
}

template <typename F> void ResultsTable::notify(F &&f) const
{
    // With no observer attached, changes happen without any notification.
    if (m_observer)
        f(*m_observer);
}

void ResultsTable::touchRows()
{
    m_rowsStamp = nextStamp();
}

void ResultsTable::touchColumn(int col)
{
    if (col >= 0 && col < m_columnStamps.size())
        m_columnStamps[col] = nextStamp();
}

quint64 ResultsTable::columnRevision(int col) const
{
    // A column's revision is the later of its own last cell write and the last row-level change,
    // so inserting, removing, reordering or filtering rows advances every column at once; for
    // example, a column stamp of 7 and a rows stamp of 9 give 9.
    const quint64 cells = col >= 0 && col < m_columnStamps.size() ? m_columnStamps[col] : 0;
    return std::max(m_rowsStamp, cells);
}

int ResultsTable::storageIndex(int row) const
{
    // The header row is always storage index 0 and is never filtered; rows 1 to m_visible.size()
    // map through m_visible, and any other row gives -1.
    if (row == 0)
        return 0;
    if (row < 0 || row > int(m_visible.size()))
        return -1;
    return m_visible[size_t(row - 1)];
}

void ResultsTable::rebuildVisible()
{
    m_visible.clear();
    m_visible.reserve(size_t(m_rows.size()));
    // The filter is asked only about data rows, and the indices are pushed in order, so m_visible
    // stays ascending, which the binary search in setStoredCell relies on.
    for (int i = 1; i < int(m_rows.size()); ++i)
        if (!m_rowFilter || m_rowFilter(m_rows[i]))
            m_visible.push_back(i);
}

void ResultsTable::setShape(int columnCount, int rowCount)
{
    // At least one column and two rows (the header and one data row), so row 1 and column 0 always
    // exist.
    columnCount = std::max(columnCount, 1);
    rowCount = std::max(rowCount, 2);
    notify([](ResultsTableObserver &o) { o.tableAboutToBeReset(); });
    m_columnCount = columnCount;
    m_rows.resize(rowCount);
    m_rowHeights.resize(rowCount, DefaultRowHeight);
    // New rows get fresh IDs while existing rows keep theirs; the header slot is skipped and keeps
    // 0.
    m_rowIds.resize(rowCount, 0);
    for (qsizetype i = 1; i < m_rowIds.size(); ++i)
        if (m_rowIds[i] == 0)
            m_rowIds[i] = newRowId();
    m_rowHeights[0] = HeaderRowHeight;
    for (QStringList &cells : m_rows)
        cells.resize(columnCount);
    // Only newly added columns get width 64, no filter colour and stamp 0; existing columns keep
    // their values.
    m_columnWidths.resize(columnCount, 64);
    m_headerFilterColour.resize(columnCount, false);
    m_columnStamps.resize(columnCount, 0);
    // The filter is dropped, so rebuildVisible makes every data row visible.
    m_rowFilter = nullptr;
    rebuildVisible();
    touchRows();
    notify([](ResultsTableObserver &o) { o.tableReset(); });
}

QString ResultsTable::cell(int col, int row) const
{
    return cellRef(col, row);
}

const QString &ResultsTable::cellRef(int col, int row) const
{
    // The static empty string lets a bad row or column return a reference to an empty text without
    // storing anything.
    static const QString empty;
    const int index = storageIndex(row);
    if (index < 0 || col < 0 || col >= m_columnCount)
        return empty;
    return m_rows[index][col];
}

QStringList ResultsTable::rowCells(int row) const
{
    const int index = storageIndex(row);
    return index < 0 ? QStringList() : m_rows[index];
}

void ResultsTable::setCell(int col, int row, const QString &text)
{
    const int index = storageIndex(row);
    if (index < 0 || col < 0 || col >= m_columnCount)
        return;
    m_rows[index][col] = text;
    // A header write stamps the rows, which advances every column's revision, while a data write
    // advances only its own column. The row filter is not rerun here, so an edited row stays shown
    // or hidden as it was.
    if (row == 0)
        touchRows();
    else
        touchColumn(col);
    if (row == 0)
        notify([](ResultsTableObserver &o) { o.headerChanged(); });
    else
        notify([&](ResultsTableObserver &o) { o.cellChanged(col, row); });
}

int ResultsTable::columnWidth(int col) const
{
    return col >= 0 && col < m_columnWidths.size() ? m_columnWidths[col] : 0;
}

void ResultsTable::setColumnWidth(int col, int width)
{
    if (col < 0 || col >= m_columnWidths.size())
        return;
    // Negative widths are stored as 0.
    m_columnWidths[col] = std::max(width, 0);
    notify([](ResultsTableObserver &o) { o.columnWidthsChanged(); });
}

int ResultsTable::rowHeight(int row) const
{
    const int index = storageIndex(row);
    return index < 0 ? DefaultRowHeight : m_rowHeights[index];
}

void ResultsTable::setRowHeight(int row, int height)
{
    const int index = storageIndex(row);
    // A bad row is ignored, and no observer is told of a height change.
    if (index >= 0)
        m_rowHeights[index] = std::max(height, 0);
}

bool ResultsTable::headerHasFilterColour(int col) const
{
    return col >= 0 && col < m_headerFilterColour.size() && m_headerFilterColour[col];
}

void ResultsTable::setHeaderFilterColour(int col, bool on)
{
    // Setting the value a column already has returns early, so the view hears of real changes
    // only.
    if (col < 0 || col >= m_headerFilterColour.size() || m_headerFilterColour[col] == on)
        return;
    m_headerFilterColour[col] = on;
    notify([](ResultsTableObserver &o) { o.headerChanged(); });
}

int ResultsTable::sharedColumnWidth(int gridWidth, int columnCount)
{
    // The first five columns take fixed widths adding up to 390, and 18 more is reserved; the
    // other columns share what is left. For example, a grid 768 wide with 12 columns gives (768 -
    // 408) / 7 = 51.4, floored to 51. A grid too narrow gives a negative width, which SetDataGrid
    // clamps to 0.
    const int divisor = columnCount - 5;
    if (divisor <= 0)
        return 0;
    const int remaining = gridWidth - (90 + 70 + 80 + 150) - 18;
    return int(std::floor(double(remaining) / double(divisor)));
}

void ResultsTable::SetDataGrid(const QString &stype, int gridWidth)
{
    // FULL rebuilds the table as a header and one blank row in the standard columns; any other
    // type keeps the rows and rewrites only the headers and widths.
    if (stype == QLatin1String("FULL")) {
        notify([](ResultsTableObserver &o) { o.tableAboutToBeReset(); });
        ResultsTableObserver *keep = m_observer;
        m_observer = nullptr; // one reset is enough
        m_rows = {QStringList(StandardColumnCount), QStringList(StandardColumnCount)};
        m_rowHeights = {HeaderRowHeight, DefaultRowHeight};
        m_rowIds = {0, newRowId()};
        m_columnCount = StandardColumnCount;
        m_columnWidths = QList<int>(StandardColumnCount, 64);
        m_headerFilterColour = QList<bool>(StandardColumnCount, false);
        m_columnStamps = QList<quint64>(StandardColumnCount, 0);
        m_rowFilter = nullptr;
        rebuildVisible();
        m_observer = keep;
    }
    const QStringList &headers = standardHeaders();
    for (int col = 0; col < m_columnCount && col < headers.size(); ++col)
        m_rows[0][col] = headers[col];
    touchRows();
    const int fixedWidths[] = {0, 90, 70, 80, 150};
    for (int col = 0; col < 5 && col < m_columnCount; ++col)
        m_columnWidths[col] = fixedWidths[col];
    const int shared = sharedColumnWidth(gridWidth, m_columnCount);
    for (int col = 5; col < m_columnCount; ++col)
        m_columnWidths[col] = std::max(shared, 0);
    if (stype == QLatin1String("FULL"))
        notify([](ResultsTableObserver &o) { o.tableReset(); });
    else
        notify([](ResultsTableObserver &o) {
            o.headerChanged();
            o.columnWidthsChanged();
        });
}

// Matches by substring of the trimmed, lower-cased headers and returns the first column that
// contains the title, so "price" finds List Price at column 5 before Sale Price.
int ResultsTable::GetColIndex(const QString &colTitle) const
{
    const QString title = TrimControls(colTitle).toLower();
    if (title.isEmpty())
        return -1;
    for (int col = 0; col < m_columnCount; ++col)
        if (TrimControls(m_rows[0][col].toLower()).contains(title))
            return col;
    return -1;
}

bool ResultsTable::hasDataInHiddenColumn() const
{
    // A blank hidden column in row 1 is what appendRow takes as the free placeholder row.
    return rowCount() >= 2 && !cell(HiddenCol, 1).isEmpty();
}

bool ResultsTable::isEmptyForExport() const
{
    const int rank = GetColIndex(QStringLiteral("Rank"));
    // When no header holds Rank, GetColIndex gives -1 and cell(-1, 1) reads as empty, so such a
    // table with one data row also counts as empty.
    return rowCount() == 2 && cell(rank, 1).isEmpty();
}

bool ResultsTable::holdsData() const
{
    const int rank = GetColIndex(QStringLiteral("Rank"));
    return rank >= 0 && !header(rank).isEmpty() && rowCount() >= 2 && !cell(rank, 1).isEmpty();
}

int ResultsTable::itemCount() const
{
    // Counts the rows after the header, but only once row 1 has hidden text, so the lone
    // placeholder row counts as 0.
    return rowCount() > 1 && hasDataInHiddenColumn() ? rowCount() - 1 : 0;
}

int ResultsTable::appendRow(const QStringList &cells)
{
    QStringList row = cells;
    // Cell lists that are too short or too long are padded or cut to the column count.
    row.resize(m_columnCount);
    // Stamped before branching, because every path changes the stored rows.
    touchRows();
    // The empty table's blank first row takes the first product. The rule looks
    // at the stored first row, so a filter that hides every row cannot make a
    // product overwrite the header or a hidden product.
    const bool firstRowFree = m_rows.size() == 2 && m_rows[1][HiddenCol].isEmpty();
    if (firstRowFree) {
        // Row 1 stays where it is; only what it shows changes (or whether the
        // filter lets it show).
        const bool wasVisible = !m_visible.empty();
        m_rows[1] = row;
        m_rowIds[1] = m_lastAppendedId = newRowId();
        const bool passes = !m_rowFilter || m_rowFilter(m_rows[1]);
        // Shown before and after is a change to row 1. Shown then filtered out is a removal that
        // returns 0. When the row was hidden, the code falls through: it is inserted as visible
        // row 1 if it now passes, and returns 0 at the filter test otherwise.
        if (wasVisible && passes) {
            notify([](ResultsTableObserver &o) { o.rowChanged(1); });
            return 1;
        }
        if (wasVisible) {
            notify([](ResultsTableObserver &o) { o.rowsAboutToBeRemoved(1, 1); });
            m_visible.clear();
            notify([](ResultsTableObserver &o) { o.rowsRemoved(1, 1); });
            return 0;
        }
    } else {
        m_rows.append(row);
        m_rowHeights.append(DefaultRowHeight);
        m_rowIds.append(m_lastAppendedId = newRowId());
    }
    // Both paths leave the new product at the last storage index.
    const int index = int(m_rows.size()) - 1;
    if (m_rowFilter && !m_rowFilter(m_rows[index]))
        return 0;
    // A shown product becomes the last visible row, even after a sort, and pushing the largest
    // storage index keeps m_visible ascending. The result is the new visible row, or 0 when the
    // filter hides the product.
    const int newRow = int(m_visible.size()) + 1;
    notify([&](ResultsTableObserver &o) { o.rowsAboutToBeInserted(newRow, newRow); });
    m_visible.push_back(index);
    notify([&](ResultsTableObserver &o) { o.rowsInserted(newRow, newRow); });
    return newRow;
}

void ResultsTable::removeRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    // Duplicates and out-of-range numbers, the header row 0 included, are dropped before anything
    // is removed.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The rows are stamped even when no valid row is left to remove.
    touchRows();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](int row) { return row < 1 || row > int(m_visible.size()); }),
               rows.end());
    if (rows.size() > SmallRemoval) {
        // Many rows at once: one pass over the storage and one reset, instead
        // of shifting the whole table for every row.
        notify([](ResultsTableObserver &o) { o.tableAboutToBeReset(); });
        std::vector<bool> doomed(size_t(m_rows.size()), false);
        for (int row : rows)
            doomed[size_t(m_visible[size_t(row - 1)])] = true;
        qsizetype kept = 0;
        // Survivors are compacted in storage order; the header at index 0 is never marked, so it
        // stays first.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (doomed[size_t(i)])
                continue;
            if (kept != i) {
                m_rows[kept] = std::move(m_rows[i]);
                m_rowHeights[kept] = m_rowHeights[i];
                m_rowIds[kept] = m_rowIds[i];
            }
            ++kept;
        }
        m_rows.resize(kept);
        m_rowHeights.resize(kept);
        m_rowIds.resize(kept);
        // The survivors keep their visibility; nothing is tested again.
        std::vector<int> visible;
        visible.reserve(m_visible.size() - size_t(rows.size()));
        // shift[i] counts the removed rows before storage index i; for example, with indices 2 and
        // 4 removed, surviving index 5 becomes 3.
        std::vector<int> shift(doomed.size(), 0);
        int removedBefore = 0;
        for (size_t i = 0; i < doomed.size(); ++i) {
            shift[i] = removedBefore;
            if (doomed[i])
                ++removedBefore;
        }
        for (int index : m_visible)
            if (!doomed[size_t(index)])
                visible.push_back(index - shift[size_t(index)]);
        m_visible = std::move(visible);
        // If every data row went, a blank row returns and is shown as row 1 without asking the
        // filter.
        const bool refill = m_rows.size() < 2;
        if (refill) {
            m_rows.append(QStringList(m_columnCount));
            m_rowHeights.append(DefaultRowHeight);
            m_rowIds.append(newRowId());
            m_visible.assign(1, 1);
        }
        notify([](ResultsTableObserver &o) { o.tableReset(); });
        return;
    }
    // Bottom up so the numbers of the rows still to remove stay valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const int row = *it;
        const int index = m_visible[size_t(row - 1)];
        notify([&](ResultsTableObserver &o) { o.rowsAboutToBeRemoved(row, row); });
        m_rows.removeAt(index);
        m_rowHeights.removeAt(index);
        m_rowIds.removeAt(index);
        m_visible.erase(m_visible.begin() + (row - 1));
        // Storage indices above the removed one slide down by one to match the shortened storage.
        for (int &v : m_visible)
            if (v > index)
                --v;
        notify([&](ResultsTableObserver &o) { o.rowsRemoved(row, row); });
    }
    if (m_rows.size() < 2) {
        // Never below the header and one (empty) data row.
        m_rows.append(QStringList(m_columnCount));
        m_rowHeights.append(DefaultRowHeight);
        m_rowIds.append(newRowId());
        notify([](ResultsTableObserver &o) { o.rowsAboutToBeInserted(1, 1); });
        m_visible.assign(1, 1);
        notify([](ResultsTableObserver &o) { o.rowsInserted(1, 1); });
    }
}

void ResultsTable::reorderRows(const std::vector<int> &newOrder)
{
    // newOrder lists old visible row numbers (1-based) in their new order, each naming a distinct
    // visible row; a list of the wrong length is ignored.
    if (newOrder.size() != m_visible.size())
        return;
    touchRows();
    notify([](ResultsTableObserver &o) { o.layoutAboutToBeChanged(); });
    QList<QStringList> moved;
    QList<int> movedHeights;
    QList<RowId> movedIds;
    moved.reserve(qsizetype(newOrder.size()));
    movedHeights.reserve(qsizetype(newOrder.size()));
    movedIds.reserve(qsizetype(newOrder.size()));
    // Rows are moved out first and written back afterwards, so no slot is read after it has been
    // overwritten. Only the visible rows' storage slots are refilled, so hidden rows and m_visible
    // stay as they were. For example, with visible slots 1 and 3 and a newOrder of 2, 1, slot 1
    // gets the row from slot 3 and slot 3 gets the row from slot 1.
    for (int from : newOrder) {
        const int index = m_visible[size_t(from - 1)];
        moved.append(std::move(m_rows[index]));
        movedHeights.append(m_rowHeights[index]);
        movedIds.append(m_rowIds[index]);
    }
    for (size_t i = 0; i < m_visible.size(); ++i) {
        m_rows[m_visible[i]] = std::move(moved[qsizetype(i)]);
        m_rowHeights[m_visible[i]] = movedHeights[qsizetype(i)];
        m_rowIds[m_visible[i]] = movedIds[qsizetype(i)];
    }
    notify([](ResultsTableObserver &o) { o.layoutChanged(); });
}

ResultsTable::RowId ResultsTable::rowId(int row) const
{
    // The header and any out-of-range row give ID 0.
    const int index = row == 0 ? -1 : storageIndex(row);
    return index > 0 ? m_rowIds[index] : 0;
}

int ResultsTable::storageIndexOf(RowId id) const
{
    // A scan is enough: callers hold a few IDs at a time, and IDs move with
    // their rows on every sort and deletion, so an index would cost more.
    if (id == 0)
        return -1;
    const qsizetype index = m_rowIds.indexOf(id);
    // Index 0 is the header, so only data rows are ever found.
    return index > 0 ? int(index) : -1;
}

QString ResultsTable::storedCell(RowId id, int col) const
{
    const int index = storageIndexOf(id);
    if (index < 0 || col < 0 || col >= m_columnCount)
        return {};
    return m_rows[index][col];
}

bool ResultsTable::setStoredCell(RowId id, int col, const QString &text)
{
    const int index = storageIndexOf(id);
    // Returns false only for an unknown ID; a bad column counts as success with nothing written.
    if (index < 0)
        return false;
    if (col < 0 || col >= m_columnCount)
        return true;
    m_rows[index][col] = text;
    touchColumn(col);
    // m_visible is ascending, so a binary search gives the row's visible number, or the place it
    // would take if it is hidden.
    const auto place = std::lower_bound(m_visible.begin(), m_visible.end(), index);
    const bool wasVisible = place != m_visible.end() && *place == index;
    const int row = int(place - m_visible.begin()) + 1;
    // Unlike setCell, this reruns the filter, so a stored write can show or hide its row.
    const bool passes = !m_rowFilter || m_rowFilter(m_rows[index]);
    if (wasVisible && passes) {
        notify([&](ResultsTableObserver &o) { o.cellChanged(col, row); });
    } else if (wasVisible) {
        // A change in visibility stamps the rows, because visible numbering shifts for every
        // column.
        touchRows();
        notify([&](ResultsTableObserver &o) { o.rowsAboutToBeRemoved(row, row); });
        m_visible.erase(place);
        notify([&](ResultsTableObserver &o) { o.rowsRemoved(row, row); });
    } else if (passes) {
        touchRows();
        notify([&](ResultsTableObserver &o) { o.rowsAboutToBeInserted(row, row); });
        m_visible.insert(place, index);
        notify([&](ResultsTableObserver &o) { o.rowsInserted(row, row); });
    }
    return true;
}

void ResultsTable::setRowFilter(RowPredicate accept)
{
    notify([](ResultsTableObserver &o) { o.tableAboutToBeReset(); });
    // Every data row is tested again under the new filter; a null filter shows them all.
    m_rowFilter = std::move(accept);
    rebuildVisible();
    touchRows();
    notify([](ResultsTableObserver &o) { o.tableReset(); });
}

void ResultsTable::clearRowFilter()
{
    setRowFilter(nullptr);
}
