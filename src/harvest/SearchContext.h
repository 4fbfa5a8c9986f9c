#pragma once

#include "common/RunState.h"
#include "common/TextRoutines.h"
#include "common/WebHosts.h"

#include <QString>

#include <functional>
#include <memory>

class TitleIndex;

// The choices of one search that the result page extractors read: which site
// the addresses point at, the department label for the Category column, the
// affiliate ID option, the rank option and the stop flag. A plain value; the
// window fills it from its controls, the command line from its options.
struct SearchContext final
{
    QString siteDomain = WebHosts::UsDomain;
    QString category = QStringLiteral("All Departments");
    bool useAffiliateId = false;
    QString affiliateIdText;
    bool extractRank = false;
    // Asked once per product; true means stop (the run state's abort flag by default).
    std::function<bool()> stopRequested = [] { return runState().abort == 1; };
    // The amounts this program writes are read back by its own sorting,
    // filters and files, which accept only "."; a caller that wants the
    // user's regional separator in the table can set it here.
    QChar decimalSeparator = u'.';
    // The Title column's texts kept across the pages of one search for the
    // duplicate test (SearchRun makes it); without it each page reads the
    // whole column.
    std::shared_ptr<TitleIndex> titleIndex;

    // The affiliate ID when the option applies (box checked and the trimmed
    // ID not empty), otherwise empty.
    QString affiliateId() const { return useAffiliateId ? TrimControls(affiliateIdText) : QString(); }
    QString webHost() const { return WebHosts::instance().webHost(siteDomain); }
};
