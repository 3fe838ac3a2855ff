// The window icon: four slots of a hash table, two of them heading chains of keys.
//
// It is drawn here at the sizes a window system asks for, from the same shapes as
// data/icons/hesovanie.svg, which is what the desktop's menus show; drawing it
// spares the program an image plugin.
#pragma once

#include <QIcon>

QIcon AppIcon();
