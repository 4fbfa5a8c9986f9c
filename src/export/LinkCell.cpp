/*
 * Splits link-shaped cell text with plain character searches rather than HTML parsing; each
 * function returns empty text instead of failing when its markers are missing.
 */
#include "export/LinkCell.h"

namespace LinkCell {

namespace {

QString betweenQuotes(QStringView text)
{
    const qsizetype first = text.indexOf(QLatin1Char('"'));
    if (first < 0)
        return {};
    const qsizetype second = text.indexOf(QLatin1Char('"'), first + 1);
    if (second < 0)
        return {};
    // For <a href="abc">, first is 8 and second is 12, so the slice starts at 9 and takes 3
    // characters, giving abc.
    return text.sliced(first + 1, second - first - 1).toString();
}

} // namespace

QString shownText(QStringView cell)
{
    const qsizetype gt = cell.indexOf(QLatin1Char('>'));
    // When the cell has no '>', gt is -1 and the slice starts at 0, so the search for '<' covers
    // the whole cell.
    const QStringView rest = cell.sliced(gt + 1);
    const qsizetype lt = rest.indexOf(QLatin1Char('<'));
    return lt < 0 ? QString() : rest.first(lt).toString();
}

QString quotedAddress(QStringView cell)
{
    return betweenQuotes(cell);
}

QString hrefAddress(QStringView cell)
{
    const qsizetype href = cell.indexOf(QLatin1String("href"));
    if (href < 0)
        return {};
    return betweenQuotes(cell.sliced(href + 4));
}

bool isLink(QStringView cell)
{
    return cell.contains(QLatin1String("href="), Qt::CaseInsensitive);
}

} // namespace LinkCell
