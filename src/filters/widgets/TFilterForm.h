#pragma once

#include "filters/FilterFile.h"

#include <QChar>
#include <QDialog>

class FilterGrid;
class FilterGridDelegate;
class FilterGridModel;
class FilterGridView;
class QMenu;
class QPushButton;
class ResultsTable;
class SortState;
class TableFilters;

// The filter dialog "Data Filters": the grid `FilterGrid` over the one list of
// filter rows, "Save" and "Open" for filter files above it, "Add", "Remove",
// "Ok" and "Cancel" below. Created once and hidden, never destroyed, when it
// closes, so the list and the dialog's key state live for the whole run.
//
// "Ok" applies the list to the results table (or clears every filter when the
// list is empty); "Cancel" only closes, leaving the edits in the list for the
// next application. Opening a filter file replaces the list without applying
// it. While it is open the main window takes no input.
class TFilterForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFilterForm)

public:
    static constexpr int MinimumWidth = 370;
    static constexpr int MinimumHeight = 400;
    static constexpr int BottomPanelHeight = 43;

    // mainWindow is the window the dialog centres on each time it is shown.
    TFilterForm(TableFilters &filters, ResultsTable &dataGrid, SortState &sortState, QWidget *mainWindow = nullptr);
    ~TFilterForm() override;

    // DataFiltersBtnClick: when the results table holds data (the hidden
    // column of row 1 is not empty) shows the dialog modally and returns once
    // it has closed (true); on an empty table does nothing (false).
    bool DataFiltersBtnClick();

    // --- the list and its application ---------------------------------------
    // TFilterForm.SetFilters: the whole list becomes the table's filters.
    void SetFilters();
    // Back to the empty list (not applied).
    void SetFilterGrid();
    // A blank row below a complete last row; false when the last row is incomplete.
    bool InsertNewFilter();

    // --- the dialog's buttons and menu ---------------------------------------
    void ipad(); // "Add"
    void RemoveBtnClick();
    void RemoveSelectedFilter1Click();
    void RemoveALLFilters1Click();
    void OkBtnClick();
    void CancelBtnClick();
    void FilterSaveBtnClick();
    void FilterOpenBtnClick();

    // --- key check -------------------------------------------------------------
    // FilterGridKeyUp: runs whenever a key is released in the grid.
    void FilterGridKeyUp();
    bool isNumber() const { return m_isNumber; }
    QChar pressedKey() const { return m_pressedKey; }

    FilterGridView *filterGridView() const { return m_view; }
    FilterGridModel *filterGridModel() const { return m_model; }
    FilterGridDelegate *filterGridDelegate() const { return m_delegate; }
    QMenu *removePopup() const { return m_removePopup; }

Q_SIGNALS:
    // The list was applied to the results table or every filter was cleared:
    // rows, header colours and check marks may have changed.
    void filtersApplied();
    // FormClose: the state the "Delete Filters" button below the table takes.
    // Not sent when the first filter row has no Value (the button keeps its state).
    void deleteFiltersButtonState(bool enabled);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void watchKeys(QWidget *widget);
    void reloadGrid();
    void emptyValueOfRow(int modelRow);
    FilterFile::Layout gridLayout() const;
    void applyGridLayout(const FilterFile::Layout &layout);
    FilterGrid &grid();

    TableFilters &m_filters;
    ResultsTable &m_dataGrid;
    SortState &m_sortState;
    QWidget *m_mainWindow = nullptr;

    FilterGridModel *m_model = nullptr;
    FilterGridView *m_view = nullptr;
    FilterGridDelegate *m_delegate = nullptr;
    QPushButton *m_removeBtn = nullptr;
    QMenu *m_removePopup = nullptr;

    // The key check's state: kept across rows and across openings.
    bool m_isNumber = false;
    QChar m_pressedKey;
};
