/*
 * Draws every picture in code with QPainter onto fresh pixmaps. A private drawMark paints the
 * round mark into any box by mapping a 100-unit square, centred on the origin, onto the box's
 * shorter side. logo, splash and windowIcon all reuse that mark at different sizes, and splash
 * also embeds a whole logo(90). ribbonIcon paints one 32-pixel glyph for each Glyph value onto a
 * transparent canvas.
 */
#include "app/Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {

namespace {

// Accent colours the ring gradient, the stroke under the quill, the logo's second line and the
// splash's bottom line. Deep fills the mark's inner disc and is the base of the splash gradient.
const QColor Accent(255, 153, 0);
const QColor Deep(35, 47, 62);

// A quill crossing a vane: the mark used in the logo, icon and splash.
void drawMark(QPainter &p, const QRectF &box)
{
    // Saving and restoring keeps the translate, scale, pen and brush set below from leaking into
    // the caller. logo draws its text in plain pixel coordinates right after this returns.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side keeps the mark round. A 64x64 box gives s = 64 and a scale of 0.64, so the
    // outer radius of 48 becomes about 30.7 pixels.
    const qreal s = std::min(box.width(), box.height());
    p.translate(box.center());
    p.scale(s / 100.0, s / 100.0);
    QLinearGradient ring(-50, -50, 50, 50);
    ring.setColorAt(0, Accent.lighter(120));
    ring.setColorAt(1, Accent.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    // The inner disc of radius 38 is painted over the outer one of radius 48, which leaves a
    // 10-unit ring of the gradient.
    p.drawEllipse(QPointF(0, 0), 48, 48);
    p.setBrush(Deep);
    p.drawEllipse(QPointF(0, 0), 38, 38);
    // Two cubic curves run from (-22, 28) out to (30, -30) and back again, closing a leaf-shaped
    // outline that is filled with the near-white brush.
    QPainterPath quill;
    quill.moveTo(-22, 28);
    quill.cubicTo(-10, 0, 8, -22, 30, -30);
    quill.cubicTo(22, -8, 4, 14, -22, 28);
    p.setBrush(QColor(245, 245, 245));
    p.drawPath(quill);
    // Only this last line uses a pen, because the shapes above were drawn with Qt::NoPen.
    p.setPen(QPen(Accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-26, 32), QPointF(-14, 16));
    p.restore();
}

// The fill is needed because a new QPixmap's contents are undefined. Transparency lets the window
// or button show through wherever nothing is painted.
QPixmap canvas(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap logo(int height)
{
    // The canvas is four heights wide, so the default height of 48 gives a 192x48 logo whose left
    // square holds the mark.
    const int width = height * 4;
    QPixmap pixmap = canvas(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, QRectF(0, 0, height, height));
    QFont font(QStringLiteral("Sans Serif"));
    // Text sizes follow the height. At 48 the title is 24 px and the second line is max(8,
    // int(9.6)) = 9 px; below a height of 40 the floor of 8 px applies.
    font.setPixelSize(int(height * 0.5));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(240, 240, 240));
    // Both boxes meet at 72% of the height. The title is bottom-aligned above that line and the
    // second line is top-aligned below it, so at height 48 they touch at y = 34.56.
    p.drawText(QRectF(height + 6, 0, width - height - 6, height * 0.72), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Quilvane"));
    QFont small = font;
    small.setBold(false);
    small.setPixelSize(std::max(8, int(height * 0.2)));
    p.setFont(small);
    p.setPen(Accent);
    p.drawText(QRectF(height + 8, height * 0.72, width - height - 8, height * 0.28), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("marketplace research"));
    return pixmap;
}

QPixmap splash()
{
    // No transparent fill is needed here, because the gradient below covers every pixel.
    QPixmap pixmap(480, 260);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 260);
    background.setColorAt(0, Deep.lighter(130));
    background.setColorAt(1, Deep.darker(140));
    p.fillRect(pixmap.rect(), background);
    p.setPen(QPen(Accent, 3));
    p.drawLine(0, 257, 480, 257);
    // logo(90) is 360x90, so at (40, 70) it spans x 40 to 400 and y 70 to 160, above the text box
    // that starts at y 200.
    p.drawPixmap(40, 70, logo(90));
    p.setPen(QColor(200, 200, 200));
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRect(40, 200, 400, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Loading..."));
    return pixmap;
}

QIcon windowIcon()
{
    QPixmap pixmap = canvas(64, 64);
    QPainter p(&pixmap);
    // No antialiasing hint is set here because drawMark sets it itself.
    drawMark(p, QRectF(0, 0, 64, 64));
    return QIcon(pixmap);
}

QIcon ribbonIcon(Glyph glyph)
{
    QPixmap pixmap = canvas(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(230, 230, 230);
    // This default pen and empty brush hold for each case that does not replace them. The switch
    // covers all eight Glyph values.
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Close:
        // Close uses its own thicker red pen for two crossing diagonals from (8, 8) to (24, 24).
        p.setPen(QPen(QColor(235, 90, 80), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
        break;
    case Glyph::Save:
        p.setBrush(QColor(70, 120, 190));
        // The outline keeps the default ink pen, and two lighter rectangles are painted over the
        // blue square.
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(10, 5, 12, 8));
        p.drawRect(QRectF(9, 18, 14, 9));
        break;
    case Glyph::Open: {
        p.setBrush(QColor(230, 180, 70));
        QPainterPath folder;
        folder.moveTo(4, 9);
        folder.lineTo(12, 9);
        folder.lineTo(15, 12);
        folder.lineTo(28, 12);
        folder.lineTo(28, 26);
        folder.lineTo(4, 26);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case Glyph::About:
        p.setBrush(QColor(70, 130, 200));
        p.drawEllipse(QRectF(5, 5, 22, 22));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        // With a 3-wide round-capped pen, drawPoint makes a round dot above the vertical stroke.
        p.drawLine(QPointF(16, 14.5), QPointF(16, 22));
        p.drawPoint(QPointF(16, 10));
        break;
    case Glyph::Help: {
        p.setBrush(QColor(90, 160, 90));
        p.drawEllipse(QRectF(5, 5, 22, 22));
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(5, 5, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Facebook: {
        // This glyph and the next two drop the pen, so their shapes are filled without an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(59, 89, 152));
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 4, 4);
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(19);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // The text box starts at (7, 7) instead of the square's (5, 5), which shifts the letter
        // right and down within the square.
        p.drawText(QRectF(7, 7, 20, 22), Qt::AlignCenter, QStringLiteral("f"));
        break;
    }
    case Glyph::Start: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 180, 90));
        QPainterPath play;
        play.moveTo(9, 6);
        play.lineTo(26, 16);
        play.lineTo(9, 26);
        play.closeSubpath();
        p.drawPath(play);
        break;
    }
    case Glyph::Abort:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 70, 60));
        p.drawRoundedRect(QRectF(8, 8, 16, 16), 2, 2);
        break;
    }
    return QIcon(pixmap);
}

} // namespace Artwork
