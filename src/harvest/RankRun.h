#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class FetchReply;
class PageFetcher;
class ResultsTable;

// The "Extract Product Ranks" command (ExractProductRankBtnClick2): looks the
// sales rank up for every visible row of the results table, one row after the
// other, and writes it into the row's Rank cell.
//
// Everything the window shows is reported through signals, so the window
// only forwards them: status texts go to panel 1, the progress bar follows
// progressChanged/progressVisible, busyChanged(true) disables the controls of
// a running command and busyChanged(false) gives them back. The run never
// waits inside itself; each lookup finishes through the event loop.
//
// Abort at any moment stops the run: a lookup under way is dropped and its
// row gets back the Rank text it had before; rows done keep their new ranks.
class RankRun final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RankRun)

public:
    static inline const QString ExtractingText = QStringLiteral("extracting...");
    static inline const QString EmptyTableText = QStringLiteral("The data table is empty");
    static constexpr int StatusPanel = 1;

    // table and contents (the MyGetContents fetcher) must outlive the run.
    RankRun(ResultsTable &table, PageFetcher &contents, QObject *parent = nullptr);

    // Starts the command for the products of the given site (bare domain).
    // An empty table gives warning(EmptyTableText) and nothing else.
    void ExractProductRankBtnClick2(const QString &siteDomain);
    // The Abort command: raises the stop flag and stops the run now.
    void AbortBtnClick();

    bool isRunning() const { return m_running; }

Q_SIGNALS:
    void statusText(int panel, const QString &text);
    void progressChanged(int position, int maximum);
    void progressVisible(bool visible);
    void busyChanged(bool busy);
    void warning(const QString &text);
    void finished();

private:
    void startRow();
    void lookUpRow();
    void rowLookedUp();
    void putBackRank();
    void close();

    ResultsTable &m_table;
    PageFetcher &m_contents;
    QString m_site;
    bool m_running = false;
    int m_row = 0;
    int m_rowCount = 0; // data rows when the run started
    int m_rankCol = -1;
    int m_idCol = -1;
    QString m_previousRank;
    QString m_address;
    QPointer<FetchReply> m_reply;
};
