// Stepping without giving the outcome away: before the last step, the command's slot is
// painted as it was before the command. The test draws the table before and after a
// command, puts the before-state's area of the drawing before over the drawing after,
// and expects the table before, every pixel; at the last step nothing is painted.
#include "picture/PredoslyStav.h"

#include "picture/PopisPriebehu.h"
#include "platform/qt/QtCanvas.h"
#include "support/MessageRecorder.h"

#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int Sirka = 886, Vyska = 661;

QImage Nakresli(const THesovanie& T) {
    TBitmapImage Img(Sirka, Vyska);
    T.Vykresli(Img);
    return Img.Bitmap().copy();
}

struct TPrikaz {
    const char* Nazov;
    bool Otvorene;
    int32_t Velkost;
    std::vector<int32_t> Pridane;    // added first
    std::vector<int32_t> Odstranene; // then removed
    TOperacia Operacia;              // the command stepped through
    int32_t Cislo;
    bool Meni; // whether the command changes the table
};

const TPrikaz Prikazy[] = {
    {"closed, stored after probes", false, 13, {5, 18, 31, 44}, {}, TOperacia::Pridanie, 57, true},
    {"closed, stored at home", false, 13, {5}, {}, TOperacia::Pridanie, 7, true},
    {"closed, stored in a removed slot",
     false,
     13,
     {5, 18, 31},
     {18},
     TOperacia::Pridanie,
     44,
     true},
    {"closed, removed after probes", false, 13, {5, 18, 31}, {}, TOperacia::Odstranenie, 31, true},
    {"closed, last slot of the first column",
     false,
     150,
     {49, 100},
     {},
     TOperacia::Odstranenie,
     100,
     true},
    {"open, first node of a chain", true, 13, {1}, {}, TOperacia::Pridanie, 5, true},
    {"open, appended to a chain", true, 13, {5, 18}, {}, TOperacia::Pridanie, 31, true},
    {"open, only node removed", true, 13, {5}, {}, TOperacia::Odstranenie, 5, true},
    {"open, head removed", true, 13, {5, 18, 31}, {}, TOperacia::Odstranenie, 5, true},
    {"open, middle node removed", true, 13, {5, 18, 31}, {}, TOperacia::Odstranenie, 18, true},
    {"open, last node removed", true, 13, {5, 18, 31}, {}, TOperacia::Odstranenie, 31, true},
    {"closed, search", false, 13, {5, 18}, {}, TOperacia::Hladanie, 18, false},
    {"closed, duplicate", false, 13, {5, 18}, {}, TOperacia::Pridanie, 18, false},
    {"closed, removal of a missing key", false, 13, {5}, {}, TOperacia::Odstranenie, 18, false},
    {"open, duplicate", true, 13, {5, 18}, {}, TOperacia::Pridanie, 18, false},
};

void Vykonaj(THesovanie& T, TOperacia O, int32_t Cislo) {
    if (O == TOperacia::Pridanie)
        T.Pridaj(Cislo);
    else if (O == TOperacia::Odstranenie)
        T.Odstran(Cislo);
    else
        T.Najdi(Cislo);
}

} // namespace

TEST(PredoslyStav, FirstStepsShowTheSlotAsBeforeLastStepTheBitmap) {
    TMessageRecorder Ticho;
    for (const TPrikaz& P : Prikazy) {
        SCOPED_TRACE(P.Nazov);
        THesovanie T(P.Otvorene, P.Velkost, MetodaDelenia, 0);
        for (int32_t K : P.Pridane)
            T.Pridaj(K);
        for (int32_t K : P.Odstranene)
            T.Odstran(K);
        const QImage Pred = Nakresli(T);
        const TObsah ObsahPred = T.Obsah();
        TPriebeh Priebeh = ZistiPriebeh(T, P.Operacia, P.Cislo);
        Vykonaj(T, P.Operacia, P.Cislo);
        const QImage Po = Nakresli(T);
        EXPECT_EQ(Pred != Po, P.Meni);
        const TPopisPriebehu D = PopisPriebehu(std::move(Priebeh), T, 0, std::to_string(P.Cislo));
        ASSERT_GT(D.PocetRiadkov(), 0u);

        // The last step shows the outcome: nothing over the bitmap.
        EXPECT_TRUE(ZvyraznenieKroku(D, D.PocetRiadkov() - 1).Predtym.Ziadny());

        for (std::size_t Krok = 0; Krok + 1 < D.PocetRiadkov(); ++Krok) {
            const TPredoslyStav S = ZvyraznenieKroku(D, Krok).Predtym;
            EXPECT_EQ(S.Ziadny(), !P.Meni) << Krok;
        }
        const TPredoslyStav S = PredoslyStav(D.Priebeh, D.Otvorene);
        ASSERT_EQ(S.Ziadny(), !P.Meni);
        if (!P.Meni) {
            EXPECT_EQ(TabulkaPred(S, T), nullptr);
            continue;
        }
        const std::unique_ptr<THesovanie> TPred = TabulkaPred(S, T);
        ASSERT_NE(TPred, nullptr);
        // The rebuilt table is the one before the command, counters included (the
        // caption's values while stepping).
        EXPECT_EQ(TPred->Obsah(), ObsahPred);

        const TRozlozenie L(T, Sirka, Vyska);
        const TRect R = OblastPredoslehoStavu(S, T, L);
        ASSERT_LT(R.Left, R.Right);
        // Within the slot's row, never over another slot's number or box.
        EXPECT_EQ(R.Top, L.Y(S.Pozicia));
        EXPECT_EQ(R.Bottom, L.Y(S.Pozicia) + TRozlozenie::Riadok);
        EXPECT_GE(R.Left, L.Policko(S.Pozicia).Left);

        QImage Spolu = Po.copy();
        const QImage Obraz = Nakresli(*TPred);
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X)
                Spolu.setPixel(X, Y, Obraz.pixel(X, Y));
        EXPECT_EQ(Spolu, Pred);
        // The area is needed: the after drawing differs inside it.
        EXPECT_NE(Po.copy(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top),
                  Pred.copy(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top));
    }
}

// A before-state applies only to the table right after its command: after an undo,
// emptying, another command on the slot or another table, nothing is painted.
TEST(PredoslyStav, AStaleTraceChangesNothing) {
    TMessageRecorder Ticho;
    struct {
        const char* Nazov;
        bool Otvorene;
        TOperacia Operacia;
        std::function<void(THesovanie&)> Potom;
    } const Riadky[] = {
        {"closed, emptied", false, TOperacia::Pridanie, [](THesovanie& T) { T.Vyprazdni(); }},
        {"closed, removed again", false, TOperacia::Pridanie, [](THesovanie& T) { T.Odstran(31); }},
        {"closed, stored again", false, TOperacia::Odstranenie,
         [](THesovanie& T) { T.Pridaj(31); }},
        {"open, emptied", true, TOperacia::Pridanie, [](THesovanie& T) { T.Vyprazdni(); }},
        {"open, another node appended", true, TOperacia::Pridanie,
         [](THesovanie& T) { T.Pridaj(44); }},
        {"open, chain shortened past the node", true, TOperacia::Odstranenie,
         [](THesovanie& T) {
             T.Odstran(5);
             T.Odstran(18);
         }},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        THesovanie T(R.Otvorene, 13, MetodaDelenia, 0);
        for (int32_t K : {5, 18})
            T.Pridaj(K);
        if (R.Operacia == TOperacia::Odstranenie)
            T.Pridaj(31);
        const TPriebeh P = ZistiPriebeh(T, R.Operacia, 31);
        Vykonaj(T, R.Operacia, 31);
        const TPredoslyStav S = PredoslyStav(P, R.Otvorene);
        ASSERT_TRUE(PlatiPre(S, T));
        R.Potom(T);
        EXPECT_FALSE(PlatiPre(S, T));
        EXPECT_EQ(TabulkaPred(S, T), nullptr);
        EXPECT_EQ(OblastPredoslehoStavu(S, T, TRozlozenie(T, Sirka, Vyska)).Right, 0);
        THesovanie Ina(!R.Otvorene, 13, MetodaDelenia, 0);
        EXPECT_FALSE(PlatiPre(S, Ina));
    }
}

// A long chain: the area stops at the image's edge, and rebuilding the table keeps
// every node.
TEST(PredoslyStav, LongChainIsClippedToTheImage) {
    THesovanie T(true, 1, MetodaDelenia, 0);
    for (int32_t K = 0; K < 2000; ++K)
        T.Pridaj(K);
    const TPriebeh P = ZistiPriebeh(T, TOperacia::Odstranenie, 3);
    T.Odstran(3);
    const TPredoslyStav S = PredoslyStav(P, true);
    EXPECT_EQ(S.Uzol, 4);
    const TRozlozenie L(T, Sirka, Vyska);
    const TRect R = OblastPredoslehoStavu(S, T, L);
    EXPECT_EQ(R.Right, Sirka);
    EXPECT_EQ(R.Left, L.Uzol(0, 4).Left - 30);
    const auto Pred = TabulkaPred(S, T);
    ASSERT_NE(Pred, nullptr);
    EXPECT_EQ(Pred->Pocet, 2000);
    EXPECT_EQ(Pred->NajdlhsiZoznam, 2000);
    EXPECT_EQ(Pred->Obsah().Zoznamy[0][3], 3);
}
