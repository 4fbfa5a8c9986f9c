/*
 * Drives one search as a chain of event-loop callbacks. start sends the count request, and
 * countArrived works out the page count. Each page then goes through startPage, pageArrived,
 * nextRankLookup/rankArrived and pageDone, until the pages run out, the extractor reports
 * SearchDone, or Abort is raised. m_reply holds the one request in flight and is cleared as soon
 * as its result is read. m_running guards each step, so a step queued before close does nothing.
 */
#include "harvest/SearchRun.h"

#include "common/RunState.h"
#include "harvest/FetchReply.h"
#include "harvest/ListLayoutExtractor.h"
#include "harvest/PageFetcher.h"
#include "harvest/RankLookup.h"
#include "harvest/RankRun.h"
#include "harvest/ResultCount.h"
#include "harvest/SearchAddress.h"
#include "harvest/TableLayoutExtractor.h"
#include "harvest/TitleIndex.h"
#include "table/ResultsTable.h"

#include <QTimer>

SearchRun::SearchRun(ResultsTable &table, PageFetcher &countClient, PageFetcher &pages, PageFetcher &contents,
                     QObject *parent)
    : QObject(parent), m_table(table), m_countClient(countClient), m_pages(pages), m_contents(contents),
      m_listLayout(ExtractAmazonItems), m_tableLayout(ExtractAmazonItemsTable)
{
}

void SearchRun::setExtractors(PageExtractor listLayout, PageExtractor tableLayout)
{
    m_listLayout = std::move(listLayout);
    m_tableLayout = std::move(tableLayout);
}

bool SearchRun::start(const SearchRequest &request)
{
    if (m_running)
        return false;
    m_request = request;
    // A shared title index lets each page's row writer reuse what earlier pages read from the
    // Title column. One is made here when the caller gave none.
    if (!m_request.context.titleIndex)
        m_request.context.titleIndex = std::make_shared<TitleIndex>();
    m_running = true;
    // m_busy is set only once the count is accepted, so close sends busyChanged(false) only after
    // a busyChanged(true).
    m_busy = false;
    m_page = 0;
    m_pageCount = 0;
    m_lookups.clear();
    Q_EMIT runningChanged(true);
    m_reply = m_countClient.get(m_request.address);
    connect(m_reply, &FetchReply::finished, this, &SearchRun::countArrived);
    return true;
}

void SearchRun::AbortBtnClick()
{
    // The flag is raised even when nothing is running. countArrived clears it again before the
    // page loop starts.
    runState().abort = 1;
    if (!m_running)
        return;
    if (m_reply) {
        // The request in flight is abandoned and forgotten, so no later step reads its result.
        m_reply->abandon();
        m_reply = nullptr;
    }
    // Rows of this page still waiting for a rank get the not-extracted text instead of keeping the
    // extracting text.
    markRanksNotExtracted();
    close();
}

void SearchRun::countArrived()
{
    const FetchResult count = m_reply->result();
    m_reply = nullptr;
    if (!count.ok) {
        // close runs before error so that the window's controls are back when the error box shows.
        close();
        Q_EMIT error(count.errorText);
        return;
    }
    // The site's no-match text ends the search before any count is read.
    if (count.text.contains(QLatin1String("did not match any products"), Qt::CaseInsensitive)) {
        Q_EMIT warning(NoItemsText);
        close();
        return;
    }
    const QString totalResults = ResultCount::ReadResultCount(count.text);
    const std::optional<int> pages =
        ResultCount::PagesToRead(totalResults, m_request.maxPagesItem, runState().MaxPages);
    // nullopt means the count did not read as a number.
    if (!pages) {
        Q_EMIT warning(NoItemsText);
        close();
        return;
    }
    m_pageCount = *pages;
    m_busy = true;
    Q_EMIT busyChanged(true);
    Q_EMIT statusText(TotalPanel, QStringLiteral("Total found: ") + totalResults);
    Q_EMIT progressVisible(true);
    // The flag is cleared here so that a stop left over from an earlier Abort cannot end this
    // search at its first page.
    runState().abort = 0;
    // qMax keeps the maximum at least 1. With 0 pages, startPage closes at once, because 1 > 0.
    Q_EMIT progressChanged(1, qMax(1, m_pageCount));
    m_page = 1;
    // Let the window show the busy state before the first page.
    QTimer::singleShot(0, this, &SearchRun::startPage);
}

void SearchRun::startPage()
{
    if (!m_running)
        return;
    // m_page runs from 1 to m_pageCount. With 3 pages, the call for page 4 closes the search.
    if (m_page > m_pageCount || runState().abort == 1) {
        close();
        return;
    }
    Q_EMIT statusText(PagePanel, QStringLiteral("Processing page: %1 of %2").arg(m_page).arg(m_pageCount));
    if (!m_running) // stopped from a slot of that signal
        return;
    m_reply = m_pages.get(SearchAddress::pageAddress(m_request.address, m_page));
    connect(m_reply, &FetchReply::finished, this, &SearchRun::pageArrived);
}

void SearchRun::pageArrived()
{
    const QString page = m_reply->result().text;
    m_reply = nullptr;
    // The list layout always runs first, and its TableResults code hands the same text to the
    // table layout.
    ExtractionResult result = m_listLayout(page, m_request.context, m_table);
    // The table layout reads the same page text: fetching it again would only
    // cost another download of the same address.
    if (result.code == ExtractionResult::TableResults)
        result = m_tableLayout(page, m_request.context, m_table);
    m_pageCode = result.code;
    m_lookups.clear();
    for (const ExtractionResult::RankLookup &lookup : std::as_const(result.rankLookups)) {
        // Blocks that wrote no row have nowhere to put a rank; rows a filter
        // hides still get theirs, for when the filter lets them through.
        if (lookup.rowId != 0)
            m_lookups.append(lookup);
    }
    nextRankLookup();
}

void SearchRun::nextRankLookup()
{
    if (!m_running)
        return;
    if (m_lookups.isEmpty()) {
        pageDone();
        return;
    }
    // Lookups run one at a time from the front of the queue. A null reply is treated as a stop.
    m_reply = RankLookup(m_contents).lookUp(m_lookups.first().productAddress);
    if (!m_reply) {
        // Stopped: the rows still waiting get no rank.
        markRanksNotExtracted();
        pageDone();
        return;
    }
    connect(m_reply, &FetchReply::finished, this, &SearchRun::rankArrived);
}

void SearchRun::rankArrived()
{
    // Whatever text the lookup finished with becomes the rank.
    const QString rank = m_reply->result().text;
    m_reply = nullptr;
    const ExtractionResult::RankLookup lookup = m_lookups.takeFirst();
    // By its ID: the user may have sorted or filtered meanwhile, and the new
    // rank may let a hidden row through a filter or take a shown one out.
    const int rankCol = m_table.GetColIndex(QStringLiteral("Rank"));
    if (rankCol >= 0)
        m_table.setStoredCell(lookup.rowId, rankCol, rank);
    // The next lookup is queued rather than called directly, so each finish returns to the event
    // loop and Abort can act between lookups.
    QTimer::singleShot(0, this, &SearchRun::nextRankLookup);
}

void SearchRun::pageDone()
{
    // SearchDone from the extractor ends the search even when pages remain.
    if (m_pageCode == ExtractionResult::SearchDone) {
        close();
        return;
    }
    // Progress shows the page just finished, for example 2 of 5, before moving to the next.
    Q_EMIT progressChanged(m_page, qMax(1, m_pageCount));
    ++m_page;
    QTimer::singleShot(0, this, &SearchRun::startPage);
}

void SearchRun::markRanksNotExtracted()
{
    const int rankCol = m_table.GetColIndex(QStringLiteral("Rank"));
    for (const ExtractionResult::RankLookup &lookup : std::as_const(m_lookups)) {
        // Only cells still showing the extracting text change, so a rank already written is kept.
        if (rankCol >= 0 && m_table.storedCell(lookup.rowId, rankCol) == RankRun::ExtractingText)
            m_table.setStoredCell(lookup.rowId, rankCol, runState().notExtractedText);
    }
    m_lookups.clear();
}

void SearchRun::close()
{
    // Only the first call sends the closing signals, so later calls do nothing.
    if (!m_running)
        return;
    m_running = false;
    if (m_busy)
        Q_EMIT busyChanged(false);
    m_busy = false;
    Q_EMIT statusText(PagePanel, QStringLiteral("Done"));
    // Progress returns to 0 before the bar is hidden.
    Q_EMIT progressChanged(0, qMax(1, m_pageCount));
    Q_EMIT progressVisible(false);
    Q_EMIT runningChanged(false);
    Q_EMIT finished();
}
