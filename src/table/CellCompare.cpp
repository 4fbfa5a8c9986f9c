#include "table/CellCompare.h"

#include "common/TextRoutines.h"
#include "table/ResultsTable.h"

#include <bit>

namespace {

// Code units from..from+3 packed so that comparing the packs orders texts the
// way comparing their code units does; missing units count as 0, so equal
// packs only mean "look at the whole texts".
quint64 pack(QStringView text, qsizetype from)
{
    quint64 packed = 0;
    for (qsizetype i = from; i < from + 4; ++i)
        packed = (packed << 16) | (i < text.size() ? text[i].unicode() : 0u);
    return packed;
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
    const QString &first = table.cellRef(ACol, Row1);
    const QString &second = table.cellRef(ACol, Row2);
    return ComparesVisibleText(table.header(ACol)) ? MyHTMLCompare(first, second)
                                                   : MyCompare(first, second);
}

CellSortKey::CellSortKey(const QString &cell, bool visibleText)
{
    if (!visibleText) {
        const double number = StripNumber(cell);
        // A value below 0 (StripNumber's -1, or a negative number) is no number.
        if (number >= 0) {
            m_order.isNumber = true;
            // The bits of a double of 0 or more grow with its value; adding 0
            // turns -0 into +0.
            m_order.high = std::bit_cast<quint64>(number + 0.0);
            return;
        }
    }
    // Text without a "<" has no tags to strip; sharing it saves a copy per row.
    m_text = visibleText && cell.contains(QLatin1Char('<')) ? StripHTML(cell) : cell;
    m_order.high = pack(m_text, 0);
    m_order.middle = pack(m_text, 4);
    m_order.low = pack(m_text, 8);
}

int CellSortKey::compareTexts(QStringView a, QStringView b)
{
    // Case-sensitive QStringView comparison orders by UTF-16 code units.
    const int result = a.compare(b, Qt::CaseSensitive);
    return result > 0 ? 1 : (result < 0 ? -1 : 0);
}

int CellSortKey::compare(const CellSortKey &a, const CellSortKey &b)
{
    const auto order = a.m_order <=> b.m_order;
    if (order != 0)
        return order > 0 ? 1 : -1;
    return a.m_order.isNumber ? 0 : compareTexts(a.m_text, b.m_text);
}
