#pragma once

#include "filters/TableFilters.h"
#include "table/ResultsTable.h"
#include "table/SortState.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class FileMenuCommands;
class FindBar;
class QuickFilterPopups;
class SearchCommands;
class TFilterForm;
class TAboutForm;
class TVersionForm;
class TableMenuCommands;
class MainStatusBar;
class QAction;
class QMenu;
class QPushButton;
class ResultsGridView;
class ResultsTableModel;
class RibbonBar;
class SearchPanel;
class SettingsFile;

// The main window: ribbon, search panel, results table, button bar and status
// bar. It owns the results table, the scratch table used when appending, and
// the program-wide run state's first values. Its handlers read the controls,
// call one core operation and show the result; the work itself lives in the
// core libraries.
class TMainForm final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)

public:
    // executablePath decides where the settings file lives (tests pass a path
    // in a temporary folder); empty means the running program.
    explicit TMainForm(const QString &executablePath = {}, QWidget *parent = nullptr);
    ~TMainForm() override;

    // --- run by the toolkit's events ------------------------------------------
    void FormShow();
    void FormActivate();
    // Returns true when the window may close.
    bool FormClose();

    // --- table ------------------------------------------------------------------
    ResultsTable &dataGrid() { return m_dataGrid; }
    ResultsTable &tempGrid() { return m_tempGrid; }
    ResultsGridView *DataGrid() const { return m_gridView; }
    ResultsTableModel *dataGridModel() const { return m_model; }
    void SetDataGrid(const QString &stype);
    TableFilters &tableFilters() { return m_filters; }
    SortState &sortState() { return m_sortState; }
    FindBar *findBar() const { return m_findBar; }

    // --- table commands ------------------------------------------------------
    // A click on a column header: sorts by that column (never column 0).
    void DataGridHeaderClick(int col);
    void MenuItem1Click();
    void FindBtnClick();
    void ClearBtnClick();
    FileMenuCommands &fileCommands() { return *m_fileCommands; }
    TableMenuCommands &tableCommands() { return *m_tableCommands; }
    SearchCommands &searchCommands() { return *m_searchCommands; }
    TAboutForm *aboutForm() const { return m_aboutForm; }
    QuickFilterPopups *quickFilters() const { return m_quickFilters; }
    TFilterForm *filterForm() const { return m_filterForm; }
    TVersionForm *versionForm() const { return m_versionForm; }
    // The item count in panel 0 (and panels 1 and 2 emptied for an empty table).
    void DataGridDrawCell();
    // The table's width as the column rules see it.
    int gridWidth() const;

    // --- search panel handlers -----------------------------------------------
    void SetSortCB(bool enabled);
    void MainCategoriesCBChange();
    void ExactMatchCBClick();
    void PriceClearBtnClick();
    void useIDClick();
    void AbortBtnClick();

    // --- working folder and settings -------------------------------------------
    void OpenWorkingDir();
    // Writes WorkingDir to the settings file; false (after the error box) when
    // the file cannot be written.
    bool SaveWorkingDir();

    // --- busy state of a search or a rank run ---------------------------------
    void setSearchBusy(bool busy);
    void setRankBusy(bool busy);

    // Runs once, at the first activation (the version check hooks in here).
    void setFirstActivationHandler(std::function<void()> handler) { m_firstActivation = std::move(handler); }

    // Pieces the command routes and tests reach by name.
    SearchPanel *searchPanel() const { return m_searchPanel; }
    MainStatusBar *mainStatusBar() const { return m_statusBar; }
    QMenu *dataGridPopup() const { return m_dataGridPopup; }
    QAction *action(const QString &objectName) const;
    QPushButton *button(const QString &objectName) const;
    bool columnAutoResizing() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const QString &executablePath);
    void buildActions();
    void buildRibbon();
    void buildCentralArea();
    void buildPopupMenu();
    void connectHandlers();
    void applyMinimumSize();

    // Column auto-resizing, driven by the grid's own size changes.
    void FormCanResize(int oldTableWidth);
    void FormResize(int newTableWidth);

    void Resetcolumnsizes1Click();

    ResultsTable m_dataGrid;
    ResultsTable m_tempGrid;
    TableFilters m_filters;
    SortState m_sortState;
    FindBar *m_findBar = nullptr;
    std::unique_ptr<FileMenuCommands> m_fileCommands;
    std::unique_ptr<TableMenuCommands> m_tableCommands;
    std::unique_ptr<SearchCommands> m_searchCommands;
    QuickFilterPopups *m_quickFilters = nullptr;
    TFilterForm *m_filterForm = nullptr;
    TAboutForm *m_aboutForm = nullptr;
    TVersionForm *m_versionForm = nullptr;
    ResultsTableModel *m_model = nullptr;
    ResultsGridView *m_gridView = nullptr;
    SearchPanel *m_searchPanel = nullptr;
    RibbonBar *m_ribbon = nullptr;
    MainStatusBar *m_statusBar = nullptr;
    QWidget *m_gridPanel = nullptr;
    QWidget *m_buttonBar = nullptr;
    QMenu *m_saveMenu = nullptr;
    QMenu *m_openMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_dataGridPopup = nullptr;
    QAction *m_colAutoResize = nullptr;
    std::unique_ptr<SettingsFile> m_settings;
    std::function<void()> m_firstActivation;
    bool m_shownOnce = false;
    bool m_activatedOnce = false;
    bool m_closing = false;
};
