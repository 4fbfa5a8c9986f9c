#pragma once

#include <QTableView>

// The filter dialog's grid `FilterGrid`: one fixed header row, no row
// numbers, Column and Compare Type 100 and 120 pixels wide and the Value
// column taking the rest. Edits start on a click of a selected cell, a double
// click, F2 or typing.
class FilterGridView final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilterGridView)

public:
    explicit FilterGridView(QWidget *parent = nullptr);

    // Writes an open editor's text into its cell and closes the editor, as
    // leaving the cell would (a button press must see what was typed).
    void commitOpenEditor();
    // The open in-place editor, or nullptr.
    QWidget *openEditor() const;

    // Widths of Column and Compare Type back to 100 and 120, Value stretching.
    void applyColumnLayout(int columnWidth, int compareTypeWidth);
};
