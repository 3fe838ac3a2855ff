/*
 * Lays out the recorded controls by moving or stretching each one's design rectangle by how much
 * the client area differs from the design size, one axis at a time. Add only records a control,
 * Place computes a single rectangle, and Apply sets every recorded control's geometry through
 * Place.
 */
#include "ui/widgets/AnchorLayout.h"

#include <QWidget>

namespace {

// One axis: the start and length of a control for a client that grew by Growth.
void PlaceAxis(int& Start, int& Length, bool First, bool Second, int Growth) {
    // Example: design width 400, client 460, so Growth is 60. A control anchored left and right
    // grows from width 100 to 160. One anchored right only moves from x 300 to 360. One anchored
    // to neither moves by 30. One anchored left only stays put. A shrinking client gives a
    // negative Growth, and the halving rounds toward zero (-7 / 2 is -3).
    if (First && Second)
        Length += Growth;
    else if (Second)
        Start += Growth;
    else if (!First)
        Start += Growth / 2;
}

} // namespace

void TAnchorLayout::Add(QWidget* Control, QRect DesignRect, TAnchors Anchors) {
    Items_.push_back({Control, DesignRect, Anchors});
}

QRect TAnchorLayout::Place(QRect DesignRect, TAnchors Anchors, QSize Client) const {
    int X = DesignRect.x(), Y = DesignRect.y();
    int W = DesignRect.width(), H = DesignRect.height();
    PlaceAxis(X, W, Anchors & akLeft, Anchors & akRight, Client.width() - Design_.width());
    PlaceAxis(Y, H, Anchors & akTop, Anchors & akBottom, Client.height() - Design_.height());
    return QRect(X, Y, W, H);
}

void TAnchorLayout::Apply(QSize Client) const {
    for (const TItem& Item : Items_)
        Item.Control->setGeometry(Place(Item.DesignRect, Item.Anchors, Client));
}
