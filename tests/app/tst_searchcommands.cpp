/*
 * Qt Test cases that run keyword searches and a rank extraction from the main form against a local
 * TestHttpServer. init starts the server and points the US site host at it through WebHosts, and
 * cleanup resets the hosts before dropping the server. servePages installs a handler that picks
 * pages from the demo folder by the &page= number in each request. Tests start runs through
 * actions, keys and buttons, then poll the status panels with QTRY until the run reports Done.
 */
#include "MainFormFixture.h"
#include "app/MainStatusBar.h"
#include "app/SearchCommands.h"
#include "app/SearchPanel.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/WebHosts.h"
#include "support/ModalAnswerer.h"
#include "support/TestHttpServer.h"
#include "table/CellText.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray fixture(const QString &name)
{
    // Pages come from the QV_DEMO_PAGES_DIR folder; a missing file gives an empty body instead of
    // a failure here.
    QFile file(QStringLiteral(QV_DEMO_PAGES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_SearchCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startFillsTheTableAndRestoresControls();
    void emptyPhraseWarnsAndFetchesNothing();
    void abortMidSearchKeepsRowsAndEndsDone();
    void failedCountRequestShowsErrorAndRestores();
    void rankRunFillsRanks();

private:
    std::unique_ptr<TMainForm> makeForm();
    void servePages(int page2DelayMs = 0);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
};

void tst_SearchCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    // Resetting first clears overrides left by an earlier test before the US host is pointed at
    // this server.
    WebHosts::instance().reset();
    WebHosts::instance().overrideSiteHost(WebHosts::UsDomain, m_server->hostAndPort());
}

void tst_SearchCommands::cleanup()
{
    WebHosts::instance().reset();
    m_server.reset();
}

std::unique_ptr<TMainForm> tst_SearchCommands::makeForm()
{
    return MainFormFixture::shownForm(m_dir->filePath(QStringLiteral("quilvane")));
}

void tst_SearchCommands::servePages(int page2DelayMs)
{
    m_server->setHandler([page2DelayMs](const TestHttpServer::Request &request)
                             -> std::optional<TestHttpServer::Response> {
        // A request without &page= gets the first list page; pages above 2 get the past-last page;
        // only page 2 is delayed, so a test can act while it is still pending, for example 400 ms
        // in the start test.
        const QRegularExpression pageNumber(QStringLiteral("&page=(\\d+)"));
        const auto match = pageNumber.match(QString::fromLatin1(request.target));
        if (!match.hasMatch())
            return TestHttpServer::Response::page(fixture(QStringLiteral("list-garden-hose-p1.html")));
        const int page = match.captured(1).toInt();
        if (page > 2)
            return TestHttpServer::Response::page(fixture(QStringLiteral("past-last-page.html")));
        auto response = TestHttpServer::Response::page(fixture(QStringLiteral("list-garden-hose-p%1.html").arg(page)));
        if (page == 2)
            response.delayMs = page2DelayMs;
        return response;
    });
}

void tst_SearchCommands::startFillsTheTableAndRestoresControls()
{
    // The 400 ms delay on page 2 keeps the run going long enough to observe the disabled controls.
    servePages(400);
    auto form = makeForm();
    QVERIFY(form);
    SearchPanel *panel = form->searchPanel();
    panel->KeywordEdit->setText(QStringLiteral("garden hose"));
    panel->NumPagesCB->setCurrentText(QStringLiteral("2"));
    QTest::keyClick(panel->KeywordEdit, Qt::Key_Return); // Enter in the phrase starts too

    // The run starts asynchronously, so the Abort state is polled.
    QTRY_VERIFY(form->action(QStringLiteral("AbortBtn"))->isEnabled());
    QVERIFY(!form->action(QStringLiteral("GoBtn"))->isEnabled());
    QVERIFY(!panel->isEnabled());
    QVERIFY(!form->button(QStringLiteral("DataClearBtn"))->isEnabled());
    QVERIFY(form->mainStatusBar()->progressBar()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(form->mainStatusBar()->panelText(2), QStringLiteral("Done"), 10000);

    // Panel 1 shows the total reported by the count request, and the two served pages yield 47
    // items.
    QCOMPARE(form->mainStatusBar()->panelText(1), QStringLiteral("Total found: 1234"));
    QCOMPARE(form->dataGrid().itemCount(), 47);
    QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 47"));
    QCOMPARE(form->dataGrid().cell(2, 1), QStringLiteral("All Departments"));
    // cell takes column then row: row 1 has its category in column 2, while the rank column keeps
    // "not-extracted" until a rank run.
    QCOMPARE(form->dataGrid().cell(1, 1), QStringLiteral("not-extracted"));
    QVERIFY(form->action(QStringLiteral("GoBtn"))->isEnabled());
    QVERIFY(!form->action(QStringLiteral("AbortBtn"))->isEnabled());
    QVERIFY(panel->isEnabled());
    QVERIFY(!form->mainStatusBar()->progressBar()->isVisible());
    // One count request plus one per page; the first target carries the department and the
    // space-encoded phrase.
    QCOMPARE(m_server->requestCount("/mn/search/"), 3); // count request and two pages
    QVERIFY(m_server->requests().constFirst().target.startsWith("/mn/search/?rh=i:aps,k:garden%20hose&sort="));
}

void tst_SearchCommands::emptyPhraseWarnsAndFetchesNothing()
{
    servePages();
    auto form = makeForm();
    QVERIFY(form);
    // A phrase of spaces counts as empty, so the run stops at the warning and no request reaches
    // the server.
    form->searchPanel()->KeywordEdit->setText(QStringLiteral("   "));
    ModalAnswerer answer(QMessageBox::Ok);
    form->action(QStringLiteral("GoBtn"))->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("You must enter a keyword or keyword phrase."));
    QCOMPARE(m_server->requests().size(), 0);
}

void tst_SearchCommands::abortMidSearchKeepsRowsAndEndsDone()
{
    // Page 2 is held back for 3000 ms, so after the 24 items of page 1 the run sits waiting on
    // page 2 when Esc is pressed.
    servePages(3000);
    auto form = makeForm();
    QVERIFY(form);
    form->searchPanel()->KeywordEdit->setText(QStringLiteral("garden hose"));
    form->searchPanel()->NumPagesCB->setCurrentText(QStringLiteral("2"));
    form->action(QStringLiteral("GoBtn"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form->dataGrid().itemCount(), 24, 5000);
    QTRY_COMPARE(form->mainStatusBar()->panelText(2), QStringLiteral("Processing page: 2 of 2"));
    QTest::keyClick(form.get(), Qt::Key_Escape); // Esc aborts
    // The 2000 ms limit is shorter than the page 2 delay, so Done cannot come from page 2
    // finishing; the 24 rows already read are kept.
    QTRY_COMPARE_WITH_TIMEOUT(form->mainStatusBar()->panelText(2), QStringLiteral("Done"), 2000);
    QCOMPARE(form->dataGrid().itemCount(), 24);
    QVERIFY(form->action(QStringLiteral("GoBtn"))->isEnabled());
}

void tst_SearchCommands::failedCountRequestShowsErrorAndRestores()
{
    // Every request gets a 404, so the first request fails and the error names the status code.
    m_server->setHandler([](const TestHttpServer::Request &) -> std::optional<TestHttpServer::Response> {
        return TestHttpServer::Response::page("gone", 404);
    });
    auto form = makeForm();
    QVERIFY(form);
    form->searchPanel()->KeywordEdit->setText(QStringLiteral("garden hose"));
    ModalAnswerer answer(QMessageBox::Ok);
    form->action(QStringLiteral("GoBtn"))->trigger();
    QVERIFY(answer.wait());
    QCOMPARE(answer.icon(), QMessageBox::Critical);
    QVERIFY(answer.text().contains(QStringLiteral("404")));
    QTRY_COMPARE(form->mainStatusBar()->panelText(2), QStringLiteral("Done"));
    QVERIFY(form->action(QStringLiteral("GoBtn"))->isEnabled());
}

void tst_SearchCommands::rankRunFillsRanks()
{
    // The product ending in B000000002 gets a page without a rank; the others get a SalesRank
    // fragment whose "#1,234" must become 1234.
    m_server->setHandler([](const TestHttpServer::Request &request) -> std::optional<TestHttpServer::Response> {
        if (request.path.endsWith("B000000002"))
            return TestHttpServer::Response::page("no rank here");
        return TestHttpServer::Response::page("<li id=\"SalesRank\"><b>Amazon Best Sellers Rank:</b> #1,234 in Books (<a href=\"x\">");
    });
    auto form = makeForm();
    QVERIFY(form);
    for (int i = 1; i <= 3; ++i) {
        const QString asin = QStringLiteral("B00000000%1").arg(i);
        const QString address = QStringLiteral("http://") + m_server->hostAndPort() + QStringLiteral("/dp/") + asin;
        // Twelve cells per row; the hidden cell and the link both hold the product address on this
        // server, so rank requests reach the handler above.
        form->dataGrid().appendRow({CellText::makeHidden(address), QStringLiteral("not-extracted"),
                                    QStringLiteral("Books"), CellText::makeLink(address, asin), asin,
                                    QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.00"),
                                    QStringLiteral("0"), QStringLiteral("0.04"), QStringLiteral("NA"),
                                    QStringLiteral("NA")});
    }
    form->button(QStringLiteral("ExractProductRankBtn2"))->click();
    // A rank run reports Done in panel 1, where a search uses panel 2.
    QTRY_COMPARE_WITH_TIMEOUT(form->mainStatusBar()->panelText(1), QStringLiteral("Done"), 10000);
    QCOMPARE(form->dataGrid().cell(1, 1), QStringLiteral("1234"));
    // A page without a rank leaves "NA" in the rank column.
    QCOMPARE(form->dataGrid().cell(1, 2), QStringLiteral("NA"));
    QCOMPARE(form->dataGrid().cell(1, 3), QStringLiteral("1234"));
    // The grid panel is enabled again once the run ends.
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("GridPanel"))->isEnabled());
}

QTEST_MAIN(tst_SearchCommands)
#include "tst_searchcommands.moc"
