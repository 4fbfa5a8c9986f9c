#pragma once

#include "table/CellSelection.h"

#include <QTableView>

class DropDownHeaderView;
class LinkCellDelegate;
class ResultsTableModel;

// The results grid: a read-only table view over a ResultsTableModel with
// banded rows, the drop-down header, link cells that open on click, the hidden
// column 0, and selection of ranges and of disjoint cells (Ctrl). Column widths
// follow the table and a drag writes them back into it.
class ResultsGridView final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsGridView)

public:
    explicit ResultsGridView(QWidget *parent = nullptr);

    void setResultsModel(ResultsTableModel *model);
    ResultsTableModel *resultsModel() const { return m_model; }
    DropDownHeaderView *dropDownHeader() const { return m_header; }
    LinkCellDelegate *linkDelegate() const { return m_delegate; }

    // The selected cells in the table's row numbering (data rows from 1).
    CellSelection cellSelection() const;

    // Re-applies the table's column widths to the view.
    void applyColumnWidths();

Q_SIGNALS:
    void linkActivated(const QString &address);
    // The copy key (Ctrl+C) was pressed: the window copies the selected cells.
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onSectionResized(int logicalIndex, int oldSize, int newSize);

    ResultsTableModel *m_model = nullptr;
    DropDownHeaderView *m_header = nullptr;
    LinkCellDelegate *m_delegate = nullptr;
    bool m_applyingWidths = false;
};
