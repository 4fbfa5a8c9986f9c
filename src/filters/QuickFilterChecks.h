#pragma once

#include <QList>

// The check marks of the eight quick filter menus (quickFilterMenus() order):
// the data the header menus show. SetFilters rebuilds them from the list of
// filter rows every time the list is applied; a click in a menu edits them
// before the list is rewritten. Several items of one menu can carry a mark
// when several filter rows match it.
class QuickFilterChecks final
{
public:
    QuickFilterChecks();

    bool isChecked(int menu, int item) const;
    void setChecked(int menu, int item, bool checked);
    // The first checked item of a menu in item order, or -1.
    int firstChecked(int menu) const;

    // DoUncheck: every item of one menu loses its mark.
    void DoUncheck(int menu);
    void uncheckAll();

    // SetOneClickFilter: when column and compareType are the menu's own, marks
    // the first item whose caption is the menu's prefix followed by typedValue
    // (the filter row's Value as typed, before cleaning). Other items keep
    // their marks.
    void SetOneClickFilter(int menu, const QString &column, const QString &compareType,
                           const QString &typedValue);

    bool operator==(const QuickFilterChecks &other) const = default;

private:
    QList<QList<bool>> m_checked; // [menu][item]
};
