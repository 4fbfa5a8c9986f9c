#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class DropDownHeaderView;
class QMenu;
class ResultsTable;
class SortState;
class TableFilters;

// The eight quick filter menus of the results table's header (RankPM,
// listPricePM, salePricePM, savingsPM, SavePercentPM, CommPM, RatingsPM,
// ReviewsPM): check items with the thresholds' captions. A header's drop-down
// button opens the menu of its column; the hidden column, "Category",
// "Product ID" and "Title" open none. A click writes, replaces or removes one
// row of the shared list of filter rows and applies the whole list; the check
// marks always show what the list holds after that, dialog rows included.
class QuickFilterPopups final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuickFilterPopups)

public:
    // menuParent owns the menus (the main window).
    QuickFilterPopups(ResultsTable &dataGrid, SortState &sortState, TableFilters &filters, QWidget *menuParent);
    ~QuickFilterPopups() override;

    // Opens menus from the header's drop-down buttons.
    void connectHeader(DropDownHeaderView *header);

    // The menus in the order they are walked; by name ("RankPM", ...).
    const QList<QMenu *> &menus() const { return m_menus; }
    QMenu *menu(const QString &name) const;

    // DataGridFixedDropDownClick: shows the menu of column ACol with its
    // top-left corner at globalPoint and returns it; nullptr for a column
    // without a menu.
    QMenu *DataGridFixedDropDownClick(int ACol, const QPoint &globalPoint);

    // GridPMCheckClick: item index of menu now shows checked (or not).
    void GridPMCheckClick(int menu, int index, bool checked);

    // ClearFilterBtnClick ("Delete Filters") and ClearAllFilters: every filter
    // gone, every row back, no orange header, no check mark, the empty list.
    void ClearFilterBtnClick();
    void ClearAllFilters();

    // Puts every menu's check marks in line with the list's last application.
    void syncChecks();

Q_SIGNALS:
    // The list was applied or cleared: rows and header colours may have changed.
    void filtersChanged();

private:
    ResultsTable &m_dataGrid;
    SortState &m_sortState;
    TableFilters &m_filters;
    QList<QMenu *> m_menus;
};
