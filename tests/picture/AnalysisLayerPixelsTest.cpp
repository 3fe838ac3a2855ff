// The analysis layer painted on a transparent image the size of the picture, checked
// at the slot coordinates of the drawing, against the table's own pixels and against
// the repaint areas it reports.
#include "picture/RozvrhObrazu.h"
#include "picture/VrstvaAnalyzy.h"
#include "picture/Zvyraznenie.h"
#include "platform/qt/QtCanvas.h"
#include "support/MessageRecorder.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>

namespace {

constexpr int Sirka = 886, Vyska = 661;
constexpr TColor Nic = 0xFF000000; // a pixel the layer left transparent

struct TObraz {
    QImage Tabulka; // what Vykresli drew
    QImage Vrstva;  // the layer alone
    std::vector<TRect> Oblasti;
};

TObraz Nakresli(const THesovanie& T, const TAnaliza& A, int Sirka = ::Sirka, int Vyska = ::Vyska) {
    TBitmapImage Img(Sirka, Vyska);
    T.Vykresli(Img);
    const QImage Pred = Img.Bitmap().copy();
    TObraz O;
    O.Vrstva = QImage(Sirka, Vyska, QImage::Format_ARGB32_Premultiplied);
    O.Vrstva.fill(Qt::transparent);
    const TRozlozenie L(T, Img.Width(), Img.Height());
    {
        TQtCanvas C(&O.Vrstva);
        C.Brush = {bsSolid, 0x123456};
        C.Pen = {0x654321, 3};
        C.Font.Size = 11;
        VykresliAnalyzu(A, L, C);
        // The canvas is left as it was found.
        EXPECT_EQ(C.Brush.Color, 0x123456u);
        EXPECT_EQ(C.Brush.Style, bsSolid);
        EXPECT_EQ(C.Pen.Color, 0x654321u);
        EXPECT_EQ(C.Pen.Width, 3);
        EXPECT_EQ(C.Font.Size, 11);
        C.Flush();
    }
    O.Tabulka = Img.Bitmap().copy();
    EXPECT_EQ(O.Tabulka, Pred); // the bitmap never gets a pixel of the layer
    O.Oblasti = OblastiAnalyzy(A, L);
    return O;
}

TColor Px(const QImage& I, int X, int Y) {
    const QRgb P = I.pixel(X, Y);
    return qAlpha(P) == 255 ? static_cast<TColor>(P & 0xFFFFFF) : Nic;
}

int PocetFarby(const QImage& I, const TRect& R, TColor Farba) {
    int N = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            N += Px(I, X, Y) == Farba;
    return N;
}

// Pixels of text: painted, but neither one of the mark colours nor white.
int Atrament(const QImage& I, const TRect& R) {
    int N = 0;
    for (int Y = std::max(0, R.Top); Y < R.Bottom; ++Y)
        for (int X = std::max(0, R.Left); X < R.Right; ++X)
            if (qAlpha(I.pixel(X, Y)) > 0 && qGray(I.pixel(X, Y)) < 100)
                ++N;
    return N;
}

bool Vnutri(const std::vector<TRect>& Oblasti, int X, int Y) {
    for (const TRect& R : Oblasti)
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom)
            return true;
    return false;
}

// Every painted pixel of the layer lies in a reported area; with Tabulka, also none
// lies on the table's own ink (lines, boxes, numbers, keys).
void OverOblastiAPrekryv(const TObraz& O, bool ajTabulka) {
    const int Sirka = O.Vrstva.width(), Vyska = O.Vrstva.height();
    int Mimo = 0, NaTabulke = 0;
    for (int Y = 0; Y < Vyska; ++Y)
        for (int X = 0; X < Sirka; ++X) {
            if (qAlpha(O.Vrstva.pixel(X, Y)) == 0)
                continue;
            Mimo += !Vnutri(O.Oblasti, X, Y);
            const QRgb B = O.Tabulka.pixel(X, Y);
            NaTabulke += ajTabulka && (B & 0xFFFFFF) != clWhite;
        }
    EXPECT_EQ(Mimo, 0);
    EXPECT_EQ(NaTabulke, 0);
}

TEST(AnalysisLayerPixels, ClusterBandsAndLengths) {
    TMessageRecorder Ticho;
    THesovanie T(false, 16, MetodaDelenia, 0);
    for (int32_t K : {14, 15, 30, 46, 5, 6, 8, 9, 10}) // 14, 15, 0, 1 | 5, 6 | 8, 9, 10
        T.Pridaj(K);
    T.Odstran(9);
    const TAnaliza A = Analyzuj(T, {.Zhluky = true});
    const TObraz O = Nakresli(T, A);
    const TRozlozenie L(T, Sirka, Vyska);

    const int Y14 = L.Y(14), Y5 = L.Y(5), Y9 = L.Y(9), Y7 = L.Y(7);
    // The longest run (14 .. 1, across the end) has the wide vermilion band.
    for (int32_t I : {14, 15, 0, 1}) {
        EXPECT_EQ(Px(O.Vrstva, 19, L.Y(I) + 5), FarbaNajdlhsieho) << I;
        EXPECT_EQ(Px(O.Vrstva, 24, L.Y(I) + 5), FarbaNajdlhsieho) << I;
    }
    EXPECT_EQ(Px(O.Vrstva, 25, Y14 + 5), Nic); // clear of the slot number
    // Other runs: the narrow blue band.
    EXPECT_EQ(Px(O.Vrstva, 21, Y5 + 5), FarbaZhluku);
    EXPECT_EQ(Px(O.Vrstva, 20, Y5 + 5), Nic);
    // A removed slot: light and broken, two rows on, two off.
    EXPECT_EQ(Px(O.Vrstva, 22, Y9), FarbaZmazaneho);
    EXPECT_EQ(Px(O.Vrstva, 22, Y9 + 1), FarbaZmazaneho);
    EXPECT_EQ(Px(O.Vrstva, 22, Y9 + 2), Nic);
    EXPECT_EQ(Px(O.Vrstva, 22, L.Y(8) + 2), FarbaZhluku);
    // A never-used slot has no band.
    EXPECT_EQ(PocetFarby(O.Vrstva, {0, Y7, 26, Y7 + TRozlozenie::Riadok}, Nic),
              26 * TRozlozenie::Riadok);
    // Lengths of 2 or more at a run's first slot, left of its band.
    EXPECT_GT(Atrament(O.Vrstva, {0, Y14, 19, Y14 + 12}), 0);
    EXPECT_GT(Atrament(O.Vrstva, {0, Y5, 21, Y5 + 12}), 0);
    EXPECT_GT(Atrament(O.Vrstva, {0, L.Y(8), 21, L.Y(8) + 12}), 0);
    EXPECT_EQ(Atrament(O.Vrstva, {0, L.Y(15) + 2, 19, L.Y(15) + 10}), 0);
    OverOblastiAPrekryv(O, true);
}

TEST(AnalysisLayerPixels, ReachNumbersAndHatches) {
    THesovanie T(false, 16, MetodaDelenia, 1);
    const TAnaliza A = Analyzuj(T, {.Dosah = true}, TZdrojDosahu::ZKluca(21)); // home 5 only
    const TObraz O = Nakresli(T, A);
    const TRozlozenie L(T, Sirka, Vyska);
    const TRect Domov = BunkaDosahu(5, L);
    EXPECT_EQ(Domov.Left, 143);
    EXPECT_GT(PocetFarby(O.Vrstva, Domov, FarbaDomova), 100);
    EXPECT_GT(Atrament(O.Vrstva, Domov), 0);
    for (int32_t I = 0; I < 16; ++I) {
        if (I == 5)
            continue;
        const TRect B = BunkaDosahu(I, L);
        const int Srafa = PocetFarby(O.Vrstva, B, FarbaSrafy);
        EXPECT_GT(Srafa, 40) << I;
        EXPECT_LT(Srafa, (B.Right - B.Left) * (B.Bottom - B.Top) / 2) << I; // still a hatch
        EXPECT_EQ(PocetFarby(O.Vrstva, B, FarbaDosahu) + PocetFarby(O.Vrstva, B, FarbaDomova), 0);
    }
    OverOblastiAPrekryv(O, true);
}

TEST(AnalysisLayerPixels, DisplacementBesideEachKey) {
    TMessageRecorder Ticho;
    THesovanie T(false, 10, MetodaDelenia, 0);
    for (int32_t K : {3, 13})
        T.Pridaj(K);
    const TObraz O = Nakresli(T, Analyzuj(T, {.Posun = true}));
    const TRozlozenie L(T, Sirka, Vyska);
    for (int32_t I : {3, 4}) {
        const TRect B = BunkaPosunu(I, L);
        EXPECT_EQ(Px(O.Vrstva, B.Left + 4, B.Top + 6), clBlack) << I; // the arrow
        EXPECT_GT(Atrament(O.Vrstva, {B.Left + 10, B.Top, B.Right, B.Bottom}), 10) << I;
    }
    for (int32_t I : {2, 5})
        EXPECT_EQ(Atrament(O.Vrstva, BunkaPosunu(I, L)), 0) << I;
    OverOblastiAPrekryv(O, true);
}

TEST(AnalysisLayerPixels, LandingShareAndBar) {
    TMessageRecorder Ticho;
    THesovanie T(false, 8, MetodaDelenia, 0);
    for (int32_t K : {0, 1, 2, 3, 4})
        T.Pridaj(K);
    T.Odstran(4); // slot 4 catches homes 0 .. 4: 62,5 %
    const TObraz O = Nakresli(T, Analyzuj(T, {.Dopad = true}));
    const TRozlozenie L(T, Sirka, Vyska);
    const TRect S = StlpecDopadu(4, L);
    const int Plna = S.Right - S.Left - 2, Dlzka = (5 * Plna * 2 + 8) / 16;
    EXPECT_EQ(Px(O.Vrstva, S.Left, S.Top), FarbaSrafy); // the bar's outline
    EXPECT_EQ(Px(O.Vrstva, S.Left + 1, S.Top + 2), FarbaDopadu);
    EXPECT_EQ(Px(O.Vrstva, S.Left + Dlzka, S.Top + 2), FarbaDopadu);
    EXPECT_EQ(Px(O.Vrstva, S.Left + Dlzka + 1, S.Top + 2), Nic);
    EXPECT_GT(Atrament(O.Vrstva, {BunkaPosunu(4, L).Left, S.Top - 3, S.Left, S.Bottom + 3}), 10);
    // Slot 7 catches 1 of 8; occupied slots show nothing.
    const TRect S7 = StlpecDopadu(7, L);
    EXPECT_EQ(Px(O.Vrstva, S7.Left + 1, S7.Top + 2), FarbaDopadu);
    EXPECT_EQ(Px(O.Vrstva, S7.Left + 4, S7.Top + 2), Nic);
    EXPECT_EQ(Atrament(O.Vrstva, BunkaPosunu(0, L)), 0);
    EXPECT_EQ(PocetFarby(O.Vrstva, StlpecDopadu(0, L), FarbaSrafy), 0);
    OverOblastiAPrekryv(O, true);
}

TEST(AnalysisLayerPixels, OpenChainsLengthAndPlaces) {
    TMessageRecorder Ticho;
    THesovanie T(true, 5, MetodaDelenia, 0);
    for (int32_t K : {0, 5, 10, 3})
        T.Pridaj(K);
    const TObraz O = Nakresli(T, Analyzuj(T, {.Zhluky = true, .Posun = true}));
    const TRozlozenie L(T, Sirka, Vyska);
    // The longest chain's label right after its third node, on its pale background.
    const TRect Koniec = L.Uzol(0, 3);
    EXPECT_EQ(Px(O.Vrstva, Koniec.Right + 4, Koniec.Top + 2), FarbaStitku(TStylRamu::Chyba));
    EXPECT_GT(Atrament(O.Vrstva, {Koniec.Right + 3, Koniec.Top, Koniec.Right + 120, Koniec.Bottom}),
              20);
    const TRect Jeden = L.Uzol(3, 1);
    EXPECT_EQ(Px(O.Vrstva, Jeden.Right + 4, Jeden.Top + 2), FarbaStitkuAnalyzy);
    // Each node's place on the arrow leading to it, clear of the arrow's head.
    for (int32_t J : {1, 2, 3}) {
        const TRect U = L.Uzol(0, J);
        EXPECT_GT(Atrament(O.Vrstva, {U.Left - 22, U.Top, U.Left - 7, U.Bottom}), 0) << J;
        EXPECT_EQ(Px(O.Vrstva, U.Left - 3, U.Top + 6), Nic) << J;
    }
    OverOblastiAPrekryv(O, false);
}

// Every view at once on tables of 150 slots in several columns: nothing lands on the
// table's ink and the repaint areas hold every painted pixel. The drawing's own
// 245-pixel columns are too narrow for all the lanes, so the picture lays the table
// out by its own rule, as the window does.
TEST(AnalysisLayerPixels, AllViewsOnLargeTablesStayBesideTheTable) {
    TMessageRecorder Ticho;
    std::mt19937 G(3);
    for (int32_t Kolizie : {0, 1, 2}) {
        THesovanie T(false, 150, MetodaDelenia, Kolizie);
        std::uniform_int_distribution<int32_t> Kluc(0, 1999999999);
        for (int32_t I = 0; I < 110; ++I)
            T.Pridaj(Kluc(G));
        for (int32_t I = 0; I < 150; I += 7)
            if (T.Pole[static_cast<std::size_t>(I)] >= 0)
                T.Odstran(T.Pole[static_cast<std::size_t>(I)]);
        const TAnaliza A = Analyzuj(T, {true, true, true, true}, TZdrojDosahu::ZMiesta(60));
        const TRozvrh R = Rozvrhni(T, TPruhy::Pre(false, A.Pohlady), 100, 769, 639, Sirka, Vyska);
        ASSERT_FALSE(R.Vlastny);
        const TObraz O = Nakresli(T, A, R.Sirka, R.Vyska);
        const TRozlozenie L(T, R.Sirka, R.Vyska);
        ASSERT_GT(L.X(60), 0); // in a later column
        EXPECT_GT(Atrament(O.Vrstva, BunkaDosahu(60, L)), 0);
        OverOblastiAPrekryv(O, true);
    }
}

TEST(AnalysisLayerPixels, ViewsOffPaintNothing) {
    TMessageRecorder Ticho;
    THesovanie T(false, 16, MetodaDelenia, 0);
    T.Pridaj(3);
    const TObraz O = Nakresli(T, Analyzuj(T, {}));
    EXPECT_TRUE(O.Oblasti.empty());
    EXPECT_EQ(PocetFarby(O.Vrstva, {0, 0, Sirka, Vyska}, Nic), Sirka * Vyska);
}

} // namespace
