#pragma once

// Told about every change of a ResultsTable so that a view adapter can follow
// it. Row numbers are table rows as the table shows them (row 0 is the header,
// data rows start at 1, hidden rows are not counted).
class ResultsTableObserver
{
public:
    virtual ~ResultsTableObserver() = default;

    virtual void tableAboutToBeReset() {}
    virtual void tableReset() {}
    virtual void rowsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void rowsInserted(int /*first*/, int /*last*/) {}
    virtual void rowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void rowsRemoved(int /*first*/, int /*last*/) {}
    virtual void cellChanged(int /*col*/, int /*row*/) {}
    virtual void rowChanged(int /*row*/) {}
    virtual void headerChanged() {}
    virtual void layoutAboutToBeChanged() {}
    virtual void layoutChanged() {}
    virtual void columnWidthsChanged() {}
};
