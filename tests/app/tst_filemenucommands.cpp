/*
 * Drives the main window's file and table menus end to end. Each test builds a shown TMainForm in
 * a fresh temporary folder, fills its grid with product rows and triggers menu actions by object
 * name. Modal message boxes and file dialogs are answered by ModalAnswerer and FileDialogAnswerer,
 * which must be set up before the trigger. init routes desktop opening into m_opened so no browser
 * starts, and cleanup removes that hook again. The checks cover saving an empty table, project
 * round trips, the CSV extension, cancelling, the save question before loading, a damaged project
 * and the clipboard texts of the copy commands.
 */
#include "MainFormFixture.h"
#include "app/FileMenuCommands.h"
#include "app/SearchPanel.h"
#include "app/TMainForm.h"
#include "app/TableMenuCommands.h"
#include "common/RunState.h"
#include "common/SettingsFile.h"
#include "dialogs/DesktopServices.h"
#include "support/FileDialogAnswerer.h"
#include "support/ModalAnswerer.h"
#include "table/CellText.h"
#include "table/widgets/ResultsGridView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Rows with a linked review count, titled after their product ID.
QStringList productRow(const QString &asin)
{
    // A review count of 12 makes the last cell a link rather than the plain NA marker.
    return MainFormFixture::productRow(asin, QStringLiteral("Title ") + asin, QStringLiteral("12"));
}

} // namespace

class tst_FileMenuCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyTableRefusesEverySave_data();
    void emptyTableRefusesEverySave();
    void projectRoundTripThroughTheMenus();
    void csvChosenAsTxtIsForcedAndWorkingDirSaved();
    void cancelledDialogChangesNothing();
    void loadAsksFirstAndYesStops();
    void brokenProjectShowsErrorAndKeepsTable();
    void copyKeyAndMenuCopyTexts();

private:
    std::unique_ptr<TMainForm> makeForm();
    void fill(TMainForm &form, int rows);

    // A new folder for each test, so each window gets its own settings file and saved files never
    // meet across tests.
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_opened;
};

void tst_FileMenuCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_opened.clear();
    // Records each address the window asks the desktop to open; the bool argument is ignored.
    SetDesktopOpenerForTests([this](const QString &address, bool) { m_opened.append(address); });
}

void tst_FileMenuCommands::cleanup()
{
    // Clears the hook so the lambda capturing this gets no calls after the test.
    SetDesktopOpenerForTests({});
}

std::unique_ptr<TMainForm> tst_FileMenuCommands::makeForm()
{
    // The executable path lies inside the temporary folder, which is what places the window's
    // settings file there.
    return MainFormFixture::shownForm(m_dir->filePath(QStringLiteral("quilvane")));
}

void tst_FileMenuCommands::fill(TMainForm &form, int rows)
{
    // Rows are numbered from 1, giving IDs B000000001, B000000002 and so on; the IDs stay ten
    // characters only while rows stay below 10.
    for (int i = 1; i <= rows; ++i)
        form.dataGrid().appendRow(productRow(QStringLiteral("B00000000%1").arg(i)));
}

// Action object names as they stand in the window; each must show the same empty-table warning.
void tst_FileMenuCommands::emptyTableRefusesEverySave_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::newRow("project") << QStringLiteral("dxBarButton31");
    QTest::newRow("csv") << QStringLiteral("dxBarButton32");
    QTest::newRow("text") << QStringLiteral("dxBarButton33");
    QTest::newRow("asins") << QStringLiteral("dxBarButton40");
    QTest::newRow("report") << QStringLiteral("dxBarButton41");
}

void tst_FileMenuCommands::emptyTableRefusesEverySave()
{
    QFETCH(QString, actionName);
    auto form = makeForm();
    QVERIFY(form);
    // Armed before trigger, since the warning is modal and blocks until answered.
    ModalAnswerer answer(QMessageBox::Ok);
    form->action(actionName)->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("The data table is empty"));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
}

void tst_FileMenuCommands::projectRoundTripThroughTheMenus()
{
    auto form = makeForm();
    QVERIFY(form);
    fill(*form, 3);
    form->dataGrid().setColumnWidth(4, 222);
    const QString target = m_dir->filePath(QStringLiteral("mine"));
    {
        FileDialogAnswerer save(target);
        form->action(QStringLiteral("dxBarButton31"))->trigger();
        QVERIFY(save.answered());
        // The chosen name has no extension; the dialog proposes untitled.qvp and starts in CurDir,
        // and the saved file gets .qvp added.
        QCOMPARE(save.proposedName(), QStringLiteral("untitled.qvp"));
        QCOMPARE(QDir::toNativeSeparators(save.startFolder() + QLatin1Char('/')), runState().CurDir);
    }
    QVERIFY(QFile::exists(target + QStringLiteral(".qvp")));
    // Saving makes the chosen file's folder the working directory, in native separators with a
    // trailing separator.
    QCOMPARE(runState().WorkingDir, QDir::toNativeSeparators(m_dir->path() + QLatin1Char('/')));

    // Append doubles the rows; Load replaces them again (answering No to the question).
    {
        FileDialogAnswerer open(target + QStringLiteral(".qvp"));
        form->action(QStringLiteral("dxBarButton37"))->trigger();
        QVERIFY(open.answered());
    }
    // Row counts include more than the products: three products appended to three count 7, and the
    // same three loaded alone count 4.
    QCOMPARE(form->dataGrid().rowCount(), 7);
    // Changed so the load below must bring 222 back from the file.
    form->dataGrid().setColumnWidth(4, 50);
    {
        // No to the save question lets the load go on to the file dialog.
        ModalAnswerer no(QMessageBox::No);
        FileDialogAnswerer open(target + QStringLiteral(".qvp"));
        form->action(QStringLiteral("dxBarButton36"))->trigger();
        QVERIFY(no.answered());
        QVERIFY(open.answered());
    }
    QCOMPARE(form->dataGrid().rowCount(), 4);
    QCOMPARE(form->dataGrid().columnWidth(4), 222);
    // The width is checked through dataGrid() and through the ResultsGridView that DataGrid()
    // returns.
    QCOMPARE(form->DataGrid()->columnWidth(4), 222);
    QCOMPARE(form->dataGrid().cell(4, 3), QStringLiteral("Title B000000003"));
    // The working directory is also written to the settings file under SETTINGS and WorkingDir.
    QCOMPARE(SettingsFile(runState().SoftIniFile)
                 .readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QString()),
             runState().WorkingDir);
}

// Choosing list.txt for the CSV save must write list.csv; a header line plus two products gives
// three CRLF line ends.
void tst_FileMenuCommands::csvChosenAsTxtIsForcedAndWorkingDirSaved()
{
    auto form = makeForm();
    QVERIFY(form);
    fill(*form, 2);
    QDir(m_dir->path()).mkdir(QStringLiteral("out"));
    {
        FileDialogAnswerer save(m_dir->filePath(QStringLiteral("out/list.txt")));
        form->action(QStringLiteral("dxBarButton32"))->trigger();
        QVERIFY(save.answered());
    }
    QFile csv(m_dir->filePath(QStringLiteral("out/list.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\"Product Link\",\"Category\""));
    QCOMPARE(bytes.count("\r\n"), 3);
    QVERIFY(runState().WorkingDir.endsWith(QDir::toNativeSeparators(QStringLiteral("/out/"))));
}

void tst_FileMenuCommands::cancelledDialogChangesNothing()
{
    auto form = makeForm();
    QVERIFY(form);
    fill(*form, 1);
    const QString before = runState().WorkingDir;
    // An empty answer cancels the file dialog.
    FileDialogAnswerer cancel{QString()};
    form->action(QStringLiteral("dxBarButton33"))->trigger();
    QVERIFY(cancel.answered());
    QCOMPARE(runState().WorkingDir, before);
    // No .txt file may appear in the folder, and the working directory stays as it was.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).filter(QStringLiteral(".txt")).isEmpty());
}

void tst_FileMenuCommands::loadAsksFirstAndYesStops()
{
    auto form = makeForm();
    QVERIFY(form);
    fill(*form, 2);
    // Yes to the save question must stop the load: even after a 450 ms wait the file dialog
    // answerer is never asked, and the row count stays 3.
    ModalAnswerer yes(QMessageBox::Yes);
    FileDialogAnswerer open(m_dir->filePath(QStringLiteral("x.qvp")), 400);
    form->action(QStringLiteral("dxBarButton36"))->trigger();
    QVERIFY(yes.answered());
    QVERIFY(yes.text().startsWith(QStringLiteral("Do you want to save your data?")));
    QTest::qWait(450);
    QVERIFY(!open.answered());
    QCOMPARE(form->dataGrid().rowCount(), 3);
}

void tst_FileMenuCommands::brokenProjectShowsErrorAndKeepsTable()
{
    auto form = makeForm();
    QVERIFY(form);
    const QString broken = m_dir->filePath(QStringLiteral("broken.qvp"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writes 40 bytes of a damaged project; the length is given because the text holds zero bytes
    // that would end a C string.
    file.write("TPF0\x0bTGridPropIO\x00\x08" "ColCount\x04\xff\xff\xff\x7f garbage", 40);
    file.close();
    const QString before = runState().WorkingDir;
    ModalAnswerer error(QMessageBox::Ok);
    FileDialogAnswerer open(broken);
    form->action(QStringLiteral("dxBarButton36"))->trigger();
    QVERIFY(open.answered());
    QVERIFY(error.answered());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QVERIFY(error.text().contains(QStringLiteral("broken.qvp")));
    // The failed load leaves the row count, the headers and the working directory as they were.
    QCOMPARE(form->dataGrid().rowCount(), 2);
    QCOMPARE(form->dataGrid().header(4), QStringLiteral("Title"));
    QCOMPARE(runState().WorkingDir, before);
}

// Copying with nothing selected must leave the clipboard alone; Ctrl+C on the grid then copies the
// two selected cells.
void tst_FileMenuCommands::copyKeyAndMenuCopyTexts()
{
    auto form = makeForm();
    QVERIFY(form);
    fill(*form, 3);
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    form->tableCommands().CopySelectedData(); // nothing selected
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));

    ResultsGridView *grid = form->DataGrid();
    grid->selectionModel()->select(grid->model()->index(1, 4), QItemSelectionModel::Select);
    grid->selectionModel()->select(grid->model()->index(1, 5), QItemSelectionModel::Select);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // Each copied cell is followed by a tab and the row by CRLF; model row 1 holds the second
    // product.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Title B000000002\t10.00\t\r\n"));

    // Adding a cell of model row 2 makes the ID copy list both selected rows, one per line.
    grid->selectionModel()->select(grid->model()->index(2, 1), QItemSelectionModel::Select);
    form->findChild<QAction *>(QStringLiteral("CopySelectedASINsMI"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("B000000002\r\nB000000003\r\n"));

    // The search command copies the first selected ID and opens a search address for it, which the
    // opener hook records.
    form->findChild<QAction *>(QStringLiteral("SearchGoogleforselectedproduct1"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("B000000002"));
    QCOMPARE(m_opened.value(0), QStringLiteral("http://www.google.com/#q=B000000002"));
}

QTEST_MAIN(tst_FileMenuCommands)
#include "tst_filemenucommands.moc"
