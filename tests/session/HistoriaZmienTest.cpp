// Undo and redo by the recorded steps: the table at any step, reached from any other,
// is exactly the table the changes built (slots, chains in order, every counter), the
// table keeps its hash function, and the trace of the step is the one it had.
#include "session/HistoriaZmien.h"

#include "session/Relacia.h"
#include "support/MessageRecorder.h"
#include "support/TableConfigurations.h"
#include "support/TableState.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

TNastavenie Nastavenie(const TKonfiguracia& K) {
    return {K.Otvorene, K.Velkost, K.Funkcia, K.Kolizie, K.Univerzalna};
}

// Mostly insertions, many removals of keys stored or not, seldom emptying; keys from a
// range a few times the table, so closed tables fill and chains grow long.
TZmena NahodnaZmena(std::mt19937& Gen, int32_t Velkost) {
    const int Druh = std::uniform_int_distribution<int>(0, 99)(Gen);
    const int32_t Kluc = std::uniform_int_distribution<int32_t>(0, 3 * Velkost + 40)(Gen);
    if (Druh < 2)
        return {TDruhZmeny::Vyprazdnenie, 0};
    if (Druh < 35)
        return {TDruhZmeny::Odstranenie, Kluc};
    return {TDruhZmeny::Pridanie, Druh < 38 ? 2147483647 - Kluc : Kluc};
}

// What the trace window shows of a trace.
void OcakavajStopu(const TPriebeh& A, const TPriebeh& B) {
    EXPECT_EQ(A.Operacia, B.Operacia);
    EXPECT_EQ(A.Cislo, B.Cislo);
    EXPECT_EQ(A.Vysledok, B.Vysledok);
    EXPECT_EQ(A.Pozicia, B.Pozicia);
    EXPECT_EQ(A.Skusky, B.Skusky);
    EXPECT_EQ(A.VolneMiesta, B.VolneMiesta);
    ASSERT_EQ(A.Kroky.size(), B.Kroky.size());
    for (std::size_t I = 0; I < A.Kroky.size(); ++I) {
        EXPECT_EQ(A.Kroky[I].Pozicia, B.Kroky[I].Pozicia);
        EXPECT_EQ(A.Kroky[I].Obsah, B.Kroky[I].Obsah);
        EXPECT_EQ(A.Kroky[I].Akcia, B.Kroky[I].Akcia);
    }
}

// A table driven as the main window drives it, with the states and traces of every step.
struct TPriamo {
    THesovanie Tabulka;
    THistoriaZmien Historia;
    std::vector<TZmena> Kroky;
    std::vector<TObsahTabulky> Stavy;
    std::vector<TPriebeh> Stopy; // of step I, made just before it

    explicit TPriamo(const TKonfiguracia& K)
        : Tabulka(K.Otvorene, K.Velkost, FunkciaNastavenia(Nastavenie(K)), K.Kolizie) {
        Historia.Zacni(Tabulka);
        Stavy.push_back(ObsahTabulky(Tabulka));
    }

    // One command; a refused one warns and is no step.
    void Prikaz(const TZmena& Z) {
        if (!ZmeniTabulku(Tabulka, Z)) {
            if (Z.Druh != TDruhZmeny::Vyprazdnenie)
                UplatniZmenu(Tabulka, Z); // refused: the warning goes to the recorder
            return;
        }
        const TPriebeh Stopa =
            Z.Druh == TDruhZmeny::Vyprazdnenie
                ? TPriebeh{}
                : ZistiPriebeh(Tabulka,
                               Z.Druh == TDruhZmeny::Pridanie ? TOperacia::Pridanie
                                                              : TOperacia::Odstranenie,
                               Z.Cislo);
        // A new change after going back drops the steps beyond.
        const std::size_t N = Historia.Poloha();
        Kroky.resize(N);
        Stavy.resize(N + 1);
        Stopy.resize(N);
        UplatniZmenu(Tabulka, Z);
        Historia.Zaznamenaj(Tabulka, Z);
        Kroky.push_back(Z);
        Stavy.push_back(ObsahTabulky(Tabulka));
        Stopy.push_back(Stopa);
    }

    // Goes to step Bod as undo or redo does, and checks the table there.
    void Chod(std::size_t Bod) {
        TPriebeh P{};
        const bool Stopa = Historia.Ukaz(Tabulka, Bod, &P);
        ASSERT_EQ(ObsahTabulky(Tabulka), Stavy[Bod]) << "at step " << Bod;
        ASSERT_EQ(Historia.Poloha(), Bod);
        ASSERT_EQ(Stopa, Bod > 0 && Kroky[Bod - 1].Druh != TDruhZmeny::Vyprazdnenie);
        if (Stopa)
            OcakavajStopu(P, Stopy[Bod - 1]);
    }
};

TEST(HistoriaZmien, everyStepFromEveryOtherEqualsTheChangesBuildingIt) {
    std::mt19937 Gen(2024);
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        TMessageRecorder Spravy;
        TPriamo T(K);
        for (int I = 0; I < 160; ++I)
            T.Prikaz(NahodnaZmena(Gen, K.Velkost));
        Spravy.Take();
        // Single steps back to the start, forward to the end, then jumps anywhere.
        for (std::size_t Bod = T.Kroky.size(); Bod-- > 0;)
            ASSERT_NO_FATAL_FAILURE(T.Chod(Bod));
        for (std::size_t Bod = 1; Bod <= T.Kroky.size(); ++Bod)
            ASSERT_NO_FATAL_FAILURE(T.Chod(Bod));
        for (int I = 0; I < 40; ++I)
            ASSERT_NO_FATAL_FAILURE(
                T.Chod(std::uniform_int_distribution<std::size_t>(0, T.Kroky.size())(Gen)));
        EXPECT_TRUE(Spravy.Take().empty()) << "undo or redo showed a warning";
    }
}

// The content at any step, computed on the side from wherever the history stands, as a
// long history's save folds it: the history and its table are left where they were.
TEST(HistoriaZmien, theContentAtAnyStepIsComputedOnTheSide) {
    std::mt19937 Gen(31);
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        TMessageRecorder Spravy;
        TPriamo T(K);
        for (int I = 0; I < 120; ++I)
            T.Prikaz(NahodnaZmena(Gen, K.Velkost));
        THesovanie Bokom(K.Otvorene, K.Velkost, T.Tabulka.Funkcia, K.Kolizie);
        for (const std::size_t Stoji : {T.Kroky.size(), T.Kroky.size() / 3, std::size_t{0}}) {
            ASSERT_NO_FATAL_FAILURE(T.Chod(Stoji));
            const TObsahTabulky Tam = ObsahTabulky(T.Tabulka);
            for (std::size_t Bod = 0; Bod <= T.Kroky.size(); ++Bod) {
                Bokom.NastavObsah(T.Historia.ObsahPo(Bod));
                ASSERT_EQ(ObsahTabulky(Bokom), T.Stavy[Bod]) << "from " << Stoji << " to " << Bod;
            }
            EXPECT_EQ(T.Historia.Poloha(), Stoji);
            EXPECT_EQ(ObsahTabulky(T.Tabulka), Tam);
            // Still where it stood: the next step goes on from there.
            ASSERT_NO_FATAL_FAILURE(T.Chod(std::min(Stoji + 1, T.Kroky.size())));
        }
        EXPECT_EQ(T.Historia.ObsahPo(0), T.Historia.Zaciatok());
    }
}

TEST(HistoriaZmien, aNewChangeAfterUndoDropsTheStepsBeyond) {
    std::mt19937 Gen(99);
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        TMessageRecorder Spravy;
        TPriamo T(K);
        for (int Kolo = 0; Kolo < 6; ++Kolo) {
            for (int I = 0; I < 40; ++I)
                T.Prikaz(NahodnaZmena(Gen, K.Velkost));
            // Back somewhere (often across an emptying), then new commands from there.
            ASSERT_NO_FATAL_FAILURE(
                T.Chod(std::uniform_int_distribution<std::size_t>(0, T.Kroky.size())(Gen)));
        }
        for (int I = 0; I < 30; ++I)
            T.Prikaz(NahodnaZmena(Gen, K.Velkost));
        ASSERT_EQ(T.Historia.Dlzka(), T.Kroky.size());
        for (std::size_t Bod = T.Kroky.size() + 1; Bod-- > 0;)
            ASSERT_NO_FATAL_FAILURE(T.Chod(Bod));
        for (int I = 0; I < 30; ++I)
            ASSERT_NO_FATAL_FAILURE(
                T.Chod(std::uniform_int_distribution<std::size_t>(0, T.Kroky.size())(Gen)));
    }
}

TEST(HistoriaZmien, anOpenedSessionUndoesLikeTheCommandsThatBuiltIt) {
    std::mt19937 Gen(5);
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        TMessageRecorder Spravy;
        TPriamo T(K);
        for (int I = 0; I < 120; ++I)
            T.Prikaz(NahodnaZmena(Gen, K.Velkost));
        Spravy.Take();
        std::unique_ptr<THesovanie> Otvorena;
        std::vector<TZmena> Kroky;
        TPriebeh Posledny{};
        ASSERT_FALSE(PripravTabulku({Nastavenie(K), T.Kroky}, Otvorena, &Kroky, &Posledny));
        ASSERT_EQ(ObsahTabulky(*Otvorena), T.Stavy.back());
        if (!Kroky.empty() && Kroky.back().Druh != TDruhZmeny::Vyprazdnenie)
            OcakavajStopu(Posledny, T.Stopy.back());
        THistoriaZmien H;
        H.Nacitaj(*Otvorena, Kroky);
        ASSERT_EQ(H.Poloha(), T.Kroky.size());
        for (int I = 0; I < 40; ++I) {
            const auto Bod = std::uniform_int_distribution<std::size_t>(0, T.Kroky.size())(Gen);
            TPriebeh P{};
            const bool Stopa = H.Ukaz(*Otvorena, Bod, &P);
            ASSERT_EQ(ObsahTabulky(*Otvorena), T.Stavy[Bod]) << "at step " << Bod;
            if (Stopa)
                OcakavajStopu(P, T.Stopy[Bod - 1]);
        }
        EXPECT_TRUE(Spravy.Take().empty()) << "opening or undo showed a warning";
    }
}

// A long chain in a one-slot table: removals from its middle and head come back at
// their places, and the longest chain with them.
TEST(HistoriaZmien, removalsFromALongChainComeBackInPlace) {
    TKonfiguracia K{true, 1, 0, 0, 0};
    TPriamo T(K);
    for (int32_t I = 0; I < 500; ++I)
        T.Prikaz({TDruhZmeny::Pridanie, I});
    for (int32_t I : {250, 0, 499, 17, 1, 498})
        T.Prikaz({TDruhZmeny::Odstranenie, I});
    T.Prikaz({TDruhZmeny::Vyprazdnenie, 0});
    T.Prikaz({TDruhZmeny::Pridanie, 7});
    for (std::size_t Bod = T.Kroky.size() + 1; Bod-- > 490;)
        ASSERT_NO_FATAL_FAILURE(T.Chod(Bod));
    ASSERT_NO_FATAL_FAILURE(T.Chod(0));
    ASSERT_NO_FATAL_FAILURE(T.Chod(T.Kroky.size()));
}

// Emptying keeps only what it threw away: a history of insertions each followed by
// emptying holds well under 200 bytes a step, not a whole table per emptying.
TEST(HistoriaZmien, emptyingKeepsOnlyTheKeysItThrewAway) {
    for (bool Otvorene : {false, true}) {
        SCOPED_TRACE(Otvorene ? "open" : "closed");
        THesovanie T(Otvorene, 150, MetodaDelenia, 0);
        THistoriaZmien H;
        H.Zacni(T);
        for (int32_t I = 0; I < 20000; ++I) {
            const TZmena Z{I % 2 ? TDruhZmeny::Vyprazdnenie : TDruhZmeny::Pridanie, I};
            UplatniZmenu(T, Z);
            H.Zaznamenaj(T, Z);
        }
        EXPECT_LT(H.Pamat(), 20000u * 200);
        H.Ukaz(T, 1, nullptr);
        EXPECT_EQ(T.Pocet, 1);
        EXPECT_EQ(T.Najdi(0), 0);
    }
}

} // namespace

namespace {

// The set kept beside the content changes nothing of what the plain walk does: the
// same answers, refusals included, and the same chains in the same order.
TEST(HistoriaZmien, theKeySetAnswersAsTheChainsDo) {
    std::mt19937 Gen(99);
    for (int32_t Velkost : {1, 2, 7}) {
        SCOPED_TRACE(Velkost);
        THesovanie T(true, Velkost, MetodaDelenia, 0);
        TObsah Plne = T.Obsah(), SoSadou = T.Obsah();
        std::unordered_set<int32_t> Kluce;
        int Odmietnute = 0;
        for (int I = 0; I < 3000; ++I) {
            const TZmena Z = NahodnaZmena(Gen, Velkost);
            const int32_t Ocakavane = ZmenOtvoreny(Plne, Z, MetodaDelenia, Velkost);
            ASSERT_EQ(ZmenOtvoreny(SoSadou, Z, MetodaDelenia, Velkost, Kluce), Ocakavane)
                << "change " << I;
            ASSERT_EQ(SoSadou, Plne) << "change " << I;
            ASSERT_EQ(Kluce.size(), static_cast<std::size_t>(Plne.Pocet));
            Odmietnute += Ocakavane < 0;
        }
        EXPECT_GT(Odmietnute, 100) << "duplicates and missing keys came up";
    }
}

} // namespace
