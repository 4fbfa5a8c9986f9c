/*
 * Builds one QMenu per entry of quickFilterMenus(), in that order, so a menu's position in m_menus
 * is the menu number used by TableFilters and QuickFilterChecks. A header's drop-down click picks
 * the menu by column. Toggling an item goes to TableFilters, then syncChecks rewrites every mark
 * from the filters' state and filtersChanged lets listeners refresh.
 */
#include "filters/widgets/QuickFilterPopups.h"

#include "filters/QuickFilterMenus.h"
#include "filters/TableFilters.h"
#include "table/widgets/DropDownHeaderView.h"

#include <QMenu>
#include <QSignalBlocker>

QuickFilterPopups::QuickFilterPopups(ResultsTable &dataGrid, SortState &sortState, TableFilters &filters,
                                     QWidget *menuParent)
    : QObject(menuParent), m_dataGrid(dataGrid), m_sortState(sortState), m_filters(filters)
{
    const QList<QuickFilterMenu> &models = quickFilterMenus();
    for (int m = 0; m < models.size(); ++m) {
        auto *popup = new QMenu(menuParent);
        popup->setObjectName(models[m].name);
        for (int item = 0; item < models[m].thresholds.size(); ++item) {
            QAction *action = popup->addAction(models[m].caption(item));
            action->setCheckable(true);
            // The action has toggled its own mark by the time it reports.
            connect(action, &QAction::triggered, this, [this, m, item](bool checked) { GridPMCheckClick(m, item, checked); });
        }
        // The dialog applies the list too: the marks are refreshed before every showing.
        connect(popup, &QMenu::aboutToShow, this, &QuickFilterPopups::syncChecks);
        m_menus.append(popup);
    }
}

QuickFilterPopups::~QuickFilterPopups() = default;

void QuickFilterPopups::connectHeader(DropDownHeaderView *header)
{
    connect(header, &DropDownHeaderView::dropDownClicked, this,
            [this](int section, const QPoint &point) { DataGridFixedDropDownClick(section, point); });
}

QMenu *QuickFilterPopups::menu(const QString &name) const
{
    // Linear search by objectName: with duplicate names the first wins, and an unknown name gives
    // nullptr.
    for (QMenu *popup : m_menus)
        if (popup->objectName() == name)
            return popup;
    return nullptr;
}

QMenu *QuickFilterPopups::DataGridFixedDropDownClick(int ACol, const QPoint &globalPoint)
{
    // A negative index means the column has no quick filter menu, so no popup is shown.
    const int index = QuickFilterMenuForColumn(m_dataGrid, ACol);
    if (index < 0)
        return nullptr;
    QMenu *popup = m_menus[index];
    popup->popup(globalPoint);
    return popup;
}

void QuickFilterPopups::GridPMCheckClick(int menu, int index, bool checked)
{
    m_filters.GridPMCheckClick(menu, index, checked, m_dataGrid);
    // Every mark is resynced rather than trusting the toggled action, because a replaced row also
    // has to unmark the item checked before it in the same menu.
    syncChecks();
    Q_EMIT filtersChanged();
}

void QuickFilterPopups::ClearFilterBtnClick()
{
    ClearAllFilters();
}

void QuickFilterPopups::ClearAllFilters()
{
    m_filters.ClearAllFilters(m_dataGrid, m_sortState);
    syncChecks();
    Q_EMIT filtersChanged();
}

void QuickFilterPopups::syncChecks()
{
    const QuickFilterChecks &checks = m_filters.checks();
    for (int m = 0; m < m_menus.size(); ++m) {
        const QList<QAction *> actions = m_menus[m]->actions();
        for (int item = 0; item < actions.size(); ++item) {
            // Blocks the action's signals while its mark is set, so nothing connected to the
            // action reacts to the sync.
            const QSignalBlocker quiet(actions[item]);
            // The action index equals the item number because the constructor added only item
            // actions, one per threshold, in order.
            actions[item]->setChecked(checks.isChecked(m, item));
        }
    }
}
