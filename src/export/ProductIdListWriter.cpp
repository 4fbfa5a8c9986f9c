/*
 * Writes the product ID column as plain lines, using each cell's shown text so that link markup is
 * dropped.
 */
#include "export/ProductIdListWriter.h"

#include "common/TextRoutines.h"
#include "export/LinkCell.h"
#include "export/SafeFile.h"
#include "table/ResultsTable.h"

QByteArray ProductIdListWriter::toBytes(const ResultsTable &table)
{
    const int productId = table.GetColIndex(QStringLiteral("Product ID"));
    QString text;
    // Row 0 is the header row and is skipped. Newlines are removed so that an ID never splits
    // across lines.
    for (int row = 1; row < table.rowCount(); ++row)
        text += RemoveNewLines(TrimControls(LinkCell::shownText(table.cell(productId, row)))) + QStringLiteral("\r\n");
    return text.toUtf8();
}

FileResult ProductIdListWriter::save(const ResultsTable &table, const QString &fileName)
{
    return SafeFile::write(fileName, toBytes(table));
}
