/*
 * Sets up a QTableView for the filter dialog and gives it two helpers: one finds the editor open
 * in the current cell, the other commits that editor so buttons act on typed text.
 * applyColumnLayout sets the resize modes and widths of the three columns once the model supplies
 * them.
 */
#include "filters/widgets/FilterGridView.h"

#include "filters/FilterGrid.h"

#include <QHeaderView>

FilterGridView::FilterGridView(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("FilterGrid"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With AnyKeyPressed, typing into a current cell opens its editor with that key.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
}

QWidget *FilterGridView::openEditor() const
{
    // Outside EditingState no editor is open; while editing, the editor sits on the current index.
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    return indexWidget(currentIndex());
}

void FilterGridView::commitOpenEditor()
{
    if (QWidget *editor = openEditor()) {
        commitData(editor);
        // NoHint closes the editor without moving to another cell or opening a new editor.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FilterGridView::applyColumnLayout(int columnWidth, int compareTypeWidth)
{
    QHeaderView *header = horizontalHeader();
    // With fewer header sections than FilterGrid::ColumnCount, for example before a model is set,
    // nothing is changed.
    if (header->count() < FilterGrid::ColumnCount)
        return;
    header->setSectionResizeMode(FilterGrid::ColumnCol, QHeaderView::Interactive);
    header->setSectionResizeMode(FilterGrid::CompareTypeCol, QHeaderView::Interactive);
    header->setSectionResizeMode(FilterGrid::ValueCol, QHeaderView::Stretch);
    setColumnWidth(FilterGrid::ColumnCol, columnWidth);
    setColumnWidth(FilterGrid::CompareTypeCol, compareTypeWidth);
}
