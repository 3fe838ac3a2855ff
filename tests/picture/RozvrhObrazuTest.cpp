// The layout of the picture: every slot box, slot number, chain node and mark of the
// layer gets a rectangle, and no two of them meet, at any zoom, for every mix of the
// views, the step label and the practice label, in every form of the table; and the
// fit uses the screen without a cap.
#include "picture/RozvrhObrazu.h"

#include "analysis/Analyza.h"
#include "hashing/Rozlozenie.h"
#include "hashing/UnitHash.h"
#include "picture/Priblizenie.h"
#include "picture/VrstvaAnalyzy.h"
#include "picture/Zvyraznenie.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TPrvok {
    std::string Co;
    TRect R;
};

std::string Popis(const TPrvok& P) {
    return P.Co + " [" + std::to_string(P.R.Left) + "," + std::to_string(P.R.Top) + " .. " +
           std::to_string(P.R.Right) + "," + std::to_string(P.R.Bottom) + ")";
}

bool Pretinaju(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// Every rectangle the picture holds: the drawing's (numbers, boxes, nodes, the mark of
// an empty chain) and the layer's (the views' marks, the step label).
std::vector<TPrvok> Prvky(const THesovanie& T, const TRozlozenie& L, const TPruhy& P,
                          const TAnaliza& A, const TZvyraznenie& Z) {
    std::vector<TPrvok> V;
    for (int32_t I = 0; I < T.Velkost; ++I) {
        const std::string S = std::to_string(I);
        const int32_t X = L.X(I), Y = L.Y(I);
        V.push_back({"number " + S, {X + 26, Y, X + 50, Y + TRozlozenie::Riadok}});
        V.push_back({"box " + S, L.Policko(I)});
        if (!T.Otvorene)
            continue;
        int32_t K = 0;
        for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(I)]; U; U = U->Dalsi)
            V.push_back({"node " + S + "/" + std::to_string(++K), L.Uzol(I, K)});
        if (K == 0)
            V.push_back({"nil " + S, {X + 141, Y, X + 165, Y + TRozlozenie::Riadok}});
    }
    for (const TZnackaAnalyzy& M : ZnackyAnalyzy(A, L, P))
        V.push_back(
            {"mark " + std::to_string(M.Druh) + " of " + std::to_string(M.Pozicia), M.Miesto});
    if (const TRect S = MiestoStitku(Z, L, P); S.Right > S.Left)
        V.push_back({"label", S});
    return V;
}

// A pair that meets, or an element outside W x H; empty when there is none.
std::string Prekryv(std::vector<TPrvok> V, int W, int H) {
    for (const TPrvok& P : V)
        if (P.R.Left < 0 || P.R.Top < 0 || P.R.Right > W || P.R.Bottom > H)
            return Popis(P) + " outside " + std::to_string(W) + " x " + std::to_string(H);
    std::sort(V.begin(), V.end(),
              [](const TPrvok& A, const TPrvok& B) { return A.R.Top < B.R.Top; });
    for (std::size_t I = 0; I < V.size(); ++I)
        for (std::size_t J = I + 1; J < V.size() && V[J].R.Top < V[I].R.Bottom; ++J)
            if (Pretinaju(V[I].R, V[J].R))
                return Popis(V[I]) + " meets " + Popis(V[J]);
    return {};
}

struct TForma {
    const char* Nazov;
    bool Otvorene;
    int32_t Kolizie;
};

constexpr TForma Formy[] = {
    {"linear", false, 0}, {"quadratic", false, 1}, {"double", false, 2}, {"open", true, 0}};

// A table with runs, a removed slot, collisions and one long chain.
std::unique_ptr<THesovanie> Tabulka(const TForma& F, int32_t Velkost) {
    auto T = std::make_unique<THesovanie>(F.Otvorene, Velkost, MetodaDelenia, F.Kolizie);
    std::vector<int32_t> Kluce{0, 1, 2, 3, Velkost, 2 * Velkost, 5, 7, Velkost + 7, 9, 100, 101};
    for (int32_t K = 0; K < (F.Otvorene ? 6 : 0); ++K)
        Kluce.push_back(3 * Velkost + K * Velkost);
    for (int32_t K : Kluce)
        if (T->Pocet < Velkost - 1)
            T->Pridaj(K);
    T->Odstran(2);
    return T;
}

struct TStitok {
    const char* Nazov;
    std::vector<TRam> Ramy;
    std::string Text;
};

} // namespace

// The walk over every view, label and form at 100 %, 200 %, 400 % and at the fit, in
// the main window's picture and on a projector.
TEST(RozvrhObrazu, NothingMeetsAndEverythingIsInside) {
    TMessageRecorder Ticho;
    struct TPohlad {
        const char* Nazov;
        int W, H;
    };
    const TPohlad Pohlady[] = {{"window", 769, 639}, {"projector", 1920, 930}};
    for (int32_t Velkost : {13, 150}) {
        for (const TForma& F : Formy) {
            const auto T = Tabulka(F, Velkost);
            // The trace's label sits on the last slot probed; the practice one on the
            // right answer after a wrong one, on the chain's node in open hashing.
            const TStitok Stitky[] = {
                {"no label", {}, {}},
                {"trace",
                 {{4, 0, TStylRamu::Predosly}, {9 % Velkost, 0, TStylRamu::Aktualny}},
                 "i = 12 · už uložené, odmietnuté"},
                {"practice",
                 {{9 % Velkost, 0, TStylRamu::Chyba}, {0, F.Otvorene ? 2 : 0, TStylRamu::Predosly}},
                 "i = 1 (chyba)"},
            };
            for (int Mask = 0; Mask < 16; ++Mask) {
                const TPohladyAnalyzy V{(Mask & 1) != 0, (Mask & 2) != 0, (Mask & 4) != 0,
                                        (Mask & 8) != 0};
                const TAnaliza A = Analyzuj(*T, V, TZdrojDosahu::ZMiesta(3));
                for (const TStitok& S : Stitky) {
                    const TZvyraznenie Z{S.Ramy, S.Text};
                    const TPruhy P = TPruhy::Pre(F.Otvorene, V, S.Ramy.empty() ? "" : S.Text,
                                                 S.Ramy.empty() ? -1 : S.Ramy.back().Pozicia);
                    for (const TPohlad& O : Pohlady) {
                        for (int32_t Zoom : {100, 200, 400, 0}) {
                            const int32_t Z1 = Zoom ? Zoom : Prisposob(*T, P, O.W, O.H);
                            const TRozvrh R = Rozvrhni(*T, P, Z1, O.W, O.H, O.W + 117, O.H + 22);
                            const TRozlozenie L(*T, R.Sirka, R.Vyska);
                            SCOPED_TRACE(std::string(F.Nazov) + " " + std::to_string(Velkost) +
                                         " views " + std::to_string(Mask) + " " + S.Nazov + " " +
                                         O.Nazov + " " + std::to_string(Z1) + " %");
                            ASSERT_EQ(Prekryv(Prvky(*T, L, P, A, Z), R.SirkaObsahu, R.VyskaObsahu),
                                      "");
                            ASSERT_LE(R.SirkaObsahu, R.Sirka);
                            ASSERT_LE(R.VyskaObsahu, R.Vyska);
                            if (Zoom == 0 && Z1 > NajmensiePriblizenie) {
                                // The fit shows it all without scrolling (but chains).
                                EXPECT_LE(R.SirkaZakladu, RozmerRozlozenia(O.W, Z1));
                                EXPECT_LE(R.VyskaObsahu, RozmerRozlozenia(O.H, Z1));
                            }
                        }
                    }
                }
            }
        }
    }
}

// Today's fault: at 350 % and 400 % a 13-slot table wrapped slot 12 into a second
// column drawn over the first.
TEST(RozvrhObrazu, ColumnsStandSideBySideAtTheirZoomedWidth) {
    const THesovanie T(false, 13, MetodaDelenia, 0);
    for (int32_t Zoom : {350, 400}) {
        const TRozvrh R = Rozvrhni(T, {}, Zoom, 769, 639, 886, 661);
        const TRozlozenie L(T, R.Sirka, R.Vyska);
        EXPECT_FALSE(R.Vlastny);
        // 350 % still holds 13 rows; 400 % puts slot 12 in a column of its own, whose
        // number begins clear of slot 0's box.
        EXPECT_EQ(R.Stlpce, Zoom == 350 ? 1 : 2);
        if (R.Stlpce > 1) {
            EXPECT_GE(L.X(12) + 26, L.Policko(0).Right + 1 + MedzeraStlpcov) << Zoom;
        }
        EXPECT_EQ(L.PocetRiadkov(), R.Riadky);
        EXPECT_EQ(L.SirkaStlpca(), R.Rozostup);
    }
    // At 100 % the window keeps the drawing's own layout: the bitmap as it is.
    EXPECT_TRUE(Rozvrhni(T, {}, 100, 769, 639, 886, 661).Vlastny);
    EXPECT_EQ(Rozvrhni(T, {}, 100, 769, 639, 886, 661).Sirka, 886);
}

TEST(RozvrhObrazu, OwnLayoutGivesWayWhereItWouldOverlap) {
    TMessageRecorder Ticho;
    // A chain of 6 ends under the buttons at 100 %.
    THesovanie O(true, 13, MetodaDelenia, 0);
    for (int32_t K = 0; K < 6; ++K)
        O.Pridaj(13 * K);
    EXPECT_FALSE(VlastnyBezPrekryvu(O, TPruhy::Pre(true, {}), 886, 661, 769, 639));
    const TRozvrh R = Rozvrhni(O, TPruhy::Pre(true, {}), 100, 769, 639, 886, 661);
    EXPECT_FALSE(R.Vlastny);
    EXPECT_GT(R.SirkaObsahu, 769); // it scrolls
    // Every view on a 150-slot table leaves the 245-pixel columns too narrow.
    const THesovanie Z(false, 150, MetodaDelenia, 0);
    EXPECT_TRUE(VlastnyBezPrekryvu(Z, {}, 886, 661, 769, 639));
    EXPECT_FALSE(
        VlastnyBezPrekryvu(Z, TPruhy::Pre(false, {true, true, true, true}), 886, 661, 769, 639));
}

// On a 1920 x 1080 projector with a caption band of 150 pixels.
TEST(RozvrhObrazu, FitUsesTheProjector) {
    TMessageRecorder Ticho;
    const int W = 1920, H = 1080 - 150;
    {
        const THesovanie T(false, 13, MetodaDelenia, 0);
        const int32_t Z = Prisposob(T, {}, W, H);
        EXPECT_GT(Z, NajvacsiePriblizenie); // no cap at 400 %
        // Keys are 8 points: DejaVu's digits are 0.73 of the 96-dpi em.
        EXPECT_GE(8 * 96.0 / 72 * 0.729 * Z / 100, 40.0);
        const TRozvrh R = Rozvrhni(T, {}, Z, W, H, W, H);
        EXPECT_EQ(R.Stlpce, 1);
        EXPECT_GE((R.VyskaObsahu * Z / 100 + 150) / 1080.0, 0.6);
    }
    {
        const THesovanie T(false, 16, MetodaDelenia, 0);
        EXPECT_EQ(Rozvrhni(T, {}, Prisposob(T, {}, W, H), W, H, W, H).Stlpce, 1);
    }
    {
        const THesovanie T(false, 150, MetodaDelenia, 0);
        const int32_t Z = Prisposob(T, {}, W, H);
        const TRozvrh R = Rozvrhni(T, {}, Z, W, H, W, H);
        EXPECT_GT(R.Stlpce, 1);
        EXPECT_GT(Z, 100);
        EXPECT_LE(R.SirkaObsahu, RozmerRozlozenia(W, Z));
        // The largest such zoom: one percent more no longer fits.
        const TRozvrh Viac = Rozvrhni(T, {}, Z + 1, W, H, W, H);
        EXPECT_GT(Viac.SirkaObsahu, RozmerRozlozenia(W, Z + 1));
    }
    {
        // One slot with a chain of 10 000: one column, the chain scrolls.
        THesovanie T(true, 1, MetodaDelenia, 0);
        for (int32_t K = 0; K < 10000; ++K)
            T.Pridaj(K);
        const TPruhy P = TPruhy::Pre(true, {});
        const int32_t Z = Prisposob(T, P, W, H);
        const TRozvrh R = Rozvrhni(T, P, Z, W, H, W, H);
        EXPECT_EQ(R.SirkaZakladu, TRozlozenie::Uzol0Koniec + 1);
        EXPECT_GT(R.SirkaObsahu, 10000 * TRozlozenie::RozostupUzlov);
        EXPECT_GE(R.Sirka, R.SirkaObsahu); // the drawing reaches the last node
    }
}

TEST(RozvrhObrazu, FitOfAnEmptyOrTinyPicture) {
    const THesovanie T(false, 13, MetodaDelenia, 0);
    EXPECT_EQ(Prisposob(T, {}, 0, 0), NajmensiePriblizenie);
    EXPECT_EQ(Prisposob(T, {}, 10, 10), NajmensiePriblizenie);
    const TRozvrh R = Rozvrhni(T, {}, 400, 10, 10, 10, 10);
    EXPECT_EQ(R.Riadky, 1);
    EXPECT_EQ(R.Stlpce, 13);
}
