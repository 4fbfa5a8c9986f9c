/*
 * Runs the start-up version check against a local HTTP server that stands in for the maker's
 * version service. The test object starts the server once. Each init points the maker host at it,
 * resets the run state and builds a fresh main window with a TVersionForm. runCheck waits for
 * checkFinished, whose first argument says whether the newer-version dialog was shown. The cases
 * check the dialog, the kept checked version, the abort flag, the request's address and agent, the
 * stamp arithmetic, a server that cannot be reached, the one-off check that removes itself, and
 * destroying a check while it waits.
 */
#include "DialogTestSupport.h"
#include "dialogs/TVersionForm.h"
#include "dialogs/VersionCheck.h"
#include "harvest/PageDownloader.h"
#include "support/ModalAnswerer.h"
#include "support/TestHttpServer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The path the server answers; each request adds "?s=quilvane&" and a stamp after it.
const QString VersionPath = u"/software/getversion.php"_s;

// Counts the visible message boxes among the top-level widgets, to show that no error box
// appeared.
int openMessageBoxes()
{
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        count += (qobject_cast<QMessageBox *>(top) && top->isVisible()) ? 1 : 0;
    return count;
}

} // namespace

// The start-up check against the loopback server standing in for the maker's
// version service, with 3.0.0.4 running.
class TestVersionCheck final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void answers_data();
    void answers();
    void requestAddress_data();
    void requestAddress();
    void deadServerShowsOnlyTheConnectionWarning();
    void oneOffCheckCleansUp();
    void droppingAWaitingCheckShowsNothing();

private:
    // Runs a check to its end; false when it did not finish in time.
    bool runCheck(VersionCheck &check, bool *newerShown = nullptr);

    TestHttpServer m_server;
    std::optional<DialogTestDesktop> m_desktop;
    std::unique_ptr<StandInMainWindow> m_mainWindow;
    TVersionForm *m_form = nullptr; // owned by the main window
};

void TestVersionCheck::initTestCase()
{
    QVERIFY(m_server.start());
    // Held in an optional because it needs the server's port, which is known only once start() has
    // succeeded.
    m_desktop.emplace(m_server.hostAndPort());
}

void TestVersionCheck::init()
{
    // Set again for each case because the dead-server case moves the host to an unused port.
    DialogTestDesktop::pointMakerAt(m_server.hostAndPort());
    runState().SOFTVERSION = u"3.0.0.4"_s;
    runState().SOFTCHECKEDVERSION.clear();
    // Cleared because the dead-server case leaves it at 1.
    runState().abort = 0;
    m_server.clearRequests();
    m_mainWindow = std::make_unique<StandInMainWindow>();
    m_mainWindow->resize(800, 600);
    m_mainWindow->show();
    m_form = new TVersionForm(m_mainWindow.get());
    // Any attempt to end the program fails the case.
    m_form->setEndProgram([] { QFAIL("the check itself must never end the program"); });
}

void TestVersionCheck::cleanup()
{
    m_form = nullptr;
    m_mainWindow.reset();
}

void TestVersionCheck::cleanupTestCase()
{
    // Drops the recording opener and the host override at the end of the run.
    m_desktop.reset();
}

bool TestVersionCheck::runCheck(VersionCheck &check, bool *newerShown)
{
    // The spy is attached before CheckVersion so that the finishing signal is caught.
    QSignalSpy finished(&check, &VersionCheck::checkFinished);
    check.CheckVersion();
    if (!finished.wait(10000))
        return false;
    if (newerShown)
        *newerShown = finished.first().first().toBool();
    return true;
}

void TestVersionCheck::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("kept");

    QTest::newRow("newer build") << "3.0.0.5"_ba << true << u"3.0.0.5"_s;
    QTest::newRow("same version") << "3.0.0.4"_ba << false << u"3.0.0.4"_s;
    QTest::newRow("older version") << "3.0.0.3"_ba << false << u"3.0.0.3"_s;
    QTest::newRow("line breaks around") << "\r\n3.0.0.5\r\n"_ba << true << u"3.0.0.5"_s;
    QTest::newRow("spaces and a trailing line break") << "  3.0.0.5 \n"_ba << true << u"3.0.0.5"_s;
    QTest::newRow("two-digit build number") << "3.0.0.10"_ba << true << u"3.0.0.10"_s;
    QTest::newRow("shorter newer version") << "3.1"_ba << true << u"3.1"_s;
    QTest::newRow("empty answer") << QByteArray() << false << QString();
    // The page is kept only up to 32 characters and is not a version, so no dialog appears even
    // though the body holds 3.0.0.9.
    QTest::newRow("page of markup")
        << "<!DOCTYPE html><html><head><title>503 Service Unavailable</title></head><body>3.0.0.9</body></html>"_ba
        << false << u"<!DOCTYPE html><html><head><titl"_s;
}

void TestVersionCheck::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, dialogShown);
    QFETCH(QString, kept);
    m_server.setResponse(VersionPath, TestHttpServer::Response::page(body, 200));

    VersionCheck check(*m_form);
    bool newerShown = false;
    QVERIFY(runCheck(check, &newerShown));

    QCOMPARE(newerShown, dialogShown);
    QCOMPARE(m_form->isVisible(), dialogShown);
    QCOMPARE(runState().SOFTCHECKEDVERSION, kept);
    // None of these answers opens a message box or sets the abort flag.
    QCOMPARE(openMessageBoxes(), 0);
    QCOMPARE(runState().abort, 0);
    if (dialogShown) {
        QVERIFY(m_form->isModal());
        QCOMPARE(m_form->findChild<QLabel *>(u"InstalledLabel"_s)->text(), u"Installed Version: 3.0.0.4"_s);
        QCOMPARE(m_form->findChild<QLabel *>(u"AvailableLabel"_s)->text(), u"Available Version: "_s + kept);
    }

    // One request, to the service's address with a cache-defeating number, by
    // the same agent that reads result pages.
    const QList<TestHttpServer::Request> requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    const QByteArray target = requests.first().target;
    QVERIFY2(target.startsWith("/software/getversion.php?s=quilvane&"), target.constData());
    // The stamp is whatever follows the first '&'. It must be present and hold no dot, since
    // requestAddress drops the decimal point.
    const QByteArray stamp = target.mid(target.indexOf('&') + 1);
    QVERIFY2(!stamp.isEmpty() && !stamp.contains('.'), target.constData());
    // The request's User-Agent must start with "SoftApp".
    QVERIFY(requests.first().header("User-Agent").startsWith("SoftApp"));
}

void TestVersionCheck::requestAddress_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QString>("stamp");

    // The stamp is the time of day as a fraction of 86,400,000 ms, written with the decimal point
    // removed; 0 ms gives "0".
    QTest::newRow("midnight") << 0 << u"0"_s;
    // 43,200,000 / 86,400,000 = 0.5, which is written as "05".
    QTest::newRow("noon") << 12 * 3600 * 1000 << u"05"_s;
    QTest::newRow("18:00") << 18 * 3600 * 1000 << u"075"_s;
    // 36,000,000 / 86,400,000 = 0.41666..., rounded to 15 significant digits and written as
    // "0416666666666667".
    QTest::newRow("15 significant digits") << 10 * 3600 * 1000 << u"0416666666666667"_s;
}

void TestVersionCheck::requestAddress()
{
    QFETCH(int, msecs);
    QFETCH(QString, stamp);
    QCOMPARE(VersionCheck::requestAddress(u"http://maker.test/software/getversion.php?s=quilvane"_s, msecs),
             u"http://maker.test/software/getversion.php?s=quilvane&"_s + stamp);
}

void TestVersionCheck::deadServerShowsOnlyTheConnectionWarning()
{
    // A stale value is put in first so the case can show that a failed check empties it.
    runState().SOFTCHECKEDVERSION = u"stale"_s;
    DialogTestDesktop::pointMakerAt(u"127.0.0.1:"_s + QString::number(TestHttpServer::unusedPort()));
    ModalAnswerer answerer(QMessageBox::Ok, 10000);
    // Repeating means a second box would be answered and counted too, instead of blocking the
    // case.
    answerer.setRepeat(true);

    VersionCheck check(*m_form);
    bool newerShown = true;
    QVERIFY(runCheck(check, &newerShown));
    QTest::qWait(100); // a second box would have appeared by now

    QCOMPARE(answerer.answerCount(), 1);
    QCOMPARE(answerer.text(), PageDownloader::ConnectionText);
    QCOMPARE(answerer.icon(), QMessageBox::Warning);
    QVERIFY(!newerShown);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(runState().SOFTCHECKEDVERSION, QString());
    QCOMPARE(runState().abort, 1); // the next search or rank run clears it
}

void TestVersionCheck::oneOffCheckCleansUp()
{
    m_server.setResponse(VersionPath, TestHttpServer::Response::page("3.0.0.5\n"));
    // The free function creates a VersionCheck as a child of the form; QTRY keeps polling until
    // that child has removed itself after finishing.
    CheckVersion(*m_form);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->isVisible(), 10000);
    QTRY_VERIFY(m_form->findChildren<VersionCheck *>().isEmpty());
    QCOMPARE(runState().SOFTCHECKEDVERSION, u"3.0.0.5"_s);
}

void TestVersionCheck::droppingAWaitingCheckShowsNothing()
{
    TestHttpServer::Response stalled = TestHttpServer::Response::page("3.0.0.5");
    // A stalled response lets the server take the request but never answer it.
    stalled.stall = true;
    m_server.setResponse(VersionPath, stalled);
    QSignalSpy received(&m_server, &TestHttpServer::requestReceived);
    {
        VersionCheck check(*m_form);
        check.CheckVersion();
        // Waits until the request has reached the server; the check is then destroyed at the
        // closing brace while its reply is still pending.
        QVERIFY(received.wait(10000));
    }
    // Gives any late reply or error box 200 ms to show before the checks below.
    QTest::qWait(200);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(openMessageBoxes(), 0);
    QCOMPARE(runState().abort, 0);
}

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
