#include "ui/widgets/ToolWindowPlace.h"

#include "ui/widgets/ToolWindowArea.h"

#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

constexpr const char* ColumnProperty = "hesToolColumn";

ToolRect FromQt(const QRect& R) {
    return {R.x(), R.y(), R.width(), R.height()};
}

} // namespace

void MarkToolColumn(QWidget& Main, int WidthFromRight) {
    Main.setProperty(ColumnProperty, WidthFromRight);
}

void PlaceToolWindow(QWidget& Tool, const QWidget& Main, int Down) {
    const QRect Outer = Main.frameGeometry();
    const QRect Inner = Main.geometry();
    ToolMargins Frame{Inner.left() - Outer.left(), Inner.top() - Outer.top(),
                      Outer.right() - Inner.right(), Outer.bottom() - Inner.bottom()};
    if (Main.isFullScreen() || Frame.Top <= 0) {
        // A full-screen main window (or one not framed yet) shows no frame to copy;
        // leave room for a title bar all the same.
        Frame = {std::max(Frame.Left, 4), std::max(Frame.Top, 30), std::max(Frame.Right, 4),
                 std::max(Frame.Bottom, 4)};
    }
    const QScreen* Screen = Main.screen();
    ToolPlaceRequest R;
    R.Screen = Screen ? FromQt(Screen->availableGeometry()) : ToolRect{0, 0, 1 << 15, 1 << 15};
    R.Main = FromQt(Outer);
    const QVariant Column = Main.property(ColumnProperty);
    // A hidden column (presentation mode hides it) is nothing to keep clear of.
    if (Column.isValid() && !Main.isFullScreen())
        R.Column = Column.toInt() + Frame.Right;
    // A window not shown yet may not have worked out its layout: its minimum would
    // be too small, and showing it would then widen it past the place it was given
    // (over the column). Worked out now, it opens at least that large.
    Tool.ensurePolished();
    if (QLayout* L = Tool.layout())
        L->activate();
    const QSize Min = Tool.minimumSizeHint().expandedTo(Tool.minimumSize());
    const QSize Wanted = Tool.size().expandedTo(Min);
    R.WantedW = Wanted.width();
    R.WantedH = Wanted.height();
    R.MinW = std::max(0, Min.width());
    R.MinH = std::max(0, Min.height());
    R.Frame = Frame;
    R.Down = Down;
    const ToolPlace P = PlaceTool(R);
    // The client area's place, with the frame taken from the main window: Qt's own
    // move() of a window not shown yet knows no frame.
    Tool.setGeometry(QRect(P.Client.X, P.Client.Y, P.Client.W, P.Client.H));
}

void PlaceBesideOnce(QWidget& Tool, const QWidget& Main, int Down, bool& Placed) {
    if (Placed)
        return;
    PlaceToolWindow(Tool, Main, Down);
    Placed = true;
}
