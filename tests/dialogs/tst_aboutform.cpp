#include "DialogTestSupport.h"
#include "dialogs/DialogCentring.h"
#include "dialogs/TAboutForm.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestAboutForm final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void textsAndSize();
    void centredTopLeft_data();
    void centredTopLeft();
    void centredOverTheMainWindowAtEachShowing();
    void resourcesRoutes_data();
    void resourcesRoutes();
    void creditLinksOpenInTheBrowser();
    void closeHides();
    void screenshot();

private:
    // Built once with the test object, so the recording opener and the host override last for
    // every case; its destructor undoes both.
    DialogTestDesktop m_desktop{u"127.0.0.1:18080"_s};
    // This reference is declared after m_desktop, so it binds to a member that is already built,
    // since members are initialised in declaration order.
    QStringList &m_opened = m_desktop.opened;
    std::unique_ptr<StandInMainWindow> m_mainWindow;
    TAboutForm *m_form = nullptr; // owned by the main window
};

void TestAboutForm::init()
{
    runState().SOFTVERSION = u"3.0.0.4"_s;
    m_opened.clear();
    m_mainWindow = std::make_unique<StandInMainWindow>();
    // The odd width and height are chosen to match the "odd sizes" row below. Centring over this
    // window therefore gives (265, 58).
    m_mainWindow->setGeometry(100, 50, 801, 603);
    m_mainWindow->show();
    m_form = new TAboutForm(m_mainWindow.get());
}

void TestAboutForm::cleanup()
{
    // Cleared first because resetting the main window deletes the form with it.
    m_form = nullptr;
    m_mainWindow.reset();
}

void TestAboutForm::textsAndSize()
{
    m_form->show();
    // 471 by 587 is the fixed size that every child is then checked to fit inside.
    QCOMPARE(m_form->size(), QSize(471, 587));
    QVERIFY(m_form->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(m_form->findChild<QLabel *>(u"TitleLabel"_s)->text() == u"Software Title: The Quilvane"_s);
    QCOMPARE(m_form->findChild<QLabel *>(u"VersionLabel"_s)->text(), u"Version: 3.0.0.4"_s);
    QCOMPARE(m_form->findChild<QPushButton *>(u"ResourcesBtn"_s)->text(), u"Resources"_s);
    QCOMPARE(m_form->findChild<QPushButton *>(u"CloseBtn"_s)->text(), u"Close"_s);
    auto *picture = m_form->findChild<QLabel *>(u"Image1"_s);
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!picture->pixmap().isNull());
    // Every child fits inside the fixed client area.
    for (const QWidget *child : m_form->findChildren<QWidget *>())
        QVERIFY2(m_form->rect().contains(QRect(child->mapTo(m_form, QPoint(0, 0)), child->size())),
                 qPrintable(child->objectName()));
    QVERIFY(m_form->findChild<QLabel *>(u"CreditsPanelText"_s)->text().contains(u"The Quilvane team"_s));
    QVERIFY(m_form->findChild<QLabel *>(u"IconsPanelText"_s)->text().contains(u"drawn in code by The Quilvane team"_s));

    // The version is read again at the next showing.
    m_form->hide();
    // The version is changed while the form is hidden, so the label can only show it if it is
    // refilled on show.
    runState().SOFTVERSION = u"3.0.0.5"_s;
    m_form->show();
    QCOMPARE(m_form->findChild<QLabel *>(u"VersionLabel"_s)->text(), u"Version: 3.0.0.5"_s);
}

void TestAboutForm::centredTopLeft_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("topLeft");

    // x = 100 + 800/2 - 470/2 = 265 and y = 50 + 600/2 - 586/2 = 57.
    QTest::newRow("even sizes") << QRect(100, 50, 800, 600) << QSize(470, 586) << QPoint(265, 57);
    // Integer halves: x = 100 + 400 - 235 = 265 and y = 50 + 301 - 293 = 58.
    QTest::newRow("odd sizes: each half cut separately") << QRect(100, 50, 801, 603) << QSize(471, 587)
                                                         << QPoint(265, 58);
    // x = 0 + 150 - 235 = -85 and y = 0 + 100 - 293 = -193; the result is not kept inside the
    // owner.
    QTest::newRow("dialog larger than its owner") << QRect(0, 0, 300, 200) << QSize(471, 587)
                                                  << QPoint(-85, -193);
    // x = -900 + 400 - 235 = -735 and y = -20 + 300 - 293 = -13; negative positions pass through
    // unchanged.
    QTest::newRow("owner left of the screen's origin") << QRect(-900, -20, 801, 601) << QSize(471, 587)
                                                       << QPoint(-735, -13);
}

void TestAboutForm::centredTopLeft()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredTopLeft(owner, dialog), topLeft);
}

void TestAboutForm::centredOverTheMainWindowAtEachShowing()
{
    m_form->show();
    // The frame's top-left is compared, and it matches the odd-sizes row for the 801 by 603
    // window.
    QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(265, 58));
    m_form->hide();
    m_mainWindow->setGeometry(20, 30, 1001, 701);
    m_form->show();
    // The position is worked out again at the next show: x = 20 + 1001/2 - 471/2 = 285 and y = 30
    // + 701/2 - 587/2 = 87.
    QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(20 + 500 - 235, 30 + 350 - 293));
}

void TestAboutForm::resourcesRoutes_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("picture") << u"Image1"_s;
    QTest::newRow("Resources button") << u"ResourcesBtn"_s;
}

void TestAboutForm::resourcesRoutes()
{
    QFETCH(QString, control);
    m_form->show();
    // Both the picture and the button open the same resources page on the maker host, and the
    // dialog stays open afterwards.
    QTest::mouseClick(m_form->findChild<QWidget *>(control), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{u"http://127.0.0.1:18080/resources.php"_s});
    QVERIFY(m_form->isVisible());
}

void TestAboutForm::creditLinksOpenInTheBrowser()
{
    m_form->show();
    auto *credits = m_form->findChild<QLabel *>(u"CreditsPanelText"_s);
    // With external links off, a clicked link reaches linkActivated, which ends in the recording
    // opener rather than in Qt's own browser launch.
    QVERIFY(!credits->openExternalLinks());
    // The links carry the maker host moved on the command line.
    QVERIFY(credits->text().contains(u"href=\"http://127.0.0.1:18080/\""_s));
    // Emitting the signal directly stands in for clicking the link inside the rich text.
    Q_EMIT credits->linkActivated(u"http://127.0.0.1:18080/help.php"_s);
    QCOMPARE(m_opened, QStringList{u"http://127.0.0.1:18080/help.php"_s});
}

void TestAboutForm::closeHides()
{
    m_form->show();
    QTest::mouseClick(m_form->findChild<QPushButton *>(u"CloseBtn"_s), Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
    m_form->show();
    // Escape hides the dialog just as Close does, and neither way opens an address.
    QTest::keyClick(m_form, Qt::Key_Escape);
    QVERIFY(!m_form->isVisible());
    QVERIFY(m_opened.isEmpty());
}

void TestAboutForm::screenshot()
{
    m_form->show();
    // The case is skipped unless QV_SHOTS_DIR is set.
    QV_SAVE_DIALOG_SHOT(m_form, "about_form.png");
}

QTEST_MAIN(TestAboutForm)
#include "tst_aboutform.moc"
