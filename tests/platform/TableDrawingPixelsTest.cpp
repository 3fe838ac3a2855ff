// Whole tables drawn on a real bitmap, checked pixel by pixel where the layout fixes them.
#include "hashing/UnitHash.h"
#include "platform/qt/QtCanvas.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Body = std::set<std::pair<int, int>>;

TColor Pixel(const QImage& B, int X, int Y) {
    return static_cast<TColor>(B.pixel(X, Y) & 0xFFFFFF);
}

// The black pixels of B inside R.
Body CierneV(const QImage& B, const QRect& R) {
    Body C;
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            if (Pixel(B, X, Y) == clBlack)
                C.insert({X, Y});
    return C;
}

bool CeleFarby(const QImage& B, const QRect& R, TColor Farba) {
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            if (Pixel(B, X, Y) != Farba)
                return false;
    return true;
}

// Pixels that are neither white nor the slot grey: ink of a text.
bool MaAtrament(const QImage& B, const QRect& R) {
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            if (Pixel(B, X, Y) != clWhite && Pixel(B, X, Y) != clSvetloSiva)
                return true;
    return false;
}

void Ciara(Body& B, int X1, int Y1, int X2, int Y2) { // inclusive, horizontal or vertical
    for (int Y = Y1; Y <= Y2; ++Y)
        for (int X = X1; X <= X2; ++X)
            B.insert({X, Y});
}

TEST(TableDrawingPixels, ClosedSlotWithKey) {
    THesovanie T(false, 42, MetodaDelenia, 0);
    T.Pridaj(42); // slot 0
    TBitmapImage Img(886, 661);
    T.Vykresli(Img);
    const QImage& B = Img.Bitmap();

    // Box (50, 10, 140, 22): outline on 50..139 x 10..21, grey inside left of the key.
    Body Obrys;
    Ciara(Obrys, 50, 10, 139, 10);
    Ciara(Obrys, 50, 21, 139, 21);
    Ciara(Obrys, 50, 10, 50, 21);
    Ciara(Obrys, 139, 10, 139, 21);
    Body Cierne = CierneV(B, QRect(QPoint(45, 8), QPoint(144, 22)));
    std::erase_if(Cierne, [](auto P) { // the key's ink may be black too
        return P.first >= 65 && P.first < 100 && P.second > 10 && P.second < 21;
    });
    Ciara(Obrys, 50, 22, 139, 22); // top of the next box
    EXPECT_EQ(Cierne, Obrys);
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(51, 11), QPoint(64, 20)), clSvetloSiva));
    EXPECT_TRUE(MaAtrament(B, QRect(QPoint(65, 11), QPoint(90, 20)))) << "the key";
    EXPECT_TRUE(MaAtrament(B, QRect(QPoint(26, 8), QPoint(45, 21)))) << "the slot number";
    // The free slot below: outlined, white inside.
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(51, 23), QPoint(138, 32)), clWhite));
    EXPECT_EQ(Pixel(B, 50, 22), clBlack);
    // One column of 42 slots; everything right of it and below it is white.
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(140, 0), QPoint(885, 660)), clWhite));
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(0, 12 * 41 + 22), QPoint(885, 660)), clWhite));
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(0, 0), QPoint(885, 7)), clWhite));
}

TEST(TableDrawingPixels, OpenChainArrowsBoxesAndNilMark) {
    // 50 slots make one column, so nothing else is drawn right of the slots.
    THesovanie T(true, 50, MetodaDelenia, 0);
    T.Pridaj(0);
    T.Pridaj(50); // both in slot 0; slot 1 stays empty
    TBitmapImage Img(886, 661);
    T.Vykresli(Img);
    const QImage& B = Img.Bitmap();

    // The first arrow and the left edge of the first node's box (165, 10, 255, 22).
    Body Sipka;
    Ciara(Sipka, 140, 16, 164, 16);
    for (int K = 0; K < 5; ++K)
        Sipka.insert({165 - K, 16 - K}), Sipka.insert({165 - K, 16 + K});
    Ciara(Sipka, 165, 10, 165, 21);
    EXPECT_EQ(CierneV(B, QRect(QPoint(140, 9), QPoint(165, 22))), Sipka);
    // The shaft starts 5 pixels inside the grey slot box.
    EXPECT_EQ(CierneV(B, QRect(QPoint(130, 11), QPoint(138, 20))),
              (Body{{135, 16}, {136, 16}, {137, 16}, {138, 16}}));
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(51, 11), QPoint(134, 20)), clSvetloSiva));

    // The second node's box (280, 10, 370, 22), white inside apart from its key, and
    // nothing after the last node.
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(280, 10), QPoint(369, 10)), clBlack));
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(369, 10), QPoint(369, 21)), clBlack));
    EXPECT_TRUE(MaAtrament(B, QRect(QPoint(285, 11), QPoint(310, 20))));
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(370, 9), QPoint(885, 22)), clWhite));

    // Slot 1's nil mark: the stub (135, 28)-(165, 28) and bars at 158 and 162, 24..31.
    Body Nil;
    Ciara(Nil, 140, 28, 164, 28);
    Ciara(Nil, 158, 24, 158, 31);
    Ciara(Nil, 162, 24, 162, 31);
    EXPECT_EQ(CierneV(B, QRect(QPoint(140, 22), QPoint(175, 33))), Nil);
    EXPECT_TRUE(CeleFarby(B, QRect(QPoint(51, 23), QPoint(134, 32)), clWhite));
}

TEST(TableDrawingPixels, ChainBeyondTheEdgeLooksAsIfDrawnWhole) {
    // On a wider image more of the chain is drawn; cut to the narrow width it must be
    // the narrow picture exactly. One slot, so the wider image moves no column.
    THesovanie T(true, 1, MetodaDelenia, 0);
    for (int32_t K = 0; K < 40; ++K)
        T.Pridaj(1000000000 + K);
    TBitmapImage Uzky(886, 661);
    T.Vykresli(Uzky);
    TBitmapImage Siroky(4000, 661);
    T.Vykresli(Siroky);
    EXPECT_EQ(Siroky.Bitmap().copy(0, 0, 886, 661), Uzky.Bitmap());
}

} // namespace
