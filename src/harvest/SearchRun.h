#pragma once

#include "harvest/ExtractionResult.h"
#include "harvest/SearchContext.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FetchReply;
class PageFetcher;
class ResultsTable;

// What one search needs once its address is built (SearchAddress).
struct SearchRequest final
{
    QString address;      // the search address without a page number
    QString maxPagesItem; // "All Pages" or "1".."10"
    SearchContext context;
};

// The Start command from the count request on (GoBtnClick steps 6 to 13):
// asks the main client for the result count, works out the pages, reads them
// one by one through MyDownload into the results table with the result page
// extractors, and makes the sales rank lookups a page asks for before going
// on to the next page. A search never clears the table.
//
// The window only forwards the signals: runningChanged(true) as soon as the
// count request goes out (Start stays disabled until runningChanged(false), so
// a second search can never run inside the first), busyChanged for the busy
// state of the page loop, status texts for panels 1 and 2, the progress bar,
// warnings (warning box), error (error box, after the controls are back) and
// finished. Every way out runs the closing step, which ends with "Done" in
// panel 2. A failed page download is reported by MyDownload itself.
class SearchRun final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchRun)

public:
    static inline const QString NoItemsText = QStringLiteral("No items found, try a different search");
    static constexpr int TotalPanel = 1;
    static constexpr int PagePanel = 2;

    using PageExtractor = std::function<ExtractionResult(QStringView page, const SearchContext &, ResultsTable &)>;

    // countClient is IdHTTP1, pages is MyDownload, contents is MyGetContents;
    // all of them and the table must outlive the run.
    SearchRun(ResultsTable &table, PageFetcher &countClient, PageFetcher &pages, PageFetcher &contents,
              QObject *parent = nullptr);

    // The list-layout and table-layout extractors; ExtractAmazonItems and
    // ExtractAmazonItemsTable unless replaced.
    void setExtractors(PageExtractor listLayout, PageExtractor tableLayout);

    // Starts the search; false (and nothing happens) while one is running.
    bool start(const SearchRequest &request);
    // The Abort command: raises the stop flag and ends the search now; the
    // rows read so far stay.
    void AbortBtnClick();

    bool isRunning() const { return m_running; }

Q_SIGNALS:
    void runningChanged(bool running);
    void busyChanged(bool busy);
    void statusText(int panel, const QString &text);
    void progressChanged(int position, int maximum);
    void progressVisible(bool visible);
    void warning(const QString &text);
    void error(const QString &text);
    void finished();

private:
    void countArrived();
    void startPage();
    void pageArrived();
    void nextRankLookup();
    void rankArrived();
    void pageDone();
    void markRanksNotExtracted();
    void close();

    ResultsTable &m_table;
    PageFetcher &m_countClient;
    PageFetcher &m_pages;
    PageFetcher &m_contents;
    PageExtractor m_listLayout;
    PageExtractor m_tableLayout;

    SearchRequest m_request;
    bool m_running = false;
    bool m_busy = false;
    int m_pageCount = 0;
    int m_page = 0;
    QString m_pageCode;
    QList<ExtractionResult::RankLookup> m_lookups; // still to be made for this page
    QPointer<FetchReply> m_reply;
};
