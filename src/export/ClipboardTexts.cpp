/*
 * Builds the copy commands' texts by running a per-row function over the selected data rows and
 * ending each line with CRLF, then puts a text on the clipboard. Row 0, the header, and rows
 * outside the table are dropped before any cell is read.
 */
#include "export/ClipboardTexts.h"

#include "common/TextRoutines.h"
#include "export/LinkCell.h"
#include "table/CellSelection.h"
#include "table/ResultsTable.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ClipboardTexts {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The data rows with a selected cell, in table order.
QList<int> selectedDataRows(const ResultsTable &table, const CellSelection &selection)
{
    QList<int> rows;
    for (int row : selection.rows())
        if (row >= 1 && row < table.rowCount())
            rows.append(row);
    return rows;
}

// Every line ends in CRLF, the last one included; with no data row selected the result is empty.
template <typename PerRow>
QString linePerRow(const ResultsTable &table, const CellSelection &selection, PerRow valueOf)
{
    QString text;
    for (int row : selectedDataRows(table, selection))
        text += valueOf(row) + LineEnd;
    return text;
}

} // namespace

QString selectedItems(const ResultsTable &table, const CellSelection &selection)
{
    // Cells containing '>' go through ParseOutData; a row with selected cells "a" and "b" gives
    // "a", tab, "b", tab, CRLF.
    return linePerRow(table, selection, [&](int row) {
        QString line;
        for (int col : selection.columnsInRow(row)) {
            // Column indices outside the table are skipped instead of read.
            if (col < 0 || col >= table.columnCount())
                continue;
            const QString cell = table.cell(col, row);
            line += (cell.contains(QLatin1Char('>')) ? ParseOutData(cell) : cell) + QLatin1Char('\t');
        }
        return line;
    });
}

QString selectedProductIds(const ResultsTable &table, const CellSelection &selection)
{
    const int col = table.GetColIndex(QStringLiteral("Product ID"));
    return linePerRow(table, selection, [&](int row) { return LinkCell::shownText(table.cell(col, row)); });
}

QString selectedProductLinks(const ResultsTable &table, const CellSelection &selection)
{
    const int col = table.GetColIndex(QStringLiteral("Product ID"));
    return linePerRow(table, selection, [&](int row) { return LinkCell::hrefAddress(table.cell(col, row)); });
}

QString selectedReviewLinks(const ResultsTable &table, const CellSelection &selection)
{
    const int col = table.GetColIndex(QStringLiteral("Reviews"));
    return linePerRow(table, selection, [&](int row) { return LinkCell::hrefAddress(table.cell(col, row)); });
}

bool putOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // An empty text or a missing clipboard leaves the clipboard untouched and reports false.
    if (text.isEmpty() || !clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

} // namespace ClipboardTexts
