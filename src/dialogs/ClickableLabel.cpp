/*
 * Gives a QLabel a clicked() signal, emitted on a qualifying mouse release and on three keys. The
 * label also shows the hand cursor and takes focus from Tab.
 */
#include "dialogs/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent) : ClickableLabel(QString(), parent) {}

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first. The signal needs the left button and a release point still
    // inside the label, so dragging off the label cancels the click.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // These three keys are consumed here; every other key goes to QLabel.
        Q_EMIT clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
