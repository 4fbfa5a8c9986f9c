/*
 * Draws grid cells and turns clicks on link text into linkActivated. Cells the model marks with
 * IsLinkRole have their background drawn by the style with the text removed, then the text drawn
 * underlined in a link colour; other cells go to QStyledItemDelegate. initStyleOption adds the
 * find highlight to the background of both kinds. linkTextRect is the click area editorEvent tests
 * before emitting the cell's LinkAddressRole value.
 */
#include "table/widgets/LinkCellDelegate.h"

#include "table/ResultsTableModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int TextMargin = 4;

bool isLink(const QModelIndex &index)
{
    return index.data(ResultsTableModel::IsLinkRole).toBool();
}

// Decides by the lightness of the palette's Base colour: below 128 counts as dark and gets a light
// blue, anything else a dark blue.
QColor linkColour(const QPalette &palette)
{
    // Readable on the dark look and on a light one.
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(110, 170, 255) : QColor(0, 70, 200);
}
} // namespace

// Measured with the same underlined font paint uses and clipped to the cell less 4-pixel margins,
// so a click past the end of a short text misses. Example: text 60 pixels wide in a 100-pixel cell
// at x 0 gives (4, top, 60, height); text 150 wide gives width 92.
QRect LinkCellDelegate::linkTextRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QFont font = option.font;
    font.setUnderline(true);
    const QFontMetrics metrics(font);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect area = option.rect.adjusted(TextMargin, 0, -TextMargin, 0);
    const int width = std::min(metrics.horizontalAdvance(text), area.width());
    return QRect(area.left(), area.top(), width, area.height());
}

// Only stores the settings; the caller must repaint the view for them to show.
void LinkCellDelegate::setHighlight(const QString &text, bool matchCase)
{
    m_highlightText = text;
    m_highlightMatchCase = matchCase;
}

// Column 0 is never highlighted, and an empty text matches no cell rather than every cell.
bool LinkCellDelegate::highlighted(const QModelIndex &index) const
{
    return !m_highlightText.isEmpty() && index.column() > 0 &&
           index.data(Qt::DisplayRole).toString().contains(
               m_highlightText, m_highlightMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void LinkCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // paint calls this for link cells and the base paint calls it for the rest, so the highlight
    // reaches both kinds.
    if (highlighted(index))
        option->backgroundBrush = QColor(150, 120, 20);
}

void LinkCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isLink(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The text is removed before the style draws the item, so the style paints only background,
    // selection and focus, and the link text is drawn by hand below.
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    QFont font = opt.font;
    font.setUnderline(true);
    painter->setFont(font);
    const bool selected = opt.state & QStyle::State_Selected;
    // Selected cells use the highlighted-text colour so the link stays readable on the selection.
    painter->setPen(selected ? opt.palette.color(QPalette::HighlightedText) : linkColour(opt.palette));
    const QRect area = opt.rect.adjusted(TextMargin, 0, -TextMargin, 0);
    // Elided with the underlined font, the same one linkTextRect measures with.
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    painter->restore();
}

bool LinkCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    // Only a left release with no modifiers that lands on the text counts, so Ctrl or Shift clicks
    // stay selection gestures.
    if (event->type() == QEvent::MouseButtonRelease && isLink(index)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier &&
            linkTextRect(option, index).contains(mouse->position().toPoint())) {
            Q_EMIT linkActivated(index.data(ResultsTableModel::LinkAddressRole).toString());
            return false; // let the click select the cell as well
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
