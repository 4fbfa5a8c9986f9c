#pragma once

#include "table/ResultsTableObserver.h"

#include <QAbstractTableModel>

class ResultsTable;

// Shows a ResultsTable in a Qt item view. Model row r is table row r + 1 (the
// table's header row is the view's horizontal header). Cells are read-only;
// link cells report their address under LinkAddressRole and are drawn by the
// view's link delegate; hidden text never reaches DisplayRole.
class ResultsTableModel final : public QAbstractTableModel, private ResultsTableObserver
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsTableModel)

public:
    enum Role {
        RawTextRole = Qt::UserRole + 1, // the cell text exactly as the table holds it
        LinkAddressRole,                // the address of a link cell, else invalid
        IsLinkRole,                     // true for link cells
        HeaderFilterColourRole,         // header data: true when the column carries the filter colour
    };

    explicit ResultsTableModel(ResultsTable &table, QObject *parent = nullptr);
    ~ResultsTableModel() override;

    ResultsTable &table() { return m_table; }
    const ResultsTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // Widths or header texts changed: the view re-applies them.
    void columnLayoutChanged();

private:
    void tableAboutToBeReset() override;
    void tableReset() override;
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved(int first, int last) override;
    void cellChanged(int col, int row) override;
    void rowChanged(int row) override;
    void headerChanged() override;
    void layoutAboutToBeChanged() override;
    void layoutChanged() override;
    void columnWidthsChanged() override;

    ResultsTable &m_table;
    int m_columnsAtReset = 0;
};
