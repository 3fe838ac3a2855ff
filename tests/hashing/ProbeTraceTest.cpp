/*
 * Checks ZistiPriebeh, which traces an add, remove or find step by step, against what the table
 * then does. OverKrok takes the trace first, saves the slots and counters, carries out the
 * operation and checks the result. Either the key is stored or removed where the trace said, with
 * the counters moved by the traced probe count, or the step is refused with exactly one warning
 * and no change. A random test runs OverKrok over every form, function and collision method, and
 * three fixed cases pin down quadratic cycling, passing removed slots and walking a chain.
 */
#include "hashing/Priebeh.h"
#include "support/EngineMessages.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads one chain from head to tail, the order in which Pridaj appends.
std::vector<int32_t> Retaz(const THesovanie& T, int32_t Slot) {
    std::vector<int32_t> V;
    for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(Slot)]; U; U = U->Dalsi)
        V.push_back(U->Hodnota);
    return V;
}

// Traces the operation, carries it out, and checks that the table did what the trace said.
void OverKrok(THesovanie& T, TMessageRecorder& Zaznam, TOperacia Op, int32_t K) {
    // The trace is taken before the operation, since it describes the table as it stands now.
    const TPriebeh P = ZistiPriebeh(T, Op, K);
    const std::vector<int32_t> PolePred = T.Pole;
    const int32_t PocetPred = T.Pocet, KoliziePred = T.PocetKolizii;
    ASSERT_EQ(P.Domov, T.Funkcia(K, T.Velkost));
    // For a closed table the first probe must be the home slot; only closed tables are held to
    // this here.
    if (!P.Kroky.empty() && !T.Otvorene) {
        ASSERT_EQ(P.Kroky.front().Pozicia, P.Domov);
    }

    if (Op == TOperacia::Hladanie) {
        // A find changes nothing, so the only checks are the position and that Najdene goes with a
        // position of 0 or more.
        ASSERT_EQ(T.Najdi(K), P.Pozicia);
        ASSERT_EQ(P.Vysledok, P.Pozicia >= 0 ? TVysledok::Najdene : TVysledok::Nenajdene);
        return;
    }
    if (Op == TOperacia::Pridanie)
        T.Pridaj(K);
    else
        T.Odstran(K);
    const std::vector<std::string> Texty = Zaznam.Take();

    switch (P.Vysledok) {
    case TVysledok::Ulozene:
        ASSERT_TRUE(Texty.empty());
        ASSERT_EQ(T.Pocet, PocetPred + 1);
        if (T.Otvorene) {
            // The new key is the chain's tail, and Skusky counts the nodes walked before it, so
            // the chain is one node longer than that count.
            const std::vector<int32_t> R = Retaz(T, P.Pozicia);
            ASSERT_EQ(R.back(), K);
            ASSERT_EQ(static_cast<int32_t>(R.size()), P.Skusky + 1);
        } else {
            ASSERT_EQ(T.Pole[static_cast<std::size_t>(P.Pozicia)], K);
            // The key's probe number is added to the collision sum, and the trace holds one step
            // per probe, ending at the slot used.
            ASSERT_EQ(T.PocetKolizii, KoliziePred + P.Skusky);
            ASSERT_EQ(static_cast<int32_t>(P.Kroky.size()), P.Skusky + 1);
            ASSERT_EQ(P.Kroky.back().Pozicia, P.Pozicia);
        }
        return;
    case TVysledok::Odstranene:
        ASSERT_TRUE(Texty.empty());
        ASSERT_EQ(T.Pocet, PocetPred - 1);
        if (!T.Otvorene) {
            // The slot turns into removed, and the removed key's probe number leaves the collision
            // sum.
            ASSERT_EQ(T.Pole[static_cast<std::size_t>(P.Pozicia)], Zmazane);
            ASSERT_EQ(T.PocetKolizii, KoliziePred - P.Skusky);
        }
        ASSERT_EQ(T.Najdi(K), -1);
        return;
    default:
        break;
    }
    // Refused: exactly one warning, nothing changed.
    ASSERT_EQ(Texty.size(), 1u);
    ASSERT_EQ(T.Pocet, PocetPred);
    ASSERT_EQ(T.Pole, PolePred);
    ASSERT_EQ(T.PocetKolizii, KoliziePred);
    switch (P.Vysledok) {
    case TVysledok::Duplikat:
        // A closed table's duplicate warning names the slot holding the key, and an open table's
        // does not.
        ASSERT_EQ(Texty[0], T.Otvorene ? Spravy::DuplikatOtvorene : Spravy::DuplikatNa(P.Pozicia));
        ASSERT_EQ(T.Najdi(K), P.Pozicia);
        break;
    case TVysledok::Plne:
        ASSERT_EQ(Texty[0],
                  "Bohužiaľ, číslo nie je možné pridať, pretože pole je už celé zaplnené!");
        // A full table is refused before any probe, so the trace is empty.
        ASSERT_TRUE(P.Kroky.empty());
        break;
    case TVysledok::BezMiesta:
        ASSERT_EQ(Texty[0], Spravy::BezMiesta);
        // All size+1 probes are traced, and VolneMiesta > 0 shows the refusal comes from the probe
        // sequence, not from a lack of space.
        ASSERT_EQ(static_cast<int32_t>(P.Kroky.size()), T.Velkost + 1);
        ASSERT_GT(P.VolneMiesta, 0);
        break;
    case TVysledok::Nenajdene:
        ASSERT_EQ(Texty[0], Spravy::Nenajdene);
        break;
    default:
        FAIL() << "unexpected outcome";
    }
}

struct Konfig {
    bool Otvorene;
    THesovaciaFunkcia Funkcia;
    int32_t Kolizie;
};

TEST(ProbeTrace, AgreesWithWhatTheTableThenDoes) {
    TMessageRecorder Zaznam;
    // The seed is fixed, so each run replays the same 600 tables: 2 forms, 4 functions, 3 methods
    // and 25 of each.
    std::mt19937 G(20261215u);
    for (bool Otvorene : {false, true})
        for (THesovaciaFunkcia F :
             {MetodaDelenia, MetodaNasobenia, SekundarnaFunkcia, NasobokSiedmich})
            for (int32_t Kolizie = 0; Kolizie < 3; ++Kolizie)
                for (int Tabulka = 0; Tabulka < 25; ++Tabulka) {
                    const int32_t M = std::uniform_int_distribution<int32_t>(1, 150)(G);
                    THesovanie T(Otvorene, M, F, Kolizie);
                    for (int Krok = 0; Krok < 3 * M + 30; ++Krok) {
                        const int Op = std::uniform_int_distribution<int>(0, 9)(G);
                        // Keys up to 4M keep collisions and duplicates frequent.
                        const int32_t K = std::uniform_int_distribution<int32_t>(0, 4 * M)(G);
                        SCOPED_TRACE("size " + std::to_string(M) + " step " + std::to_string(Krok));
                        OverKrok(T, Zaznam,
                                 Op < 6   ? TOperacia::Pridanie
                                 : Op < 8 ? TOperacia::Odstranenie
                                          : TOperacia::Hladanie,
                                 K);
                        // ASSERTs in OverKrok only leave OverKrok, so this check ends the whole
                        // test after the first fatal failure.
                        if (HasFatalFailure())
                            return;
                    }
                }
}

TEST(ProbeTrace, QuadraticProbesOfAFullSequenceStayOnTheHomeSlot) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 16, MetodaDelenia, 1);
    T.Pridaj(3);
    const TPriebeh P = ZistiPriebeh(T, TOperacia::Pridanie, 19);
    EXPECT_EQ(P.Vysledok, TVysledok::BezMiesta);
    // Probes go to 3 + 32*I*(I+1) mod 16, always slot 3, so all 17 probes meet key 3 while the
    // other 15 slots stay free.
    EXPECT_EQ(P.VolneMiesta, 15);
    ASSERT_EQ(P.Kroky.size(), 17u);
    for (const TKrokPriebehu& K : P.Kroky) {
        EXPECT_EQ(K.Pozicia, 3);
        EXPECT_EQ(K.Obsah, 3);
        EXPECT_EQ(K.Akcia, TAkcia::Preskocene);
    }
    EXPECT_TRUE(Zaznam.Take().empty()); // tracing shows nothing
}

TEST(ProbeTrace, SearchPassesRemovedSlotAndStopsAtEmptyOne) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 10, MetodaDelenia, 0);
    for (int32_t K : {5, 15, 25})
        T.Pridaj(K);
    T.Odstran(15);
    // 35 starts at 5 and passes 5, removed slot 6 and 25 at 7 before the empty slot 8 ends the
    // search.
    const TPriebeh P = ZistiPriebeh(T, TOperacia::Hladanie, 35);
    const std::vector<std::pair<int32_t, TAkcia>> Ocakavane{{5, TAkcia::Preskocene},
                                                            {6, TAkcia::Preskocene},
                                                            {7, TAkcia::Preskocene},
                                                            {8, TAkcia::Zastavene}};
    ASSERT_EQ(P.Kroky.size(), Ocakavane.size());
    for (std::size_t I = 0; I < Ocakavane.size(); ++I) {
        EXPECT_EQ(P.Kroky[I].Pozicia, Ocakavane[I].first);
        EXPECT_EQ(P.Kroky[I].Akcia, Ocakavane[I].second);
    }
    EXPECT_EQ(P.Kroky[1].Obsah, Zmazane);
    EXPECT_EQ(P.Vysledok, TVysledok::Nenajdene);
    // An insertion of the same key reuses the removed slot at probe 1.
    const TPriebeh V = ZistiPriebeh(T, TOperacia::Pridanie, 35);
    EXPECT_EQ(V.Vysledok, TVysledok::Ulozene);
    EXPECT_EQ(V.Pozicia, 6);
    EXPECT_EQ(V.Skusky, 1);
}

TEST(ProbeTrace, OpenChainWalk) {
    TMessageRecorder Zaznam;
    THesovanie T(true, 10, MetodaDelenia, 0);
    for (int32_t K : {13, 23, 33})
        T.Pridaj(K);
    const TPriebeh P = ZistiPriebeh(T, TOperacia::Odstranenie, 23);
    ASSERT_EQ(P.Kroky.size(), 2u);
    EXPECT_EQ(P.Kroky[0].Obsah, 13);
    EXPECT_EQ(P.Kroky[1].Akcia, TAkcia::Najdene);
    EXPECT_EQ(P.Vysledok, TVysledok::Odstranene);
    // Tracing the removal of 23 changed nothing, so adding 43 walks all three nodes, 13, 23 and
    // 33.
    const TPriebeh V = ZistiPriebeh(T, TOperacia::Pridanie, 43);
    EXPECT_EQ(V.Kroky.size(), 3u);
    EXPECT_EQ(V.Vysledok, TVysledok::Ulozene);
    EXPECT_EQ(V.Skusky, 3);
}

} // namespace
