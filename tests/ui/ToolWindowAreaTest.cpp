// Where a tool window opens: a row per screen and main window a teacher meets, each
// checked for its place and for the rules every place keeps (on the screen, title
// bar included; off the button column unless nothing else is possible).
#include "ui/widgets/ToolWindowArea.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace {

// The client rectangle is the outer one less these margins. A wanted 400 × 300 client therefore
// gives an outer 408 × 328, as in the first row.
constexpr ToolMargins Frame{4, 24, 4, 4}; // 8 wide, 28 high in all
constexpr int Column = 115;               // the column's 111 client pixels and the frame's 4

// One placement case. WantedW/H and MinW/H are client sizes, Column is the button column's width
// at the main window's right edge, and Side and Outer are the expected result.
struct Row {
    std::string Name;
    ToolRect Screen, Main;
    int Column, WantedW, WantedH, MinW, MinH, Down;
    ToolSide Side;
    ToolRect Outer;
};

// Centres a W × H rectangle on the screen, rounding down. For example, 900 × 700 on 1920 × 1080
// gives (510, 190), so the main window's right edge is 1410 and its column starts at 1295.
ToolRect Centred(ToolRect Screen, int W, int H) {
    return {Screen.X + (Screen.W - W) / 2, Screen.Y + (Screen.H - H) / 2, W, H};
}

const ToolRect FullHd{0, 0, 1920, 1080};
const ToolRect Hd{0, 0, 1280, 720};

// The expected numbers follow from the centred main windows. On 1920 × 1080, "right" starts at
// 1410, and a narrowed tool gets the 510 pixels left there, leaving a 502-pixel client. On 1280 ×
// 720, the main window spans 190 to 1090, so the column starts at 975, and tools placed over the
// picture end at that x.
const Row Rows[] = {
    {"narrow tool goes right of the main window",
     FullHd,
     Centred(FullHd, 900, 700),
     Column,
     400,
     300,
     200,
     200,
     0,
     ToolSide::Right,
     {1410, 190, 408, 328}},
    {"too wide for the right, fits on the left",
     FullHd,
     {900, 100, 900, 700},
     Column,
     760,
     600,
     300,
     300,
     0,
     ToolSide::Left,
     {132, 100, 768, 628}},
    {"narrowed beside where two thirds of it fit",
     FullHd,
     Centred(FullHd, 900, 700),
     Column,
     700,
     600,
     300,
     300,
     0,
     ToolSide::Right,
     {1410, 190, 510, 628}},
    {"the larger side when narrowed on both",
     FullHd,
     {560, 190, 900, 700},
     Column,
     700,
     600,
     300,
     300,
     0,
     ToolSide::Left,
     {0, 190, 560, 628}},
    {"its minimum is wider than the room beside: over the picture",
     FullHd,
     Centred(FullHd, 900, 700),
     Column,
     700,
     600,
     600,
     300,
     0,
     ToolSide::OverPicture,
     {1295 - 708, 190, 708, 628}},
    {"comparison on 1920 x 1080: over the picture, bottom on the screen",
     FullHd,
     Centred(FullHd, 900, 700),
     Column,
     1180,
     940,
     600,
     500,
     0,
     ToolSide::OverPicture,
     {1295 - 1188, 1080 - 968, 1188, 968}},
    {"comparison on 1280 x 720: smaller, title bar at the top",
     Hd,
     Centred(Hd, 900, 700),
     Column,
     1180,
     940,
     600,
     500,
     0,
     ToolSide::OverPicture,
     {0, 0, 975, 720}},
    {"trace on 1280 x 720: over the picture",
     Hd,
     Centred(Hd, 900, 700),
     Column,
     760,
     600,
     300,
     300,
     0,
     ToolSide::OverPicture,
     {975 - 768, 10, 768, 628}},
    {"practice on 1280 x 720 keeps its drop where it fits",
     Hd,
     Centred(Hd, 900, 700),
     Column,
     560,
     560,
     300,
     300,
     60,
     ToolSide::OverPicture,
     {975 - 568, 70, 568, 588}},
    {"a panel above: never higher than the area",
     {0, 30, 1280, 690},
     {190, 30, 900, 690},
     Column,
     700,
     900,
     300,
     300,
     0,
     ToolSide::OverPicture,
     {975 - 708, 30, 708, 690}},
    {"maximised main window: left of the column",
     FullHd,
     FullHd,
     Column,
     760,
     600,
     300,
     300,
     0,
     ToolSide::OverPicture,
     {1805 - 768, 0, 768, 628}},
    {"full screen without a column: at the right edge",
     FullHd,
     FullHd,
     0,
     760,
     600,
     300,
     300,
     0,
     ToolSide::OverPicture,
     {1920 - 768, 0, 768, 628}},
    {"a screen too small for it left of the column: over the column",
     {0, 0, 800, 600},
     {0, 0, 800, 600},
     Column,
     760,
     500,
     700,
     300,
     0,
     ToolSide::OverColumn,
     {0, 0, 708, 528}},
    {"a second screen to the right",
     {1920, 0, 1280, 1024},
     {2100, 100, 900, 700},
     Column,
     400,
     300,
     300,
     200,
     0,
     ToolSide::OverPicture,
     {2885 - 408, 100, 408, 328}},
    {"a main window partly off the screen: the tool stays on it",
     FullHd,
     {1500, 900, 900, 700},
     Column,
     400,
     300,
     200,
     200,
     0,
     ToolSide::Left,
     {1092, 1080 - 328, 408, 328}},
};

// Edges may coincide, so a tool exactly filling the screen still counts as inside.
bool Inside(const ToolRect& Inner, const ToolRect& Outer) {
    return Inner.X >= Outer.X && Inner.Y >= Outer.Y && Inner.Right() <= Outer.Right() &&
           Inner.Bottom() <= Outer.Bottom();
}

// The comparisons are strict, so rectangles that only share an edge do not meet. A tool starting
// at x 1410 beside a main window ending at 1410 therefore passes.
bool Meet(const ToolRect& A, const ToolRect& B) {
    return A.X < B.Right() && B.X < A.Right() && A.Y < B.Bottom() && B.Y < A.Bottom();
}

class ToolWindowArea : public testing::TestWithParam<Row> {};

TEST_P(ToolWindowArea, OpensWhereTheRowSays) {
    const Row& R = GetParam();
    ToolPlaceRequest Q;
    Q.Screen = R.Screen;
    Q.Main = R.Main;
    Q.Column = R.Column;
    Q.WantedW = R.WantedW;
    Q.WantedH = R.WantedH;
    Q.MinW = R.MinW;
    Q.MinH = R.MinH;
    Q.Frame = Frame;
    Q.Down = R.Down;
    // Builds the request from the row plus the shared frame, then places the tool once.
    const ToolPlace P = PlaceTool(Q);

    EXPECT_EQ(P.Side, R.Side);
    EXPECT_EQ(P.Outer, R.Outer) << P.Outer.X << ' ' << P.Outer.Y << ' ' << P.Outer.W << ' '
                                << P.Outer.H;
    // The frame, its title bar with it, lies on the screen's available area.
    EXPECT_TRUE(Inside(P.Outer, R.Screen));
    // The client area is the outer rectangle less the frame.
    EXPECT_EQ(P.Client, (ToolRect{P.Outer.X + Frame.Left, P.Outer.Y + Frame.Top,
                                  P.Outer.W - Frame.Left - Frame.Right,
                                  P.Outer.H - Frame.Top - Frame.Bottom}));
    // The client may be narrowed below the wanted size but never grown past it.
    EXPECT_LE(P.Client.W, R.WantedW);
    EXPECT_LE(P.Client.H, R.WantedH);
    // The column occupies the main window's rightmost Column pixels over its full height. With
    // Column 0 it is empty, and the check below is skipped.
    const ToolRect ColumnRect{R.Main.Right() - R.Column, R.Main.Y, R.Column, R.Main.H};
    // Only the OverColumn case may cover the button column.
    if (R.Side != ToolSide::OverColumn) {
        EXPECT_FALSE(R.Column > 0 && Meet(P.Outer, ColumnRect));
    }
    // A tool placed beside the main window must not overlap it at all.
    if (R.Side == ToolSide::Right || R.Side == ToolSide::Left) {
        EXPECT_FALSE(Meet(P.Outer, R.Main));
    }
}

// Row names become test names with every character that is not a letter or digit replaced by '_'.
// For example, "1920 x 1080" becomes "1920_x_1080".
INSTANTIATE_TEST_SUITE_P(Rows, ToolWindowArea, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& I) {
                             std::string N;
                             for (char C : I.param.Name)
                                 N += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                             return N;
                         });

} // namespace
