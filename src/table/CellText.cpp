/*
 * Builds and reads cell texts by fixed markers. A link must begin with the open marker and end
 * with the close marker; displayText returns a link's shown text, or strips every hidden part from
 * any other text.
 */
#include "table/CellText.h"

namespace CellText {

namespace {
const QLatin1String LinkOpen("<a href=\"");
const QLatin1String LinkMiddle("\">");
const QLatin1String LinkClose("</a>");
const QLatin1String HiddenOpen("<Z>");
const QLatin1String HiddenClose("</Z>");
} // namespace

std::optional<Link> parseLink(QStringView text)
{
    // Text with anything before the opening marker or after the closing one is not a link cell and
    // is read as plain or hidden text instead.
    if (!text.startsWith(LinkOpen) || !text.endsWith(LinkClose))
        return std::nullopt;
    const qsizetype addressStart = LinkOpen.size();
    // The address ends at the first quote-and-bracket after the open marker; the shown text is
    // everything from there to the closing marker.
    const qsizetype middle = text.indexOf(LinkMiddle, addressStart);
    if (middle < 0)
        return std::nullopt;
    const qsizetype shownStart = middle + LinkMiddle.size();
    const qsizetype shownEnd = text.size() - LinkClose.size();
    if (shownEnd < shownStart)
        return std::nullopt;
    return Link{text.mid(addressStart, middle - addressStart).toString(),
                text.mid(shownStart, shownEnd - shownStart).toString()};
}

QString makeLink(const QString &address, const QString &shown)
{
    return LinkOpen + address + LinkMiddle + shown + LinkClose;
}

QString makeHidden(const QString &text)
{
    return HiddenOpen + text + HiddenClose;
}

QString displayText(QStringView text)
{
    if (const auto link = parseLink(text))
        return link->shown;
    if (!text.contains(HiddenOpen))
        return text.toString();
    QString shown;
    qsizetype from = 0;
    // Each hidden part runs from an opening marker to the next closing marker, and the scan
    // resumes after it; for example, a<Z>b</Z>c shows as ac.
    while (from < text.size()) {
        const qsizetype open = text.indexOf(HiddenOpen, from);
        if (open < 0) {
            shown += text.mid(from);
            break;
        }
        shown += text.mid(from, open - from);
        const qsizetype close = text.indexOf(HiddenClose, open + HiddenOpen.size());
        if (close < 0)
            break; // an unclosed hidden part hides the rest
        from = close + HiddenClose.size();
    }
    return shown;
}

} // namespace CellText
