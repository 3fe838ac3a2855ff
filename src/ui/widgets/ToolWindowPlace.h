// Where a tool window first appears: beside the main window it belongs to where the
// screen has room, otherwise over its picture and never over its button column, and
// always wholly inside the available area of the main window's screen, made smaller
// where it would not fit (ToolWindowArea.h holds the rule). Later showings keep
// wherever the user put it.
#pragma once

class QWidget;

// The main window says how wide its right-hand column is, counted in client pixels
// from its client area's right edge; the tool windows keep clear of it.
void MarkToolColumn(QWidget& Main, int WidthFromRight);

// Sizes and moves Tool (shown or not) to its place by Main, Down pixels below
// Main's top.
void PlaceToolWindow(QWidget& Tool, const QWidget& Main, int Down);
// The same the first time only (Placed false), and marks it placed.
void PlaceBesideOnce(QWidget& Tool, const QWidget& Main, int Down, bool& Placed);
