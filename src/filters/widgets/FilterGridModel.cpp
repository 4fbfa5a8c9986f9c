/*
 * Adapts a FilterGrid to a Qt table model. Grid row 0 holds the column captions and serves as the
 * horizontal header, so model row r reads and writes grid row r + 1, and rowCount is the grid's
 * count less one. Edits go through setData, which sends a Column pick to pickColumn, and flags()
 * keeps a Value from being edited until canEditValue allows it. Changes made directly on the grid
 * are not seen until reload() resets every attached view.
 */
#include "filters/widgets/FilterGridModel.h"

#include "filters/FilterGrid.h"

FilterGridModel::FilterGridModel(FilterGrid &grid, QObject *parent)
    : QAbstractTableModel(parent), m_grid(grid)
{
}

void FilterGridModel::reload()
{
    // An empty reset pair is enough because the model keeps no copy of the grid and data() already
    // reads the new contents. The reset only makes views drop their cached rows, selection and
    // open editors.
    beginResetModel();
    endResetModel();
}

void FilterGridModel::clearValue(int modelRow)
{
    // Rows outside 0..rowCount()-1 are ignored, so a stale row number does nothing.
    if (modelRow < 0 || modelRow >= rowCount())
        return;
    // Writes through setCell directly, skipping the canEditValue check that setData applies.
    m_grid.setCell(FilterGrid::ValueCol, modelRow + 1, QString());
    const QModelIndex cell = index(modelRow, FilterGrid::ValueCol);
    Q_EMIT dataChanged(cell, cell);
}

int FilterGridModel::rowCount(const QModelIndex &parent) const
{
    // A grid holding only its header row (count 1) gives zero model rows. A table has no children,
    // so any valid parent gets 0.
    return parent.isValid() ? 0 : m_grid.rowCount() - 1;
}

int FilterGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant FilterGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Gives the same text for display and for editing; e.g. model index (2, ValueCol) reads grid
    // cell (ValueCol, 3).
    return m_grid.cell(index.column(), index.row() + 1);
}

bool FilterGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const int row = index.row() + 1;
    const QString text = value.toString();
    switch (index.column()) {
    case FilterGrid::ColumnCol:
        m_grid.pickColumn(row, text);
        break;
    case FilterGrid::CompareTypeCol:
        m_grid.setCell(FilterGrid::CompareTypeCol, row, text);
        break;
    case FilterGrid::ValueCol:
        // While canEditValue refuses the row, the edit is rejected and the cell is left unchanged.
        if (!m_grid.canEditValue(row))
            return false;
        m_grid.setCell(FilterGrid::ValueCol, row, text);
        break;
    default:
        return false;
    }
    // A new Column empties the Compare Type, and the Compare Type decides
    // whether the Value may be edited: the whole row may look different.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), m_grid.columnCount() - 1));
    return true;
}

QVariant FilterGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_grid.columnCount())
        return m_grid.cell(section, 0);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < rowCount())
        return section + 1;
    return {};
}

Qt::ItemFlags FilterGridModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Value cells stay selectable but become editable only when canEditValue allows; the other
    // columns are always editable.
    if (index.column() != FilterGrid::ValueCol || m_grid.canEditValue(index.row() + 1))
        result |= Qt::ItemIsEditable;
    return result;
}
