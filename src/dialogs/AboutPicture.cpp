/*
 * Paints the About picture into a transparent pixmap of the requested size: a rounded card, the
 * feather mark, three lines of text on the left, and a bar chart under a magnifier on the right.
 * AboutPicture turns on antialiasing and gives each helper a box or point worked out as fractions
 * of the card's width and height, so the layout scales with the size. All helpers share one
 * QPainter and set their own pen and brush; only drawQuill saves and restores the painter state.
 */
#include "dialogs/AboutPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace {

const QColor Accent(255, 153, 0);
const QColor Deep(35, 47, 62);
const QColor Ink(245, 245, 245);

// The card is filled twice through the same rounded path: first the diagonal gradient, then a
// radial glow that fades to full transparency, so the glow only tints the base.
void drawBackground(QPainter &p, const QRectF &box)
{
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, Deep.lighter(125));
    fill.setColorAt(1, Deep.darker(140));
    QPainterPath card;
    card.addRoundedRect(box, 10, 10);
    p.fillPath(card, fill);
    // The glow's centre sits 28% of the width in from the right edge and 45% of the height down,
    // with a radius of 0.8 of the height.
    QRadialGradient glow(box.right() - box.width() * 0.28, box.top() + box.height() * 0.45, box.height() * 0.8);
    glow.setColorAt(0, QColor(255, 153, 0, 40));
    glow.setColorAt(1, QColor(255, 153, 0, 0));
    p.fillPath(card, glow);
}

// A feather crossing a vane arrow: the product's mark.
void drawQuill(QPainter &p, const QRectF &box)
{
    // save and restore bracket the translate and scale, so the later drawing is back in the
    // caller's coordinates.
    p.save();
    p.translate(box.topLeft());
    // Scaling maps a 100 by 100 design grid onto box. In a 72-pixel box each unit is 0.72 pixels,
    // and a box that is not square stretches the mark.
    p.scale(box.width() / 100.0, box.height() / 100.0);
    QPainterPath feather;
    // Two curves between the same two end points bound the feather's outline.
    feather.moveTo(18, 88);
    feather.cubicTo(30, 52, 58, 20, 92, 8);
    feather.cubicTo(80, 40, 56, 70, 18, 88);
    QLinearGradient featherFill(18, 88, 92, 8);
    featherFill.setColorAt(0, Ink.darker(115));
    featherFill.setColorAt(1, Ink);
    p.setPen(Qt::NoPen);
    p.setBrush(featherFill);
    p.drawPath(feather);
    p.setPen(QPen(Deep, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 82), QPointF(84, 16));
    p.setPen(QPen(Accent, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 96), QPointF(22, 80));
    p.restore();
}

void drawChart(QPainter &p, const QRectF &area)
{
    // Faint table rules behind the chart: the results table the tool fills.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // Six rules (rows 0 to 5) split the height into five bands, with the first and last on the
    // area's top and bottom edges.
    for (int row = 0; row <= 5; ++row) {
        const qreal y = area.top() + area.height() * row / 5.0;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }

    static constexpr std::array<qreal, 6> heights{0.28, 0.40, 0.36, 0.58, 0.70, 0.88};
    // Each bar takes the middle 60% of its slot, leaving 20% on either side. In an area 120 wide
    // each slot is 20, so the first bar is 12 wide and starts 4 in.
    const qreal slot = area.width() / qreal(heights.size());
    QPolygonF trend;
    for (size_t i = 0; i < heights.size(); ++i) {
        const qreal h = area.height() * heights[i];
        const QRectF bar(area.left() + slot * qreal(i) + slot * 0.2, area.bottom() - h, slot * 0.6, h);
        QLinearGradient barFill(bar.topLeft(), bar.bottomLeft());
        barFill.setColorAt(0, Accent);
        barFill.setColorAt(1, Accent.darker(170));
        p.setPen(Qt::NoPen);
        p.setBrush(barFill);
        p.drawRoundedRect(bar, 3, 3);
        // Trend points sit 10 pixels above each bar's top, at the bar's horizontal centre.
        trend << QPointF(bar.center().x(), bar.top() - 10);
    }
    p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The brush is cleared before the polyline so the line is not filled, and set again so the
    // dots are filled.
    p.drawPolyline(trend);
    p.setBrush(Ink);
    for (const QPointF &point : trend)
        p.drawEllipse(point, 3.5, 3.5);
}

void drawMagnifier(QPainter &p, const QPointF &centre, qreal radius)
{
    p.setBrush(QColor(255, 255, 255, 30));
    p.setPen(QPen(Ink, radius * 0.16));
    p.drawEllipse(centre, radius, radius);
    // The handle starts 0.72 radius out along each axis, about 1.02 radii along the diagonal, just
    // past the rim; it then runs a further 0.6 radius each way.
    const QPointF handleStart = centre + QPointF(radius * 0.72, radius * 0.72);
    p.setPen(QPen(Ink, radius * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart, handleStart + QPointF(radius * 0.6, radius * 0.6));
}

QFont pixelFont(int pixelSize, bool bold)
{
    // The family name is only a request that Qt matches to an installed font. Pixel sizes make the
    // text scale with the picture height.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QPixmap AboutPicture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset, with one pixel less in width and height, keeps the antialiased card
    // edge inside the pixmap.
    const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    drawBackground(p, box);

    const qreal h = box.height();
    const qreal w = box.width();
    // The mark's box is square and sized from the height on both sides.
    drawQuill(p, QRectF(w * 0.05, h * 0.12, h * 0.30, h * 0.30));

    p.setPen(Ink);
    // Font sizes follow the height. With a pixmap 240 high, h is 239, so the title font is
    // int(0.19 * 239) = 45 pixels.
    p.setFont(pixelFont(int(h * 0.19), true));
    p.drawText(QRectF(w * 0.05, h * 0.44, w * 0.5, h * 0.22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quilvane"));
    p.setPen(Accent);
    p.setFont(pixelFont(int(h * 0.064), false));
    p.drawText(QRectF(w * 0.055, h * 0.66, w * 0.56, h * 0.1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Marketplace product research"));
    p.setPen(QColor(200, 205, 212));
    p.setFont(pixelFont(int(h * 0.06), false));
    p.drawText(QRectF(w * 0.055, h * 0.78, w * 0.56, h * 0.1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Search \u00b7 Rank \u00b7 Filter \u00b7 Report"));

    // The chart takes a third of the width, starting at 62%, and the magnifier sits over its left
    // part.
    const QRectF chart(w * 0.62, h * 0.22, w * 0.33, h * 0.62);
    drawChart(p, chart);
    drawMagnifier(p, QPointF(chart.left() + chart.width() * 0.28, chart.top() + chart.height() * 0.42),
                  h * 0.13);
    return pixmap;
}
