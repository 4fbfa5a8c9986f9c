#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code so the build needs no image assets:
// the logo at the ribbon's right, the splash picture, the window icon and the
// ribbon's large button icons.
namespace Artwork {

QPixmap logo(int height = 48);
QPixmap splash();
QIcon windowIcon();

enum class Glyph { Close, Save, Open, About, Help, Facebook, Start, Abort };
QIcon ribbonIcon(Glyph glyph);

} // namespace Artwork
