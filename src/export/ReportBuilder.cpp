/*
 * Builds the HTML report from the results table. page loads the built-in template through
 * templateText, turns its line ends into CRLF, and fills in the title, script host and table
 * placeholders. tableHtml turns column 0 of each data row into an image cell through imageAddress,
 * and every other column into a cell through cellValue. cellValue either escapes the text or
 * rebuilds the link markup. save encodes the page as UTF-8 and hands it to SafeFile::write, whose
 * FileResult it returns.
 */
#include "export/ReportBuilder.h"

#include "common/TextRoutines.h"
#include "common/WebHosts.h"
#include "export/LinkCell.h"
#include "export/SafeFile.h"
#include "table/ResultsTable.h"

#include <QFile>

namespace {

// Every line join and the final line end use CRLF, so the table matches what page does to the
// template text.
const QString LineEnd = QStringLiteral("\r\n");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The address after "href=" from its first double quote to the next, trimmed.
QString hrefEqualsAddress(const QString &cell)
{
    const qsizetype href = cell.indexOf(QLatin1String("href="), 0, Qt::CaseInsensitive);
    if (href < 0)
        return {};
    const qsizetype open = cell.indexOf(QLatin1Char('"'), href + 5);
    if (open < 0)
        return {};
    const qsizetype close = cell.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0)
        return {};
    return TrimControls(QStringView(cell).sliced(open + 1, close - open - 1));
}

} // namespace

QString ReportBuilder::templateText()
{
    // The template lives in a static library: register it before first use.
    static const bool registered = [] {
        Q_INIT_RESOURCE(export);
        return true;
    }();
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/export/ReportTemplate.html"));
    // A resource that cannot be opened gives an empty template.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString ReportBuilder::imageAddress(const QString &hiddenCell)
{
    const QLatin1String open("<Z>");
    const QLatin1String close("</Z>");
    // The address is the text between the second opening <Z> and the next </Z>, with tags matched
    // in any case. For <Z>a</Z><Z>img.png</Z> the second tag is at 8, start is 11 and the close is
    // at 18, giving img.png. With no close tag the rest of the cell is taken; fewer than two
    // opening tags give empty.
    const qsizetype first = hiddenCell.indexOf(open, 0, Qt::CaseInsensitive);
    if (first < 0)
        return {};
    const qsizetype second = hiddenCell.indexOf(open, first + open.size(), Qt::CaseInsensitive);
    if (second < 0)
        return {};
    const qsizetype start = second + open.size();
    const qsizetype end = hiddenCell.indexOf(close, start, Qt::CaseInsensitive);
    return hiddenCell.mid(start, end < 0 ? -1 : end - start);
}

QString ReportBuilder::cellValue(const QString &cell, const QString &affiliateId)
{
    // A cell that is not a link is only escaped, so any tag characters in it show as text.
    if (!LinkCell::isLink(cell))
        return escaped(cell);
    // The markup is rebuilt from the link's two pieces so that both can be
    // escaped; for a cell as the search writes it the result is the cell with
    // target="_blank" put in front of href.
    const QString address = hrefEqualsAddress(cell);
    const QString shown = LinkCell::shownText(cell);
    if (!affiliateId.isEmpty() && !cell.contains(QLatin1String("?tag=")))
        return QStringLiteral("<a href=\"") + escaped(address) + QStringLiteral("/?tag=") + escaped(affiliateId)
            + QStringLiteral("\" target=\"_blank\">") + escaped(shown) + QStringLiteral("</a>");
    return QStringLiteral("<a target=\"_blank\" href=\"") + escaped(address) + QStringLiteral("\">") + escaped(shown)
        + QStringLiteral("</a>");
}

QString ReportBuilder::tableHtml(const ResultsTable &table, const QString &affiliateId)
{
    // Column 0 is the hidden column, so its header is replaced by the fixed Image heading and its
    // cells by images.
    QStringList lines = {
        QStringLiteral("<table width=\"100%\" id=\"example\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\">"),
        QStringLiteral("<thead>"),
        QStringLiteral("<tr> "),
        QStringLiteral("<td>Image</td>"),
    };
    for (int col = 1; col < table.columnCount(); ++col)
        lines.append(QStringLiteral("<td>") + escaped(table.header(col)) + QStringLiteral("</td>"));
    lines << QStringLiteral("</tr> ") << QStringLiteral("</thead>") << QStringLiteral("<tbody>");
    // Row 0 is skipped. Each row from 1 on gives one <tr>, with the image first and then columns 1
    // onward.
    for (int row = 1; row < table.rowCount(); ++row) {
        lines.append(QStringLiteral("<tr>"));
        lines.append(QStringLiteral("<td><img src=\"") + escaped(imageAddress(table.cell(0, row)))
                     + QStringLiteral("\" /></td>"));
        for (int col = 1; col < table.columnCount(); ++col)
            lines.append(QStringLiteral("<td>") + cellValue(table.cell(col, row), affiliateId)
                         + QStringLiteral("</td>"));
        lines.append(QStringLiteral("</tr>"));
    }
    lines << QStringLiteral("</tbody>") << QStringLiteral("</table>");
    // No line end follows the last line; the template's own text around %%DATATABLE%% decides what
    // comes next.
    return lines.join(LineEnd);
}

QString ReportBuilder::page(const ResultsTable &table, const QString &affiliateId)
{
    QString text = templateText();
    // Carriage returns are removed and one final newline is dropped before every newline becomes
    // CRLF, so the page is CRLF throughout whatever line ends the template has. For example
    // "a\r\nb\n" becomes "a\r\nb", and the return adds exactly one CRLF.
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), LineEnd);
    // The title and host go in before the table so that text inside the
    // table is never taken for a placeholder.
    text = myReplace(text, u"%%PAGETITLE%%", u"Report");
    text = myReplace(text, u"%%SCRIPTHOST%%", WebHosts::instance().reportScriptHost());
    text = myReplace(text, u"%%DATATABLE%%", tableHtml(table, affiliateId));
    return text + LineEnd;
}

FileResult ReportBuilder::save(const ResultsTable &table, const QString &fileName, const QString &affiliateId)
{
    // The whole page goes to SafeFile::write in one call, so a failed save leaves an existing
    // report as it was.
    return SafeFile::write(fileName, page(table, affiliateId).toUtf8());
}
