/*
 * Edits the filter dialog's grid in place. Column and Compare Type cells paint a drop-down button
 * and edit through a non-editable combo box opened at once; the Value cell uses a frameless line
 * edit. m_editingColumnRow records the row whose Column list is open, so that row's Compare Type
 * cell shows its button meanwhile: createEditor sets it, destroyEditor clears it, and each
 * repaints the view. A pick is committed and its editor closed at once through pickedFromList.
 */
#include "filters/widgets/FilterGridDelegate.h"

#include "filters/FilterGrid.h"
#include "filters/FilterNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

// Reads the row's Column through the model, so the Compare Type list follows what the model holds
// at that moment.
QString columnOfRow(const QModelIndex &index)
{
    return index.siblingAtColumn(FilterGrid::ColumnCol).data(Qt::EditRole).toString();
}

// Walks up the parents to the first item view, since the widget passed in can sit below the view,
// for instance in its viewport.
QAbstractItemView *viewOf(const QWidget *widget)
{
    for (QWidget *w = const_cast<QWidget *>(widget); w; w = w->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return view;
    return nullptr;
}

} // namespace

FilterGridDelegate::FilterGridDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool FilterGridDelegate::showsDropDown(const QModelIndex &index) const
{
    switch (index.column()) {
    case FilterGrid::ColumnCol:
        return true;
    case FilterGrid::CompareTypeCol:
        // The Compare Type cell shows a button once a Column is chosen, or while that row's Column
        // list is open.
        return !columnOfRow(index).isEmpty() || index.row() == m_editingColumnRow;
    default:
        return false;
    }
}

QRect FilterGridDelegate::dropDownRect(const QRect &cell)
{
    // A cell narrower than ButtonWidth is filled entirely. QRect::right() is left + width - 1, so
    // for a cell with x from 0 to 119 the button's left edge is 120 - width and its right edge is
    // 119.
    const int width = std::min(ButtonWidth, cell.width());
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

QWidget *FilterGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *editor = nullptr;
    if (index.column() == FilterGrid::ValueCol) {
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        line->setObjectName(QStringLiteral("ValueEditor"));
        editor = line;
    } else {
        auto *list = new QComboBox(parent);
        list->setEditable(false); // a pick from the list, never free text
        QStringList entries;
        if (index.column() == FilterGrid::ColumnCol) {
            entries = FilterNames::columnList();
            list->setObjectName(QStringLiteral("ColumnEditor"));
            // Recorded even though createEditor is const, so that showsDropDown draws this row's
            // Compare Type button; destroyEditor clears it.
            m_editingColumnRow = index.row();
            // The row's Compare Type cell shows its button while this is open.
            if (auto *view = viewOf(parent))
                view->viewport()->update();
        } else {
            const QString column = columnOfRow(index);
            entries = FilterNames::compareTypesFor(column);
            list->setObjectName(QStringLiteral("CompareTypeEditor"));
            // Emitted as the list is built, telling listeners whether this row's compare types are
            // the numeric ones.
            Q_EMIT compareTypeListBuilt(FilterNames::offersNumericCompareTypes(column));
        }
        list->addItems(entries);
        // A row without a Column gives no entries; max keeps the visible count at one or more.
        list->setMaxVisibleItems(std::max(1, int(entries.size()))); // every entry at once
        // connect needs a non-const receiver, and createEditor is const.
        auto *self = const_cast<FilterGridDelegate *>(this);
        connect(list, &QComboBox::activated, self, [self, list] { self->pickedFromList(list); });
        // A drop-down list editor is there to pick from: open it straight away.
        QPointer<QComboBox> guard(list);
        // The zero-delay timer waits until the view has placed and shown the editor. The guard and
        // isVisible skip the popup if the editor is gone or hidden by then, and an empty list
        // opens nothing.
        QTimer::singleShot(0, list, [guard] {
            if (guard && guard->isVisible() && guard->count() > 0)
                guard->showPopup();
        });
        editor = list;
    }
    Q_UNUSED(option);
    Q_EMIT editorCreated(editor);
    return editor;
}

void FilterGridDelegate::pickedFromList(QWidget *editor)
{
    // FilterGridComboChange: the pick is written at once, so a new Column
    // empties the row's Compare Type without waiting for the editor to close.
    Q_EMIT commitData(editor);
    // NoHint: the view moves to no other cell after a pick.
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FilterGridDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // Only the Column editor of the recorded row clears the mark; closing any other editor leaves
    // it.
    if (index.column() == FilterGrid::ColumnCol && index.row() == m_editingColumnRow) {
        m_editingColumnRow = -1;
        if (auto *view = viewOf(editor))
            view->viewport()->update();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void FilterGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        // findText gives -1 for text not in the list, such as an empty cell, so no item is
        // selected and setModelData then writes nothing.
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void FilterGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        // Nothing picked (an empty Compare Type list, or the list closed
        // without a choice): the cell keeps what it holds.
        if (list->currentIndex() >= 0 && list->currentText() != index.data(Qt::EditRole).toString())
            model->setData(index, list->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void FilterGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    Q_UNUSED(index);
    // The editor covers the whole cell, button area included.
    editor->setGeometry(option.rect);
}

void FilterGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!showsDropDown(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem textOption = option;
    // The text stops short of the button so it is not drawn under it.
    textOption.rect.setRight(option.rect.right() - ButtonWidth);
    QStyledItemDelegate::paint(painter, textOption, index);

    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton button;
    button.initFrom(widget);
    // The bevel is inset one pixel from the button area, and the arrow three more inside the
    // bevel.
    button.rect = dropDownRect(option.rect).adjusted(1, 1, -1, -1);
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    style->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, painter, widget);
    QStyleOption arrow = button;
    arrow.rect = button.rect.adjusted(3, 3, -3, -3);
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
}

bool FilterGridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    // Only a left press on the button of an editable drop-down cell starts editing here; every
    // other event goes to the base class.
    if (event->type() == QEvent::MouseButtonPress && showsDropDown(index)
        && (index.flags() & Qt::ItemIsEditable)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && dropDownRect(option.rect).contains(mouse->position().toPoint())) {
            if (auto *view = viewOf(option.widget)) {
                // Makes the cell current and opens its editor on the first press; returning true
                // keeps the base class from handling the press as well.
                view->setCurrentIndex(index);
                view->edit(index);
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
