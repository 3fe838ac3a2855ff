#include "ui/widgets/ToolWindowPlace.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint BesideWindow(const QWidget& Main, QSize Tool, int Down) {
    const QRect Frame = Main.frameGeometry();
    const QRect Screen =
        Main.screen() ? Main.screen()->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    QPoint Place(Frame.right() + 1, Frame.top() + Down);
    if (Place.x() + Tool.width() > Screen.right())
        Place.setX(Screen.right() - Tool.width());
    if (Place.y() + Tool.height() > Screen.bottom())
        Place.setY(Screen.bottom() - Tool.height());
    Place.setX(std::max(Place.x(), Screen.left()));
    Place.setY(std::max(Place.y(), Screen.top()));
    return Place;
}

void PlaceBesideOnce(QWidget& Tool, const QWidget& Main, int Down, bool& Placed) {
    if (Placed)
        return;
    Tool.move(BesideWindow(Main, Tool.size(), Down));
    Placed = true;
}
