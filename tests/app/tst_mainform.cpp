/*
 * Qt Test cases that drive a shown main form through start-up state, settings written on close,
 * the close and clear prompts, column sizing, search panel handlers, the grid menu, sorting, row
 * deletion, the find bar, the version check, link commands, dialog routes and header quick
 * filters. Each test gets a fresh form from makeForm, pointed at a temporary directory that init
 * creates and cleanup deletes. init also routes every address the desktop opener receives into
 * m_opened, and cleanup clears that hook. Modal boxes are answered by a ModalAnswerer built before
 * the call that raises them; answered(), text() and wait() are checked afterwards.
 */
#include "app/MainStatusBar.h"
#include "app/SearchPanel.h"
#include "MainFormFixture.h"
#include "app/TMainForm.h"
#include "common/RunState.h"
#include "common/SettingsFile.h"
#include "dialogs/DesktopServices.h"
#include "common/WebHosts.h"
#include "support/ModalAnswerer.h"
#include "support/TestHttpServer.h"
#include "table/CellText.h"
#include "table/widgets/DropDownHeaderView.h"
#include "table/widgets/FindBar.h"
#include "table/widgets/ResultsGridView.h"

#include <QHeaderView>
#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

using MainFormFixture::productRow;

// Returns an empty array when the file cannot be opened, so a byte comparison against expected
// content fails instead of the test stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest runs the private slots in declaration order; each _data slot supplies rows for the slot of
// the same name, and init and cleanup wrap every row.
class tst_MainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithCaptionListsAndEmptyTable();
    void firstRunWithoutSettingsWritesProgramFolderOnClose();
    void storedWorkingDirIsReadAndUnknownKeysSurviveClose();
    void closePromptAnsweredYesKeepsWindowOpen();
    void closePromptAnsweredNoClosesAndWrites();
    void headingOnlyTableClosesWithoutPrompt();
    void unwritableSettingsFileShowsItsPath();
    void openWorkingDirFallsBackWhenKeyMissing();
    void autoResizingKeepsShares_data();
    void autoResizingKeepsShares();
    void windowNeverBelowMinimum();
    void searchPanelHandlers();
    void popupMenuInOrder();
    void headerClicksSortFirstDescending();
    void deleteSelectedRows();
    void findBarToggles();
    void clearAnsweredYesAndNo_data();
    void clearAnsweredYesAndNo();
    void firstActivationChecksVersionOnce();
    void linkCommandsOpenMakerPages_data();
    void linkCommandsOpenMakerPages();
    void dialogRoutes_data();
    void dialogRoutes();
    void quickFilterFromHeaderAndDeleteFilters();

private:
    // iniPath is where the tests expect the form to keep its settings, beside the program path
    // that exePath hands to the form.
    QString exePath() const { return m_dir->filePath(QStringLiteral("quilvane")); }
    QString iniPath() const { return m_dir->filePath(QStringLiteral("quilvane.ini")); }
    std::unique_ptr<TMainForm> makeForm();

    std::unique_ptr<QTemporaryDir> m_dir;
    // Addresses given to the desktop opener, in call order; emptied in init so each test sees only
    // its own.
    QStringList m_opened;
};

void tst_MainForm::init()
{
    // A new temporary directory per test keeps a settings file written by one test from being read
    // by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_opened.clear();
    // The bool argument is ignored; link tests only compare the recorded addresses.
    SetDesktopOpenerForTests([this](const QString &address, bool) { m_opened.append(address); });
}

void tst_MainForm::cleanup()
{
    // An empty function removes the hook set in init before the directory goes away.
    SetDesktopOpenerForTests({});
    m_dir.reset();
}

std::unique_ptr<TMainForm> tst_MainForm::makeForm()
{
    // Every test QVERIFYs the result, so a null form fails the test instead of being dereferenced.
    return MainFormFixture::shownForm(exePath());
}

void tst_MainForm::startsWithCaptionListsAndEmptyTable()
{
    auto form = makeForm();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quilvane - v3.0.0.4"));
    // rowCount includes a heading row and never drops below 2, so an empty table shows one blank
    // row; with 3 data rows it is 4, and Total Items counts only data.
    QCOMPARE(form->dataGrid().rowCount(), 2);
    QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 0"));
    SearchPanel *panel = form->searchPanel();
    QCOMPARE(panel->currentIndex(), 0);
    QCOMPARE(panel->MainCategoriesCB->count(), 33);
    QCOMPARE(panel->MainCategoriesCB->currentText(), QStringLiteral("All Departments"));
    QCOMPARE(panel->selectedDepartmentItem(), QStringLiteral("<Z>aps</Z>All Departments"));
    QCOMPARE(panel->ItemSortCB->count(), 5);
    // Sorting stays disabled while the first department is selected.
    QVERIFY(!panel->ItemSortCB->isEnabled());
    QCOMPARE(panel->NumPagesCB->currentText(), QStringLiteral("All Pages"));
    QCOMPARE(panel->AmazonSiteCB->currentText(), QStringLiteral("amazon.com"));
    QVERIFY(!panel->useID->isChecked());
    QVERIFY(panel->AmazonIDEdit->isEnabled());
    // Abort is enabled only while a run is in progress.
    QVERIFY(!form->action(QStringLiteral("AbortBtn"))->isEnabled());
    QVERIFY(form->columnAutoResizing());
}

void tst_MainForm::firstRunWithoutSettingsWritesProgramFolderOnClose()
{
    auto form = makeForm();
    QVERIFY(form);
    // The expected folder is the temporary path with a trailing separator, in native form, so it
    // matches on every platform.
    const QString programFolder = QDir::toNativeSeparators(m_dir->path() + QLatin1Char('/'));
    QCOMPARE(runState().CurDir, programFolder);
    QCOMPARE(runState().WorkingDir, programFolder);
    // Nothing is written at start-up; only closing creates the file.
    QVERIFY(!QFile::exists(iniPath()));
    QVERIFY(form->close());
    // An empty table raises no prompt, so close() succeeds and stores WorkingDir under SETTINGS.
    QCOMPARE(SettingsFile(iniPath()).readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QString()),
             programFolder);
}

void tst_MainForm::storedWorkingDirIsReadAndUnknownKeysSurviveClose()
{
    QFile ini(iniPath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // CRLF lines, a comment line, an unknown key and a second section check that saving rewrites
    // only the WorkingDir value.
    ini.write("; kept\r\n[SETTINGS]\r\nWorkingDir=/projects/\r\nUnknown=1\r\n[Other]\r\nX=y\r\n");
    ini.close();
    auto form = makeForm();
    QVERIFY(form);
    QCOMPARE(runState().WorkingDir, QStringLiteral("/projects/"));
    // Changing the run state gives the close a different value to write, so the comparison proves
    // the file was rewritten.
    runState().WorkingDir = QStringLiteral("/elsewhere/");
    QVERIFY(form->close());
    // Byte-exact comparison: line endings, order, the comment and the unknown entries must all be
    // kept.
    QCOMPARE(readAll(iniPath()),
             QByteArray("; kept\r\n[SETTINGS]\r\nWorkingDir=/elsewhere/\r\nUnknown=1\r\n[Other]\r\nX=y\r\n"));
}

void tst_MainForm::closePromptAnsweredYesKeepsWindowOpen()
{
    auto form = makeForm();
    QVERIFY(form);
    // One product row counts as data, so closing asks whether to save.
    form->dataGrid().appendRow(productRow(QStringLiteral("B000000001")));
    ModalAnswerer answer(QMessageBox::Yes);
    // Yes means the user wants to save first, so the close is refused and the window stays open.
    QVERIFY(!form->close());
    QVERIFY(answer.answered());
    QVERIFY(answer.text().startsWith(QStringLiteral("Do you want to save your data? Click \"YES\"")));
    QVERIFY(form->isVisible());
    // A refused close writes no settings.
    QVERIFY(!QFile::exists(iniPath()));
}

void tst_MainForm::closePromptAnsweredNoClosesAndWrites()
{
    auto form = makeForm();
    QVERIFY(form);
    form->dataGrid().appendRow(productRow(QStringLiteral("B000000001")));
    ModalAnswerer answer(QMessageBox::No);
    // No discards the data, so the close goes ahead and writes the settings file.
    QVERIFY(form->close());
    QVERIFY(answer.answered());
    QVERIFY(!form->isVisible());
    QVERIFY(QFile::exists(iniPath()));
}

void tst_MainForm::headingOnlyTableClosesWithoutPrompt()
{
    auto form = makeForm();
    QVERIFY(form);
    QStringList row = productRow(QStringLiteral("B1"));
    row[1].clear(); // no Rank text in row 1: not data for the prompt
    form->dataGrid().appendRow(row);
    // The second argument bounds wait(), so the test ends quickly when, as expected, no box
    // appears.
    ModalAnswerer answer(QMessageBox::Yes, 300);
    QVERIFY(form->close());
    answer.wait();
    QVERIFY(!answer.answered());
}

void tst_MainForm::unwritableSettingsFileShowsItsPath()
{
    QVERIFY(QDir().mkpath(iniPath())); // a folder where the file belongs cannot be written
    auto form = makeForm();
    QVERIFY(form);
    ModalAnswerer answer(QMessageBox::Ok);
    // SaveWorkingDir returns false when the file cannot be written and shows a message naming it.
    QVERIFY(!form->SaveWorkingDir());
    QVERIFY(answer.answered());
    // The path in the message uses native separators.
    QCOMPARE(answer.text(), QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(iniPath()));
}

void tst_MainForm::openWorkingDirFallsBackWhenKeyMissing()
{
    QFile ini(iniPath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The file exists but has no WorkingDir key, so both commands must fall back to the run-state
    // WorkingDir.
    ini.write("[SETTINGS]\nSomething=else\n");
    ini.close();
    auto form = makeForm();
    QVERIFY(form);
    runState().WorkingDir = QStringLiteral("/current/");
    form->action(QStringLiteral("dxBarButton38"))->trigger();
    form->action(QStringLiteral("dxBarButton39"))->trigger();
    // One entry per triggered action, in order, both equal to the current WorkingDir.
    QCOMPARE(m_opened, QStringList({QStringLiteral("/current/"), QStringLiteral("/current/")}));
}

void tst_MainForm::autoResizingKeepsShares_data()
{
    // The checked row keeps the start-up default; the cleared row turns auto-resizing off first.
    QTest::addColumn<bool>("autoResize");
    QTest::newRow("checked") << true;
    QTest::newRow("cleared") << false;
}

void tst_MainForm::autoResizingKeepsShares()
{
    QFETCH(bool, autoResize);
    auto form = makeForm();
    QVERIFY(form);
    if (!autoResize)
        form->findChild<QAction *>(QStringLiteral("ColAutoResizeMI"))->trigger();
    QCOMPARE(form->columnAutoResizing(), autoResize);
    const int oldWidth = form->DataGrid()->width();
    QList<int> before;
    // Columns 1 to 11 are measured; column 0 is the hidden column.
    for (int col = 1; col < 12; ++col)
        before.append(form->dataGrid().columnWidth(col));
    form->resize(form->width() + 300, form->height());
    // Layout happens after the resize, so the width is polled until the grid has grown.
    QTRY_VERIFY(form->DataGrid()->width() > oldWidth);
    const int newWidth = form->DataGrid()->width();
    for (int col = 1; col < 12; ++col) {
        // With auto-resizing each column keeps its share of the grid width: old width 1000, column
        // 100, new width 1300 gives nearbyint(130) = 130; without it the width is unchanged.
        const int expected = autoResize ? int(std::nearbyint(double(newWidth) * before[col - 1] / oldWidth))
                                        : before[col - 1];
        QCOMPARE(form->dataGrid().columnWidth(col), expected);
        // The table's stored width and the view's width must agree.
        QCOMPARE(form->DataGrid()->columnWidth(col), expected);
    }
}

void tst_MainForm::windowNeverBelowMinimum()
{
    auto form = makeForm();
    QVERIFY(form);
    // 300 by 200 is below the minimum; the frame, decorations included, must stay at least 800 by
    // 600.
    form->resize(300, 200);
    QTRY_VERIFY(form->frameGeometry().width() >= 800);
    QVERIFY(form->frameGeometry().height() >= 600);
}

void tst_MainForm::searchPanelHandlers()
{
    auto form = makeForm();
    QVERIFY(form);
    SearchPanel *panel = form->searchPanel();

    // Selecting any department but the first enables sorting; going back disables it again without
    // resetting the chosen sort.
    panel->MainCategoriesCB->setCurrentIndex(6);
    QVERIFY(panel->ItemSortCB->isEnabled());
    panel->ItemSortCB->setCurrentIndex(2);
    panel->MainCategoriesCB->setCurrentIndex(0);
    QVERIFY(!panel->ItemSortCB->isEnabled());
    QCOMPARE(panel->ItemSortCB->currentIndex(), 2); // the selection stays

    panel->KeywordEdit->setText(QStringLiteral("  red \"big\" box "));
    // Exact match trims the phrase, drops inner quotes, collapses spaces and wraps it in quotes; a
    // second click removes only the outer quotes.
    panel->ExactMatchCB->click();
    QCOMPARE(panel->KeywordEdit->text(), QStringLiteral("\"red big box\""));
    panel->ExactMatchCB->click();
    QCOMPARE(panel->KeywordEdit->text(), QStringLiteral("red big box"));

    panel->PriceLowEdit->setText(QStringLiteral("10"));
    panel->PriceHighEdit->setText(QStringLiteral("50"));
    form->PriceClearBtnClick();
    QVERIFY(panel->PriceLowEdit->text().isEmpty() && panel->PriceHighEdit->text().isEmpty());

    // The box starts unchecked with the edit enabled; after the clicks the edit follows the box,
    // enabled when checked and disabled when cleared.
    panel->useID->click();
    QVERIFY(panel->AmazonIDEdit->isEnabled());
    panel->useID->click();
    QVERIFY(!panel->AmazonIDEdit->isEnabled());

    // The flag is zeroed first so the test sees the value written by the handler.
    runState().abort = 0;
    form->AbortBtnClick();
    QCOMPARE(runState().abort, 1);
}

void tst_MainForm::popupMenuInOrder()
{
    auto form = makeForm();
    QVERIFY(form);
    QStringList captions;
    for (QAction *act : form->dataGridPopup()->actions())
        captions.append(act->isSeparator() ? QStringLiteral("-") : act->text());
    QCOMPARE(captions, QStringList({QStringLiteral("Copy selected items"), QStringLiteral("Copy selected product links"),
                                    QStringLiteral("Copy selected review links"), QStringLiteral("Copy selected ASINs"),
                                    QStringLiteral("-"), QStringLiteral("Search Google"),
                                    QStringLiteral("Google keyword tool"), QStringLiteral("-"),
                                    QStringLiteral("Delete selected row(s)"), QStringLiteral("-"),
                                    QStringLiteral("Reset column widths"), QStringLiteral("Column auto-resizing")}));
}

void tst_MainForm::headerClicksSortFirstDescending()
{
    auto form = makeForm();
    QVERIFY(form);
    ResultsTable &table = form->dataGrid();
    const QStringList prices = {QStringLiteral("5.00"), QStringLiteral("NA"), QStringLiteral("19.99")};
    for (int i = 0; i < prices.size(); ++i) {
        QStringList row = productRow(QStringLiteral("B%1").arg(i));
        // Column 6 holds the price; "NA" is mixed in to check where text without a number sorts.
        row[6] = prices[i];
        table.appendRow(row);
    }
    form->DataGridHeaderClick(6);
    // cell takes column then row, with row 0 the heading; a first click sorts descending with NA
    // last: 19.99, 5.00, NA.
    QCOMPARE(QStringList({table.cell(6, 1), table.cell(6, 2), table.cell(6, 3)}),
             QStringList({QStringLiteral("19.99"), QStringLiteral("5.00"), QStringLiteral("NA")}));
    QCOMPARE(form->DataGrid()->horizontalHeader()->sortIndicatorSection(), 6);
    QCOMPARE(form->DataGrid()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // A second click on the same column reverses the order, so NA comes first.
    form->DataGridHeaderClick(6);
    QCOMPARE(table.cell(6, 1), QStringLiteral("NA"));
    QCOMPARE(form->DataGrid()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    form->DataGridHeaderClick(0); // the hidden column never sorts
    QCOMPARE(table.cell(6, 1), QStringLiteral("NA"));
    // The click on column 0 leaves both the order and the sort indicator on column 6.
    QCOMPARE(form->DataGrid()->horizontalHeader()->sortIndicatorSection(), 6);
}

void tst_MainForm::deleteSelectedRows()
{
    auto form = makeForm();
    QVERIFY(form);
    {
        ModalAnswerer answer(QMessageBox::Ok);
        // On an empty table the command shows a message instead of deleting.
        form->MenuItem1Click();
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QStringLiteral("Table is empty."));
    }
    ResultsTable &table = form->dataGrid();
    for (int i = 1; i <= 5; ++i)
        table.appendRow(productRow(QStringLiteral("B%1").arg(i)));
    ResultsGridView *grid = form->DataGrid();
    auto *selection = grid->selectionModel();
    // View rows are zero-based data rows, so view row 0 is table row 1; selecting any cell of a
    // row marks that whole row for deletion.
    selection->select(grid->model()->index(0, 4), QItemSelectionModel::Select);  // row 1
    selection->select(grid->model()->index(2, 7), QItemSelectionModel::Select);  // row 3, disjoint
    selection->select(grid->model()->index(4, 1), QItemSelectionModel::Select);  // row 5
    form->MenuItem1Click();
    // Rows B1, B3 and B5 go, leaving B2 and B4 plus the heading row.
    QCOMPARE(table.rowCount(), 3);
    QVERIFY(table.cell(3, 1).contains(QStringLiteral("B2")));
    QVERIFY(table.cell(3, 2).contains(QStringLiteral("B4")));
    QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 2"));
    form->MenuItem1Click(); // nothing selected: nothing happens, no message
    QCOMPARE(table.rowCount(), 3);
    // Deleting every data row leaves the two-row empty layout with a blank first row.
    grid->selectAll();
    form->MenuItem1Click();
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(table.cell(0, 1).isEmpty());
    QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 0"));
}

void tst_MainForm::findBarToggles()
{
    auto form = makeForm();
    QVERIFY(form);
    // The find bar starts hidden; DataFindBtn toggles it.
    QVERIFY(!form->findBar()->isVisible());
    form->button(QStringLiteral("DataFindBtn"))->click();
    QVERIFY(form->findBar()->isVisible());
    form->dataGrid().appendRow(productRow(QStringLiteral("B1")));
    form->dataGrid().appendRow(productRow(QStringLiteral("B2")));
    // The lowercase text finds "B2", so the search ignores case; the match becomes the current
    // index at view row 1, column 3.
    form->findBar()->textEdit()->setText(QStringLiteral("b2"));
    QVERIFY(form->findBar()->findNext());
    QCOMPARE(form->DataGrid()->currentIndex(), form->DataGrid()->model()->index(1, 3));
    form->button(QStringLiteral("DataFindBtn"))->click();
    QVERIFY(!form->findBar()->isVisible());
}

void tst_MainForm::clearAnsweredYesAndNo_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps everything") << false;
    QTest::newRow("Yes empties the table and the filters") << true;
}

void tst_MainForm::clearAnsweredYesAndNo()
{
    QFETCH(bool, yes);
    auto form = makeForm();
    QVERIFY(form);
    {
        ModalAnswerer none(QMessageBox::Yes, 300);
        // An empty table clears without asking.
        form->button(QStringLiteral("DataClearBtn"))->click(); // empty table: no question
        none.wait();
        QVERIFY(!none.answered());
    }
    for (int i = 1; i <= 3; ++i)
        form->dataGrid().appendRow(productRow(QStringLiteral("B%1").arg(i)));
    // A Sale Price greater than 5 filter is placed in the filter grid and applied, so the table is
    // filtering and column 6 is coloured.
    form->tableFilters().filterGrid().setGrid({FilterGrid::standardHeaders(),
                                               {QStringLiteral("Sale Price"), QStringLiteral("Greater than"),
                                                QStringLiteral("5")}});
    form->tableFilters().SetFilters(form->dataGrid());
    // Panel 1 is set by hand so the test can see whether clearing empties it.
    form->mainStatusBar()->setPanelText(1, QStringLiteral("Total found: 3"));
    QVERIFY(form->dataGrid().isFiltering());

    ModalAnswerer answer(yes ? QMessageBox::Yes : QMessageBox::No);
    form->button(QStringLiteral("DataClearBtn"))->click();
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Clear all data?"));
    if (yes) {
        // Yes empties the table back to two rows and removes the filter, its header colour, the
        // filter list and both status texts.
        QCOMPARE(form->dataGrid().rowCount(), 2);
        QVERIFY(!form->dataGrid().isFiltering());
        QVERIFY(!form->dataGrid().headerHasFilterColour(6));
        QVERIFY(form->tableFilters().filterGrid().isEmptyList());
        QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 0"));
        QCOMPARE(form->mainStatusBar()->panelText(1), QString());
    } else {
        // No keeps the heading plus three rows, the filter and the status text.
        QCOMPARE(form->dataGrid().rowCount(), 4);
        QVERIFY(form->dataGrid().isFiltering());
        QVERIFY(form->dataGrid().headerHasFilterColour(6));
        QCOMPARE(form->mainStatusBar()->panelText(1), QStringLiteral("Total found: 3"));
    }
}

void tst_MainForm::firstActivationChecksVersionOnce()
{
    // A local HTTP server answers the version request; overrideMakerHost points the form at it.
    TestHttpServer maker;
    QVERIFY(maker.start());
    maker.setBody(QStringLiteral("/software/getversion.php"), "\r\n3.0.0.5\r\n");
    WebHosts::instance().overrideMakerHost(maker.hostAndPort());
    // The form is built and shown here instead of through makeForm, so the answerer for
    // TVersionForm exists before the window is first activated.
    auto form = std::make_unique<TMainForm>(exePath());
    ModalAnswerer dialog(QMessageBox::Cancel, 5000, "TVersionForm");
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QVERIFY(dialog.wait());
    // The CRLF around the served body is not part of the stored version.
    QCOMPARE(runState().SOFTCHECKEDVERSION, QStringLiteral("3.0.0.5"));
    form->activateWindow(); // coming back to the window does not check again
    QTest::qWait(200);
    // Two activations, one request: the check runs only on the first.
    QCOMPARE(maker.requestCount("/software/getversion.php"), 1);
    // Resetting the hosts keeps the override from reaching later tests.
    WebHosts::instance().reset();
}

void tst_MainForm::linkCommandsOpenMakerPages_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("path");
    // Each row names an action and the path it must open under the fixed site root.
    QTest::newRow("Help Videos") << QStringLiteral("dxBarButton34") << QStringLiteral("/help.php");
    QTest::newRow("Members Login") << QStringLiteral("dxBarButton35") << QStringLiteral("/members/login.php");
    QTest::newRow("Software Updates") << QStringLiteral("dxBarButton42") << QStringLiteral("/updates.php");
    QTest::newRow("Facebook") << QStringLiteral("FacebookBtn") << QStringLiteral("/software/facebook.php");
}

void tst_MainForm::linkCommandsOpenMakerPages()
{
    QFETCH(QString, actionName);
    QFETCH(QString, path);
    auto form = makeForm();
    QVERIFY(form);
    form->action(actionName)->trigger();
    // Exactly one address per trigger.
    QCOMPARE(m_opened, QStringList({QStringLiteral("http://www.quilvane.com") + path}));
}

void tst_MainForm::dialogRoutes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<QByteArray>("dialogClass"); // empty: no dialog may open
    QTest::newRow("About") << QStringLiteral("AboutBtn") << false << QByteArray("TAboutForm");
    QTest::newRow("Filters with data") << QStringLiteral("DataFiltersBtn") << true << QByteArray("TFilterForm");
    QTest::newRow("Filters on an empty table") << QStringLiteral("DataFiltersBtn") << false << QByteArray();
    QTest::newRow("Extract Product Ranks on an empty table") << QStringLiteral("ExractProductRankBtn2") << false
                                                            << QByteArray("QMessageBox");
    QTest::newRow("Export ASINs on an empty table") << QStringLiteral("ExportASINBtn") << false
                                                   << QByteArray("QMessageBox");
    QTest::newRow("HTML Report with data asks for a file") << QStringLiteral("ReportBtn") << true
                                                          << QByteArray("QFileDialog");
}

void tst_MainForm::dialogRoutes()
{
    QFETCH(QString, control);
    QFETCH(bool, withData);
    QFETCH(QByteArray, dialogClass);
    auto form = makeForm();
    QVERIFY(form);
    if (withData)
        form->dataGrid().appendRow(productRow(QStringLiteral("B1")));
    // With no class expected, the answerer watches any QDialog for a short time, so answered()
    // must stay false; otherwise it waits longer for the named class and cancels it.
    ModalAnswerer answer(QMessageBox::Cancel, dialogClass.isEmpty() ? 300 : 5000,
                         dialogClass.isEmpty() ? "QDialog" : dialogClass.constData());
    // A control is looked up as an action first and as a button otherwise.
    if (QAction *act = form->action(control))
        act->trigger();
    else
        form->button(control)->click();
    answer.wait();
    QCOMPARE(answer.answered(), !dialogClass.isEmpty());
}

void tst_MainForm::quickFilterFromHeaderAndDeleteFilters()
{
    auto form = makeForm();
    QVERIFY(form);
    for (int i = 1; i <= 4; ++i) {
        QStringList row = productRow(QStringLiteral("B%1").arg(i));
        // Column 10 gets ratings 1 to 4, so "Greater > 2" keeps the rows with 3 and 4: an item
        // count of 2.
        row[10] = QString::number(i); // ratings 1..4
        form->dataGrid().appendRow(row);
    }
    auto *header = form->DataGrid()->dropDownHeader();
    const QRect button = header->dropDownRect(10);
    QVERIFY(button.isValid());
    // The timer fires while the popup opened by the click below is showing, picks the entry by its
    // caption and closes the menu.
    QTimer::singleShot(200, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *act : menu->actions())
            if (act->text() == QLatin1String("Greater > 2")) {
                act->trigger();
                break;
            }
        menu->close();
    });
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, button.center());
    // The count is polled because the filter takes effect after the menu closes.
    QTRY_COMPARE(form->dataGrid().itemCount(), 2);
    QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 2"));
    QVERIFY(form->dataGrid().headerHasFilterColour(10));
    // Clearing filters brings back all four rows and removes the header colour.
    form->button(QStringLiteral("ClearFilterBtn"))->click();
    QCOMPARE(form->dataGrid().itemCount(), 4);
    QVERIFY(!form->dataGrid().headerHasFilterColour(10));
    QCOMPARE(form->mainStatusBar()->panelText(0), QStringLiteral("Total Items: 4"));
}

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
