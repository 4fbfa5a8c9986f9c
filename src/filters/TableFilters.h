#pragma once

#include "common/RunState.h"
#include "filters/FilterGrid.h"
#include "filters/FilterNumberReading.h"
#include "filters/QuickFilterChecks.h"

#include <QString>

class ResultsTable;
class SortState;

// The filtering of the results table as one piece of state: the list of filter
// rows (what the filter dialog shows and edits) and the check marks of the
// eight quick filter menus (what the header menus show). The dialog and the
// menus edit through this object and then apply; they show what it holds.
// No widgets and no settings: the view layer reads filterGrid() and checks().
class TableFilters final
{
public:
    // nothingText is the not-available marker every filtered column rejects.
    explicit TableFilters(const QString &nothingText = runState().nothingText,
                          const FilterNumberReading &reading = FilterNumberReading());

    FilterGrid &filterGrid() { return m_filterGrid; }
    const FilterGrid &filterGrid() const { return m_filterGrid; }
    const QuickFilterChecks &checks() const { return m_checks; }

    // TFilterForm.SetFilters: turns the whole list into the table's conditions
    // and switches filtering on (also when no row adds a condition, which then
    // hides nothing). Rows that fail leave the table's visible rows; rows
    // appended later are tested as they arrive. Filtered columns get the filter
    // colour, all others none; the menus' check marks are rebuilt from the list.
    void SetFilters(ResultsTable &table);

    // ClearAllFilters: filtering off and every row back, no header or sort
    // header colour, no check mark, and the empty list.
    void ClearAllFilters(ResultsTable &table, SortState &sortState);

    // GridPMCheckClick: item index of quick filter menu menu now shows checked.
    // The menu's other items lose their marks, the list is rewritten (DoFilter)
    // and applied to table.
    void GridPMCheckClick(int menu, int index, bool checked, ResultsTable &table);

    // DoFilter: for a removal, the menu's row with the caption's threshold goes;
    // then every menu with a checked item writes its row (the first checked
    // item's threshold) into the list, and the list is applied.
    void DoFilter(int menu, bool insert, const QString &caption, ResultsTable &table);

private:
    FilterGrid m_filterGrid;
    QuickFilterChecks m_checks;
    QString m_nothingText;
    FilterNumberReading m_reading;
};
