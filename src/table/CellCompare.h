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
class CellSortKey final
{
public:
    CellSortKey() = default;
    CellSortKey(const QString &cell, bool visibleText);

    static int compare(const CellSortKey &a, const CellSortKey &b);

private:
    QString m_text;   // the cell as it stands, or its visible text
    double m_number = -1; // meaningful only when m_isNumber
    bool m_isNumber = false;
};
