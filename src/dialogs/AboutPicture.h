#pragma once

#include <QPixmap>
#include <QSize>

// The About dialog's product picture, drawn in code (the build carries no
// image files): the Quilvane name and a small results chart under a magnifier.
QPixmap AboutPicture(const QSize &size);
