// The drawing checked call by call on a canvas that only records.
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/Zvyraznenie.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One canvas call as text, with the brush and font in force where the call uses them:
// the brush for FillRect and Rectangle, the brush and the font for TextOut.
class TZaznamovePlatno : public TCanvas {
public:
    std::vector<std::string> Volania;

    void FillRect(const TRect& R) override {
        Zapis("FillRect " + Cisla({R.Left, R.Top, R.Right, R.Bottom}) + Stetec());
    }
    void Rectangle(int X1, int Y1, int X2, int Y2) override {
        Zapis("Rectangle " + Cisla({X1, Y1, X2, Y2}) + Stetec() +
              (Pen.Color == clBlack && Pen.Width == 1 ? "" : Pero()));
    }
    void TextOut(int X, int Y, const std::string& Text) override {
        Zapis("TextOut " + Cisla({X, Y}) + " \"" + Text + "\"" + Stetec() + " " +
              std::to_string(Font.Size) + "pt");
    }
    void MoveTo(int X, int Y) override { Zapis("MoveTo " + Cisla({X, Y})); }
    void LineTo(int X, int Y) override { Zapis("LineTo " + Cisla({X, Y})); }
    // Only the highlight changes the pen, so only it is told.
    std::string Pero() const {
        char Farba[8];
        std::snprintf(Farba, sizeof Farba, "%06X", static_cast<unsigned>(Pen.Color));
        return std::string(" pen ") + Farba + " " + std::to_string(Pen.Width);
    }

private:
    void Zapis(std::string Volanie) { Volania.push_back(std::move(Volanie)); }
    static std::string Cisla(std::initializer_list<int> Hodnoty) {
        std::string S;
        for (int H : Hodnoty) {
            if (!S.empty())
                S += ',';
            S += std::to_string(H);
        }
        return S;
    }
    std::string Stetec() const {
        if (Brush.Style == bsClear)
            return " clear";
        char Farba[8];
        std::snprintf(Farba, sizeof Farba, "%06X", static_cast<unsigned>(Brush.Color));
        return std::string(" solid ") + Farba;
    }
};

class TZaznamovyObraz : public TImage {
public:
    TZaznamovyObraz(int W, int H) : W_(W), H_(H) {}
    int Width() const override { return W_; }
    int Height() const override { return H_; }
    TCanvas& Canvas() override { return Platno; }
    const std::vector<std::string>& Volania() const { return Platno.Volania; }
    TZaznamovePlatno Platno;

private:
    int W_, H_;
};

using Zoznam = std::vector<std::string>;

// The calls that draw slot Index: from its number up to, not including, the next
// slot's number (or the end).
Zoznam CastSlotu(const Zoznam& Volania, int Index) {
    const std::string Cislo = "\"" + std::to_string(Index) + "\" ";
    const std::string Dalsie = "\"" + std::to_string(Index + 1) + "\" ";
    auto JeCisloSlotu = [](const std::string& V, const std::string& C) {
        return V.rfind("TextOut ", 0) == 0 && V.find(C) != std::string::npos && V.size() > 4 &&
               V.compare(V.size() - 4, 4, "10pt") == 0;
    };
    auto Od = std::find_if(Volania.begin(), Volania.end(),
                           [&](const std::string& V) { return JeCisloSlotu(V, Cislo); });
    auto Po = std::find_if(Od == Volania.end() ? Od : Od + 1, Volania.end(),
                           [&](const std::string& V) { return JeCisloSlotu(V, Dalsie); });
    return Zoznam(Od, Po);
}

Zoznam Nakresli(const THesovanie& T, int W = 886, int H = 661) {
    TZaznamovyObraz Obraz(W, H);
    T.Vykresli(Obraz);
    EXPECT_EQ(Obraz.Platno.Brush.Style, bsClear) << "the drawing leaves a clear brush";
    return Obraz.Volania();
}

void Pridaj(THesovanie& T, std::initializer_list<int32_t> Kluce) {
    for (int32_t K : Kluce)
        T.Pridaj(K);
}

// The calls of one chain node whose arrow starts at a (the box on its left ends at a).
Zoznam Uzol(int a, int Y0, const std::string& Kluc) {
    const auto S = [](int X, int Y) { return std::to_string(X) + "," + std::to_string(Y); };
    return {"MoveTo " + S(a - 5, Y0 + 6),
            "LineTo " + S(a + 25, Y0 + 6),
            "MoveTo " + S(a + 25, Y0 + 6),
            "LineTo " + S(a + 20, Y0 + 1),
            "MoveTo " + S(a + 25, Y0 + 6),
            "LineTo " + S(a + 20, Y0 + 11),
            "Rectangle " + S(a + 25, Y0) + "," + S(a + 115, Y0 + 12) + " clear",
            "TextOut " + S(a + 30, Y0) + " \"" + Kluc + "\" clear 8pt"};
}

TEST(TableDrawing, ClearsTheWholeImageWhiteFirst) {
    THesovanie T(false, 150, MetodaDelenia, 0);
    const Zoznam V = Nakresli(T);
    ASSERT_EQ(V.size(), 1u + 2u * 150u); // the clear, then a number and a box per slot
    EXPECT_EQ(V.front(), "FillRect 0,0,886,661 solid FFFFFF");
}

struct TPoloha {
    const char* Nazov;
    int32_t Velkost;
    int32_t Slot;
    Zoznam Volania; // of that slot, in a closed table with nothing stored
};

void PrintTo(const TPoloha& P, std::ostream* Os) {
    *Os << P.Nazov;
}

class SlotLayout : public ::testing::TestWithParam<TPoloha> {};

TEST_P(SlotLayout, NumberAndBox) {
    const TPoloha& P = GetParam();
    THesovanie T(false, P.Velkost, MetodaDelenia, 0);
    EXPECT_EQ(CastSlotu(Nakresli(T), P.Slot), P.Volania);
}

// 661 pixels give 51 rows; the column count is Velkost div 51 + 1, even when that
// leaves the last column empty.
INSTANTIATE_TEST_SUITE_P(
    On886x661, SlotLayout,
    ::testing::Values(
        TPoloha{"of150_slot0",
                150,
                0,
                {"TextOut 26,8 \"0\" clear 10pt", "Rectangle 50,10,140,22 clear"}},
        TPoloha{"of150_slot51",
                150,
                51,
                {"TextOut 271,8 \"51\" clear 10pt", "Rectangle 295,10,385,22 clear"}},
        TPoloha{"of150_slot149",
                150,
                149,
                {"TextOut 516,572 \"149\" clear 10pt", "Rectangle 540,574,630,586 clear"}},
        TPoloha{"of102_lastSlotInSecondOfThreeColumns",
                102,
                101,
                {"TextOut 271,608 \"101\" clear 10pt", "Rectangle 295,610,385,622 clear"}},
        TPoloha{"of51_oneColumnFilled",
                51,
                50,
                {"TextOut 26,608 \"50\" clear 10pt", "Rectangle 50,610,140,622 clear"}},
        TPoloha{"of52_twoColumnsOf393",
                52,
                51,
                {"TextOut 419,8 \"51\" clear 10pt", "Rectangle 443,10,533,22 clear"}},
        TPoloha{"of103_thirdColumnStarts",
                103,
                102,
                {"TextOut 516,8 \"102\" clear 10pt", "Rectangle 540,10,630,22 clear"}}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

TEST(TableDrawing, ClosedSlotWithKey) {
    THesovanie T(false, 42, MetodaDelenia, 0);
    T.Pridaj(42); // 42 mod 42: slot 0
    const Zoznam V = Nakresli(T);
    EXPECT_EQ(CastSlotu(V, 0),
              (Zoznam{"TextOut 26,8 \"0\" clear 10pt", "Rectangle 50,10,140,22 solid ECECEC",
                      "TextOut 65,9 \"42\" clear 8pt"}));
    // The next slot's number is back at 10 points, its free box without a key.
    EXPECT_EQ(CastSlotu(V, 1),
              (Zoznam{"TextOut 26,20 \"1\" clear 10pt", "Rectangle 50,22,140,34 clear"}));
}

TEST(TableDrawing, RemovedKeyLeavesTheSlotLikeNeverUsed) {
    const Zoznam Prazdna = Nakresli(THesovanie(false, 42, MetodaDelenia, 0));

    THesovanie T(false, 42, MetodaDelenia, 0);
    T.Pridaj(42);
    T.Odstran(42);
    ASSERT_EQ(T.Pole[0], Zmazane);
    EXPECT_EQ(Nakresli(T), Prazdna);

    // Linear probing: 0 takes slot 0 and 42 moves on to slot 1; removing 0 leaves
    // slot 0 Zmazane, between an empty table's slot and a kept key.
    T.Pridaj(0);
    T.Pridaj(42);
    T.Odstran(0);
    ASSERT_EQ(T.Pole[0], Zmazane);
    const Zoznam V = Nakresli(T);
    EXPECT_EQ(CastSlotu(V, 0), CastSlotu(Prazdna, 0));
    EXPECT_EQ(CastSlotu(V, 1),
              (Zoznam{"TextOut 26,20 \"1\" clear 10pt", "Rectangle 50,22,140,34 solid ECECEC",
                      "TextOut 65,21 \"42\" clear 8pt"}));
}

TEST(TableDrawing, OpenChainOfTwoAndNilMark) {
    THesovanie T(true, 150, MetodaDelenia, 0);
    Pridaj(T, {0, 150});
    const Zoznam V = Nakresli(T);
    EXPECT_EQ(CastSlotu(V, 0), (Zoznam{
                                   "TextOut 26,8 \"0\" clear 10pt",
                                   "Rectangle 50,10,140,22 solid ECECEC",
                                   "MoveTo 135,16",
                                   "LineTo 165,16",
                                   "MoveTo 165,16",
                                   "LineTo 160,11",
                                   "MoveTo 165,16",
                                   "LineTo 160,21",
                                   "Rectangle 165,10,255,22 clear",
                                   "TextOut 170,10 \"0\" clear 8pt",
                                   "MoveTo 250,16",
                                   "LineTo 280,16",
                                   "MoveTo 280,16",
                                   "LineTo 275,11",
                                   "MoveTo 280,16",
                                   "LineTo 275,21",
                                   "Rectangle 280,10,370,22 clear",
                                   "TextOut 285,10 \"150\" clear 8pt",
                               }));
    EXPECT_EQ(CastSlotu(V, 1), (Zoznam{
                                   "TextOut 26,20 \"1\" clear 10pt",
                                   "Rectangle 50,22,140,34 clear",
                                   "MoveTo 135,28",
                                   "LineTo 165,28",
                                   "MoveTo 158,24",
                                   "LineTo 158,32",
                                   "MoveTo 162,24",
                                   "LineTo 162,32",
                               }));
}

TEST(TableDrawing, TenDigitKeyKeepsItsAnchor) {
    THesovanie T(true, 1, MetodaDelenia, 0);
    T.Pridaj(2147483647);
    const Zoznam V = CastSlotu(Nakresli(T), 0);
    ASSERT_EQ(V.size(), 2u + 8u);
    EXPECT_EQ(V.back(), "TextOut 170,10 \"2147483647\" clear 8pt");
}

// Too low for five rows: still one row per column, so every slot gets its own column.
class LowImage : public ::testing::TestWithParam<int> {};

TEST_P(LowImage, DrawsOneRowPerColumn) {
    THesovanie T(false, 3, MetodaDelenia, 0);
    T.Pridaj(1);
    const Zoznam V = Nakresli(T, 886, GetParam());
    // 886 div (3 div 1 + 1) - 50 = 171 pixels per column.
    EXPECT_EQ(V, (Zoznam{"FillRect 0,0,886," + std::to_string(GetParam()) + " solid FFFFFF",
                         "TextOut 26,8 \"0\" clear 10pt", "Rectangle 50,10,140,22 clear",
                         "TextOut 197,8 \"1\" clear 10pt", "Rectangle 221,10,311,22 solid ECECEC",
                         "TextOut 236,9 \"1\" clear 8pt", "TextOut 368,8 \"2\" clear 10pt",
                         "Rectangle 392,10,482,22 clear"}));
}

// 59 is the highest that would leave no row; 60 gives exactly one without help.
INSTANTIATE_TEST_SUITE_P(Heights, LowImage, ::testing::Values(0, 1, 47, 59, 60));

struct TOrez {
    const char* Nazov;
    int Sirka;       // of the image
    int32_t Velkost; // of the table; the chain hangs on its last slot
    int Viditelne;   // nodes that reach into the image
};

void PrintTo(const TOrez& P, std::ostream* Os) {
    *Os << P.Nazov;
}

class ChainCulling : public ::testing::TestWithParam<TOrez> {};

TEST_P(ChainCulling, DrawsVisibleNodesOnly) {
    const TOrez& P = GetParam();
    const int32_t Slot = P.Velkost - 1;
    THesovanie T(true, P.Velkost, MetodaDelenia, 0);
    const int Dlzka = 1000;
    for (int K = 0; K < Dlzka; ++K)
        T.Pridaj(Slot + P.Velkost * K);

    const Zoznam V = CastSlotu(Nakresli(T, P.Sirka, 661), Slot);
    ASSERT_EQ(V.size(), 2u + 8u * static_cast<std::size_t>(P.Viditelne));
    // Every drawn node exactly where and as the full chain would draw it.
    const int PocetRiadkov = 661 / 12 - 4;
    const int SirkaStlpca = P.Sirka / (P.Velkost / PocetRiadkov + 1) - 50;
    const int X0 = (Slot / PocetRiadkov) * SirkaStlpca + 140;
    const int Y0 = (Slot % PocetRiadkov) * 12 + 10;
    for (int J = 0; J < P.Viditelne; ++J) {
        SCOPED_TRACE("node " + std::to_string(J));
        const Zoznam Ocakavany = Uzol(X0 + 115 * J, Y0, std::to_string(Slot + P.Velkost * J));
        EXPECT_EQ(Zoznam(V.begin() + 2 + 8 * J, V.begin() + 2 + 8 * (J + 1)), Ocakavany);
    }
    // The first node left out would start at or beyond the right edge.
    EXPECT_GE(X0 + 115 * P.Viditelne - 5, P.Sirka);
    EXPECT_LT(X0 + 115 * (P.Viditelne - 1) - 5, P.Sirka);
}

// A node's leftmost pixel is its shaft's start, 5 pixels left of its arrow's base.
INSTANTIATE_TEST_SUITE_P(LongChain, ChainCulling,
                         ::testing::Values(TOrez{"firstColumn", 886, 1, 7},
                                           TOrez{"shaftStartsOnLastPixel", 826, 1, 7},
                                           TOrez{"shaftStartsJustPastEdge", 825, 1, 6},
                                           TOrez{"thirdColumn", 886, 150, 3},
                                           TOrez{"secondColumn", 886, 102, 5}),
                         [](const auto& Info) { return std::string(Info.param.Nazov); });

TEST(TableDrawing, ColumnsToTheRightDrawOverALongChain) {
    // The chain of slot 0 runs under the second column; that column's slots come after
    // the whole chain, so their boxes lie over it.
    THesovanie T(true, 150, MetodaDelenia, 0);
    Pridaj(T, {0, 150, 300, 450});
    const Zoznam V = Nakresli(T);
    const auto Uzol3 = std::find(V.begin(), V.end(), "TextOut 515,10 \"450\" clear 8pt");
    const auto Slot51 = std::find(V.begin(), V.end(), "Rectangle 295,10,385,22 clear");
    ASSERT_NE(Uzol3, V.end());
    ASSERT_NE(Slot51, V.end());
    EXPECT_LT(Uzol3, Slot51);
}

// The layout that the highlight and the clicks use is the drawing's own: every box
// the drawing makes is Policko or Uzol of its slot, on images of several sizes.
struct TRozmer {
    const char* Nazov;
    bool Otvorene;
    int32_t Velkost;
    int Sirka, Vyska;
};

void PrintTo(const TRozmer& P, std::ostream* Os) {
    *Os << P.Nazov;
}

class LayoutOfTheDrawing : public ::testing::TestWithParam<TRozmer> {};

TEST_P(LayoutOfTheDrawing, BoxesWhereTheDrawingPutsThem) {
    const TRozmer& P = GetParam();
    THesovanie T(P.Otvorene, P.Velkost, MetodaDelenia, 0);
    for (int32_t K = 0; K < 3 * P.Velkost; K += 2)
        if (P.Otvorene || K < P.Velkost)
            T.Pridaj(K);
    const TRozlozenie L(T, P.Sirka, P.Vyska);
    Zoznam Ocakavane, Nakreslene;
    for (int32_t I = 0; I < P.Velkost; ++I) {
        const auto Box = [](const TRect& R, bool Plny) {
            return "Rectangle " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," +
                   std::to_string(R.Right) + "," + std::to_string(R.Bottom) +
                   (Plny ? " solid ECECEC" : " clear");
        };
        int32_t Dlzka = 0;
        if (P.Otvorene)
            for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(I)]; U; U = U->Dalsi)
                ++Dlzka;
        const bool Plny = P.Otvorene ? Dlzka > 0 : T.Pole[static_cast<std::size_t>(I)] >= 0;
        Ocakavane.push_back(Box(L.Policko(I), Plny));
        for (int32_t J = 1; J <= Dlzka && L.Uzol(I, J).Left - 30 < P.Sirka; ++J)
            Ocakavane.push_back(Box(L.Uzol(I, J), false));
    }
    for (const std::string& V : Nakresli(T, P.Sirka, P.Vyska))
        if (V.rfind("Rectangle ", 0) == 0)
            Nakreslene.push_back(V);
    EXPECT_EQ(Nakreslene, Ocakavane);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutOfTheDrawing,
                         ::testing::Values(TRozmer{"closed150", false, 150, 886, 661},
                                           TRozmer{"closed51ExactMultiple", false, 51, 886, 661},
                                           TRozmer{"closedLargerWindow", false, 150, 1400, 950},
                                           TRozmer{"open150", true, 150, 886, 661},
                                           TRozmer{"open7OneColumn", true, 7, 886, 661},
                                           TRozmer{"open3LowImage", true, 3, 886, 40}),
                         [](const auto& Info) { return std::string(Info.param.Nazov); });

// Hits on the box edges: left and top inside, right and bottom outside.
TEST(Layout, PointOnASlotOrANode) {
    THesovanie T(true, 150, MetodaDelenia, 0);
    Pridaj(T, {0, 150, 300, 450, 51});
    const TRozlozenie L(T, 886, 661);
    struct TBod {
        int X, Y;
        int32_t Policko, Uzol, UzlovaPozicia;
    };
    const TBod Body[] = {
        {50, 10, 0, 0, -1},            // slot 0's top-left pixel
        {139, 21, 0, 0, -1},           // its bottom-right pixel
        {140, 10, -1, 0, -1},          // just right of it
        {50, 22, 1, 0, -1},            // the next row
        {49, 10, -1, 0, -1},           // left of it
        {165, 10, -1, 1, 0},           // node 1 of slot 0 (165, 10, 255, 22)
        {254, 21, -1, 1, 0},           //
        {255, 15, -1, 0, -1},          // the arrow between node 1 and node 2
        {280, 15, -1, 2, 0},           // node 2
        {300, 15, 51, 0, -1},          // slot 51's box lies over node 2 of slot 0
        {400, 15, -1, 3, 0},           // node 3 of slot 0 (395, 10, 485, 22)
        {410, 15, -1, 1, 51},          // where slot 51's node (410, 10, 500, 22) lies over it
        {515, 15, -1, 4, 0},           // node 4 of slot 0 (510, 10, 600, 22) behind nothing
        {640, 15, -1, 0, -1},          // past the last node of slot 0
        {165, 22, -1, 0, -1},          // slot 1 has no chain
        {50, 9, -1, 0, -1},            // above every row
        {50, 10 + 12 * 51, -1, 0, -1}, // below the last row
    };
    for (const TBod& B : Body) {
        SCOPED_TRACE(std::to_string(B.X) + "," + std::to_string(B.Y));
        EXPECT_EQ(L.PolickoNaBode(B.X, B.Y), B.Policko);
        int32_t Pozicia = 7;
        EXPECT_EQ(L.UzolNaBode(B.X, B.Y, Pozicia), B.Uzol);
        EXPECT_EQ(Pozicia, B.UzlovaPozicia);
    }
}

// The highlight: a 2-pixel frame per box in its colour, the label beside the last, and
// the canvas left as it was.
TEST(Highlight, FramesThenLabelThroughTheCanvas) {
    THesovanie T(true, 150, MetodaDelenia, 0);
    Pridaj(T, {0, 150});
    const TRozlozenie L(T, 886, 661);
    TZaznamovePlatno C;
    C.Brush.Color = clSvetloSiva;
    C.Font.Size = 10;
    const TZvyraznenie Z{{{0, 0, TStylRamu::Predosly}, {0, 2, TStylRamu::Najdene}}, "uzol 2"};
    VykresliZvyraznenie(Z, L, C);
    EXPECT_EQ(C.Volania, (Zoznam{"Rectangle 50,10,140,22 clear pen 8DC4EA 2",
                                 "Rectangle 280,10,370,22 clear pen CC79A7 2",
                                 "TextOut 374,9 \" uzol 2 \" solid F2DDE9 8pt"}));
    EXPECT_EQ(C.Brush.Color, clSvetloSiva);
    EXPECT_EQ(C.Brush.Style, bsSolid);
    EXPECT_EQ(C.Font.Size, 10);
    EXPECT_EQ(C.Pero(), " pen 000000 1");
    // What it may paint: each frame with its outer ring, and the label's place.
    EXPECT_EQ(OblastiZvyraznenia(Z, L),
              (std::vector<TRect>{{49, 9, 141, 23}, {279, 9, 371, 23}, MiestoStitku(Z, L)}));
    EXPECT_EQ(MiestoStitku(Z, L).Left, 374);
}

TEST(Highlight, LabelGoesLeftWhereTheImageEnds) {
    THesovanie T(true, 1, MetodaDelenia, 0);
    for (int32_t K = 0; K < 8; ++K)
        T.Pridaj(K);
    const TRozlozenie L(T, 886, 661);
    const TZvyraznenie Z{{{0, 7, TStylRamu::Aktualny}}, "uzol 7"}; // box 855..944
    const TRect S = MiestoStitku(Z, L);
    EXPECT_LE(S.Right, L.Uzol(0, 7).Left - SirkaRamu);
    EXPECT_GE(S.Left, 0);
}

TEST(Highlight, OutcomeColoursDiffer) {
    const TStylRamu Styly[] = {TStylRamu::Predosly, TStylRamu::Aktualny, TStylRamu::Ulozene,
                               TStylRamu::Najdene,  TStylRamu::Neuspech, TStylRamu::Chyba};
    for (TStylRamu A : Styly) {
        for (TStylRamu B : Styly) {
            if (A != B) {
                EXPECT_NE(FarbaRamu(A), FarbaRamu(B));
            }
        }
    }
}

} // namespace
