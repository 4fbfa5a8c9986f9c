#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ResultsTable;

// One quick filter menu: a fixed list of thresholds for one numeric column of
// the results table, each offered as a check item. Checking an item stands
// for the filter row (column, compareType, threshold).
struct QuickFilterMenu
{
    QString name;          // "RankPM", "listPricePM", ...
    QString column;        // the results table header it filters
    QString compareType;   // "Less than" for Rank, "Greater than" for the rest
    QString captionPrefix; // "Less < " or "Greater > "
    QStringList thresholds;

    // The caption of item index: the prefix followed by its threshold.
    QString caption(int index) const { return captionPrefix + thresholds.value(index); }
    // The first item whose caption is exactly text, or -1.
    int itemWithCaption(const QString &text) const;
};

// The eight menus, in the order they are walked: Rank, List Price, Sale Price,
// Savings, Savings %, Comm, Rating, Reviews.
const QList<QuickFilterMenu> &quickFilterMenus();

// The menu a header's drop-down button opens: the first of the eight menus
// whose column GetColIndex finds at ACol, or -1 (the hidden column,
// "Category", "Product ID" and "Title" open none).
int QuickFilterMenuForColumn(const ResultsTable &table, int ACol);

// The threshold text inside a caption: everything up to and including the
// first blank deleted, twice ("Less < 250" gives "250").
QString ThresholdOfCaption(const QString &caption);
