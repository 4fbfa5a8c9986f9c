#pragma once

#include <QObject>

#include <memory>

class ContentsFetcher;
class MainHttpClient;
class PageDownloader;
class RankRun;
class SearchRun;
class SourceDownloader;
class TMainForm;

// The two long commands of the window, Start (GoBtnClick) and "Extract Product
// Ranks", with the fetchers they use for the whole run: read the choices,
// start the core run, and show what it reports (status panels, progress bar,
// busy state, warning and error boxes). Both runs are asynchronous: the window
// stays responsive and Abort works at any moment.
class SearchCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchCommands)

public:
    explicit SearchCommands(TMainForm &form);
    ~SearchCommands() override;

    void GoBtnClick();
    void ExractProductRankBtnClick2();
    void AbortBtnClick();

    SearchRun &searchRun() { return *m_searchRun; }
    RankRun &rankRun() { return *m_rankRun; }
    // The MyDownload fetcher, shared with the version check.
    PageDownloader &downloader() { return *m_download; }

private:
    template <typename Run> void connectRun(Run *run);

    TMainForm &m_form;
    std::unique_ptr<MainHttpClient> m_idHttp;
    std::unique_ptr<SourceDownloader> m_source;
    std::unique_ptr<PageDownloader> m_download;
    std::unique_ptr<ContentsFetcher> m_contents;
    std::unique_ptr<SearchRun> m_searchRun;
    std::unique_ptr<RankRun> m_rankRun;
};
