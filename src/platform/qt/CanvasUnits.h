// The canvas's colours and font sizes in Qt's terms, shared by the raster canvas and
// the canvas over any painter (SVG), so both draw the same picture.
#pragma once

#include "platform/Graphics.h"

#include <QColor>
#include <algorithm>
#include <cmath>

inline QColor ToQColor(TColor Color) {
    return QColor(static_cast<int>((Color >> 16) & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>(Color & 0xFF));
}

// Points at 96 dots per inch, rounded to the nearest pixel as the classic desktop does
// (10 pt is 13 px, 8 pt is 11 px), so the picture does not depend on the screen.
inline int PixelSize(int Points) {
    return std::max(1, static_cast<int>(std::lround(Points * 96.0 / 72.0)));
}
