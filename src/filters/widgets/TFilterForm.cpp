/*
 * Runs the modal "Data Filters" dialog over the shared filter grid: a FilterGridModel and
 * FilterGridView show the list, the delegate supplies in-place editors, and Save and Open write
 * and read filter files. Each command first calls commitOpenEditor so half-typed text reaches the
 * grid before it acts. List changes are then shown through reloadGrid, and SetFilters applies the
 * list and emits filtersApplied. An event filter on the view and on each editor records the last
 * typed character and, when that key is released, runs FilterGridKeyUp, which warns and empties
 * the Value for a character that is not allowed.
 */
#include "filters/widgets/TFilterForm.h"

#include "common/RunState.h"
#include "dialogs/DesktopServices.h"
#include "export/FileNaming.h"
#include "filters/FilterGrid.h"
#include "filters/TableFilters.h"
#include "filters/widgets/FilterGridDelegate.h"
#include "filters/widgets/FilterGridModel.h"
#include "filters/widgets/FilterGridView.h"
#include "table/CellSelection.h"
#include "table/ResultsTable.h"
#include "table/RowDeletion.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString CompareTypeFirstWarning = QStringLiteral("You must select a compare type before adding a value");
const QString InvalidCharacterWarning = QStringLiteral("Invalid Character");
const QString InvalidNumberWarning = QStringLiteral("Invalid number, please enter numbers only");
const QString ClearAllQuestion = QStringLiteral("Clear all filters?");
// Characters that FilterGridKeyUp rejects whatever the compare type; a numeric list additionally
// limits input to digits.
const QString InvalidCharacters = QStringLiteral("*?^<>=;&");

// Keys that finish or leave an edit rather than type into the cell; every
// other key with a text (Backspace included) counts as a typed character.
bool typesACharacter(const QKeyEvent *key)
{
    // Keys without text, such as arrows, modifiers and function keys, never replace the remembered
    // character.
    if (key->text().isEmpty())
        return false;
    // Return, Tab, Escape and Delete can carry a control character as text, so they are excluded
    // by key code instead.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        return true;
    }
}

// The save or open dialog of filter files, starting in WorkingDir. Not the
// platform's own dialog: its look and behaviour must not depend on the desktop
// the program runs on. Returns the chosen name, or nothing when cancelled.
QString askFilterFileName(QWidget *parent, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(mode == QFileDialog::AcceptSave ? QStringLiteral("FilterSaveDialog")
                                                         : QStringLiteral("FilterOpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The filter string is converted and split at ";;" into separate entries, because
    // setNameFilters takes a list.
    dialog.setNameFilters(QtDialogFilter(FilterFile::dialogFilter()).split(QStringLiteral(";;")));
    if (!runState().WorkingDir.isEmpty())
        dialog.setDirectory(runState().WorkingDir);
    if (mode == QFileDialog::AcceptSave)
        dialog.selectFile(FilterFile::proposedName());
    // A cancel, or an accepted dialog with no selected file, gives an empty string, and callers
    // treat that as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TFilterForm::TFilterForm(TableFilters &filters, ResultsTable &dataGrid, SortState &sortState, QWidget *mainWindow)
    : QDialog(mainWindow)
    , m_filters(filters)
    , m_dataGrid(dataGrid)
    , m_sortState(sortState)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("FilterForm"));
    setWindowTitle(QStringLiteral("Data Filters"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    setSizeGripEnabled(true);
    buildLayout();
    resize(420, 440);
}

TFilterForm::~TFilterForm() = default;

FilterGrid &TFilterForm::grid()
{
    return m_filters.filterGrid();
}

void TFilterForm::buildLayout()
{
    auto *top = new QHBoxLayout;
    top->setContentsMargins(6, 6, 6, 4);
    top->setSpacing(6);
    auto *saveBtn = new QPushButton(QStringLiteral("Save"), this);
    saveBtn->setObjectName(QStringLiteral("FilterSaveBtn"));
    auto *openBtn = new QPushButton(QStringLiteral("Open"), this);
    openBtn->setObjectName(QStringLiteral("FilterOpenBtn"));
    top->addWidget(saveBtn);
    top->addWidget(openBtn);
    top->addStretch(1);

    // The model wraps the grid owned by TableFilters rather than a copy, so the dialog, the quick
    // filters and filter files all edit the same list.
    m_model = new FilterGridModel(grid(), this);
    m_delegate = new FilterGridDelegate(this);
    m_view = new FilterGridView(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->applyColumnLayout(FilterGrid::ColumnWidth, FilterGrid::CompareTypeWidth);
    // Keys pressed while no editor is open arrive at the view. Keys typed inside an editor arrive
    // at that editor, which editorCreated adds below.
    watchKeys(m_view);
    connect(m_delegate, &FilterGridDelegate::editorCreated, this, &TFilterForm::watchKeys);
    // m_isNumber follows the most recently built Compare Type list, whichever row it was built
    // for; FilterGridKeyUp reads it.
    connect(m_delegate, &FilterGridDelegate::compareTypeListBuilt, this, [this](bool numeric) { m_isNumber = numeric; });

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    bottom->setFixedHeight(BottomPanelHeight);
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(6, 0, 6, 0);
    auto addButton = [&](const char *name, const char *caption) {
        auto *button = new QPushButton(QString::fromLatin1(caption), bottom);
        button->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, no button becomes the dialog's default, so Return pressed in the
        // grid ends a cell edit without clicking a button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton *addBtn = addButton("AddBtn", "Add");
    m_removeBtn = addButton("RemoveBtn", "Remove");
    buttons->addStretch(1);
    QPushButton *okBtn = addButton("OkBtn", "Ok");
    QPushButton *cancelBtn = addButton("CancelBtn", "Cancel");
    saveBtn->setAutoDefault(false);
    openBtn->setAutoDefault(false);

    m_removePopup = new QMenu(this);
    m_removePopup->setObjectName(QStringLiteral("RemovePopup"));
    QAction *removeSelected = m_removePopup->addAction(QStringLiteral("Remove Selected Filter"));
    removeSelected->setObjectName(QStringLiteral("RemoveSelectedFilter1"));
    m_removePopup->addSeparator();
    QAction *removeAll = m_removePopup->addAction(QStringLiteral("Remove ALL Filters"));
    removeAll->setObjectName(QStringLiteral("RemoveALLFilters1"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(6, 0, 6, 0);
    middle->addWidget(m_view);
    column->addLayout(middle, 1);
    column->addWidget(bottom);

    connect(saveBtn, &QPushButton::clicked, this, &TFilterForm::FilterSaveBtnClick);
    connect(openBtn, &QPushButton::clicked, this, &TFilterForm::FilterOpenBtnClick);
    connect(addBtn, &QPushButton::clicked, this, &TFilterForm::ipad);
    connect(m_removeBtn, &QPushButton::clicked, this, &TFilterForm::RemoveBtnClick);
    connect(okBtn, &QPushButton::clicked, this, &TFilterForm::OkBtnClick);
    connect(cancelBtn, &QPushButton::clicked, this, &TFilterForm::CancelBtnClick);
    connect(removeSelected, &QAction::triggered, this, &TFilterForm::RemoveSelectedFilter1Click);
    connect(removeAll, &QAction::triggered, this, &TFilterForm::RemoveALLFilters1Click);
}

void TFilterForm::watchKeys(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool TFilterForm::DataFiltersBtnClick()
{
    // Without data in the results table's hidden column, returns false and does not show the
    // dialog.
    if (!m_dataGrid.hasDataInHiddenColumn())
        return false;
    // Blocks until done() closes the dialog; showEvent reloads the grid before the dialog appears.
    exec();
    return true;
}

// --- the list -------------------------------------------------------------------

void TFilterForm::reloadGrid()
{
    m_model->reload();
    // After the reset, resize modes are reapplied using the view's current widths, so widths the
    // user dragged are kept.
    m_view->applyColumnLayout(m_view->columnWidth(FilterGrid::ColumnCol),
                              m_view->columnWidth(FilterGrid::CompareTypeCol));
    // The grid always has a current cell, as the key check needs one.
    m_view->setCurrentIndex(m_model->index(0, 0));
}

void TFilterForm::SetFilters()
{
    m_filters.SetFilters(m_dataGrid);
    Q_EMIT filtersApplied();
}

void TFilterForm::SetFilterGrid()
{
    // The open editor is closed first, so it cannot write into the grid after the grid is rebuilt
    // and the model reset.
    m_view->commitOpenEditor();
    grid().SetFilterGrid();
    reloadGrid();
}

bool TFilterForm::InsertNewFilter()
{
    m_view->commitOpenEditor();
    // When the grid refuses a new row, nothing is reloaded and false is returned.
    if (!grid().InsertNewFilter())
        return false;
    reloadGrid();
    // Moves the current cell to the new last row's Column, ready for a pick; reloadGrid had left
    // it at (0, 0).
    m_view->setCurrentIndex(m_model->index(m_model->rowCount() - 1, FilterGrid::ColumnCol));
    return true;
}

// --- buttons and menu ------------------------------------------------------------

void TFilterForm::ipad()
{
    InsertNewFilter();
}

void TFilterForm::RemoveBtnClick()
{
    // Opens the menu just below the button's bottom-left corner.
    m_removePopup->popup(m_removeBtn->mapToGlobal(m_removeBtn->rect().bottomLeft()));
}

void TFilterForm::RemoveSelectedFilter1Click()
{
    m_view->commitOpenEditor();
    // A grid count of 2 is the header plus one filter row. Removing that row goes through
    // SetFilterGrid, as Remove ALL does, rather than through DeleteGridRows.
    if (grid().rowCount() == 2) {
        SetFilterGrid();
    } else {
        CellSelection selection;
        const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
        for (const QModelIndex &index : selected)
            selection.select(index.column(), index.row() + 1);
        // The grid's current cell counts as selected, as it is drawn.
        if (selected.isEmpty() && m_view->currentIndex().isValid())
            selection.select(m_view->currentIndex().column(), m_view->currentIndex().row() + 1);
        DeleteGridRows(grid(), selection);
        reloadGrid();
    }
    // The list is applied after every removal, so the results table drops the removed filters at
    // once.
    SetFilters();
}

void TFilterForm::RemoveALLFilters1Click()
{
    m_view->commitOpenEditor();
    // Commits before asking, so answering No still keeps what was typed.
    if (!AskYesNo(ClearAllQuestion))
        return;
    SetFilterGrid();
    SetFilters();
}

void TFilterForm::OkBtnClick()
{
    m_view->commitOpenEditor();
    if (grid().isEmptyList()) {
        // An empty list is handled by clearing every filter through TableFilters, which is also
        // given the sort state, rather than by applying nothing.
        m_filters.ClearAllFilters(m_dataGrid, m_sortState);
        reloadGrid();
        Q_EMIT filtersApplied();
    } else {
        SetFilters();
    }
    // done() commits again afterwards, but by then no editor is open.
    accept();
}

void TFilterForm::CancelBtnClick()
{
    // What was typed stays in the list, only not applied yet.
    m_view->commitOpenEditor();
    reject();
}

// --- filter files -----------------------------------------------------------------

FilterFile::Layout TFilterForm::gridLayout() const
{
    FilterFile::Layout layout;
    for (int col = 0; col < m_model->columnCount(); ++col)
        layout.columnWidths.append(m_view->columnWidth(col));
    // rowHeights[0] holds the header's height, so model row r is stored at r + 1, matching the
    // grid's own numbering.
    layout.rowHeights.append(m_view->horizontalHeader()->height());
    for (int row = 0; row < m_model->rowCount(); ++row)
        layout.rowHeights.append(m_view->rowHeight(row));
    layout.id = qint32(quintptr(this) & 0x7fffffff);
    return layout;
}

void TFilterForm::applyGridLayout(const FilterFile::Layout &layout)
{
    // Sizes come from a file: keep them within what a grid of three short
    // columns can sensibly show.
    auto width = [&](int col, int fallback) {
        // A stored width of 5 becomes 20, 900 becomes 600, and a missing entry uses the default
        // width.
        return std::clamp(layout.columnWidths.value(col, fallback), 20, 600);
    };
    m_view->applyColumnLayout(width(FilterGrid::ColumnCol, FilterGrid::ColumnWidth),
                              width(FilterGrid::CompareTypeCol, FilterGrid::CompareTypeWidth));
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (row + 1 < layout.rowHeights.size())
            m_view->setRowHeight(row, std::clamp(layout.rowHeights[row + 1], 16, 100));
}

void TFilterForm::FilterSaveBtnClick()
{
    m_view->commitOpenEditor();
    // An empty list is not saved; a warning is shown instead of the file dialog.
    if (grid().isEmptyList()) {
        ShowWarningMessage(FilterFile::emptyListWarning());
        return;
    }
    const QString chosen = askFilterFileName(this, QFileDialog::AcceptSave);
    if (chosen.isEmpty())
        return;
    const FileResult result = FilterFile::save(grid(), gridLayout(), chosen);
    if (!result.ok()) {
        ShowErrorMessage(result.message);
        return;
    }
    // Stored in the settings file when the main window closes.
    runState().WorkingDir = result.workingDir;
}

void TFilterForm::FilterOpenBtnClick()
{
    m_view->commitOpenEditor();
    const QString chosen = askFilterFileName(this, QFileDialog::AcceptOpen);
    if (chosen.isEmpty())
        return;
    FilterFile::Layout layout;
    // load writes straight into the grid, so reloadGrid must run before the stored sizes are
    // applied to the new rows.
    const FileResult result = FilterFile::load(chosen, grid(), &layout);
    if (!result.ok()) {
        ShowErrorMessage(result.message);
        return;
    }
    reloadGrid();
    applyGridLayout(layout);
    runState().WorkingDir = result.workingDir;
}

// --- key check ----------------------------------------------------------------------

void TFilterForm::emptyValueOfRow(int modelRow)
{
    // The open line editor is cleared only if it sits on this row; otherwise its text would be
    // committed back over the emptied cell.
    if (auto *line = qobject_cast<QLineEdit *>(m_view->openEditor());
        line && m_view->currentIndex().row() == modelRow)
        line->clear();
    m_model->clearValue(modelRow);
}

void TFilterForm::FilterGridKeyUp()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row() + 1;
    // In a Value cell whose row has no Compare Type, only this warning is shown and the typed
    // character is not checked further.
    if (current.column() == FilterGrid::ValueCol && grid().filterRow(row).compareType.isEmpty()) {
        ShowWarningMessage(CompareTypeFirstWarning);
        return;
    }
    // A forbidden character takes precedence over the number check; e.g. '<' gives "Invalid
    // Character" even in a numeric row.
    if (!m_pressedKey.isNull() && InvalidCharacters.contains(m_pressedKey)) {
        ShowWarningMessage(InvalidCharacterWarning);
        emptyValueOfRow(current.row());
    } else if (m_isNumber && !(m_pressedKey >= QLatin1Char('0') && m_pressedKey <= QLatin1Char('9'))) {
        ShowWarningMessage(InvalidNumberWarning);
        emptyValueOfRow(current.row());
    }
}

bool TFilterForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (typesACharacter(key))
            m_pressedKey = key->text().at(0);
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeated releases are passed on unchecked, so holding a key down is checked once
        // when the key is let go.
        if (!key->isAutoRepeat()) {
            // The check may show a box, and the editor that received the key
            // may be closed meanwhile: the release ends here.
            key->accept();
            FilterGridKeyUp();
            return true;
        }
    }
    // Every other event, including the key press itself, continues to the watched widget.
    return QDialog::eventFilter(watched, event);
}

// --- showing and closing --------------------------------------------------------

void TFilterForm::showEvent(QShowEvent *event)
{
    // Quick filters and "Delete Filters" edit the list while the dialog is hidden.
    reloadGrid();
    if (m_mainWindow) {
        const QRect main = m_mainWindow->window()->frameGeometry();
        const QRect mine = frameGeometry();
        // Centres the dialog over the main window's frame; e.g. a 1000-wide window at x 100 and a
        // 420-wide dialog give x = 100 + 500 − 210 = 390.
        move(main.left() + main.width() / 2 - mine.width() / 2, main.top() + main.height() / 2 - mine.height() / 2);
    }
    QDialog::showEvent(event);
}

void TFilterForm::done(int result)
{
    m_view->commitOpenEditor();
    // The Delete Filters button state is reported only when the first filter row has a Value, and
    // then follows whether the table is filtering. The commit above lets this check see text typed
    // into that row.
    if (!grid().filterRow(1).value.isEmpty())
        Q_EMIT deleteFiltersButtonState(m_dataGrid.isFiltering());
    QDialog::done(result);
}
