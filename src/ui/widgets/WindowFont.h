// The font of both windows: Tahoma at 11 pixels, the size the layout was made for.
//
// The program brings no font of its own. Where Debian's fonts-wine is installed its
// Tahoma-metric face is loaded (fontconfig does not list it); otherwise the
// system's default face is used at the same pixel size.
#pragma once

#include <QFont>

QFont WindowFont();
