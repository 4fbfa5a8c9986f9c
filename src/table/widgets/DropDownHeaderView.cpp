/*
 * Paints and drives the results table's horizontal header. Each section gets the style's header
 * background and label, then a small rounded button with a down arrow at its right end. Columns
 * whose model header data sets the filter-colour role are drawn in the filter colour. A left press
 * inside the button is kept from the base class and remembered in m_pressedSection and
 * m_pressedOnButton, so the matching release emits dropDownClicked. Every other press and release
 * goes to QHeaderView, whose sectionClicked is forwarded as sortRequested.
 */
#include "table/widgets/DropDownHeaderView.h"

#include "table/ResultsTableModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionHeader>

namespace {
// Background of filtered columns, applied twice in paintSection: once through the palette and once
// as a flat fill over the style's section.
const QColor FilterColour(255, 128, 64);
// Used by both setFixedHeight and sizeHint, so layouts never ask the header for more height.
constexpr int HeaderHeight = 22;
} // namespace

DropDownHeaderView::DropDownHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedHeight(HeaderHeight);
    // A minimum of zero lets a column be dragged down to nothing; sections narrower than
    // ButtonWidth + 2 (16 pixels) then lose their button.
    setMinimumSectionSize(0);
    // The base class reports a click only when the press was not a resize drag.
    connect(this, &QHeaderView::sectionClicked, this, &DropDownHeaderView::sortRequested);
}

// Keeps the base width hint but pins the height to HeaderHeight, matching the fixed height set in
// the constructor.
QSize DropDownHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    hint.setHeight(HeaderHeight);
    return hint;
}

// Gives the button's rectangle in viewport coordinates, or an empty rectangle when the section is
// too narrow, which contains() never hits. Example: a section at x = 100 that is 80 wide gives x =
// 100 + 80 - 14 - 2 = 164, y = 3, 14 wide and 22 - 6 = 16 high; a section 15 wide gives an empty
// rectangle.
QRect DropDownHeaderView::dropDownRect(int logicalIndex) const
{
    const int left = sectionViewportPosition(logicalIndex);
    const int width = sectionSize(logicalIndex);
    if (width < ButtonWidth + 2)
        return {};
    return QRect(left + width - ButtonWidth - 2, 3, ButtonWidth, height() - 6);
}

void DropDownHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // An invalid rect means there is nothing to draw for this section.
    if (!rect.isValid())
        return;
    // Without a model the section is drawn plain; otherwise the filter-colour role is read as a
    // boolean.
    const bool filtered = model() && model()->headerData(logicalIndex, Qt::Horizontal,
                                                         ResultsTableModel::HeaderFilterColourRole).toBool();
    painter->save();
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Both Button and Window are set, since styles differ in which one they paint the section face
    // with; black text keeps the label readable on the filter colour.
    if (filtered) {
        opt.palette.setColor(QPalette::Button, FilterColour);
        opt.palette.setColor(QPalette::Window, FilterColour);
        opt.palette.setColor(QPalette::ButtonText, Qt::black);
    }
    // Leave room for the drop-down button.
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    // The fill covers the section face in case the style ignored the palette, leaving its last
    // pixel column and row as the style drew them.
    if (filtered)
        painter->fillRect(rect.adjusted(0, 0, -1, -1), FilterColour);
    QStyleOptionHeader label = opt;
    // The label gets a 4-pixel left inset and loses ButtonWidth + 4 on the right, so its text
    // never runs under the button.
    label.rect = rect.adjusted(4, 0, -(ButtonWidth + 4), 0);
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);

    // Placed from the paint rect rather than dropDownRect, but to the same spot: right() is left +
    // width - 1, so the left edge is left + width - 16, as in dropDownRect.
    const QRect button = QRect(rect.right() - ButtonWidth - 1, rect.top() + 3, ButtonWidth, rect.height() - 6);
    if (rect.width() >= ButtonWidth + 2) {
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor frame = opt.palette.color(QPalette::Mid);
        painter->setPen(frame);
        // lighter(100) leaves a filtered face unchanged; on other columns the button is 15%
        // lighter than the section.
        painter->setBrush(opt.palette.color(QPalette::Button).lighter(filtered ? 100 : 115));
        // The half-pixel inset puts the one-pixel antialiased frame on pixel centres so it draws
        // crisp.
        painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        QPainterPath arrow;
        const QPointF c = QRectF(button).center();
        // A downward triangle 7 pixels wide and 4 high around the button centre.
        arrow.moveTo(c.x() - 3.5, c.y() - 1.5);
        arrow.lineTo(c.x() + 3.5, c.y() - 1.5);
        arrow.lineTo(c.x(), c.y() + 2.5);
        arrow.closeSubpath();
        painter->setPen(Qt::NoPen);
        painter->setBrush(filtered ? QColor(Qt::black) : opt.palette.color(QPalette::ButtonText));
        painter->drawPath(arrow);
    }
    painter->restore();
}

void DropDownHeaderView::mousePressEvent(QMouseEvent *event)
{
    // Each press clears the pressed state first, so a right press or a press past the last section
    // cannot leave a stale button press for the next release.
    const int section = logicalIndexAt(event->position().toPoint());
    m_pressedSection = -1;
    m_pressedOnButton = false;
    if (event->button() == Qt::LeftButton && section >= 0) {
        m_pressedSection = section;
        // Only a left press inside the button is swallowed; the base class never sees it, so it
        // starts neither a sort click nor a resize.
        m_pressedOnButton = dropDownRect(section).contains(event->position().toPoint());
        if (m_pressedOnButton)
            return; // the button is ours, not the base class's click
    }
    QHeaderView::mousePressEvent(event);
}

void DropDownHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int section = logicalIndexAt(pos);
    // The press state is copied and cleared before any test, so one press yields at most one
    // drop-down signal.
    const int pressed = m_pressedSection;
    const bool onButton = m_pressedOnButton;
    m_pressedSection = -1;
    m_pressedOnButton = false;
    if (onButton) {
        // The menu fires only when the release lands on the button of the section it was pressed
        // on; dragging off cancels it, and the release still stays away from the base class.
        if (section == pressed && dropDownRect(section).contains(pos)) {
            const int right = sectionViewportPosition(section) + sectionSize(section);
            // Example: a section from x 100 to 180 gives the point (164, 22) in the header, which
            // mapToGlobal turns into screen coordinates.
            Q_EMIT dropDownClicked(section, mapToGlobal(QPoint(right - 16, height())));
        }
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}
