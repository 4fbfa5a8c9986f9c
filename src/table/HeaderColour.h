#pragma once

#include <QtGui/qrgb.h>

// The colour a column header can carry: none of its own (the table's default
// look) or the filter colour, which marks a column that a filter condition
// reads. The view turns HeaderColour::Filter into FilterHeaderRgb.
enum class HeaderColour { None, Filter };

// Orange: red 255, green 128, blue 64.
inline constexpr QRgb FilterHeaderRgb = qRgb(255, 128, 64);
