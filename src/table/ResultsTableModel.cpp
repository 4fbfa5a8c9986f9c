/*
 * Adapts a ResultsTable to Qt's item model by registering itself as the table's observer in the
 * constructor and unregistering in the destructor, then turning each observer call into the
 * matching begin/end call or change signal. Model row r is table row r + 1, because the table's
 * row 0 is served through headerData instead. The column count is frozen at each reset, so the
 * view's column count changes only between beginResetModel and endResetModel.
 */
#include "table/ResultsTableModel.h"

#include "table/CellText.h"
#include "table/ResultsTable.h"

#include <QBrush>
#include <QColor>

namespace {
// The filter colour of a filtered column's header.
const QColor FilterColour(255, 128, 64);
} // namespace

ResultsTableModel::ResultsTableModel(ResultsTable &table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
{
    m_table.setObserver(this);
    m_columnsAtReset = m_table.columnCount();
}

ResultsTableModel::~ResultsTableModel()
{
    m_table.setObserver(nullptr);
}

int ResultsTableModel::rowCount(const QModelIndex &parent) const
{
    // Subtracts the header row; an empty table still yields one model row, since the table always
    // keeps one empty data row.
    return parent.isValid() ? 0 : m_table.rowCount() - 1;
}

int ResultsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnsAtReset;
}

QVariant ResultsTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Model row 0 reads table row 1, the first data row below the header.
    const QString raw = m_table.cell(index.column(), index.row() + 1);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return CellText::displayText(raw);
    case RawTextRole:
        return raw;
    case LinkAddressRole:
        if (const auto link = CellText::parseLink(raw))
            return link->address;
        return {};
    case IsLinkRole:
        return CellText::parseLink(raw).has_value();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical sections count from 1, so model row 0 is labelled 1, matching its table row number.
    if (orientation != Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return CellText::displayText(m_table.header(section));
    case Qt::BackgroundRole:
        if (m_table.headerHasFilterColour(section))
            return QBrush(FilterColour);
        return {};
    case HeaderFilterColourRole:
        return m_table.headerHasFilterColour(section);
    default:
        return {};
    }
}

Qt::ItemFlags ResultsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ResultsTableModel::tableAboutToBeReset()
{
    beginResetModel();
}

void ResultsTableModel::tableReset()
{
    // Taken before endResetModel so the view asks for the new count; columnLayoutChanged then lets
    // the view re-apply widths and header texts.
    m_columnsAtReset = m_table.columnCount();
    endResetModel();
    Q_EMIT columnLayoutChanged();
}

void ResultsTableModel::rowsAboutToBeInserted(int first, int last)
{
    // Table rows shift down by one, e.g. table rows 3..5 become model rows 2..4.
    beginInsertRows({}, first - 1, last - 1);
}

void ResultsTableModel::rowsInserted(int, int)
{
    endInsertRows();
}

void ResultsTableModel::rowsAboutToBeRemoved(int first, int last)
{
    beginRemoveRows({}, first - 1, last - 1);
}

void ResultsTableModel::rowsRemoved(int, int)
{
    endRemoveRows();
}

void ResultsTableModel::cellChanged(int col, int row)
{
    const QModelIndex changed = index(row - 1, col);
    Q_EMIT dataChanged(changed, changed);
}

void ResultsTableModel::rowChanged(int row)
{
    // Spans the frozen column count, the same width the view was told at the last reset.
    Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, m_columnsAtReset - 1));
}

void ResultsTableModel::headerChanged()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columnsAtReset - 1);
}

void ResultsTableModel::layoutAboutToBeChanged()
{
    Q_EMIT QAbstractItemModel::layoutAboutToBeChanged();
}

void ResultsTableModel::layoutChanged()
{
    // Rows move as whole rows; persistent indexes are not kept across a sort
    // (the selection is cleared by the view), which keeps a 100,000-row sort cheap.
    Q_EMIT QAbstractItemModel::layoutChanged();
}

void ResultsTableModel::columnWidthsChanged()
{
    Q_EMIT columnLayoutChanged();
}
