/*
 * Reads the result count from the first result page and turns it into a number of pages to fetch.
 * ReadResultCount narrows the page text step by step to the slice between "of" and "result" and
 * then cleans it. PagesToRead combines that text with the max pages item and the page cap.
 */
#include "harvest/ResultCount.h"

#include "common/StrictDecimal.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <limits>

namespace ResultCount {

QString ReadResultCount(QStringView page)
{
    QStringView w = page;
    const qsizetype heading = w.indexOf(QLatin1String("id=\"resultcount\""), 0, Qt::CaseInsensitive);
    if (heading >= 0)
        w = w.mid(heading + 1);
    // When there is no '>', indexOf gives -1 and mid(0) keeps the whole text.
    w = w.mid(w.indexOf(QLatin1Char('>')) + 1);
    const qsizetype result = w.indexOf(QLatin1String("result"), 0, Qt::CaseInsensitive);
    w = result < 0 ? QStringView() : w.left(result);
    const qsizetype of = w.indexOf(QLatin1String("of"), 0, Qt::CaseInsensitive);
    // For "1-24 of 3,000 results", the slice after "of" is " 3,000 ". Without "of", only the
    // slice's first character is dropped.
    w = of < 0 ? w.mid(qMin<qsizetype>(1, w.size())) : w.mid(of + 2);
    return CleanText(TrimControls(w), u"integer");
}

std::optional<int> PagesToRead(const QString &totalResults, const QString &maxPagesItem, int maxPages)
{
    // A numeric item wins over the count, so "5" gives 5 pages even when the count states fewer.
    if (maxPagesItem != AllPagesItem) {
        const std::optional<long long> chosen = ReadWholeNumber(maxPagesItem);
        if (chosen)
            return int(std::clamp<long long>(*chosen, 0, std::numeric_limits<int>::max()));
    }
    const std::optional<long long> count = ReadWholeNumber(totalResults);
    if (!count) {
        // Digits too many for any number still state a count far above the cap.
        const bool allDigits = !totalResults.isEmpty() &&
                               std::all_of(totalResults.cbegin(), totalResults.cend(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        return allDigits ? std::optional<int>(maxPages) : std::nullopt;
    }
    // A count of zero or below leaves nothing to read.
    if (*count <= 0)
        return 0;
    // This is ceiling division. 49 results give (49 + 23) / 24 = 3 pages, and the result is then
    // capped at maxPages.
    const long long pages = (*count + ItemsPerPage - 1) / ItemsPerPage;
    return int(qMin<long long>(pages, maxPages));
}

} // namespace ResultCount
