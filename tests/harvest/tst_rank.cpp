/*
 * Tests the sales-rank reader GetProductRank and ProductIdOfCell on literal fragments and saved
 * pages, then drives RankRun against a local TestHttpServer that the US site host is pointed at.
 * The rank-run tests fill the table with productRow rows, serve one rank page per product path,
 * start a run and wait on finished. They then check cell text, the requests the server logged and
 * the signals Recorder captured. Abort is raised either from the server's request hook or from a
 * status-text slot, so that both sides of the moment a lookup's request goes out are covered.
 */
#include "harvest/ContentsFetcher.h"
#include "harvest/ProductRank.h"
#include "harvest/RankRun.h"

#include "common/RunState.h"
#include "common/WebHosts.h"
#include "support/TestHttpServer.h"
#include "table/ResultsTable.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds one twelve-cell row: column 0 wraps the product link, column 1 holds the rank
// ("not-extracted" by default), column 3 is an anchor whose text is the id, and column 4 holds the
// title. The row filter and ProductIdOfCell both work on column 3.
QStringList productRow(const QString &id, const QString &title, const QString &rank = QStringLiteral("not-extracted"))
{
    // The host in this link is not where the lookup goes: the run's requests reach the test server
    // under /dp/<id>, because init overrides the US host.
    const QString link = QStringLiteral("http://www.amazon.com/dp/") + id;
    return {QStringLiteral("<Z>") + link + QStringLiteral("</Z><Z>img</Z>"), rank, QStringLiteral("Books"),
            QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + id + QStringLiteral("</a>"), title,
            QStringLiteral("10.00"), QStringLiteral("NA"), QStringLiteral("NA"), QStringLiteral("NA"),
            QStringLiteral("0.40"), QStringLiteral("4.5"), QStringLiteral("NA")};
}

// Puts a rank line inside a SalesRank list item that is followed by a link, the shape the reader
// needs. For example, rankPage("#12 in Electronics (") reads as "12". The rank line has to end
// before the link, since a marker with no link after it reads as NA.
QByteArray rankPage(const QByteArray &rankLine)
{
    return "<html><body><li id=\"SalesRank\"><b>Amazon Best Sellers Rank:</b> " + rankLine +
           "<a href=\"/gp/bestsellers\">See Top 100</a></li></body></html>";
}

} // namespace

class tst_Rank : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Undoes init's host override so that it does not outlive the test.
    void cleanup() { WebHosts::instance().reset(); }

    void readsRankFromPageText_data();
    void readsRankFromPageText();
    void readsRankFromRealPages_data();
    void readsRankFromRealPages();
    void productIdOfCell_data();
    void productIdOfCell();

    void rankRunLooksUpEveryVisibleRow();
    void rankRunWarnsOnEmptyTable();
    void abortDuringLookupStopsBeforeNextRow();
    void abortJustBeforeLookupPutsRankBack();

private:
    // Spies on every RankRun signal from the moment it is built, so it has to be created before
    // the run is started or the first emissions are lost.
    struct Recorder
    {
        explicit Recorder(RankRun &run)
            : status(&run, &RankRun::statusText), busy(&run, &RankRun::busyChanged),
              progress(&run, &RankRun::progressChanged), visible(&run, &RankRun::progressVisible),
              warnings(&run, &RankRun::warning), finished(&run, &RankRun::finished)
        {
        }
        // Keeps only the statusText calls addressed to RankRun::StatusPanel; argument 0 is the
        // panel and argument 1 is the text.
        QStringList statusTexts() const
        {
            QStringList texts;
            for (const QList<QVariant> &call : status) {
                if (call.at(0).toInt() == RankRun::StatusPanel)
                    texts.append(call.at(1).toString());
            }
            return texts;
        }
        QSignalSpy status, busy, progress, visible, warnings, finished;
    };

    void fillTable(const QStringList &ids);

    // Held by pointer so that each init replaces it with a freshly started server; the old one is
    // destroyed on reassignment.
    std::unique_ptr<TestHttpServer> m_server;
    ResultsTable m_table;
    ContentsFetcher m_contents;
};

void tst_Rank::init()
{
    runState().initialise(QStringLiteral("/tmp/quilvane"));
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    // From here on, every US-domain request the run builds lands on the local server's host and
    // port.
    WebHosts::instance().overrideSiteHost(WebHosts::UsDomain, m_server->hostAndPort());
    m_table.SetDataGrid(QStringLiteral("FULL"), 800);
}

void tst_Rank::fillTable(const QStringList &ids)
{
    for (const QString &id : ids)
        m_table.appendRow(productRow(id, QStringLiteral("Title of ") + id));
}

// Separators are stripped from the digits: "#1,234,567 in Books (" becomes "1234567". A word
// between the number and "in", as in "Paid", is tolerated.
void tst_Rank::readsRankFromPageText_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("rank");
    QTest::newRow("hash, small") << QStringLiteral("<li id=\"SalesRank\">#12 in Electronics (<a href=x>") << QStringLiteral("12");
    QTest::newRow("hash, separators") << QString::fromLatin1(rankPage("#1,234,567 in Books (")) << QStringLiteral("1234567");
    QTest::newRow("hash, Kindle paid") << QString::fromLatin1(rankPage("#10,214 Paid in Kindle Store (")) << QStringLiteral("10214");
    // Without "#", reading starts after the tag that follows the marker, so the "Rank:" label
    // inside <b> is skipped.
    QTest::newRow("no hash, after closing tag") << QStringLiteral("salesrank: <b>Rank:</b> 1,234 in Books (<a href=x>")
                                                << QStringLiteral("1234");
    // The two rows differ only in what follows the marker: digits directly after it read as 1234,
    // while a space before the digits gives NA.
    QTest::newRow("no hash, no tag: only one character dropped")
        << QStringLiteral("salesrank1,234 in Books (<A HREF=x>") << QStringLiteral("1234");
    QTest::newRow("no hash, no tag: label word kept") << QStringLiteral("SalesRank 1,234 in Books (<a>")
                                                      << QStringLiteral("NA");
    // The marker is matched in any letter case.
    QTest::newRow("marker in any case") << QStringLiteral("SALESRANK #7 in Toys (<a>") << QStringLiteral("7");
    QTest::newRow("no salesrank") << QStringLiteral("<html>#12 in Electronics (<a href=x></html>") << QStringLiteral("NA");
    // An empty string, which is what a failed fetch leaves, reads as NA.
    QTest::newRow("empty page (failed fetch)") << QString() << QStringLiteral("NA");
    // A number with no " in " text before the link, or a marker with no link at all, gives NA.
    QTest::newRow("number directly before the link") << QStringLiteral("SalesRank\">#1,234   <a href=x>") << QStringLiteral("NA");
    QTest::newRow("no link after the marker") << QStringLiteral("SalesRank\">#1,234 in Books") << QStringLiteral("NA");
    // Only the first marker is read: its text has no rank, so the valid "#5" further on is
    // ignored.
    QTest::newRow("first salesrank counts") << QStringLiteral("salesrank none <a> salesrank #5 in X (<a>")
                                           << QStringLiteral("NA");
}

void tst_Rank::readsRankFromPageText()
{
    QFETCH(QString, page);
    QFETCH(QString, rank);
    QCOMPARE(GetProductRank(page), rank);
}

void tst_Rank::readsRankFromRealPages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rank");
    QTest::newRow("US 2010, rank 1 with sub-ranks") << QStringLiteral("swde-us-dp-book-rank1-2010.html") << QStringLiteral("1");
    QTest::newRow("US 2010, #3,260") << QStringLiteral("swde-us-dp-book-rank3260-2010.html") << QStringLiteral("3260");
    QTest::newRow("US 2010, #1,147,781") << QStringLiteral("swde-us-dp-book-rank1147781-2010.html") << QStringLiteral("1147781");
    QTest::newRow("UK without hash, 21,128") << QStringLiteral("scrapely-uk-dp-bishop-prml.html") << QStringLiteral("21128");
    QTest::newRow("UK without hash, 158,079") << QStringLiteral("scrapely-uk-dp-murphy-mlpp.html") << QStringLiteral("158079");
    QTest::newRow("US Kindle, #10,214 Paid") << QStringLiteral("metascraper-us-dp-kindle-baldacci-2017.html") << QStringLiteral("10214");
    QTest::newRow("UK 2017, 294,890") << QStringLiteral("metascraper-uk-dp-book-vegetable-2017.html") << QStringLiteral("294890");
    QTest::newRow("US table layout without SalesRank") << QStringLiteral("weih-us-dp-panasonic-earphone-bsr-table.html")
                                                        << QStringLiteral("NA");
}

void tst_Rank::readsRankFromRealPages()
{
    QFETCH(QString, file);
    QFETCH(QString, rank);
    // QV_REALPAGES_DIR comes from the build; the saved pages are optional.
    const QDir pages(QStringLiteral(QV_REALPAGES_DIR));
    // QSKIP marks the row as skipped rather than failed where the pages are not present.
    if (!pages.exists())
        QSKIP("real pages are not available");
    QFile page(pages.filePath(file));
    if (!page.open(QIODevice::ReadOnly))
        QSKIP("this real page is not available");
    // Pages are read as Latin-1, which maps each byte to one character.
    QCOMPARE(GetProductRank(QString::fromLatin1(page.readAll())), rank);
}

void tst_Rank::productIdOfCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("id");
    // Only a complete anchor yields an id, namely its text. Plain text, an empty cell and an
    // anchor without a closing tag all give an empty string.
    QTest::newRow("link cell") << QStringLiteral("<a href=\"http://h/dp/B00X\">B00X</a>") << QStringLiteral("B00X");
    QTest::newRow("plain text") << QStringLiteral("B00X") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no closing tag") << QStringLiteral("<a href=x>B00X") << QString();
}

void tst_Rank::productIdOfCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, id);
    QCOMPARE(ProductIdOfCell(cell), id);
}

// Four rows, one hidden by the filter. A1 gets a rank, A2's 404 reply becomes NA, and A3's earlier
// rank of 99 is overwritten.
void tst_Rank::rankRunLooksUpEveryVisibleRow()
{
    fillTable({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("HIDDEN")});
    // The filter tests column 3, the anchor text, which for this row contains HIDDEN.
    m_table.setRowFilter([](const QStringList &cells) { return !cells.at(3).contains(QLatin1String("HIDDEN")); });
    m_table.setCell(1, 3, QStringLiteral("99")); // an earlier rank is looked up again
    m_server->setBody(QStringLiteral("/dp/A1"), rankPage("#12 in Electronics ("));
    m_server->setResponse(QStringLiteral("/dp/A2"), TestHttpServer::Response::page("gone", 404));
    m_server->setBody(QStringLiteral("/dp/A3"), rankPage("#1,234,567 in Books ("));

    RankRun run(m_table, m_contents);
    Recorder record(run);
    // The call returns at once with the run still going; the lookups happen while finished.wait
    // spins the event loop, for up to ten seconds.
    run.ExractProductRankBtnClick2(WebHosts::UsDomain);
    QVERIFY(run.isRunning());
    QVERIFY(record.finished.wait(10000));

    QCOMPARE(m_table.cell(1, 1), QStringLiteral("12"));
    QCOMPARE(m_table.cell(1, 2), QStringLiteral("NA"));
    QCOMPARE(m_table.cell(1, 3), QStringLiteral("1234567"));
    // One request per visible row: the hidden row gets none and the 404 is not retried.
    QCOMPARE(m_server->requests().size(), 3);
    QCOMPARE(m_server->requestCount("/dp/HIDDEN"), 0);
    // The total counts only the visible rows, and "Done" closes the status panel.
    QCOMPARE(record.statusTexts(), (QStringList{QStringLiteral("Total: 3"), QStringLiteral("Processing: 1 of 3"),
                                                QStringLiteral("Processing: 2 of 3"), QStringLiteral("Processing: 3 of 3"),
                                                QStringLiteral("Done")}));
    QCOMPARE(record.busy.size(), 2);
    QCOMPARE(record.busy.at(0).at(0).toBool(), true);
    QCOMPARE(record.busy.at(1).at(0).toBool(), false);
    // The progress signal carries 4 as its second value, even though the status total is 3.
    QCOMPARE(record.progress.first(), (QList<QVariant>{1, 4}));
    QCOMPARE(record.progress.last(), (QList<QVariant>{3, 4}));
    QCOMPARE(record.visible.last().at(0).toBool(), false);
    QCOMPARE(record.warnings.size(), 0);
    QVERIFY(!run.isRunning());
}

// Abort is set beforehand so the test can show that the empty-table path leaves it alone.
void tst_Rank::rankRunWarnsOnEmptyTable()
{
    RankRun run(m_table, m_contents);
    Recorder record(run);
    runState().abort = 1;
    run.ExractProductRankBtnClick2(WebHosts::UsDomain);
    // The path emits only the warning, with no busy, status or finished signals, which is why the
    // checks run straight after the call instead of waiting.
    QCOMPARE(record.warnings.size(), 1);
    QCOMPARE(record.warnings.at(0).at(0).toString(), QStringLiteral("The data table is empty"));
    QCOMPARE(record.busy.size(), 0);
    QCOMPARE(record.status.size(), 0);
    QCOMPARE(record.finished.size(), 0);
    QCOMPARE(runState().abort, 1); // nothing else changed
    QVERIFY(!run.isRunning());
}

// A2's reply is held back for three seconds and Abort is pressed as soon as its request arrives.
// A1 keeps its rank, A2 and A3 keep the text they started with, and A3 is never requested.
void tst_Rank::abortDuringLookupStopsBeforeNextRow()
{
    fillTable({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
    m_server->setBody(QStringLiteral("/dp/A1"), rankPage("#5 in Toys ("));
    TestHttpServer::Response slow = TestHttpServer::Response::page(rankPage("#6 in Toys ("));
    slow.delayMs = 3000;
    m_server->setResponse(QStringLiteral("/dp/A2"), slow);

    RankRun run(m_table, m_contents);
    Recorder record(run);
    // Passing &run as the context object drops the connection when the run is destroyed.
    connect(m_server.get(), &TestHttpServer::requestReceived, &run, [&run](const QByteArray &target) {
        if (target == "/dp/A2")
            run.AbortBtnClick();
    });
    run.ExractProductRankBtnClick2(WebHosts::UsDomain);
    QVERIFY(record.finished.wait(10000));

    QCOMPARE(m_table.cell(1, 1), QStringLiteral("5"));
    QCOMPARE(m_table.cell(1, 2), QStringLiteral("not-extracted"));
    QCOMPARE(m_table.cell(1, 3), QStringLiteral("not-extracted"));
    QCOMPARE(m_server->requestCount("/dp/A3"), 0);
    QCOMPARE(record.statusTexts().last(), QStringLiteral("Done"));
    QCOMPARE(record.busy.last().at(0).toBool(), false);
    // The abort flag is still raised after the run ends.
    QCOMPARE(runState().abort, 1);
}

// A2 starts with rank 777. Abort is raised after row 2 has begun but before its request goes out,
// and the earlier rank must survive with no request made.
void tst_Rank::abortJustBeforeLookupPutsRankBack()
{
    fillTable({QStringLiteral("A1"), QStringLiteral("A2")});
    m_table.setCell(1, 2, QStringLiteral("777"));
    m_server->setBody(QStringLiteral("/dp/A1"), rankPage("#5 in Toys ("));

    RankRun run(m_table, m_contents);
    Recorder record(run);
    // The flag goes up once row 2 is under way but before its lookup starts.
    connect(&run, &RankRun::statusText, this, [](int, const QString &text) {
        if (text == QLatin1String("Processing: 2 of 2"))
            runState().abort = 1;
    });
    run.ExractProductRankBtnClick2(WebHosts::UsDomain);
    QVERIFY(record.finished.wait(10000));
    QCOMPARE(m_table.cell(1, 1), QStringLiteral("5"));
    QCOMPARE(m_table.cell(1, 2), QStringLiteral("777"));
    QCOMPARE(m_server->requestCount("/dp/A2"), 0);
    QCOMPARE(record.statusTexts().last(), QStringLiteral("Done"));
}

// The signal waits need an application object and its event loop, which QTEST_MAIN provides.
QTEST_MAIN(tst_Rank)
#include "tst_rank.moc"
