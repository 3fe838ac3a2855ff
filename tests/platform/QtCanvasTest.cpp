// The Qt canvas checked pixel by pixel on a bitmap image.
#include "platform/qt/QtCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TColor Cervena = 0xFF0000;
constexpr TColor Modra = 0x0000FF;

TColor Pixel(TBitmapImage& Img, int X, int Y) {
    return static_cast<TColor>(Img.Bitmap().pixel(X, Y) & 0xFFFFFF);
}

using Body = std::set<std::pair<int, int>>;

// Every pixel of the image in colour Farba.
Body PixelyFarby(TBitmapImage& Img, TColor Farba) {
    Body B;
    const QImage& Bitmap = Img.Bitmap();
    for (int Y = 0; Y < Bitmap.height(); ++Y)
        for (int X = 0; X < Bitmap.width(); ++X)
            if ((Bitmap.pixel(X, Y) & 0xFFFFFF) == Farba)
                B.insert({X, Y});
    return B;
}

void Vypln(TBitmapImage& Img, TColor Farba) {
    TCanvas& C = Img.Canvas();
    C.Brush.Style = bsSolid;
    C.Brush.Color = Farba;
    C.FillRect({0, 0, Img.Width(), Img.Height()});
}

TEST(QtCanvas, FillRectExcludesRightAndBottom) {
    TBitmapImage Img(12, 12);
    Img.Canvas().Brush.Color = Modra;
    Img.Canvas().FillRect({2, 3, 6, 8});
    Body Ocakavane;
    for (int Y = 3; Y < 8; ++Y)
        for (int X = 2; X < 6; ++X)
            Ocakavane.insert({X, Y});
    EXPECT_EQ(PixelyFarby(Img, Modra), Ocakavane);
}

struct TObdlznik {
    const char* Nazov;
    TBrushStyle Styl;
    TColor Vnutri; // expected inside colour, over a red background
};

void PrintTo(const TObdlznik& P, std::ostream* Os) {
    *Os << P.Nazov;
}

class RectangleRule : public ::testing::TestWithParam<TObdlznik> {};

TEST_P(RectangleRule, OutlineIsX1ToX2MinusOne) {
    TBitmapImage Img(20, 15);
    Vypln(Img, Cervena);
    TCanvas& C = Img.Canvas();
    C.Brush.Style = GetParam().Styl;
    C.Brush.Color = clSvetloSiva;
    C.Rectangle(5, 5, 15, 10);

    Body Obrys;
    for (int X = 5; X < 15; ++X)
        Obrys.insert({X, 5}), Obrys.insert({X, 9});
    for (int Y = 5; Y < 10; ++Y)
        Obrys.insert({5, Y}), Obrys.insert({14, Y});
    EXPECT_EQ(PixelyFarby(Img, clBlack), Obrys);

    Body Vnutro;
    for (int Y = 6; Y < 9; ++Y)
        for (int X = 6; X < 14; ++X)
            Vnutro.insert({X, Y});
    if (GetParam().Styl == bsSolid)
        EXPECT_EQ(PixelyFarby(Img, clSvetloSiva), Vnutro);
    else
        EXPECT_TRUE(PixelyFarby(Img, clSvetloSiva).empty());
    for (auto [X, Y] : Vnutro)
        ASSERT_EQ(Pixel(Img, X, Y), GetParam().Vnutri) << X << "," << Y;
    // Right and bottom edges are exclusive: the pixels just past them keep the background.
    EXPECT_EQ(Pixel(Img, 15, 5), Cervena);
    EXPECT_EQ(Pixel(Img, 5, 10), Cervena);
    EXPECT_EQ(Pixel(Img, 15, 10), Cervena);
}

INSTANTIATE_TEST_SUITE_P(Brushes, RectangleRule,
                         ::testing::Values(TObdlznik{"solidFillsInside", bsSolid, clSvetloSiva},
                                           TObdlznik{"clearKeepsInside", bsClear, Cervena}),
                         [](const auto& Info) { return std::string(Info.param.Nazov); });

struct TCiara {
    const char* Nazov;
    std::vector<std::pair<int, int>> Body; // MoveTo the first, LineTo each further one
    ::Body Ocakavane;                      // every black pixel afterwards
};

void PrintTo(const TCiara& P, std::ostream* Os) {
    *Os << P.Nazov;
}

::Body Riadok(int Y) {
    ::Body B;
    for (int X = 0; X < 30; ++X)
        B.insert({X, Y});
    return B;
}

::Body Uhlopriecka() {
    ::Body B;
    for (int K = 0; K < 30; ++K)
        B.insert({K, K});
    return B;
}

class LineRule : public ::testing::TestWithParam<TCiara> {};

TEST_P(LineRule, StopsOnePixelBeforeTheEnd) {
    TBitmapImage Img(30, 30);
    TCanvas& C = Img.Canvas();
    const auto& B = GetParam().Body;
    C.MoveTo(B[0].first, B[0].second);
    for (std::size_t I = 1; I < B.size(); ++I)
        C.LineTo(B[I].first, B[I].second);
    EXPECT_EQ(PixelyFarby(Img, clBlack), GetParam().Ocakavane);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineRule,
    ::testing::Values(
        TCiara{"right", {{2, 5}, {7, 5}}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        TCiara{"left", {{7, 5}, {2, 5}}, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        TCiara{"down", {{4, 2}, {4, 6}}, {{4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        TCiara{"up", {{4, 6}, {4, 2}}, {{4, 6}, {4, 5}, {4, 4}, {4, 3}}},
        // The two barbs of an arrow whose tip is at (25, 16).
        TCiara{
            "upLeftBarb", {{25, 16}, {20, 11}}, {{25, 16}, {24, 15}, {23, 14}, {22, 13}, {21, 12}}},
        TCiara{"downLeftBarb",
               {{25, 16}, {20, 21}},
               {{25, 16}, {24, 17}, {23, 18}, {22, 19}, {21, 20}}},
        TCiara{"downRight", {{1, 1}, {4, 4}}, {{1, 1}, {2, 2}, {3, 3}}},
        TCiara{"zeroLength", {{9, 9}, {9, 9}}, {}},
        // Each LineTo starts where the previous one ended.
        TCiara{
            "chained", {{2, 2}, {5, 2}, {5, 5}}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}}},
        TCiara{"shallowSlope", {{0, 0}, {4, 2}}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        // Far beyond the image on both sides: only the part inside is painted.
        TCiara{"longHorizontal", {{-2000000000, 3}, {2000000000, 3}}, Riadok(3)},
        TCiara{
            "longDiagonal", {{-1000000000, -1000000000}, {1000000000, 1000000000}}, Uhlopriecka()}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

// The text cell of a font given in points, at 96 dots per inch.
QRect Bunka(int X, int Y, int PixelovaVelkost, const QString& Text) {
    QFont F;
    F.setPixelSize(PixelovaVelkost);
    const QFontMetrics M(F);
    return QRect(X, Y, M.horizontalAdvance(Text), M.height());
}

// The smallest rectangle around the pixels that are not Pozadie.
QRect Obal(TBitmapImage& Img, TColor Pozadie) {
    QRect R;
    const QImage& B = Img.Bitmap();
    for (int Y = 0; Y < B.height(); ++Y)
        for (int X = 0; X < B.width(); ++X)
            if ((B.pixel(X, Y) & 0xFFFFFF) != Pozadie)
                R |= QRect(X, Y, 1, 1);
    return R;
}

struct TPismo {
    int Body;   // Font.Size
    int Pixely; // its pixel size at 96 dpi
};

void PrintTo(const TPismo& P, std::ostream* Os) {
    *Os << P.Body << "pt";
}

class TextRule : public ::testing::TestWithParam<TPismo> {};

TEST_P(TextRule, OpaqueCellAtTopLeftOverBrushColour) {
    TBitmapImage Img(60, 40);
    Vypln(Img, Cervena);
    TCanvas& C = Img.Canvas();
    C.Brush.Color = clSvetloSiva;
    C.Font.Size = GetParam().Body;
    C.TextOut(7, 5, "40");
    // Exactly the cell is painted, the brush colour where there is no ink.
    const QRect Ocakavana = Bunka(7, 5, GetParam().Pixely, "40");
    EXPECT_EQ(Obal(Img, Cervena), Ocakavana);
    EXPECT_EQ(Pixel(Img, 7, 5), clSvetloSiva);
    EXPECT_EQ(Pixel(Img, Ocakavana.right(), Ocakavana.bottom()), clSvetloSiva);
    EXPECT_FALSE(PixelyFarby(Img, clBlack).empty()) << "the text is black";
}

TEST_P(TextRule, TransparentUnderClearBrush) {
    TBitmapImage Img(60, 40);
    Vypln(Img, Cervena);
    TCanvas& C = Img.Canvas();
    C.Brush.Style = bsClear;
    C.Brush.Color = clSvetloSiva;
    C.Font.Size = GetParam().Body;
    C.TextOut(7, 5, "40");
    const QRect Atrament = Obal(Img, Cervena);
    ASSERT_FALSE(Atrament.isEmpty());
    EXPECT_TRUE(Bunka(7, 5, GetParam().Pixely, "40").contains(Atrament));
    EXPECT_TRUE(PixelyFarby(Img, clSvetloSiva).empty()) << "no background is painted";
    EXPECT_EQ(Pixel(Img, 7, 5), Cervena);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextRule, ::testing::Values(TPismo{10, 13}, TPismo{8, 11}),
                         [](const auto& Info) { return std::to_string(Info.param.Body) + "pt"; });

TEST(QtCanvas, TextSizeIsRereadOnEveryCall) {
    TBitmapImage Img(80, 40);
    TCanvas& C = Img.Canvas();
    C.Brush.Color = clSvetloSiva;
    C.Font.Size = 10;
    C.TextOut(0, 0, "7");
    C.Font.Size = 8;
    C.TextOut(40, 0, "7");
    Img.Bitmap(); // a flush in between must not lose the size either
    C.TextOut(40, 20, "7");
    // Each cell wholly grey in the brush colour where there is no ink, and nothing else.
    const std::vector<QRect> Bunky = {Bunka(0, 0, 13, "7"), Bunka(40, 0, 11, "7"),
                                      Bunka(40, 20, 11, "7")};
    ASSERT_GT(Bunky[0].height(), Bunky[1].height());
    Body Ocakavane;
    for (const QRect& R : Bunky) {
        EXPECT_EQ(Pixel(Img, R.left(), R.top()), clSvetloSiva);
        EXPECT_EQ(Pixel(Img, R.right(), R.bottom()), clSvetloSiva);
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            for (int X = R.left(); X <= R.right(); ++X)
                Ocakavane.insert({X, Y});
    }
    for (const auto& P : PixelyFarby(Img, clSvetloSiva))
        EXPECT_TRUE(Ocakavane.count(P)) << P.first << "," << P.second;
    EXPECT_EQ(Pixel(Img, 40, Bunky[1].bottom() + 1), clWhite);
}

TEST(QtCanvas, ThinRectangles) {
    TBitmapImage Img(12, 12);
    TCanvas& C = Img.Canvas();
    C.Brush.Color = Modra;
    C.Rectangle(3, 3, 4, 4);  // one pixel, all outline
    C.Rectangle(6, 2, 8, 4);  // two by two, still all outline
    C.Rectangle(9, 9, 9, 11); // no width: nothing
    C.Brush.Style = bsClear;
    C.Rectangle(1, 8, 5, 9); // one row
    EXPECT_EQ(PixelyFarby(Img, clBlack),
              (Body{{3, 3}, {6, 2}, {7, 2}, {6, 3}, {7, 3}, {1, 8}, {2, 8}, {3, 8}, {4, 8}}));
    EXPECT_TRUE(PixelyFarby(Img, Modra).empty());
}

// A wider pen grows a rectangle's outline outward, so the inside keeps its size.
TEST(QtCanvas, WidePenRectangle) {
    for (TBrushStyle Styl : {bsClear, bsSolid}) {
        SCOPED_TRACE(Styl == bsClear ? "clear" : "solid");
        TBitmapImage Img(20, 15);
        TCanvas& C = Img.Canvas();
        C.Brush.Style = Styl;
        C.Brush.Color = clSvetloSiva;
        C.Pen = {Modra, 2};
        C.Rectangle(5, 5, 15, 10);
        Body Ram, Vnutri;
        for (int Y = 4; Y <= 10; ++Y)
            for (int X = 4; X <= 15; ++X)
                (X > 5 && X < 14 && Y > 5 && Y < 9 ? Vnutri : Ram).insert({X, Y});
        EXPECT_EQ(PixelyFarby(Img, Modra), Ram);
        EXPECT_EQ(PixelyFarby(Img, Styl == bsSolid ? clSvetloSiva : clWhite).size(),
                  Styl == bsSolid ? Vnutri.size() : 20u * 15u - Ram.size());
    }
}

// A wider pen paints a square of Width pixels for every point the one-pixel line has.
TEST_P(LineRule, WidePenSquaresEveryPoint) {
    const auto& B = GetParam().Body;
    for (int Sirka : {2, 3}) {
        SCOPED_TRACE(Sirka);
        TBitmapImage Img(40, 40);
        TCanvas& C = Img.Canvas();
        C.Pen = {Modra, Sirka};
        const int Posun = 5; // keeps the squares of the lines near the edge inside
        C.MoveTo(B[0].first + Posun, B[0].second + Posun);
        for (std::size_t I = 1; I < B.size(); ++I)
            C.LineTo(B[I].first + Posun, B[I].second + Posun);
        if (std::string(GetParam().Nazov).rfind("long", 0) == 0)
            continue; // squares of points outside the image reach into it
        Body Ocakavane;
        const int O = (Sirka - 1) / 2;
        for (const auto& [X, Y] : GetParam().Ocakavane)
            for (int Dy = 0; Dy < Sirka; ++Dy)
                for (int Dx = 0; Dx < Sirka; ++Dx)
                    Ocakavane.insert({X + Posun - O + Dx, Y + Posun - O + Dy});
        EXPECT_EQ(PixelyFarby(Img, Modra), Ocakavane);
        EXPECT_TRUE(PixelyFarby(Img, clBlack).empty());
    }
}

TEST(BitmapImage, SetSizeKeepsPixelsAndFillsNewAreaWithBrush) {
    TBitmapImage Img(10, 8);
    EXPECT_EQ(Pixel(Img, 9, 7), clWhite) << "a new image starts white";
    TCanvas& C = Img.Canvas();
    C.Rectangle(2, 2, 3, 3); // one black pixel
    C.Brush.Color = Modra;
    Img.SetSize(20, 15);
    ASSERT_EQ(Img.Width(), 20);
    ASSERT_EQ(Img.Height(), 15);
    EXPECT_EQ(Img.Bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(Pixel(Img, 2, 2), clBlack);
    EXPECT_EQ(Pixel(Img, 9, 7), clWhite);
    EXPECT_EQ(Pixel(Img, 10, 0), Modra);
    EXPECT_EQ(Pixel(Img, 0, 8), Modra);
    EXPECT_EQ(Pixel(Img, 19, 14), Modra);

    Img.SetSize(3, 3);
    EXPECT_EQ(Pixel(Img, 2, 2), clBlack);
    C.MoveTo(0, 0);
    C.LineTo(2, 0); // still draws after the resize
    EXPECT_EQ(Pixel(Img, 1, 0), clBlack);
}

TEST(BitmapImage, EmptyImageTakesDrawingAndGrowsAgain) {
    TBitmapImage Img;
    EXPECT_EQ(Img.Width(), 0);
    EXPECT_EQ(Img.Height(), 0);
    TCanvas& C = Img.Canvas();
    C.FillRect({0, 0, 10, 10});
    C.Rectangle(0, 0, 5, 5);
    C.TextOut(0, 0, "1");
    C.MoveTo(0, 0);
    C.LineTo(4, 4);
    EXPECT_TRUE(Img.Bitmap().isNull());
    C.Brush.Color = Modra;
    Img.SetSize(4, 3);
    EXPECT_EQ(PixelyFarby(Img, Modra).size(), 12u);
}

} // namespace
