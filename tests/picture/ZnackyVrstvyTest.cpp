// The layer's marks of small tables worked out by hand, read from the Qt-free layout
// (their kinds, slots and rectangles), not only that something was drawn: a run of one
// slot gets its band and no length, a run across the end is labelled at its first slot,
// an open chain of one gets its length and an empty chain nothing.
#include "analysis/Analyza.h"
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/VrstvaAnalyzy.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using TDruhAMiesto = std::pair<int, int32_t>; // kind, slot

std::multiset<TDruhAMiesto> Druhy(const std::vector<TZnackaAnalyzy>& Z) {
    std::multiset<TDruhAMiesto> S;
    for (const TZnackaAnalyzy& M : Z)
        S.insert({M.Druh, M.Pozicia});
    return S;
}

bool Pretinaju(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

} // namespace

// m = 10, keys 9, 10 (home 0), 3, 5, 6, 7: runs 9 .. 0 (two slots, across the end),
// 3 (one slot) and 5 .. 7 (three, the longest).
TEST(ZnackyVrstvy, RunsOfOneTwoAndThreeByHand) {
    TMessageRecorder Ticho;
    THesovanie T(false, 10, MetodaDelenia, 0);
    for (int32_t K : {9, 10, 3, 5, 6, 7})
        T.Pridaj(K);
    const TAnaliza A = Analyzuj(T, {.Zhluky = true});
    const TRozlozenie L(T, 886, 661);
    const std::vector<TZnackaAnalyzy> Z = ZnackyAnalyzy(A, L);
    const std::multiset<TDruhAMiesto> Ocakavane{{1, 9}, {1, 0}, {2, 9}, {1, 3},
                                                {1, 5}, {1, 6}, {1, 7}, {2, 5}};
    EXPECT_EQ(Druhy(Z), Ocakavane);
    for (const TZnackaAnalyzy& M : Z) {
        SCOPED_TRACE(testing::Message() << "kind " << M.Druh << " of slot " << M.Pozicia);
        const int32_t X = L.X(M.Pozicia), Y = L.Y(M.Pozicia);
        EXPECT_GT(M.Miesto.Right, M.Miesto.Left);
        EXPECT_EQ(M.Miesto.Top, Y);
        EXPECT_EQ(M.Miesto.Bottom, Y + TRozlozenie::Riadok);
        // Left of the slot number (x + 26), inside its column.
        EXPECT_GE(M.Miesto.Left, X);
        EXPECT_LE(M.Miesto.Right, X + 26);
        const bool Najdlhsi = M.Pozicia >= 5;
        if (M.Druh == 1) {
            const TRect P = PasZhluku(M.Pozicia, Najdlhsi, L);
            EXPECT_EQ(M.Miesto.Right, P.Right);
            EXPECT_EQ(M.Miesto.Bottom, P.Bottom);
        }
    }
    // A length and the band of its own slot side by side, never over each other.
    for (const TZnackaAnalyzy& D : Z)
        for (const TZnackaAnalyzy& P : Z)
            if (&D != &P) {
                EXPECT_FALSE(Pretinaju(D.Miesto, P.Miesto))
                    << D.Druh << "/" << D.Pozicia << " meets " << P.Druh << "/" << P.Pozicia;
            }
}

// A full table of one run: its length at slot 0 and bands everywhere; a table of
// single keys: bands and no length at all.
TEST(ZnackyVrstvy, OnlyRunsOfTwoOrMoreSayTheirLength) {
    TMessageRecorder Ticho;
    struct {
        const char* Nazov;
        int32_t Velkost;
        std::vector<int32_t> Kluce;
        std::vector<int32_t> Dlzky; // slots whose run's length is written
    } const Riadky[] = {
        {"single keys apart", 9, {0, 2, 4, 6}, {}},
        {"a single key in slot 0 and one in the last slot: one run across the end", 9, {0, 8}, {8}},
        {"two runs of two", 9, {1, 2, 5, 6}, {1, 5}},
        {"the whole table", 4, {0, 1, 2, 3}, {0}},
        {"one slot", 1, {0}, {}},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        THesovanie T(false, R.Velkost, MetodaDelenia, 0);
        for (int32_t K : R.Kluce)
            T.Pridaj(K);
        const TAnaliza A = Analyzuj(T, {.Zhluky = true});
        const TRozlozenie L(T, 886, 661);
        std::vector<int32_t> Dlzky, Pasy;
        for (const TZnackaAnalyzy& M : ZnackyAnalyzy(A, L))
            (M.Druh == 2 ? Dlzky : Pasy).push_back(M.Pozicia);
        std::sort(Pasy.begin(), Pasy.end());
        EXPECT_EQ(Dlzky, R.Dlzky);
        EXPECT_EQ(Pasy, R.Kluce) << "a band on every stored slot";
    }
}

// Open hashing, m = 5: slot 1 holds 1, 6, 11; slot 3 holds 3; the rest are empty. The
// chain's length follows its last node, the chain of one included; an empty chain has
// none; the node places sit on the arrows that lead to the nodes.
TEST(ZnackyVrstvy, OpenChainsByHand) {
    TMessageRecorder Ticho;
    THesovanie T(true, 5, MetodaDelenia, 0);
    for (int32_t K : {1, 6, 11, 3})
        T.Pridaj(K);
    const TAnaliza A = Analyzuj(T, {.Zhluky = true, .Posun = true});
    const TRozlozenie L(T, 886, 661);
    const std::vector<TZnackaAnalyzy> Z = ZnackyAnalyzy(A, L);
    const std::multiset<TDruhAMiesto> Ocakavane{{0, 1}, {0, 3}, {4, 1}, {4, 1}, {4, 1}, {4, 3}};
    EXPECT_EQ(Druhy(Z), Ocakavane);
    for (const TZnackaAnalyzy& M : Z) {
        SCOPED_TRACE(testing::Message() << "kind " << M.Druh << " of slot " << M.Pozicia);
        EXPECT_EQ(M.Miesto.Top, L.Y(M.Pozicia));
        EXPECT_GT(M.Miesto.Right, M.Miesto.Left);
        if (M.Druh == 0) {
            const int32_t Dlzka = M.Pozicia == 1 ? 3 : 1;
            EXPECT_GE(M.Miesto.Left, L.Uzol(M.Pozicia, Dlzka).Right);
            EXPECT_LT(M.Miesto.Left, L.Uzol(M.Pozicia, Dlzka).Right + 6);
        } else {
            // Between the node before (or the box) and the node it leads to.
            bool NaSipke = false;
            for (int32_t P = 1; P <= 3; ++P) {
                const TRect Uzol = L.Uzol(M.Pozicia, P);
                const int32_t Pred =
                    P == 1 ? L.Policko(M.Pozicia).Right : L.Uzol(M.Pozicia, P - 1).Right;
                NaSipke |= M.Miesto.Left >= Pred && M.Miesto.Right <= Uzol.Left;
            }
            EXPECT_TRUE(NaSipke);
        }
    }
}
