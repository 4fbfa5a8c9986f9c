/*
 * Applies the list of filter rows to the results table. SetFilters builds a shared
 * FilterConditionSet from the grid, colours the filtered headers, rebuilds the menu check marks
 * from the rows and installs a row filter that holds the set. Menu clicks run GridPMCheckClick,
 * then DoFilter, then SetFilters, so the grid and the marks are rewritten before each apply.
 * ClearAllFilters resets both and switches filtering off.
 */
#include "filters/TableFilters.h"

#include "filters/FilterConditionSet.h"
#include "filters/QuickFilterMenus.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"

#include <memory>

namespace {

void clearHeaderColours(ResultsTable &table)
{
    for (int col = 0; col < table.columnCount(); ++col)
        table.setHeaderFilterColour(col, false);
}

} // namespace

TableFilters::TableFilters(const QString &nothingText, const FilterNumberReading &reading)
    : m_nothingText(nothingText), m_reading(reading)
{
}

void TableFilters::SetFilters(ResultsTable &table)
{
    // Clearing every colour and mark first means a column or item no longer in the list ends up
    // without one.
    clearHeaderColours(table);
    m_checks.uncheckAll();

    // The shared pointer, copied into the filter lambda below, keeps the conditions alive after
    // this call returns.
    auto conditions = std::make_shared<const FilterConditionSet>(
        FilterConditionSet::fromFilterRows(m_filterGrid, table, m_nothingText, m_reading));
    for (int col : conditions->columns())
        table.setHeaderFilterColour(col, true);

    const QList<QuickFilterMenu> &menus = quickFilterMenus();
    // Every row is offered to every menu, and SetOneClickFilter marks only where the column and
    // compare type match, so rows typed in the dialog check menu items too.
    for (const FilterRow &row : m_filterGrid.filterRows())
        for (int menu = 0; menu < menus.size(); ++menu)
            m_checks.SetOneClickFilter(menu, row.column, row.compareType, row.value);

    // One switch from the old conditions to the new ones: every row is tested
    // again, those hidden before included.
    table.setRowFilter([conditions](const QStringList &cells) { return conditions->accepts(cells); });
}

void TableFilters::ClearAllFilters(ResultsTable &table, SortState &sortState)
{
    sortState.setSortHeaderColour(HeaderColour::None);
    clearHeaderColours(table);
    table.clearRowFilter();
    m_checks.uncheckAll();
    m_filterGrid.SetFilterGrid();
}

void TableFilters::GridPMCheckClick(int menu, int index, bool checked, ResultsTable &table)
{
    const QList<QuickFilterMenu> &menus = quickFilterMenus();
    if (menu < 0 || menu >= menus.size())
        return;
    // Unchecking the whole menu first leaves at most the clicked item checked in it.
    m_checks.DoUncheck(menu);
    m_checks.setChecked(menu, index, checked);
    DoFilter(menu, checked, menus[menu].caption(index), table);
}

void TableFilters::DoFilter(int menu, bool insert, const QString &caption, ResultsTable &table)
{
    const QList<QuickFilterMenu> &menus = quickFilterMenus();
    // Only a removal edits the list directly; for an insert the loop below writes the checked
    // item's row.
    if (!insert && menu >= 0 && menu < menus.size())
        m_filterGrid.RemoveFilter(menus[menu].column, menus[menu].compareType, caption);
    // Each menu with a checked item writes the threshold of its first checked item. When the first
    // row's Value is set, AppendFilter overwrites an existing row with the same column and compare
    // type instead of adding one.
    for (int m = 0; m < menus.size(); ++m) {
        const int item = m_checks.firstChecked(m);
        if (item >= 0)
            m_filterGrid.AppendFilter(menus[m].column, menus[m].compareType, menus[m].thresholds[item]);
    }
    SetFilters(table);
}
