#pragma once

#include "export/FileResult.h"

#include <QByteArray>
#include <QString>

class ResultsTable;

// The product ID list: the product ID of every visible data row, in table
// order, one per line, each line ended by CRLF, UTF-8 without a byte-order
// mark, no header line.
class ProductIdListWriter final
{
public:
    static QByteArray toBytes(const ResultsTable &table);
    static FileResult save(const ResultsTable &table, const QString &fileName);
};
