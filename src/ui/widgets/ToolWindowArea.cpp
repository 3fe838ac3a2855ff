#include "ui/widgets/ToolWindowArea.h"

#include <algorithm>

namespace {

int Clamp(int Value, int Low, int High) {
    return std::max(Low, std::min(Value, High));
}

} // namespace

ToolPlace PlaceTool(const ToolPlaceRequest& R) {
    const ToolRect& S = R.Screen;
    const int FrameW = R.Frame.Left + R.Frame.Right;
    const int FrameH = R.Frame.Top + R.Frame.Bottom;
    // Never larger than the area: the frame too must fit, title bar included.
    const int ClientW = std::max(1, std::min(R.WantedW, S.W - FrameW));
    const int ClientH = std::max(1, std::min(R.WantedH, S.H - FrameH));
    int OuterW = ClientW + FrameW;
    const int OuterH = ClientH + FrameH;
    // The narrowest it may become: its minimum, and two thirds of what it wants,
    // below which a table or a chart is no longer worth having beside the picture.
    const int Narrowest = std::min(ClientW, std::max(R.MinW, (ClientW * 2 + 2) / 3)) + FrameW;

    const int RoomRight = S.Right() - R.Main.Right();
    const int RoomLeft = R.Main.X - S.X;
    const int ColumnLeft = R.Main.Right() - std::max(0, R.Column);

    ToolPlace P;
    int X = 0;
    if (OuterW <= RoomRight) {
        X = R.Main.Right();
        P.Side = ToolSide::Right;
    } else if (OuterW <= RoomLeft) {
        X = R.Main.X - OuterW;
        P.Side = ToolSide::Left;
    } else if (std::max(RoomRight, RoomLeft) >= Narrowest) {
        if (RoomRight >= RoomLeft) {
            OuterW = RoomRight;
            X = R.Main.Right();
            P.Side = ToolSide::Right;
        } else {
            OuterW = RoomLeft;
            X = S.X;
            P.Side = ToolSide::Left;
        }
    } else {
        // Over the picture: right edge at the column, narrowed where the screen's
        // left edge comes first.
        const int Room = ColumnLeft - S.X;
        if (Room >= Narrowest) {
            OuterW = std::min(OuterW, Room);
            X = ColumnLeft - OuterW;
            P.Side = ToolSide::OverPicture;
        } else {
            OuterW = Narrowest;
            X = S.X;
            P.Side = ToolSide::OverColumn;
        }
    }
    X = Clamp(X, S.X, S.Right() - OuterW);
    const int Y = Clamp(R.Main.Y + R.Down, S.Y, S.Bottom() - OuterH);

    P.Outer = {X, Y, OuterW, OuterH};
    P.Client = {X + R.Frame.Left, Y + R.Frame.Top, OuterW - FrameW, ClientH};
    return P;
}
