#pragma once

#include "export/FileResult.h"

#include <QByteArray>
#include <QString>

class ResultsTable;

// The product list of the CSV and text files: a header line and one line of
// thirteen quoted fields per visible data row, every line ended by CRLF, UTF-8
// without a byte-order mark. Links are rebuilt from the product ID and the
// site found in the stored address, with the affiliate tag as the option
// stands when saving. The Title loses its double quotes; in every other field
// a double quote is doubled, so CSV readers keep the fields apart.
class ProductListWriter final
{
public:
    static QString headerLine();
    // The line of one visible data row, without its line end.
    static QString productLine(const ResultsTable &table, int row, const QString &affiliateId);
    static QByteArray toBytes(const ResultsTable &table, const QString &affiliateId);
    static FileResult save(const ResultsTable &table, const QString &fileName, const QString &affiliateId);
};
