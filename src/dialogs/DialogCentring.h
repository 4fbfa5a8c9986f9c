#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a dialog goes to sit centred over its owner: the owner's left plus
// half its width minus half the dialog's width, each half cut to a whole
// pixel; the same for the top with the heights. Both rectangles are outer
// (frame) geometry.
QPoint CentredTopLeft(const QRect &owner, const QSize &dialog);

// Moves dialog over its parent's window by that rule; without a parent, over
// the available area of the screen it is on.
void CentreOverOwner(QWidget *dialog);
