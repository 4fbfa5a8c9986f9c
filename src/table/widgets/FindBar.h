#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;
class ResultsGridView;

// The table's find bar along its bottom edge: a text box, "Find &next",
// "Find &previous", "Highlight" and "Match case", and a close button. Finding
// selects and shows the matching cell; highlighting marks every match.
class FindBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)

public:
    explicit FindBar(ResultsGridView *grid, QWidget *parent = nullptr);

    QLineEdit *textEdit() const { return m_text; }
    // Returns false when nothing matched.
    bool findNext();
    bool findPrevious();

private:
    bool findFrom(bool forward);
    void updateHighlight();

    ResultsGridView *m_grid;
    QLineEdit *m_text = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_previous = nullptr;
    QCheckBox *m_highlight = nullptr;
    QCheckBox *m_matchCase = nullptr;
};
