// Where a tool window opens, as plain arithmetic on rectangles, so the rule can be
// checked row by row without a screen.
//
// A teacher's screen holds the main window and, beside it, the tool window that
// explains what the main window shows. The rule, in order:
//  - the tool window never leaves the screen's available area: it is made smaller
//    where it is larger than the area (its content then scrolls inside), and its
//    title bar is never above the area's top;
//  - it goes beside the main window, right or left, where there is room for it; a
//    side with room for at least two thirds of its width (and its minimum) is still
//    room, and the window is narrowed to fit it;
//  - otherwise it goes over the main window's picture, with its right edge at the
//    left edge of the main window's button column, so the column stays free; only
//    where even its minimum width cannot stand left of the column does it overlap.
#pragma once

struct ToolRect {
    int X = 0, Y = 0, W = 0, H = 0;
    int Right() const { return X + W; } // exclusive
    int Bottom() const { return Y + H; }
    bool operator==(const ToolRect&) const = default;
};

struct ToolMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct ToolPlaceRequest {
    ToolRect Screen;              // the available area of the screen, outer coordinates
    ToolRect Main;                // the main window's outer rectangle
    int Column = 0;               // outer width of the main window's right-hand column
                                  // (from its left edge to the frame's right), 0: none
    int WantedW = 0, WantedH = 0; // the tool window's client size as it would open
    int MinW = 0, MinH = 0;       // the smallest client size its content allows
    ToolMargins Frame;            // the frame the window manager puts around it
    int Down = 0;                 // how far below the main window's top it opens
};

enum class ToolSide { Right, Left, OverPicture, OverColumn };

struct ToolPlace {
    ToolRect Outer;  // where its frame goes
    ToolRect Client; // where its client area goes (Outer less the frame)
    ToolSide Side = ToolSide::Right;
};

ToolPlace PlaceTool(const ToolPlaceRequest& Request);
