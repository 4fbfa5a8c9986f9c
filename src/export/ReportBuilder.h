#pragma once

#include "export/FileResult.h"

#include <QByteArray>
#include <QString>

class ResultsTable;

// The HTML report: the built-in page template with the title "Report" and a
// table of the visible rows (an Image column, then columns 1 to the last).
// Link cells open in a new window and, when the affiliate option applies
// (affiliateId not empty), links without a tag get one. Cell texts, link
// addresses and shown texts are escaped for HTML, so a title from a web page
// shows as text and never runs. Lines end in CRLF; the bytes are UTF-8 as the
// page declares.
class ReportBuilder final
{
public:
    static QString templateText();
    // The text that replaces %%DATATABLE%%.
    static QString tableHtml(const ResultsTable &table, const QString &affiliateId);
    static QString page(const ResultsTable &table, const QString &affiliateId);
    static FileResult save(const ResultsTable &table, const QString &fileName, const QString &affiliateId);

    // The report value of one cell of columns 1 and up.
    static QString cellValue(const QString &cell, const QString &affiliateId);
    // The second hidden text of the hidden column, or empty.
    static QString imageAddress(const QString &hiddenCell);
};
