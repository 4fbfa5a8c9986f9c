#pragma once

#include <QAbstractTableModel>

class FilterGrid;

// Shows the list of filter rows in the filter dialog's grid. Model row r is
// filter row r + 1 (the list's header row is the view's horizontal header).
// Column and Compare Type are always editable; a Value only once its row has a
// Compare Type. Picking another Column empties the row's Compare Type.
//
// The list is also changed behind the model's back (quick filters, filter
// files, the dialog's list commands): whoever does that calls reload().
class FilterGridModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilterGridModel)

public:
    explicit FilterGridModel(FilterGrid &grid, QObject *parent = nullptr);

    FilterGrid &grid() { return m_grid; }

    // The list changed outside the model: every view starts over.
    void reload();
    // Empties the Value of a row whatever its Compare Type (the key check's
    // answer to a rejected character).
    void clearValue(int modelRow);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    FilterGrid &m_grid;
};
