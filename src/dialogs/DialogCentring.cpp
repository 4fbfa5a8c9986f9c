/*
 * Works out the top-left point that centres a dialog over an owner rectangle and moves the dialog
 * there. The owner is the parent's window frame, or the available area of a screen when the dialog
 * has no parent.
 */
#include "dialogs/DialogCentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CentredTopLeft(const QRect &owner, const QSize &dialog)
{
    // Integer division cuts each half. An owner at 0 that is 801 wide, with a dialog 400 wide,
    // gives 400 - 200 = 200.
    return {owner.left() + owner.width() / 2 - dialog.width() / 2,
            owner.top() + owner.height() / 2 - dialog.height() / 2};
}

void CentreOverOwner(QWidget *dialog)
{
    QRect owner;
    if (const QWidget *parent = dialog->parentWidget())
        owner = parent->window()->frameGeometry();
    else if (const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen())
        owner = screen->availableGeometry();
    // When no owner rectangle is found (no parent and no screen), the rectangle stays invalid and
    // the dialog is not moved.
    if (owner.isValid())
        dialog->move(CentredTopLeft(owner, dialog->frameGeometry().size()));
}
