// The table in words and the keyboard's slot cursor, as the picture's accessible
// table hands them to a screen reader.
#include "picture/PopisTabulky.h"

#include "picture/KurzorTabulky.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A table by the division method with linear probing, Kluce added, then Odstranene removed.
std::unique_ptr<THesovanie> Tabulka(bool Otvorene, int32_t Velkost,
                                    std::initializer_list<int32_t> Kluce,
                                    std::initializer_list<int32_t> Odstranene = {}) {
    auto T = std::make_unique<THesovanie>(Otvorene, Velkost, MetodaDelenia, 0);
    for (int32_t K : Kluce)
        T->Pridaj(K);
    for (int32_t K : Odstranene)
        T->Odstran(K);
    return T;
}

std::vector<std::string> Riadok(const THesovanie& T, int32_t R) {
    std::vector<std::string> Bunky;
    for (int32_t S = 0; S < PocetStlpcov(T); ++S)
        Bunky.push_back(TextBunky(T, R, S));
    return Bunky;
}

using V = std::vector<std::string>;

} // namespace

TEST(PopisTabulky, NameTellsFormSizeAndCountWithSlovakPlurals) {
    struct {
        bool Otvorene;
        int32_t Velkost;
        std::initializer_list<int32_t> Kluce;
        const char* Nazov;
    } const Riadky[] = {
        {false, 1, {}, "Zatvorené hešovanie, 1 miesto, 0 kľúčov"},
        {false, 7, {5, 12, 19}, "Zatvorené hešovanie, 7 miest, 3 kľúče"},
        {true, 3, {4}, "Otvorené hešovanie, 3 miesta, 1 kľúč"},
        {false, 13, {1, 2, 3, 4, 5, 6, 7}, "Zatvorené hešovanie, 13 miest, 7 kľúčov"},
        {true, 150, {1, 151, 301, 2, 3}, "Otvorené hešovanie, 150 miest, 5 kľúčov"},
    };
    // Each case builds a fresh table, and its expected name doubles as the failure message, so a
    // failing row names itself.
    for (const auto& R : Riadky)
        EXPECT_EQ(NazovTabulky(*Tabulka(R.Otvorene, R.Velkost, R.Kluce)), R.Nazov) << R.Nazov;
}

// Row 1 was never filled and row 6 lost its key, so the two must read differently: "prázdne"
// against "zmazané". Closed hashing has only the position and content columns.
TEST(PopisTabulky, ClosedRowsSayKeyEmptyOrRemoved) {
    // 5, 12, 19 all hash to 5 mod 7: linear probing puts them at 5, 6, 0; 12 removed.
    const auto Tp = Tabulka(false, 7, {5, 12, 19}, {12});
    const THesovanie& T = *Tp;
    EXPECT_EQ(PocetStlpcov(T), 2);
    EXPECT_EQ(NazovStlpca(T, 0), "Pozícia");
    EXPECT_EQ(NazovStlpca(T, 1), "Obsah");
    EXPECT_EQ(Riadok(T, 0), (V{"0", "19"}));
    EXPECT_EQ(Riadok(T, 1), (V{"1", "prázdne"}));
    EXPECT_EQ(Riadok(T, 5), (V{"5", "5"}));
    EXPECT_EQ(Riadok(T, 6), (V{"6", "zmazané"}));
}

TEST(PopisTabulky, OpenRowsListTheChainInOrder) {
    // 18, 31 and 44 are all 5 mod 13, so they form one chain at slot 5 in insertion order; 7
    // stands alone at slot 7.
    const auto Tp = Tabulka(true, 13, {18, 31, 44, 7});
    const THesovanie& T = *Tp;
    EXPECT_EQ(PocetStlpcov(T), 3);
    EXPECT_EQ(NazovStlpca(T, 2), "Reťazec");
    // Open rows add a third column. Column 1 gives the chain's length with the same plural rules
    // as the name, and column 2 joins the keys with arrows.
    EXPECT_EQ(Riadok(T, 5), (V{"5", "3 kľúče", "18 → 31 → 44"}));
    EXPECT_EQ(Riadok(T, 7), (V{"7", "1 kľúč", "7"}));
    EXPECT_EQ(Riadok(T, 0), (V{"0", "prázdne", "prázdny"}));
    // TextMiesta counts nodes from 1, so 2 is the second node, 31. Index 0 gives the count text,
    // and 4, past the three nodes, reads as an empty chain.
    EXPECT_EQ(TextMiesta(T, 5, 2), "31");
    EXPECT_EQ(TextMiesta(T, 5, 4), "prázdny");
    EXPECT_EQ(TextMiesta(T, 5, 0), "3 kľúče");
}

TEST(PopisTabulky, CellsOutsideTheTableAreEmpty) {
    const auto Zp = Tabulka(false, 7, {5});
    const auto Op = Tabulka(true, 7, {5});
    const THesovanie& Z = *Zp;
    const THesovanie& O = *Op;
    // With 7 slots and 2 columns, rows -1 and 7 and columns -1 and 2 are the first positions
    // outside the table on each side.
    for (auto [R, S] : {std::pair{-1, 0}, {7, 0}, {0, -1}, {0, 2}})
        EXPECT_EQ(TextBunky(Z, R, S), "") << R << "," << S;
    EXPECT_EQ(TextBunky(O, 0, 3), "");
    EXPECT_EQ(NazovStlpca(Z, 2), "");
    EXPECT_EQ(TextMiesta(O, 7, 1), "");
}

// Where each cell is drawn, by hand for a table in two columns: the number, the box, the
// chain from its first to its last node, an empty chain's nil mark; a row high, never
// empty; nothing for a cell outside the table.
TEST(PopisTabulky, EachCellLiesOnWhatIsDrawnForIt) {
    // 400 x 100: 4 rows a column, 2 columns of 150 pixels (400 / (7 / 4 + 1) - 50).
    const auto T = Tabulka(true, 7, {5, 12, 19, 3});
    const TRozlozenie L(*T, 400, 100);
    ASSERT_EQ(L.PocetRiadkov(), 4);
    ASSERT_EQ(L.SirkaStlpca(), 150);
    // Rows are 12 pixels high starting at y 10, and row r sits at y 10 + 12·(r mod 4). Slot 5
    // lands in the second column, shifted 150 right: its number is at 26 + 150 = 176. A node is 90
    // wide and nodes repeat every 115, so a three-node chain spans 315 to 315 + 2·115 + 90 = 635.
    struct {
        int32_t Riadok, Stlpec;
        TRect Miesto;
    } const Riadky[] = {
        {0, 0, {26, 10, 50, 22}},   {0, 1, {50, 10, 140, 22}},  {0, 2, {141, 10, 165, 22}},
        {3, 0, {26, 46, 50, 58}},   {3, 2, {165, 46, 255, 58}}, // a chain of one
        {5, 0, {176, 22, 200, 34}}, {5, 1, {200, 22, 290, 34}}, // in the second column
        {5, 2, {315, 22, 635, 34}},                             // a chain of three
        {6, 2, {291, 34, 315, 46}},
    };
    for (const auto& R : Riadky) {
        const TRect M = MiestoBunky(*T, L, R.Riadok, R.Stlpec);
        EXPECT_EQ(M.Left, R.Miesto.Left) << R.Riadok << "/" << R.Stlpec;
        EXPECT_EQ(M.Top, R.Miesto.Top) << R.Riadok << "/" << R.Stlpec;
        EXPECT_EQ(M.Right, R.Miesto.Right) << R.Riadok << "/" << R.Stlpec;
        EXPECT_EQ(M.Bottom, R.Miesto.Bottom) << R.Riadok << "/" << R.Stlpec;
    }
    const auto Z = Tabulka(false, 7, {5});
    const TRozlozenie LZ(*Z, 400, 100);
    // For a closed table, column 2 is outside, so its rectangle has zero width and height.
    for (auto [R, S] : {std::pair{-1, 0}, {7, 0}, {0, -1}, {0, 2}}) {
        const TRect M = MiestoBunky(*Z, LZ, R, S);
        EXPECT_EQ(M.Right - M.Left, 0) << R << "/" << S;
        EXPECT_EQ(M.Bottom - M.Top, 0) << R << "/" << S;
    }
}

TEST(KurzorTabulky, SlotKeysStayInsideTheTable) {
    // Slots 0 to 39. The third argument, 17, is how far a page key moves, so 3 goes to 20, while
    // 30 + 17 clamps to 39 and 10 − 17 clamps to 0. Pohni reports a move even when it was clamped,
    // and reports false only when the cursor stays.
    const auto Tp = Tabulka(false, 40, {});
    const THesovanie& T = *Tp;
    struct {
        const char* Nazov;
        int32_t Od;
        TPohybKurzora Pohyb;
        int32_t Na;
        bool Pohol;
    } const Riadky[] = {
        {"down", 0, TPohybKurzora::Dole, 1, true},
        {"up at the top stays", 0, TPohybKurzora::Hore, 0, false},
        {"down at the bottom stays", 39, TPohybKurzora::Dole, 39, false},
        {"page down by a column", 3, TPohybKurzora::StranaDole, 20, true},
        {"page down clamps at the end", 30, TPohybKurzora::StranaDole, 39, true},
        {"page up clamps at the start", 10, TPohybKurzora::StranaHore, 0, true},
        {"end", 4, TPohybKurzora::Koniec, 39, true},
        {"home", 4, TPohybKurzora::Zaciatok, 0, true},
        {"right in closed hashing stays", 4, TPohybKurzora::Vpravo, 4, false},
    };
    for (const auto& R : Riadky) {
        // The cursor holds a slot and a node, where node 0 is the slot's box.
        TKurzorTabulky K{R.Od, 0};
        EXPECT_EQ(K.Pohni(R.Pohyb, T, 17), R.Pohol) << R.Nazov;
        EXPECT_EQ(K, (TKurzorTabulky{R.Na, 0})) << R.Nazov;
    }
}

TEST(KurzorTabulky, RightAndLeftWalkTheChainAndAnotherSlotStartsAtItsBox) {
    const auto Tp = Tabulka(true, 13, {18, 31, 44});
    const THesovanie& T = *Tp;
    TKurzorTabulky K{5, 0};
    // Rightward moves go along the three-node chain, and the fourth move stays on node 3.
    for (int32_t Uzol : {1, 2, 3, 3}) {
        K.Pohni(TPohybKurzora::Vpravo, T, 1);
        EXPECT_EQ(K.Uzol, Uzol);
    }
    K.Pohni(TPohybKurzora::Vlavo, T, 1);
    EXPECT_EQ(K, (TKurzorTabulky{5, 2}));
    // Going to another slot sets the node back to 0. Slot 6 has no chain, so a move to the right
    // there reports false.
    K.Pohni(TPohybKurzora::Dole, T, 1);
    EXPECT_EQ(K, (TKurzorTabulky{6, 0}));
    EXPECT_FALSE(K.Pohni(TPohybKurzora::Vpravo, T, 1)); // an empty chain
}

TEST(KurzorTabulky, ASmallerTableOrShorterChainPullsTheCursorBack) {
    // 5 and 12 both hash to 5 mod 7. Slot 12 is past a 7-slot table, so it clamps to the last
    // slot, 6, whose empty chain sends the node back to 0. Node 3 of slot 5 clamps to that chain's
    // last node, 2.
    TKurzorTabulky K{12, 3};
    K.Obmedz(*Tabulka(true, 7, {5, 12}));
    EXPECT_EQ(K, (TKurzorTabulky{6, 0}));
    K = {5, 3};
    K.Obmedz(*Tabulka(true, 7, {5, 12}));
    EXPECT_EQ(K, (TKurzorTabulky{5, 2}));
}
