/*
 * Implements the list of filter rows as a header list plus a list of FilterRow, addressed as grid
 * rows: row 0 is the header and grid row r is m_rows[r - 1]. Every mutator that could leave m_rows
 * empty puts one blank row back, so the calls to first() and last() here always have a row to
 * read. The dialog edits through cell, setCell, pickColumn and removeRows. The quick filter menus
 * use AppendFilter and RemoveFilter. Filter files use setGrid and gridRows.
 */
#include "filters/FilterGrid.h"

#include "filters/QuickFilterMenus.h"

#include <algorithm>

namespace {

// Maps a grid column to the matching FilterRow field; any other column gives null, which callers
// take as no such cell.
QString *field(FilterRow &row, int col)
{
    switch (col) {
    case FilterGrid::ColumnCol:
        return &row.column;
    case FilterGrid::CompareTypeCol:
        return &row.compareType;
    case FilterGrid::ValueCol:
        return &row.value;
    default:
        return nullptr;
    }
}

} // namespace

const QStringList &FilterGrid::standardHeaders()
{
    static const QStringList headers = {
        QStringLiteral("Column"),
        QStringLiteral("Compare Type"),
        QStringLiteral("Value"),
    };
    return headers;
}

FilterGrid::FilterGrid()
{
    SetFilterGrid();
}

void FilterGrid::SetFilterGrid()
{
    m_headers = standardHeaders();
    m_rows = {FilterRow()};
}

bool FilterGrid::InsertNewFilter()
{
    if (!m_rows.last().isComplete())
        return false;
    m_rows.append(FilterRow());
    return true;
}

QString FilterGrid::cell(int col, int row) const
{
    if (row == 0)
        return m_headers.value(col);
    // filterRow returns a copy, blank for out-of-range rows, so field can take a non-const
    // reference without touching m_rows.
    FilterRow copy = filterRow(row);
    const QString *text = field(copy, col);
    return text ? *text : QString();
}

void FilterGrid::setCell(int col, int row, const QString &text)
{
    if (row == 0) {
        if (col >= 0 && col < ColumnCount)
            m_headers[col] = text;
        return;
    }
    // A row past the last filter row is ignored rather than appended.
    if (row < 1 || row > m_rows.size())
        return;
    if (QString *target = field(m_rows[row - 1], col))
        *target = text;
}

void FilterGrid::removeRows(QList<int> rows)
{
    // Sorting, dropping duplicates and then removing from the highest index down keeps the lower
    // indices valid: removing {3, 1, 3} from three rows removes row 3 and then row 1, leaving the
    // old row 2.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        if (*it >= 1 && *it <= m_rows.size())
            m_rows.removeAt(*it - 1);
    if (m_rows.isEmpty())
        m_rows.append(FilterRow());
}

void FilterGrid::setGrid(const QList<QStringList> &rows)
{
    if (rows.isEmpty()) {
        SetFilterGrid();
        return;
    }
    // QStringList(ColumnCount) holds three empty strings, so a header row in the file that is
    // short of cells leaves the missing headers empty, not standard.
    m_headers = QStringList(ColumnCount);
    m_rows.clear();
    for (int r = 0; r < rows.size(); ++r) {
        if (r == 0) {
            for (int col = 0; col < ColumnCount; ++col)
                m_headers[col] = rows[0].value(col);
            continue;
        }
        m_rows.append(FilterRow{rows[r].value(ColumnCol), rows[r].value(CompareTypeCol), rows[r].value(ValueCol)});
    }
    if (m_rows.isEmpty())
        m_rows.append(FilterRow());
}

void FilterGrid::setFilterRows(const QList<FilterRow> &rows)
{
    m_rows = rows.isEmpty() ? QList<FilterRow>{FilterRow()} : rows;
}

QList<QStringList> FilterGrid::gridRows() const
{
    QList<QStringList> rows = {m_headers};
    for (const FilterRow &row : m_rows)
        rows.append({row.column, row.compareType, row.value});
    return rows;
}

void FilterGrid::pickColumn(int row, const QString &column)
{
    if (row < 1 || row > m_rows.size())
        return;
    FilterRow &target = m_rows[row - 1];
    // Picking the same Column again keeps the Compare Type.
    if (target.column == column)
        return;
    target.column = column;
    target.compareType.clear();
}

void FilterGrid::AppendFilter(const QString &tCol, const QString &tCompare, const QString &tValue)
{
    FilterRow *target = nullptr;
    // With the first row's Value empty no search is made. Example: the list holds (Rank, Less
    // than, 100). AppendFilter(Rank, Less than, 50) overwrites that row. AppendFilter(Savings,
    // Greater than, 10) finds no match, so InsertNewFilter appends a row because the last row is
    // complete, and that new row is written.
    if (!m_rows.first().value.isEmpty()) {
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const FilterRow &row) {
            return row.column == tCol && row.compareType == tCompare;
        });
        if (found != m_rows.end())
            target = &*found;
    }
    if (!target) {
        InsertNewFilter();
        target = &m_rows.last();
    }
    *target = FilterRow{tCol, tCompare, tValue};
}

void FilterGrid::RemoveFilter(const QString &tCol, const QString &tCompare, const QString &tValue)
{
    // A single row is reset without comparing, so it goes even when it is not the row named.
    if (m_rows.size() == 1) {
        SetFilterGrid();
        return;
    }
    // Rows hold the bare threshold, so the caption is cut down first; operator== compares all
    // three fields, so only an exact match is removed.
    const FilterRow doomed{tCol, tCompare, ThresholdOfCaption(tValue)};
    const qsizetype index = m_rows.indexOf(doomed);
    if (index >= 0)
        m_rows.removeAt(index);
}
