/*
 * Keeps one flag per menu item, sized from quickFilterMenus() at construction, so menu and item
 * indices line up with that list. Reads of out-of-range indices give unchecked, and writes to them
 * are ignored.
 */
#include "filters/QuickFilterChecks.h"

#include "filters/QuickFilterMenus.h"

QuickFilterChecks::QuickFilterChecks()
{
    for (const QuickFilterMenu &menu : quickFilterMenus())
        m_checked.append(QList<bool>(menu.thresholds.size(), false));
}

bool QuickFilterChecks::isChecked(int menu, int item) const
{
    // value() gives a default for a missing menu or item, so both read as unchecked.
    return m_checked.value(menu).value(item, false);
}

void QuickFilterChecks::setChecked(int menu, int item, bool checked)
{
    if (menu < 0 || menu >= m_checked.size() || item < 0 || item >= m_checked[menu].size())
        return;
    m_checked[menu][item] = checked;
}

int QuickFilterChecks::firstChecked(int menu) const
{
    // -1 both when nothing in the menu is checked and when menu is out of range.
    return int(m_checked.value(menu).indexOf(true));
}

void QuickFilterChecks::DoUncheck(int menu)
{
    if (menu >= 0 && menu < m_checked.size())
        m_checked[menu].fill(false);
}

void QuickFilterChecks::uncheckAll()
{
    for (int menu = 0; menu < m_checked.size(); ++menu)
        DoUncheck(menu);
}

void QuickFilterChecks::SetOneClickFilter(int menu, const QString &column, const QString &compareType,
                                          const QString &typedValue)
{
    const QList<QuickFilterMenu> &menus = quickFilterMenus();
    if (menu < 0 || menu >= menus.size())
        return;
    const QuickFilterMenu &m = menus[menu];
    if (column != m.column || compareType != m.compareType)
        return;
    // Example: for the Rank menu, typedValue "250" looks for "Less < 250". A Value such as "250.0"
    // matches no caption, so itemWithCaption gives -1 and setChecked ignores it.
    setChecked(menu, m.itemWithCaption(m.captionPrefix + typedValue), true);
}
