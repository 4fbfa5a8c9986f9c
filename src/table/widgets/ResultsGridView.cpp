/*
 * Sets up the results table view and keeps its column widths in step with the ResultsTable behind
 * the model, in both directions. applyColumnWidths copies the table's widths into the view when
 * the model resets or reports a column layout change, and onSectionResized writes a user's drag
 * back into the table. m_applyingWidths guards each direction so a width set on one side does not
 * bounce back through the other. Ctrl+C is turned into copyRequested instead of the view's own
 * copy.
 */
#include "table/widgets/ResultsGridView.h"

#include "table/ResultsTable.h"
#include "table/ResultsTableModel.h"
#include "table/widgets/DropDownHeaderView.h"
#include "table/widgets/LinkCellDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>

ResultsGridView::ResultsGridView(QWidget *parent)
    : QTableView(parent)
    , m_header(new DropDownHeaderView(this))
    , m_delegate(new LinkCellDelegate(this))
{
    setHorizontalHeader(m_header);
    setItemDelegate(m_delegate);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false); // sorting is the table's own rule, asked for through the header
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height taken from ResultsTable, and the row-number header is hidden.
    verticalHeader()->setDefaultSectionSize(ResultsTable::DefaultRowHeight);
    horizontalHeader()->setStretchLastSection(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setObjectName(QStringLiteral("DataGrid"));
    connect(m_delegate, &LinkCellDelegate::linkActivated, this, &ResultsGridView::linkActivated);
    connect(m_header, &QHeaderView::sectionResized, this, &ResultsGridView::onSectionResized);
}

// Widths are applied right away and again on every later reset or column layout change of the
// model.
void ResultsGridView::setResultsModel(ResultsTableModel *model)
{
    m_model = model;
    setModel(model);
    connect(model, &ResultsTableModel::columnLayoutChanged, this, &ResultsGridView::applyColumnWidths);
    connect(model, &QAbstractItemModel::modelReset, this, &ResultsGridView::applyColumnWidths);
    applyColumnWidths();
}

void ResultsGridView::applyColumnWidths()
{
    if (!m_model)
        return;
    // Held while widths are pushed in, so the sectionResized signals that setColumnWidth raises
    // are ignored by onSectionResized rather than written back.
    m_applyingWidths = true;
    const ResultsTable &table = m_model->table();
    for (int col = 0; col < table.columnCount(); ++col) {
        setColumnWidth(col, table.columnWidth(col));
        // The hidden column is never shown, whatever width a file gave it.
        setColumnHidden(col, col == 0);
    }
    m_applyingWidths = false;
}

// Column 0 is hidden, so its stored width is never overwritten from the view; the flag is held
// during the write so any resize fed back into the view is not written again.
void ResultsGridView::onSectionResized(int logicalIndex, int, int newSize)
{
    if (m_applyingWidths || !m_model || logicalIndex == 0)
        return;
    m_applyingWidths = true;
    m_model->table().setColumnWidth(logicalIndex, newSize);
    m_applyingWidths = false;
}

// Model rows count from 0 and the table's data rows from 1, so model row 0 becomes row 1; with no
// selection model the result is empty.
CellSelection ResultsGridView::cellSelection() const
{
    CellSelection selection;
    if (!selectionModel())
        return selection;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        selection.select(index.column(), index.row() + 1);
    return selection;
}

void ResultsGridView::keyPressEvent(QKeyEvent *event)
{
    // The table's own copy would take only the current cell.
    if (event->matches(QKeySequence::Copy)) {
        // Accepting the event and returning keeps the base class from running its own copy.
        Q_EMIT copyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
