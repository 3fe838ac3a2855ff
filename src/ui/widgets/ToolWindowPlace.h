// Where a tool window first appears: beside the right edge of the window it belongs
// to, Down pixels below its top, moved back onto that window's screen (its work area)
// where it would stick out. Later showings keep wherever the user put it.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

QPoint BesideWindow(const QWidget& Main, QSize Tool, int Down);
// Moves Tool there the first time (Placed false), and marks it placed.
void PlaceBesideOnce(QWidget& Tool, const QWidget& Main, int Down, bool& Placed);
