/*
 * Builds the main window and routes its commands: actions, ribbon menus, search panel, results
 * grid, find bar, button bar and grid popup are created in FormCreate, and connectHandlers wires
 * them to handlers found by object name. The results table, sort state and filters are members
 * shared by reference with the model, the quick-filter popups and the filter form, while
 * runState() carries program-wide values such as addresses, the abort flag and column ratios. The
 * grid's resize events feed column auto-resizing through eventFilter, and setSearchBusy and
 * setRankBusy switch controls during runs. Show, activation and close events drive FormShow, the
 * one-time FormActivate and FormClose.
 */
#include "app/TMainForm.h"

#include "app/Artwork.h"
#include "app/FileMenuCommands.h"
#include "app/SearchCommands.h"
#include "app/TableMenuCommands.h"
#include "app/MainStatusBar.h"
#include "app/RibbonBar.h"
#include "app/SearchPanel.h"
#include "common/RunState.h"
#include "common/SettingsFile.h"
#include "harvest/SearchAddress.h"
#include "dialogs/ClickableLabel.h"
#include "dialogs/DesktopServices.h"
#include "dialogs/TAboutForm.h"
#include "dialogs/TVersionForm.h"
#include "dialogs/VersionCheck.h"
#include "filters/widgets/QuickFilterPopups.h"
#include "filters/widgets/TFilterForm.h"
#include "table/ResultsTableModel.h"
#include "table/RowDeletion.h"
#include "table/TableSorter.h"
#include "table/widgets/DropDownHeaderView.h"
#include "table/widgets/FindBar.h"
#include "table/widgets/ResultsGridView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The working-folder entry is read in FormCreate and OpenWorkingDir, and written by SaveWorkingDir
// and FormClose.
const QString SettingsSection = QStringLiteral("SETTINGS");
const QString WorkingDirKey = QStringLiteral("WorkingDir");
// A "yes" to this prompt makes FormClose return false, so the window stays open for saving.
const QString ClosePrompt = QStringLiteral(
    "Do you want to save your data? Click \"YES\" and use the Save button to save the data, or click \"NO\" "
    "to close the software.");

// The grid's width before the window has been laid out: the width the window's
// first size gives it.
constexpr int DesignGridWidth = 768;
// These limits count the frame; applyMinimumSize subtracts the frame's extent before calling
// setMinimumSize.
constexpr int MinimumWindowWidth = 800;
constexpr int MinimumWindowHeight = 600;

QPalette lightPanelPalette(QPalette p)
{
    // The search panel is a light page inside the dark frame, as in office
    // ribbons, so that its black and grey captions read well.
    p.setColor(QPalette::Window, QColor(214, 214, 218));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(232, 232, 236));
    p.setColor(QPalette::ButtonText, Qt::black);
    // The grey disabled roles show while setSearchBusy has disabled the whole panel.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(192, 192, 192));
    return p;
}

} // namespace

// The file and table command objects exist before FormCreate because connectHandlers captures
// their raw pointers.
TMainForm::TMainForm(const QString &executablePath, QWidget *parent)
    : QMainWindow(parent)
{
    m_fileCommands = std::make_unique<FileMenuCommands>(*this);
    m_tableCommands = std::make_unique<TableMenuCommands>(*this);
    FormCreate(executablePath);
}

// The body runs before members are destroyed, so the search commands, view and model go while
// m_dataGrid and the other members they were given still exist.
TMainForm::~TMainForm()
{
    // Runs still under way stop with the window.
    m_searchCommands.reset();
    // The model observes the table; it goes first.
    delete m_gridView;
    delete m_model;
}

void TMainForm::FormCreate(const QString &executablePath)
{
    setObjectName(QStringLiteral("MainForm"));
    RunState &state = runState();
    // Must run before the settings file is opened, since SoftIniFile is filled here.
    state.initialise(executablePath);
    m_settings = std::make_unique<SettingsFile>(state.SoftIniFile);
    setWindowTitle(QStringLiteral("Quilvane - v") + state.SOFTVERSION);
    setWindowIcon(Artwork::windowIcon());

    // Order matters: the ribbon looks up actions by name, the central area inserts the finished
    // ribbon, and the popup's actions must exist before connectHandlers.
    buildActions();
    buildRibbon();
    buildCentralArea();
    buildPopupMenu();
    // The status bar must exist before SetDataGrid below, which clears its panels.
    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    m_searchCommands = std::make_unique<SearchCommands>(*this);
    // The dialogs live for the whole run, hidden until shown.
    m_quickFilters = new QuickFilterPopups(m_dataGrid, m_sortState, m_filters, this);
    m_filterForm = new TFilterForm(m_filters, m_dataGrid, m_sortState, this);
    m_aboutForm = new TAboutForm(this);
    m_versionForm = new TVersionForm(this);
    // Default first-activation work; setFirstActivationHandler can replace it before the window is
    // first activated.
    m_firstActivation = [this] { CheckVersion(*m_versionForm); };
    // Runs last, because it finds every control, action and dialog by name or pointer.
    connectHandlers();

    // The grid has no geometry yet, so gridWidth gives 768 and the columns are laid out for the
    // design width.
    SetDataGrid(QStringLiteral("FULL"));
    // With no settings file, WorkingDir keeps the value initialise gave it; with a file but no
    // key, CurDir is used.
    if (m_settings->exists())
        state.WorkingDir = m_settings->readString(SettingsSection, WorkingDirKey, state.CurDir);
    m_searchPanel->setCurrentIndex(0);
    // The table is empty here, so panel 0 reads "Total Items: 0".
    DataGridDrawCell();

    // Centres the window on the primary screen's free area: on a 1920x1040 area the 784x562
    // window's top-left lands near (568, 239).
    resize(784, 562);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    // Before the first show the frame is often not known, so the limit may be 800x600 for the
    // client area alone; showEvent repeats this once the frame exists.
    applyMinimumSize();
}

// With a frame 16 wide and 39 high, the client minimum becomes 784x561; std::max keeps a negative
// difference from raising the limit.
void TMainForm::applyMinimumSize()
{
    // The limit is for the whole window, frame included.
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int frameHeight = frameGeometry().height() - geometry().height();
    setMinimumSize(MinimumWindowWidth - std::max(frameWidth, 0), MinimumWindowHeight - std::max(frameHeight, 0));
}

// Each command is a QAction owned by the window and looked up later by its object name; ribbon
// buttons and menus show these same objects, so enabling or disabling an action changes every
// place it appears.
void TMainForm::buildActions()
{
    struct NamedCommand
    {
        const char *name;
        const char *caption;
    };
    const NamedCommand commands[] = {
        {"CloseBtn", "Close"},
        {"dxBarButton31", "Save to project file"},
        {"dxBarButton32", "Save to CSV file"},
        {"dxBarButton33", "Save to Text file"},
        {"dxBarButton40", "Save ASINs to file"},
        {"dxBarButton41", "Export to interactive html file"},
        {"dxBarButton38", "Open last working folder"},
        {"dxBarButton36", "Load project file"},
        {"dxBarButton37", "Append project file"},
        {"dxBarButton39", "Open last working folder"},
        {"AboutBtn", "About"},
        {"dxBarButton34", "Help Videos"},
        {"dxBarButton35", "Members Login"},
        {"dxBarButton42", "Software Updates"},
        {"FacebookBtn", "Facebook"},
        {"GoBtn", "Start"},
        {"AbortBtn", "Abort"},
    };
    for (const NamedCommand &command : commands) {
        auto *act = new QAction(QString::fromLatin1(command.caption), this);
        act->setObjectName(QString::fromLatin1(command.name));
        // Adding the action to the window lets its shortcut work anywhere in the window, not only
        // while its menu is open.
        addAction(act); // window-wide shortcuts
    }
    action(QStringLiteral("CloseBtn"))->setIcon(Artwork::ribbonIcon(Artwork::Glyph::Close));
    action(QStringLiteral("CloseBtn"))->setShortcut(QKeySequence::Quit);
    action(QStringLiteral("dxBarButton31"))->setShortcut(QKeySequence::Save);
    action(QStringLiteral("dxBarButton36"))->setShortcut(QKeySequence::Open);
    action(QStringLiteral("AboutBtn"))->setIcon(Artwork::ribbonIcon(Artwork::Glyph::About));
    action(QStringLiteral("FacebookBtn"))->setIcon(Artwork::ribbonIcon(Artwork::Glyph::Facebook));
    action(QStringLiteral("GoBtn"))->setIcon(Artwork::ribbonIcon(Artwork::Glyph::Start));
    action(QStringLiteral("AbortBtn"))->setIcon(Artwork::ribbonIcon(Artwork::Glyph::Abort));
    // Escape aborts, but only while setSearchBusy(true) has enabled the action.
    action(QStringLiteral("AbortBtn"))->setShortcut(Qt::Key_Escape);
    action(QStringLiteral("AbortBtn"))->setEnabled(false);
    for (QAction *act : actions())
        act->setShortcutVisibleInContextMenu(true);
}

// Searches only direct children, so the popup's actions, which belong to m_dataGridPopup, are not
// found here; connectHandlers reaches those with a recursive findChild.
QAction *TMainForm::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName, Qt::FindDirectChildrenOnly);
}

// Searches recursively, because the buttons are children of the button bar.
QPushButton *TMainForm::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

void TMainForm::buildRibbon()
{
    m_saveMenu = new QMenu(this);
    m_saveMenu->setObjectName(QStringLiteral("SaveMenu"));
    m_saveMenu->addAction(action(QStringLiteral("dxBarButton31")));
    m_saveMenu->addSeparator();
    m_saveMenu->addAction(action(QStringLiteral("dxBarButton32")));
    m_saveMenu->addAction(action(QStringLiteral("dxBarButton33")));
    m_saveMenu->addAction(action(QStringLiteral("dxBarButton40")));
    m_saveMenu->addAction(action(QStringLiteral("dxBarButton41")));
    m_saveMenu->addSeparator();
    m_saveMenu->addAction(action(QStringLiteral("dxBarButton38")));

    m_openMenu = new QMenu(this);
    m_openMenu->setObjectName(QStringLiteral("OpenMenu"));
    m_openMenu->addAction(action(QStringLiteral("dxBarButton36")));
    m_openMenu->addAction(action(QStringLiteral("dxBarButton37")));
    m_openMenu->addSeparator();
    m_openMenu->addAction(action(QStringLiteral("dxBarButton39")));

    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    m_helpMenu->addAction(action(QStringLiteral("dxBarButton34")));
    m_helpMenu->addAction(action(QStringLiteral("dxBarButton35")));
    m_helpMenu->addAction(action(QStringLiteral("dxBarButton42")));

    m_ribbon = new RibbonBar(this);
    m_ribbon->addGroup(QStringLiteral("File"));
    m_ribbon->addButton(action(QStringLiteral("CloseBtn")));
    // The "SaveBtn" and "OpenBtn" names are how setSearchBusy finds these menu buttons to disable
    // them.
    m_ribbon->addMenuButton(QStringLiteral("Save"), Artwork::ribbonIcon(Artwork::Glyph::Save), m_saveMenu,
                            QStringLiteral("SaveBtn"));
    m_ribbon->addMenuButton(QStringLiteral("Open"), Artwork::ribbonIcon(Artwork::Glyph::Open), m_openMenu,
                            QStringLiteral("OpenBtn"));
    m_ribbon->addGroup(QStringLiteral("Other"));
    m_ribbon->addButton(action(QStringLiteral("AboutBtn")));
    m_ribbon->addMenuButton(QStringLiteral("Help"), Artwork::ribbonIcon(Artwork::Glyph::Help), m_helpMenu,
                            QStringLiteral("HelpBtn"));
    m_ribbon->addButton(action(QStringLiteral("FacebookBtn")));
    m_ribbon->addGroup(QStringLiteral("Controls"));
    m_ribbon->addButton(action(QStringLiteral("GoBtn")));
    m_ribbon->addButton(action(QStringLiteral("AbortBtn")));

    auto *logo = new ClickableLabel(m_ribbon);
    logo->setObjectName(QStringLiteral("TopLogo"));
    logo->setPixmap(Artwork::logo(44));
    logo->setToolTip(QStringLiteral("Quilvane resources"));
    // The address is read from runState at click time, not when the label is built.
    connect(logo, &ClickableLabel::clicked, this, [] { ShowWebpage(runState().ResourcesURL); });
    m_ribbon->setTrailingWidget(logo);
}

void TMainForm::buildCentralArea()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Top to bottom: ribbon, search panel, grid panel, button bar.
    column->addWidget(m_ribbon);

    m_searchPanel = new SearchPanel(central);
    m_searchPanel->setPalette(lightPanelPalette(m_searchPanel->palette()));
    auto *searchHolder = new QWidget(central);
    auto *searchLayout = new QVBoxLayout(searchHolder);
    searchLayout->setContentsMargins(8, 6, 8, 4);
    searchLayout->addWidget(m_searchPanel);
    column->addWidget(searchHolder);

    m_gridPanel = new QWidget(central);
    m_gridPanel->setObjectName(QStringLiteral("GridPanel"));
    auto *gridLayout = new QVBoxLayout(m_gridPanel);
    gridLayout->setContentsMargins(8, 0, 8, 0);
    gridLayout->setSpacing(0);
    // The model reads from m_dataGrid, the table that the commands and dialogs also change.
    m_model = new ResultsTableModel(m_dataGrid);
    m_gridView = new ResultsGridView(m_gridPanel);
    m_gridView->setResultsModel(m_model);
    // Routes the grid's resize events to eventFilter for column auto-resizing.
    m_gridView->installEventFilter(this);
    // Stretch 1 here, and again when the panel goes into the column, gives the spare height to the
    // table.
    gridLayout->addWidget(m_gridView, 1);
    m_findBar = new FindBar(m_gridView, m_gridPanel);
    // Hidden until FindBtnClick toggles it.
    m_findBar->hide();
    gridLayout->addWidget(m_findBar);
    column->addWidget(m_gridPanel, 1);

    m_buttonBar = new QWidget(central);
    m_buttonBar->setObjectName(QStringLiteral("ButtonBar"));
    auto *buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(8, 4, 8, 4);
    buttons->setSpacing(6);
    auto addButton = [&](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromLatin1(caption), m_buttonBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    addButton("ExractProductRankBtn2", "Extract Product Ranks");
    addButton("ExportASINBtn", "Export ASINs");
    addButton("ReportBtn", "HTML Report");
    // The stretch pushes the Find and filter buttons to the right end of the bar.
    buttons->addStretch(1);
    addButton("DataFindBtn", "Find")->setShortcut(QKeySequence::Find);
    addButton("DataClearBtn", "Clear");
    addButton("DataFiltersBtn", "Filters");
    addButton("ClearFilterBtn", "Delete Filters");
    column->addWidget(m_buttonBar);
    setCentralWidget(central);
}

void TMainForm::buildPopupMenu()
{
    // The popup's actions are children of this menu, not of the window.
    m_dataGridPopup = new QMenu(this);
    m_dataGridPopup->setObjectName(QStringLiteral("DataGridPopup"));
    auto add = [&](const char *name, const char *caption) {
        QAction *act = m_dataGridPopup->addAction(QString::fromLatin1(caption));
        act->setObjectName(QString::fromLatin1(name));
        return act;
    };
    add("CopySelectedItemsMI", "Copy selected items");
    add("CopySelectedProductLinksMI", "Copy selected product links");
    add("CopySelectedReviewLinksMI", "Copy selected review links");
    add("CopySelectedASINsMI", "Copy selected ASINs");
    m_dataGridPopup->addSeparator();
    add("SearchGoogleforselectedproduct1", "Search Google");
    add("Googlekeywordtool1", "Google keyword tool");
    m_dataGridPopup->addSeparator();
    add("MenuItem1", "Delete selected row(s)");
    m_dataGridPopup->addSeparator();
    add("Resetcolumnsizes1", "Reset column widths");
    m_colAutoResize = add("ColAutoResizeMI", "Column auto-resizing");
    m_colAutoResize->setCheckable(true);
    // Starts checked, so resizing the grid rescales the columns until the user clears it.
    m_colAutoResize->setChecked(true);
}

void TMainForm::connectHandlers()
{
    connect(action(QStringLiteral("CloseBtn")), &QAction::triggered, this, &QWidget::close);
    connect(action(QStringLiteral("AbortBtn")), &QAction::triggered, this, &TMainForm::AbortBtnClick);
    connect(action(QStringLiteral("AboutBtn")), &QAction::triggered, this, [this] { m_aboutForm->exec(); });
    connect(action(QStringLiteral("dxBarButton38")), &QAction::triggered, this, &TMainForm::OpenWorkingDir);
    connect(action(QStringLiteral("dxBarButton39")), &QAction::triggered, this, &TMainForm::OpenWorkingDir);
    // Pointers to RunState members make each lambda read the address when triggered, so later
    // changes to runState are picked up.
    const std::pair<const char *, QString RunState::*> links[] = {
        {"dxBarButton34", &RunState::HelpURL},
        {"dxBarButton35", &RunState::LoginURL},
        {"dxBarButton42", &RunState::DownloadURL},
        {"FacebookBtn", &RunState::FacebookURL},
    };
    for (const auto &[name, address] : links)
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this,
                [address] { ShowWebpage(runState().*address); });

    FileMenuCommands *files = m_fileCommands.get();
    // The captured pointer is owned by m_fileCommands, which lives as long as the window; the
    // ribbon's HTML export and the ReportBtn button run the same ReportBtnClick, and the ASIN
    // action and ExportASINBtn both run SaveASINs.
    const std::pair<const char *, std::function<void()>> fileRoutes[] = {
        {"dxBarButton31", [files] { files->SaveValues(QStringLiteral("qvp")); }},
        {"dxBarButton32", [files] { files->SaveValues(QStringLiteral("csv")); }},
        {"dxBarButton33", [files] { files->SaveValues(QStringLiteral("txt")); }},
        {"dxBarButton40", [files] { files->SaveASINs(); }},
        {"dxBarButton41", [files] { files->ReportBtnClick(); }},
        {"dxBarButton36", [files] { files->LoadProjectFile(); }},
        {"dxBarButton37", [files] { files->AppendProjectFile(); }},
    };
    for (const auto &[name, route] : fileRoutes)
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, route);
    connect(button(QStringLiteral("ExportASINBtn")), &QPushButton::clicked, this, [files] { files->SaveASINs(); });
    connect(button(QStringLiteral("ReportBtn")), &QPushButton::clicked, this, [files] { files->ReportBtnClick(); });

    TableMenuCommands *table = m_tableCommands.get();
    const std::pair<const char *, void (TableMenuCommands::*)()> popupRoutes[] = {
        {"CopySelectedItemsMI", &TableMenuCommands::CopySelectedData},
        {"CopySelectedProductLinksMI", &TableMenuCommands::Copyselectedproductlinks1Click},
        {"CopySelectedReviewLinksMI", &TableMenuCommands::Copyselectedreviewlinks1Click},
        {"CopySelectedASINsMI", &TableMenuCommands::CopyselectedASINs1Click},
        {"SearchGoogleforselectedproduct1", &TableMenuCommands::SearchGoogleforselectedproduct1Click},
        {"Googlekeywordtool1", &TableMenuCommands::Googlekeywordtool1Click},
    };
    // Recursive findChild, since these actions belong to the popup menu.
    for (const auto &[name, route] : popupRoutes)
        connect(findChild<QAction *>(QString::fromLatin1(name)), &QAction::triggered, this,
                [table, route] { (table->*route)(); });
    connect(m_gridView, &ResultsGridView::copyRequested, this, [table] { table->CopySelectedData(); });

    SearchCommands *search = m_searchCommands.get();
    // The search commands object is the receiver, so the connection lasts only while it exists.
    connect(action(QStringLiteral("GoBtn")), &QAction::triggered, search, &SearchCommands::GoBtnClick);
    connect(button(QStringLiteral("ExractProductRankBtn2")), &QPushButton::clicked, search,
            &SearchCommands::ExractProductRankBtnClick2);

    SearchPanel *panel = m_searchPanel;
    connect(panel->MainCategoriesCB, &QComboBox::currentIndexChanged, this, &TMainForm::MainCategoriesCBChange);
    connect(panel->ExactMatchCB, &QCheckBox::clicked, this, &TMainForm::ExactMatchCBClick);
    // Both check boxes run ExactMatchCBClick, which reads the ExactMatchCB state and the keyword
    // text.
    connect(panel->RankCB, &QCheckBox::clicked, this, &TMainForm::ExactMatchCBClick);
    connect(panel->PriceClearBtn, &QToolButton::clicked, this, &TMainForm::PriceClearBtnClick);
    connect(panel->useID, &QCheckBox::clicked, this, &TMainForm::useIDClick);
    // Enter in the keyword box starts a search as if Start were clicked.
    connect(panel->KeywordEdit, &QLineEdit::returnPressed, action(QStringLiteral("GoBtn")), &QAction::trigger);

    connect(m_gridView, &ResultsGridView::linkActivated, this, [](const QString &address) { ShowWebpage(address); });
    connect(m_gridView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_dataGridPopup->popup(m_gridView->viewport()->mapToGlobal(pos)); });
    connect(m_gridView->dropDownHeader(), &DropDownHeaderView::sortRequested, this, &TMainForm::DataGridHeaderClick);
    connect(findChild<QAction *>(QStringLiteral("MenuItem1")), &QAction::triggered, this, &TMainForm::MenuItem1Click);
    connect(button(QStringLiteral("DataFindBtn")), &QPushButton::clicked, this, &TMainForm::FindBtnClick);
    connect(button(QStringLiteral("DataClearBtn")), &QPushButton::clicked, this, &TMainForm::ClearBtnClick);
    m_quickFilters->connectHeader(m_gridView->dropDownHeader());
    // After the filter form applies, the quick-filter checks are brought in line and the item
    // count is redrawn.
    connect(m_filterForm, &TFilterForm::filtersApplied, m_quickFilters, &QuickFilterPopups::syncChecks);
    connect(m_filterForm, &TFilterForm::filtersApplied, this, &TMainForm::DataGridDrawCell);
    connect(m_quickFilters, &QuickFilterPopups::filtersChanged, this, &TMainForm::DataGridDrawCell);
    // The filter form decides whether "Delete Filters" is enabled.
    connect(m_filterForm, &TFilterForm::deleteFiltersButtonState, button(QStringLiteral("ClearFilterBtn")),
            &QWidget::setEnabled);
    connect(button(QStringLiteral("DataFiltersBtn")), &QPushButton::clicked, m_filterForm,
            &TFilterForm::DataFiltersBtnClick);
    connect(button(QStringLiteral("ClearFilterBtn")), &QPushButton::clicked, m_quickFilters,
            &QuickFilterPopups::ClearFilterBtnClick);
    connect(findChild<QAction *>(QStringLiteral("Resetcolumnsizes1")), &QAction::triggered, this,
            &TMainForm::Resetcolumnsizes1Click);

    // The item count follows every change of what the table shows.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TMainForm::DataGridDrawCell);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &TMainForm::DataGridDrawCell);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TMainForm::DataGridDrawCell);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TMainForm::DataGridDrawCell);
    // dataChanged is included, so any cell update also rewrites panel 0.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TMainForm::DataGridDrawCell);
}

// --- table -------------------------------------------------------------------------

int TMainForm::gridWidth() const
{
    // WA_Resized is set once the grid has been given a geometry; before that its width is not the
    // laid-out one, so the column rules get 768.
    if (m_gridView && m_gridView->testAttribute(Qt::WA_Resized) && m_gridView->width() > 0)
        return m_gridView->width();
    return DesignGridWidth;
}

void TMainForm::SetDataGrid(const QString &stype)
{
    // Only "FULL" clears the header's sort indicator (column -1); other kinds such as "COLS" leave
    // the current sort shown.
    if (stype == QLatin1String("FULL"))
        m_gridView->dropDownHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    m_dataGrid.SetDataGrid(stype, gridWidth());
    // Panels are cleared, so callers follow with DataGridDrawCell to write the count again.
    m_statusBar->clearPanels();
}

void TMainForm::DataGridDrawCell()
{
    const int count = m_dataGrid.itemCount();
    // With 37 rows panel 0 reads "Total Items: 37"; with none, panels 1 and 2 are also emptied.
    if (count > 0) {
        m_statusBar->setPanelText(0, QStringLiteral("Total Items: ") + QString::number(count));
    } else {
        m_statusBar->setPanelText(0, QStringLiteral("Total Items: 0"));
        m_statusBar->setPanelText(1, QString());
        m_statusBar->setPanelText(2, QString());
    }
}

void TMainForm::DataGridHeaderClick(int col)
{
    // The sorter returns false when it did nothing, and then the header indicator and selection
    // are left as they were.
    if (!TableSorter::headerClicked(m_dataGrid, m_dataGrid, m_sortState, col))
        return;
    m_gridView->dropDownHeader()->setSortIndicator(m_sortState.column(), m_sortState.order());
    // Clearing the selection stops it from pointing at rows that moved in the sort.
    m_gridView->clearSelection();
}

void TMainForm::MenuItem1Click()
{
    CellSelection selection = m_gridView->cellSelection();
    // Only the outcome that leaves the table empty brings a message.
    if (DeleteGridRows(m_dataGrid, selection) == DeleteRowsOutcome::TableEmpty)
        ShowWarningMessage(TableEmptyMessage());
}

void TMainForm::ClearBtnClick()
{
    // Nothing happens on an empty table, so no question is asked.
    if (!m_dataGrid.holdsData())
        return;
    if (!AskYesNo(QStringLiteral("Clear all data?")))
        return;
    // Filters go before the reset, so the emptied table carries none of the old filters.
    m_quickFilters->ClearAllFilters();
    SetDataGrid(QStringLiteral("FULL"));
    DataGridDrawCell();
}

void TMainForm::FindBtnClick()
{
    // The same button both opens and closes the find bar, and focus moves to its text box only on
    // opening.
    m_findBar->setVisible(!m_findBar->isVisible());
    if (m_findBar->isVisible())
        m_findBar->textEdit()->setFocus();
}

bool TMainForm::columnAutoResizing() const
{
    return m_colAutoResize->isChecked();
}

void TMainForm::Resetcolumnsizes1Click()
{
    SetDataGrid(QStringLiteral("COLS"));
    DataGridDrawCell();
}

// Records each column's share of the old table width, for columns 1 up to 11 at most; column 0 is
// never scaled. A column 192 wide in a 768 table gets 0.25.
void TMainForm::FormCanResize(int oldTableWidth)
{
    if (oldTableWidth <= 0)
        return; // a zero width says nothing about shares; keep the last ratios
    QList<long double> ratios;
    // With 5 columns, last is 4; with only one column the loop does not run and the stored list
    // becomes empty.
    const int last = std::min(11, m_dataGrid.columnCount() - 1);
    for (int col = 1; col <= last; ++col)
        ratios.append((long double)m_dataGrid.columnWidth(col) / (long double)oldTableWidth);
    // The ratios live in runState so FormResize reads exactly what was just measured.
    runState().colRatios = ratios;
}

// Multiplies the new width by each stored ratio: with ratio 0.125, a width of 1004 gives 125.5 and
// rounds to 126, while 1012 gives 126.5 and also rounds to 126.
void TMainForm::FormResize(int newTableWidth)
{
    const QList<long double> &ratios = runState().colRatios;
    // Stops at whichever runs out first, the ratios or the table's columns.
    for (int col = 1; col <= ratios.size() && col < m_dataGrid.columnCount(); ++col) {
        // Halves go to the even neighbour (the default rounding mode).
        const long double width = std::nearbyintl((long double)newTableWidth * ratios[col - 1]);
        m_dataGrid.setColumnWidth(col, int(width));
    }
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the grid's resizes count, and only while "Column auto-resizing" is checked.
    if (watched == m_gridView && event->type() == QEvent::Resize && columnAutoResizing()) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // The columns were laid out for the design width until the grid got
        // its first real size; scale from there so the table fills the window.
        const int oldWidth = resize->oldSize().width() > 0 ? resize->oldSize().width() : DesignGridWidth;
        const int newWidth = resize->size().width();
        // Height-only resizes leave the widths as they are.
        if (oldWidth > 0 && oldWidth != newWidth) {
            FormCanResize(oldWidth);
            FormResize(newWidth);
        }
    }
    // The event still goes on, so the grid receives its resize normally.
    return QMainWindow::eventFilter(watched, event);
}

// --- search panel handlers -------------------------------------------------------

void TMainForm::SetSortCB(bool enabled)
{
    // These colours match the light panel palette, white for enabled and the 192 grey with 128
    // text for disabled, so the sort list looks like the panel's other controls.
    QComboBox *list = m_searchPanel->ItemSortCB;
    list->setEnabled(enabled);
    list->setStyleSheet(enabled ? QStringLiteral("QComboBox { background-color: rgb(255,255,255); color: rgb(0,0,0); }")
                                : QStringLiteral("QComboBox { background-color: rgb(192,192,192); color: rgb(128,128,128); }"));
    // The caption greys with the list, as a disabled label would.
    QPalette captionPalette = m_searchPanel->ItemSortLabel->palette();
    captionPalette.setColor(QPalette::WindowText, enabled ? QColor(0, 0, 0) : QColor(128, 128, 128));
    m_searchPanel->ItemSortLabel->setPalette(captionPalette);
}

void TMainForm::MainCategoriesCBChange()
{
    // The first department entry disables sorting; any other selection enables it.
    SetSortCB(m_searchPanel->MainCategoriesCB->currentIndex() > 0);
}

void TMainForm::ExactMatchCBClick()
{
    // An empty optional leaves the keyword text as typed.
    const auto phrase = SearchAddress::exactMatchPhrase(m_searchPanel->KeywordEdit->text(),
                                                        m_searchPanel->ExactMatchCB->isChecked());
    if (phrase)
        m_searchPanel->KeywordEdit->setText(*phrase);
}

void TMainForm::PriceClearBtnClick()
{
    m_searchPanel->PriceLowEdit->clear();
    m_searchPanel->PriceHighEdit->clear();
}

void TMainForm::useIDClick()
{
    // The ID box follows the check box each time it is clicked.
    m_searchPanel->AmazonIDEdit->setEnabled(m_searchPanel->useID->isChecked());
}

void TMainForm::AbortBtnClick()
{
    m_searchCommands->AbortBtnClick();
}

// --- busy state ----------------------------------------------------------------------

void TMainForm::setSearchBusy(bool busy)
{
    // Abort is on only while busy; the listed controls switch the other way, and Close, Help and
    // Facebook stay usable.
    action(QStringLiteral("AbortBtn"))->setEnabled(busy);
    // A menu button missing from the ribbon is skipped instead of being dereferenced.
    for (const char *name : {"SaveBtn", "OpenBtn"})
        if (auto *menuButton = findChild<QToolButton *>(QString::fromLatin1(name)))
            menuButton->setEnabled(!busy);
    for (const char *name : {"dxBarButton31", "dxBarButton32", "dxBarButton33", "dxBarButton40", "dxBarButton41",
                             "dxBarButton38", "dxBarButton36", "dxBarButton37", "dxBarButton39", "AboutBtn", "GoBtn"})
        action(QString::fromLatin1(name))->setEnabled(!busy);
    for (const char *name : {"ExractProductRankBtn2", "ExportASINBtn", "DataFindBtn", "DataClearBtn",
                             "DataFiltersBtn", "ClearFilterBtn", "ReportBtn"})
        button(QString::fromLatin1(name))->setEnabled(!busy);
    // Disabling the panel disables each search control inside it in one call.
    m_searchPanel->setEnabled(!busy);
}

void TMainForm::setRankBusy(bool busy)
{
    setSearchBusy(busy);
    // A rank run also locks the grid panel, so the table and find bar cannot be used until it
    // ends.
    m_gridPanel->setEnabled(!busy);
}

// --- working folder ------------------------------------------------------------------

void TMainForm::OpenWorkingDir()
{
    // "NONE" marks a missing key, and then the working folder in runState is opened.
    QString folder = m_settings->readString(SettingsSection, WorkingDirKey, QStringLiteral("NONE"));
    if (folder == QLatin1String("NONE"))
        folder = runState().WorkingDir;
    ShowFileExplorer(folder);
}

bool TMainForm::SaveWorkingDir()
{
    // On a failed write the settings file's own error text is shown.
    if (m_settings->writeString(SettingsSection, WorkingDirKey, runState().WorkingDir))
        return true;
    ShowErrorMessage(m_settings->writeErrorText());
    return false;
}

// --- lifecycle -----------------------------------------------------------------------

void TMainForm::FormShow()
{
    // The lists are filled first, so the first department is selected when SetSortCB(false) greys
    // the sort list to match it.
    m_searchPanel->fillLists();
    SetSortCB(false);
    m_searchPanel->AmazonIDEdit->setEnabled(true);
}

void TMainForm::FormActivate()
{
    // Later activations, such as returning from another window, do nothing.
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    // The queued call runs after this event returns, so the window can paint before the handler
    // runs.
    if (m_firstActivation) {
        // Let the window draw itself before the check talks to the network.
        QMetaObject::invokeMethod(this, [this] { m_firstActivation(); }, Qt::QueuedConnection);
    }
}

bool TMainForm::FormClose()
{
    // On an empty table no question is asked and the window closes.
    if (m_dataGrid.holdsData() && AskYesNo(ClosePrompt))
        return false; // the user saves first
    // The abort flag is raised before the settings are written, and closing goes on even if that
    // write fails.
    runState().abort = 1; // a running search or rank run stops with the window
    if (!m_settings->writeString(SettingsSection, WorkingDirKey, runState().WorkingDir))
        ShowErrorMessage(m_settings->writeErrorText());
    return true;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

void TMainForm::showEvent(QShowEvent *event)
{
    // The base class runs first, so the window is shown before FormShow fills the lists.
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
    // Runs on every show, because the frame size is known only once the window is on screen.
    applyMinimumSize();
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when activation is gained and when it is lost; isActiveWindow
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
