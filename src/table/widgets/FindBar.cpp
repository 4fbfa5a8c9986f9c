/*
 * Builds the find bar row and ties it to a ResultsGridView. Return or the next and previous
 * buttons run findFrom, which asks CellFinder for the next match from the grid's current cell and
 * makes the match current. Any change to the text or to either check box pushes the highlight
 * settings into the grid's LinkCellDelegate and repaints. The bar holds no search position of its
 * own: the grid's current index is the position, so each search starts wherever the user last
 * clicked.
 */
#include "table/widgets/FindBar.h"

#include "table/CellFinder.h"
#include "table/ResultsTableModel.h"
#include "table/widgets/LinkCellDelegate.h"
#include "table/widgets/ResultsGridView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

FindBar::FindBar(ResultsGridView *grid, QWidget *parent)
    : QWidget(parent)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("FindBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 3, 0, 3);
    row->setSpacing(6);

    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("FindCloseBtn"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("Close"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindEdit"));
    m_text->setClearButtonEnabled(true);
    m_text->setMaximumWidth(240);
    m_next = new QToolButton(this);
    m_next->setText(QStringLiteral("Find &next"));
    m_next->setToolTip(QStringLiteral("Find next occurence"));
    m_previous = new QToolButton(this);
    m_previous->setText(QStringLiteral("Find &previous"));
    m_previous->setToolTip(QStringLiteral("Find previous occurence"));
    m_highlight = new QCheckBox(QStringLiteral("Highlight"), this);
    m_highlight->setToolTip(QStringLiteral("Highlight occurences"));
    m_matchCase = new QCheckBox(QStringLiteral("Match case"), this);

    row->addWidget(close);
    // The text box has stretch 1 but a 240-pixel cap, so the trailing stretch takes up the
    // remaining width.
    row->addWidget(m_text, 1);
    row->addWidget(m_next);
    row->addWidget(m_previous);
    row->addWidget(m_highlight);
    row->addWidget(m_matchCase);
    row->addStretch(1);

    // Closing only hides the bar; the text and the delegate's highlight settings are left as they
    // are.
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_text, &QLineEdit::returnPressed, this, &FindBar::findNext);
    // Highlighting follows every keystroke, while finding waits for Return or a button.
    connect(m_text, &QLineEdit::textChanged, this, &FindBar::updateHighlight);
    connect(m_highlight, &QCheckBox::toggled, this, &FindBar::updateHighlight);
    connect(m_matchCase, &QCheckBox::toggled, this, &FindBar::updateHighlight);
}

bool FindBar::findNext()
{
    return findFrom(true);
}

bool FindBar::findPrevious()
{
    return findFrom(false);
}

// CellFinder counts data rows from 1 and the model from 0, hence the +1 going in and the -1 coming
// out. Example: a current model row 4 in column 3 becomes Cell{3, 5}; a match at row 7 becomes
// model row 6.
bool FindBar::findFrom(bool forward)
{
    ResultsTableModel *model = m_grid->resultsModel();
    if (!model)
        return false;
    // With no current cell, from stays empty and CellFinder gets no start position.
    std::optional<CellFinder::Cell> from;
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid())
        from = CellFinder::Cell{current.column(), current.row() + 1};
    const auto found = CellFinder::find(model->table(), m_text->text(), m_matchCase->isChecked(), forward, from);
    if (!found)
        return false;
    const QModelIndex index = model->index(found->row - 1, found->col);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
    return true;
}

// An empty text or an unchecked box both clear the delegate's highlight; the viewport is repainted
// because the delegate is consulted only while cells paint.
void FindBar::updateHighlight()
{
    LinkCellDelegate *delegate = m_grid->linkDelegate();
    if (m_highlight->isChecked())
        delegate->setHighlight(m_text->text(), m_matchCase->isChecked());
    else
        delegate->setHighlight(QString(), false);
    m_grid->viewport()->update();
}
