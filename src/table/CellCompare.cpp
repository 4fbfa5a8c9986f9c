#include "table/CellCompare.h"

#include "common/TextRoutines.h"
#include "table/ResultsTable.h"

namespace {

int sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

int compareText(QStringView a, QStringView b)
{
    // Case-sensitive QStringView comparison orders by UTF-16 code units.
    return sign(a.compare(b, Qt::CaseSensitive));
}

int compareNumbers(double a, double b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// A value below 0 (StripNumber's -1, or a negative number) is no number.
bool isNumber(double value)
{
    return value >= 0;
}

} // namespace

int MyCompare(QStringView str1, QStringView str2)
{
    return CellSortKey::compare(CellSortKey(str1.toString(), false), CellSortKey(str2.toString(), false));
}

int MyHTMLCompare(QStringView str1, QStringView str2)
{
    return CellSortKey::compare(CellSortKey(str1.toString(), true), CellSortKey(str2.toString(), true));
}

bool ComparesVisibleText(QStringView header)
{
    return header == u"Title" || header == u"Category";
}

int DataGridRawCompare(const ResultsTable &table, int ACol, int Row1, int Row2)
{
    const QString first = table.cell(ACol, Row1);
    const QString second = table.cell(ACol, Row2);
    return ComparesVisibleText(table.header(ACol)) ? MyHTMLCompare(first, second)
                                                   : MyCompare(first, second);
}

CellSortKey::CellSortKey(const QString &cell, bool visibleText)
{
    if (visibleText) {
        m_text = StripHTML(cell);
        return;
    }
    m_text = cell; // shares the cell's data, no copy
    m_number = StripNumber(cell);
    m_isNumber = isNumber(m_number);
}

int CellSortKey::compare(const CellSortKey &a, const CellSortKey &b)
{
    if (a.m_isNumber && b.m_isNumber)
        return compareNumbers(a.m_number, b.m_number);
    if (a.m_isNumber)
        return 1;
    if (b.m_isNumber)
        return -1;
    return compareText(a.m_text, b.m_text);
}
