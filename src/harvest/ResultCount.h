#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The result count of a search and the number of result pages it gives.
namespace ResultCount {

constexpr int ItemsPerPage = 24;
inline const QString AllPagesItem = QStringLiteral("All Pages");

// The count as the first result page states it (after its id="resultcount"
// heading, between "of" and "result"), digits only; may be empty.
QString ReadResultCount(QStringView page);

// Pages to read for a max pages item: "All Pages" gives the count divided by
// 24, rounded up, at most maxPages, and nullopt when the count does not read
// as a number; "1" to "10" give that many pages whatever the count says.
std::optional<int> PagesToRead(const QString &totalResults, const QString &maxPagesItem, int maxPages);

} // namespace ResultCount
