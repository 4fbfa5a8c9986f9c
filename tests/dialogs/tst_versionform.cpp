#include "DialogTestSupport.h"
#include "dialogs/DialogCentring.h"
#include "dialogs/TVersionForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestVersionForm final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void textsAndLook();
    void labelsFollowTheRunStateAtEachShowing();
    void centredOnTheMainWindow();
    void linkOpensUpdatesPageAndEndsProgram();
    void linkByKeyboard();
    void closeButtonOnlyHides();
    void defaultEndLeavesTheLoopWithoutClosingWindows();
    void screenshot();

private:
    DialogTestDesktop m_desktop{u"127.0.0.1:18080"_s};
    QStringList &m_opened = m_desktop.opened;
    std::unique_ptr<StandInMainWindow> m_mainWindow;
    TVersionForm *m_form = nullptr; // owned by the main window
    int m_endCalls = 0;
};

void TestVersionForm::init()
{
    runState().SOFTVERSION = u"3.0.0.4"_s;
    // The form shows this checked version as the available one.
    runState().SOFTCHECKEDVERSION = u"3.0.0.5"_s;
    runState().setMakerAddresses();
    m_opened.clear();
    m_endCalls = 0;
    m_mainWindow = std::make_unique<StandInMainWindow>();
    m_mainWindow->setGeometry(101, 57, 801, 603);
    m_mainWindow->show();
    m_form = new TVersionForm(m_mainWindow.get());
    // The counter stands in for ending the program, so each end call is recorded and the test
    // keeps running.
    m_form->setEndProgram([this] { ++m_endCalls; });
}

void TestVersionForm::cleanup()
{
    m_form = nullptr;
    m_mainWindow.reset();
}

void TestVersionForm::textsAndLook()
{
    m_form->show();
    QCOMPARE(m_form->windowTitle(), u"Software Version Check"_s);
    // Masking keeps only the window type, so extra hint flags do not fail the comparison with
    // Qt::Tool.
    QVERIFY((m_form->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    QCOMPARE(m_form->findChild<QLabel *>(u"TitleLabel"_s)->text(), u"New Software Version Available"_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"InfoLabel"_s)->text(),
             u"There is a new version update available for download. Click the link below to learn how to "
             "download and install the latest version."_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"InstalledLabel"_s)->text(), u"Installed Version: 3.0.0.4"_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"AvailableLabel"_s)->text(), u"Available Version: 3.0.0.5"_s);
    QCOMPARE(m_form->findChild<QPushButton *>(u"CancelBtn"_s)->text(), u"Close"_s);

    auto *link = m_form->findChild<QLabel *>(u"VersionsLabel"_s);
    QCOMPARE(link->text(), u"Click Here to Close Software and go to the  Download Page"_s);
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    const QColor linkColour = link->palette().color(QPalette::WindowText);
    // The link colour is checked only as mostly blue, with blue above both red and green.
    QVERIFY2(linkColour.blue() > linkColour.red() && linkColour.blue() > linkColour.green(),
             qPrintable(linkColour.name()));
}

void TestVersionForm::labelsFollowTheRunStateAtEachShowing()
{
    m_form->show();
    m_form->hide();
    // Both values change while the form is hidden; the labels must show them at the next show.
    runState().SOFTCHECKEDVERSION = u"3.0.0.10"_s;
    runState().SOFTVERSION = u"3.0.0.9"_s;
    m_form->show();
    QCOMPARE(m_form->findChild<QLabel *>(u"InstalledLabel"_s)->text(), u"Installed Version: 3.0.0.9"_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"AvailableLabel"_s)->text(), u"Available Version: 3.0.0.10"_s);
}

void TestVersionForm::centredOnTheMainWindow()
{
    m_form->show();
    // The expected spot comes from the main window's frame geometry and the form's frame size, so
    // window decorations are counted the same way on both sides.
    QCOMPARE(m_form->frameGeometry().topLeft(),
             CentredTopLeft(m_mainWindow->frameGeometry(), m_form->frameGeometry().size()));
    // The main window moves between two showings: the dialog follows.
    m_form->hide();
    m_mainWindow->move(300, 200);
    m_form->show();
    QCOMPARE(m_form->frameGeometry().topLeft(),
             CentredTopLeft(m_mainWindow->frameGeometry(), m_form->frameGeometry().size()));
}

void TestVersionForm::linkOpensUpdatesPageAndEndsProgram()
{
    m_form->show();
    QTest::mouseClick(m_form->findChild<QLabel *>(u"VersionsLabel"_s), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{u"http://127.0.0.1:18080/updates.php?s=quilvane&ver=3.0.0.4"_s});
    QCOMPARE(m_endCalls, 1);
    // Ending the program must not send the main window a close event, which would run its save
    // prompt.
    QCOMPARE(m_mainWindow->closeRequests, 0);
    QVERIFY(!m_form->isVisible());
}

void TestVersionForm::linkByKeyboard()
{
    m_form->show();
    auto *link = m_form->findChild<QLabel *>(u"VersionsLabel"_s);
    // Space on the link label works like a click: the page opens once and the program is ended
    // once.
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_endCalls, 1);
}

void TestVersionForm::closeButtonOnlyHides()
{
    m_form->show();
    QTest::mouseClick(m_form->findChild<QPushButton *>(u"CancelBtn"_s), Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_endCalls, 0);
    QVERIFY(m_mainWindow->isVisible());
}

void TestVersionForm::defaultEndLeavesTheLoopWithoutClosingWindows()
{
    // An empty function restores the form's real ending.
    m_form->setEndProgram({}); // back to the real ending
    m_form->show();
    // Posted with a zero delay so the click happens only once exec() below is running the loop the
    // real ending has to leave.
    QTimer::singleShot(0, m_form, [this] {
        QTest::mouseClick(m_form->findChild<QLabel *>(u"VersionsLabel"_s), Qt::LeftButton);
    });
    QTimer guard;
    guard.setSingleShot(true);
    // After 10 s the guard leaves the loop with 99, so an ending that does nothing fails the
    // comparison below instead of hanging the run.
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    guard.start(10000);

    const int code = QCoreApplication::exec();

    // 0 means the form's ending left the loop, not the guard.
    QCOMPARE(code, 0);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_mainWindow->closeRequests, 0);
    QVERIFY(m_mainWindow->isVisible());
}

void TestVersionForm::screenshot()
{
    m_form->show();
    QV_SAVE_DIALOG_SHOT(m_form, "version_form.png");
}

QTEST_MAIN(TestVersionForm)
#include "tst_versionform.moc"
