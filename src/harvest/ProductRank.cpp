/*
 * Reads a sales rank out of a product page's text, and builds the addresses and IDs that rank
 * lookups need. A rank that cannot be read comes back empty, and GetProductRank turns that into
 * the marker.
 */
#include "harvest/ProductRank.h"

#include "common/RunState.h"
#include "common/TextRoutines.h"
#include "common/WebHosts.h"

namespace {

// The text before the first space of s; empty when no space follows.
QStringView beforeFirstSpace(QStringView s)
{
    const qsizetype space = s.indexOf(QLatin1Char(' '));
    return space < 0 ? QStringView() : s.left(space);
}

QString rankInPage(QStringView page)
{
    const qsizetype marker = page.indexOf(QLatin1String("salesrank"), 0, Qt::CaseInsensitive);
    if (marker < 0)
        return {};
    // The line is the text after "salesrank" up to the next anchor, with control characters
    // trimmed. With no anchor after the marker, the line is empty and no rank is read.
    QStringView w = page.mid(marker + 1);
    const qsizetype link = w.indexOf(QLatin1String("<a"), 0, Qt::CaseInsensitive);
    const QString line = link < 0 ? QString() : TrimControls(w.left(link));
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        return CleanText(beforeFirstSpace(QStringView(line).mid(hash + 1)), u"integer");
    // Without "#" the number follows the label's closing tag and one blank.
    const qsizetype lastTag = LastPos(u">", line); // 1-based, 0 when absent
    // qMin keeps the start inside the line when its last character is ">".
    return CleanText(beforeFirstSpace(QStringView(line).mid(qMin(lastTag + 1, line.size()))), u"integer");
}

} // namespace

QString GetProductRank(QStringView pageText)
{
    const QString rank = rankInPage(pageText);
    return rank.isEmpty() ? runState().nothingText : rank;
}

QString ProductPageAddress(const QString &siteDomain, const QString &productId)
{
    return QStringLiteral("http://") + WebHosts::instance().webHost(siteDomain) + runState().AmazonItemURL + productId;
}

QString ProductIdOfCell(const QString &cell)
{
    const QStringView afterTag = QStringView(cell).mid(cell.indexOf(QLatin1Char('>')) + 1);
    const qsizetype close = afterTag.indexOf(QLatin1Char('<'));
    return close < 0 ? QString() : afterTag.left(close).toString();
}
