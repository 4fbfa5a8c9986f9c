#pragma once

#include <QString>
#include <QStringView>

class ResultsTable;

// How two cells of the results table compare when a column is sorted. Every
// result is 1 (the first cell sorts after the second), -1 (before) or 0.
//
// MyCompare: cells that read as numbers (StripNumber >= 0) compare by value and
// sort above every other cell; cells that are no numbers ("NA",
// "not-extracted", "-5", link cells whose text is not a number) compare as
// their whole text, markup included, code unit by code unit, case-sensitively.
int MyCompare(QStringView str1, QStringView str2);

// MyHTMLCompare: the texts with their tags removed, code unit by code unit,
// case-sensitively (upper case before lower case).
int MyHTMLCompare(QStringView str1, QStringView str2);

// True for the headers whose column compares with MyHTMLCompare: exactly
// "Title" or "Category". Every other column uses MyCompare.
bool ComparesVisibleText(QStringView header);

// DataGridRawCompare: column ACol of rows Row1 and Row2 of the table, compared
// by the rule of the column's header.
int DataGridRawCompare(const ResultsTable &table, int ACol, int Row1, int Row2);

// A cell prepared once for sorting, so that ordering n rows reads each cell's
// number or visible text once instead of O(log n) times. Comparing two keys
// built with the same visibleText flag gives exactly the result of MyCompare
// (visibleText false) or MyHTMLCompare (visibleText true) on the cells.
//
// The key's Order decides most comparisons alone (numbers entirely, texts by
// their first twelve code units); only keys with equal Orders that are texts
// need their whole texts compared.
class CellSortKey final
{
public:
    struct Order
    {
        bool isNumber = false; // numbers sort above every text
        quint64 high = 0;      // a number's value, or code units 0-3 of a text
        quint64 middle = 0;    // code units 4-7 of a text
        quint64 low = 0;       // code units 8-11 of a text
        auto operator<=>(const Order &) const = default;
    };

    CellSortKey() = default;
    CellSortKey(const QString &cell, bool visibleText);

    const Order &order() const { return m_order; }
    // Empty for numbers: their Order is the whole key.
    const QString &text() const { return m_text; }

    static int compare(const CellSortKey &a, const CellSortKey &b);
    // Code-unit order of two texts: 1, -1 or 0.
    static int compareTexts(QStringView a, QStringView b);

private:
    QString m_text;
    Order m_order;
};
