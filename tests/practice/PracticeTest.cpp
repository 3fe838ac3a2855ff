/*
 * Tests a practice mode that turns one hash table operation into a sequence of questions (home
 * slot, probed slots, the h2 step, the node of a chain, or what happens) and scores the answers.
 * OverOtazky checks a task's questions against the trace they were built from. HrajSpravne answers
 * them all correctly, then performs the operation on the real table and checks that the table and
 * the recorded messages end where the answers said. The large randomized test runs both helpers
 * over every form, function and collision mode. The remaining tests cover corrections, the given
 * home slot of universal hashing, scoring, the reproducibility of task sequences per code and the
 * spread of drawn tasks.
 */
#include "practice/Precvicovanie.h"
#include "support/EngineMessages.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Collects the keys of the chain at Slot by following Dalsi from its head; a slot with no list
// gives an empty vector. Slot is used unchecked, so it must lie within Zoznamy.
std::vector<int32_t> Retaz(const THesovanie& T, int32_t Slot) {
    std::vector<int32_t> V;
    for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(Slot)]; U; U = U->Dalsi)
        V.push_back(U->Hodnota);
    return V;
}

// The answers of the slot questions, in order.
std::vector<int32_t> Policka(const TUloha& U) {
    std::vector<int32_t> V;
    for (const TOtazka& O : U.Otazky)
        if (O.Druh == TDruhOtazky::Policko)
            V.push_back(O.Odpoved);
    return V;
}

// The questions agree with the trace they come from.
void OverOtazky(const THesovanie& T, const TUloha& U, bool Univerzalne) {
    const TPriebeh& P = U.Priebeh;
    ASSERT_FALSE(U.Otazky.empty());
    const TOtazka& Prva = U.Otazky.front();
    // A task made only of the "what happens" question has no home slot. Otherwise the first
    // question asks for h(Cislo), and under universal hashing it is given instead of asked.
    if (!(Prva.Druh == TDruhOtazky::CoSaStane)) {
        ASSERT_EQ(Prva.Druh, TDruhOtazky::Policko);
        ASSERT_EQ(Prva.Odpoved, T.Funkcia(U.Cislo, T.Velkost));
        ASSERT_EQ(Prva.Dana, Univerzalne);
    }
    // Only the first question may ever be given; every later one must be asked.
    for (std::size_t I = 1; I < U.Otazky.size(); ++I)
        ASSERT_FALSE(U.Otazky[I].Dana);
    // The final question asks what happens exactly when the task is refused. Its answer is the
    // TVysledok stored as an int, and it must be the trace's outcome and one of at least two
    // offered choices.
    const bool Otazka = U.Otazky.back().Druh == TDruhOtazky::CoSaStane;
    ASSERT_EQ(Otazka, Odmietnuta(U));
    if (Otazka) {
        const auto V = static_cast<TVysledok>(U.Otazky.back().Odpoved);
        ASSERT_EQ(V, P.Vysledok);
        ASSERT_NE(std::find(U.Moznosti.begin(), U.Moznosti.end(), V), U.Moznosti.end());
        ASSERT_GE(U.Moznosti.size(), 2u);
    }
    // Open form: the home slot, then the node position in its chain, plus the outcome question for
    // a refusal.
    if (T.Otvorene) {
        ASSERT_EQ(U.Otazky.size(), Otazka ? 3u : 2u);
        const TOtazka& Poradie = U.Otazky[1];
        ASSERT_EQ(Poradie.Druh, TDruhOtazky::Poradie);
        const std::vector<int32_t> R = Retaz(T, P.Domov);
        // Position 0 means the key is not in the chain. Chain size + 1 means it is appended, which
        // happens only on a successful insert (chain 13, 23 at slot 3, inserting 33, gives 3). Any
        // other value is the 1-based node holding the key, and that trace step must contain it.
        if (Poradie.Odpoved == 0) {
            ASSERT_EQ(std::find(R.begin(), R.end(), U.Cislo), R.end());
        } else if (Poradie.Odpoved == static_cast<int32_t>(R.size()) + 1) {
            ASSERT_EQ(P.Vysledok, TVysledok::Ulozene);
        } else {
            ASSERT_EQ(R.at(static_cast<std::size_t>(Poradie.Odpoved - 1)), U.Cislo);
            ASSERT_EQ(P.Kroky.at(static_cast<std::size_t>(Poradie.Krok)).Obsah, U.Cislo);
        }
        return;
    }
    // Closed: exactly the trace's slots, in order; a search that ran out stops at the
    // last slot not seen before.
    std::vector<int32_t> Stopa;
    for (const TKrokPriebehu& K : P.Kroky)
        Stopa.push_back(K.Pozicia);
    const std::vector<int32_t> Odpovede = Policka(U);
    // The slot answers are a prefix of the trace's positions. They are shorter only when the
    // search ran out and every slot still left in the trace had already been asked.
    ASSERT_EQ(U.Skratene, Odpovede.size() < Stopa.size());
    ASSERT_TRUE(std::equal(Odpovede.begin(), Odpovede.end(), Stopa.begin()));
    if (U.Skratene) {
        ASSERT_TRUE(P.Dobehlo);
        const std::set<int32_t> Videne(Odpovede.begin(), Odpovede.end());
        for (int32_t S : Stopa)
            ASSERT_TRUE(Videne.count(S));
    }
    // Double hashing (Kolizie 2) adds a single h2 question, placed second, whenever the trace has
    // at least one step.
    const auto Krok2 = std::count_if(U.Otazky.begin(), U.Otazky.end(),
                                     [](const TOtazka& O) { return O.Druh == TDruhOtazky::Krok2; });
    ASSERT_EQ(Krok2, T.Kolizie == 2 && !Stopa.empty() ? 1 : 0);
    if (Krok2) {
        ASSERT_EQ(U.Otazky.at(1).Druh, TDruhOtazky::Krok2);
        ASSERT_EQ(U.Otazky[1].Odpoved, SekundarnaFunkcia(U.Cislo, T.Velkost));
    }
}

// Plays the right answers, then carries the operation out: the table ends where the
// answers said.
void HrajSpravne(THesovanie& T, TMessageRecorder& Zaznam, TCvicenie& C) {
    // The task is copied so its questions stay at hand while the operation later changes the
    // table.
    const TUloha U = C.Uloha();
    const TSkore Pred = C.Skore();
    int32_t Opytane = 0;
    // Answers each current question with its stored right answer until the task is finished; every
    // answer must be accepted and right.
    while (!C.Hotova()) {
        const THodnotenie H = C.Odpovedz(U.Otazky[C.Aktualna()].Odpoved);
        ASSERT_TRUE(H.Prijate && H.Spravne);
        ++Opytane;
    }
    // Each asked question adds one step and one right step. The task counts as mistake-free only
    // if something was asked at all.
    ASSERT_EQ(C.Skore().Kroky, Pred.Kroky + Opytane);
    ASSERT_EQ(C.Skore().SpravneKroky, Pred.SpravneKroky + Opytane);
    ASSERT_EQ(C.Skore().UlohyBezChyby - Pred.UlohyBezChyby, Opytane > 0 ? 1 : 0);
    // A finished task accepts no further answers.
    ASSERT_FALSE(C.Odpovedz(0).Prijate);

    // Snapshot taken before the operation, so a refusal can be shown to leave the table untouched.
    const std::vector<int32_t> PolePred = T.Pole;
    const int32_t PocetPred = T.Pocet;
    // The last slot asked, or -1 when no slot question exists, as for a full table.
    const int32_t Posledne = Policka(U).empty() ? -1 : Policka(U).back();
    const int32_t Poradie = T.Otvorene ? U.Otazky[1].Odpoved : 0;
    if (U.Operacia == TOperacia::Pridanie)
        T.Pridaj(U.Cislo);
    else if (U.Operacia == TOperacia::Odstranenie)
        T.Odstran(U.Cislo);
    const std::vector<std::string> Texty = Zaznam.Take();
    // For a refused task the outcome comes from the answer to its final question.
    const auto Vysledok =
        Odmietnuta(U) ? static_cast<TVysledok>(U.Otazky.back().Odpoved) : U.Priebeh.Vysledok;
    switch (Vysledok) {
    case TVysledok::Ulozene:
        ASSERT_TRUE(Texty.empty());
        ASSERT_EQ(T.Pocet, PocetPred + 1);
        if (T.Otvorene) {
            // An open insert puts the key at the end of its chain, so the chain's length equals
            // the node position answered.
            ASSERT_EQ(static_cast<int32_t>(Retaz(T, Posledne).size()), Poradie);
            ASSERT_EQ(Retaz(T, Posledne).back(), U.Cislo);
        } else {
            ASSERT_EQ(T.Pole[static_cast<std::size_t>(Posledne)], U.Cislo);
        }
        break;
    case TVysledok::Odstranene:
        ASSERT_TRUE(Texty.empty());
        ASSERT_EQ(T.Pocet, PocetPred - 1);
        if (!T.Otvorene) {
            // A closed removal leaves the Zmazane marker in the slot rather than emptying it.
            ASSERT_EQ(T.Pole[static_cast<std::size_t>(Posledne)], Zmazane);
        }
        ASSERT_EQ(T.Najdi(U.Cislo), -1);
        break;
    case TVysledok::Najdene:
        ASSERT_EQ(T.Najdi(U.Cislo), Posledne);
        break;
    case TVysledok::Nenajdene:
        ASSERT_EQ(T.Najdi(U.Cislo), -1);
        // A missing key is reported as a message only when removing it; a failed find stays
        // silent.
        ASSERT_EQ(Texty, U.Operacia == TOperacia::Odstranenie
                             ? std::vector<std::string>{Spravy::Nenajdene}
                             : std::vector<std::string>{});
        break;
    case TVysledok::Duplikat:
        // The closed form's duplicate message names the slot where the key was found; the open
        // form's does not.
        ASSERT_EQ(Texty, std::vector<std::string>{T.Otvorene ? Spravy::DuplikatOtvorene
                                                             : Spravy::DuplikatNa(Posledne)});
        break;
    case TVysledok::Plne:
        ASSERT_EQ(Texty, std::vector<std::string>{Spravy::Plne});
        ASSERT_TRUE(Policka(U).empty());
        break;
    case TVysledok::BezMiesta:
        ASSERT_EQ(Texty, std::vector<std::string>{Spravy::BezMiesta});
        break;
    }
    if (Odmietnuta(U)) {
        ASSERT_EQ(T.Pocet, PocetPred);
        ASSERT_EQ(T.Pole, PolePred);
    }
}

// Covers 2 forms × 4 functions × 3 collision modes × 6 tables. The generator has a fixed seed, so
// every run replays the same tasks.
TEST(Practice, AnswersAreTheTracesStepsAndEndWhereTheTableEnds) {
    TMessageRecorder Zaznam;
    std::mt19937 G(20261216u);
    std::map<TVysledok, int> Videne;
    for (bool Otvorene : {false, true})
        for (THesovaciaFunkcia F :
             {MetodaDelenia, MetodaNasobenia, SekundarnaFunkcia, NasobokSiedmich})
            for (int32_t Kolizie = 0; Kolizie < 3; ++Kolizie)
                for (int Tabulka = 0; Tabulka < 6; ++Tabulka) {
                    // Each table gets 2M + 20 tasks, more than its size, so full tables and
                    // refusals come up.
                    const int32_t M = std::uniform_int_distribution<int32_t>(1, 40)(G);
                    THesovanie T(Otvorene, M, F, Kolizie);
                    TCvicenie C(1000 + Tabulka);
                    for (int Krok = 0; Krok < 2 * M + 20; ++Krok) {
                        SCOPED_TRACE("size " + std::to_string(M) + " task " + std::to_string(Krok));
                        const bool Univerzalne = G() % 2 == 0;
                        // Mostly drawn tasks, sometimes the student's own.
                        const TUloha& U =
                            G() % 4 != 0 ? C.NovaUloha(T, Univerzalne)
                                         : C.VlastnaUloha(T, static_cast<TOperacia>(G() % 3),
                                                          static_cast<int32_t>(G() % (3 * M + 3)),
                                                          Univerzalne);
                        OverOtazky(T, U, Univerzalne);
                        ++Videne[U.Priebeh.Vysledok];
                        HrajSpravne(T, Zaznam, C);
                        // An ASSERT inside a helper only returns from that helper, so the loop
                        // checks for a fatal failure and stops here.
                        if (HasFatalFailure())
                            return;
                    }
                }
    // Every outcome came up, refusals included.
    EXPECT_EQ(Videne.size(), 7u);
}

// One scenario: the table's form, collision mode and size, the keys inserted beforehand, and the
// operation with its key.
struct TPripad {
    const char* Nazov;
    bool Otvorene;
    int32_t Kolizie;
    int32_t Velkost;
    std::vector<int32_t> Predtym;
    TOperacia Operacia;
    int32_t Cislo;
    std::vector<int32_t> Odpovede; // the right answers of the asked questions
};

// A wrong answer is corrected with the right one and the task goes on from it.
TEST(Practice, WrongAnswerIsCorrectedAndTheTaskGoesOn) {
    // A refused task ends with the outcome stored as an int. In the linear case 25 starts at 5 and
    // probes 6 and 7 past the stored 5 and 15. In the double-hashing case 35 starts at 5, h2 is 7,
    // and (5 + 7) mod 10 gives 2.
    const TPripad Pripady[] = {
        {"linear probe", false, 0, 10, {5, 15}, TOperacia::Pridanie, 25, {5, 6, 7}},
        {"double hashing asks h2 after the home slot",
         false,
         2,
         10,
         {5},
         TOperacia::Pridanie,
         35,
         {5, 7, 2}},
        {"quadratic search stops at an empty slot, then the refusal",
         false,
         1,
         10,
         {0, 10},
         TOperacia::Odstranenie,
         20,
         {0, 4, 2, int32_t(TVysledok::Nenajdene)}},
        {"quadratic: no new slot after 0, 4, 2",
         false,
         1,
         10,
         {0, 10, 20},
         TOperacia::Pridanie,
         30,
         {0, 4, 2, int32_t(TVysledok::BezMiesta)}},
        {"open hashing appends as the third node",
         true,
         0,
         10,
         {13, 23},
         TOperacia::Pridanie,
         33,
         {3, 3}},
        {"open hashing: not in the chain", true, 0, 10, {13, 23}, TOperacia::Hladanie, 43, {3, 0}},
    };
    for (const TPripad& P : Pripady) {
        SCOPED_TRACE(P.Nazov);
        TMessageRecorder Zaznam;
        THesovanie T(P.Otvorene, P.Velkost, MetodaDelenia, P.Kolizie);
        for (int32_t K : P.Predtym)
            T.Pridaj(K);
        TCvicenie C(4242);
        C.VlastnaUloha(T, P.Operacia, P.Cislo, false);
        std::vector<int32_t> Spravne;
        for (const TOtazka& O : C.Uloha().Otazky)
            Spravne.push_back(O.Odpoved);
        EXPECT_EQ(Spravne, P.Odpovede);
        // The first answer is wrong, the rest right.
        const THodnotenie Zle = C.Odpovedz(P.Odpovede[0] + 1);
        EXPECT_TRUE(Zle.Prijate);
        EXPECT_FALSE(Zle.Spravne);
        EXPECT_EQ(Zle.Spravna, P.Odpovede[0]);
        for (std::size_t I = 1; I < P.Odpovede.size(); ++I)
            EXPECT_TRUE(C.Odpovedz(P.Odpovede[I]).Spravne);
        EXPECT_TRUE(C.Hotova());
        // Odpovede keeps what the student actually typed, not the correction.
        EXPECT_EQ(C.Odpovede().front(), P.Odpovede[0] + 1);
        const int32_t N = static_cast<int32_t>(P.Odpovede.size());
        // One wrong step costs one right step, and the task no longer counts as mistake-free.
        EXPECT_EQ(C.Skore().SpravneKroky, N - 1);
        EXPECT_EQ(C.Skore().Kroky, N);
        EXPECT_EQ(C.Skore().Ulohy, 1);
        EXPECT_EQ(C.Skore().UlohyBezChyby, 0);
    }
}

TEST(Practice, UniversalHashingGivesTheHomeSlot) {
    THesovanie T(false, 10, MetodaDelenia, 2);
    T.Pridaj(5);
    TCvicenie C(1234);
    const TUloha& U = C.VlastnaUloha(T, TOperacia::Pridanie, 35, true);
    ASSERT_EQ(U.Otazky.size(), 3u);
    EXPECT_TRUE(U.Otazky[0].Dana);
    // The home slot is given, so the current question starts at index 1 and Odpovede already holds
    // the given 5.
    EXPECT_EQ(C.Aktualna(), 1u); // h2 is asked first
    EXPECT_EQ(C.Odpovede(), std::vector<int32_t>{5});
    EXPECT_TRUE(C.Odpovedz(7).Spravne);
    EXPECT_TRUE(C.Odpovedz(2).Spravne);
    EXPECT_EQ(C.Skore().Kroky, 2); // the given slot is not scored
}

// Plays a sequence of drawn tasks with the right answers; returns them.
std::vector<std::pair<TOperacia, int32_t>> Postupnost(int32_t Kod, bool Otvorene, int Pocet) {
    // Each drawn operation is applied to the table, so later draws depend on earlier ones. Equal
    // codes must still give equal sequences.
    TMessageRecorder Zaznam;
    THesovanie T(Otvorene, 13, MetodaDelenia, 1);
    TCvicenie C(Kod);
    std::vector<std::pair<TOperacia, int32_t>> V;
    for (int I = 0; I < Pocet; ++I) {
        const TUloha& U = C.NovaUloha(T, false);
        V.emplace_back(U.Operacia, U.Cislo);
        if (U.Operacia == TOperacia::Pridanie)
            T.Pridaj(U.Cislo);
        else if (U.Operacia == TOperacia::Odstranenie)
            T.Odstran(U.Cislo);
    }
    return V;
}

TEST(Practice, SameCodeGivesTheSameTasks) {
    for (bool Otvorene : {false, true}) {
        EXPECT_EQ(Postupnost(8137, Otvorene, 40), Postupnost(8137, Otvorene, 40));
        EXPECT_NE(Postupnost(8137, Otvorene, 40), Postupnost(8138, Otvorene, 40));
    }
    // Starting the code again starts its sequence again.
    THesovanie T(false, 13, MetodaDelenia, 0);
    TCvicenie C(2000);
    const int32_t Prva = C.NovaUloha(T, false).Cislo;
    C.NovaUloha(T, false);
    // Setting the same code again restarts the draws, and Poradie is 1 after the first task of the
    // new start.
    C.NastavKod(2000);
    EXPECT_EQ(C.NovaUloha(T, false).Cislo, Prva);
    EXPECT_EQ(C.Poradie(), 1);
    // Any 64-bit seed, the extremes included, maps into the code range.
    for (uint64_t S : {0ull, 1ull, 123456789ull, ~0ull}) {
        EXPECT_GE(KodZCisla(S), NajmensiKod);
        EXPECT_LE(KodZCisla(S), NajvacsiKod);
    }
}

// The score over several tasks of one session: a mistake belongs to its own task, and a
// task dropped unfinished (the table changed under it) leaves nothing behind.
struct TPriebehSedenia {
    const char* Nazov;
    std::vector<const char*> Druhy; // per task: "ok" all right, "chyba" the first answer
                                    // wrong, "zrusena" a wrong answer and then dropped
    int32_t UlohyBezChyby, Ulohy;
};

TEST(Practice, MistakesCountForTheirOwnTaskOnly) {
    const TPriebehSedenia Riadky[] = {
        {"a mistake, then a task without one", {"chyba", "ok"}, 1, 2},
        {"without a mistake, then with one", {"ok", "chyba"}, 1, 2},
        {"two tasks with mistakes", {"chyba", "chyba"}, 0, 2},
        {"a mistake in the middle of four", {"ok", "chyba", "ok", "ok"}, 3, 4},
        {"a dropped task's mistake does not follow", {"zrusena", "ok"}, 1, 1},
    };
    for (const TPriebehSedenia& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        TMessageRecorder Zaznam;
        THesovanie T(false, 10, MetodaDelenia, 0);
        T.Pridaj(5);
        TCvicenie C(4242);
        // Kluc is raised before each use, so the keys are 25, 35, and so on, none of them stored.
        int32_t Kluc = 15;
        for (const char* Druh : R.Druhy) {
            const std::string Uloha = Druh;
            // Each task collides with the stored 5: home slot 5, then slot 6.
            C.VlastnaUloha(T, TOperacia::Hladanie, Kluc += 10, false);
            // Mistakes are counted per task and reset by each new task.
            EXPECT_EQ(C.ChybyUlohy(), 0) << "a new task starts without mistakes";
            bool Prva = true;
            while (!C.Hotova()) {
                const int32_t Spravna = C.Uloha().Otazky[C.Aktualna()].Odpoved;
                // The first answer is wrong for both "chyba" and "zrusena".
                C.Odpovedz(Prva && Uloha != "ok" ? Spravna + 1 : Spravna);
                Prva = false;
                if (Uloha == "zrusena") {
                    // A dropped task counts neither in Ulohy nor in UlohyBezChyby, and its mistake
                    // does not carry into the next task.
                    C.Zrus();
                    break;
                }
            }
        }
        EXPECT_EQ(C.Skore().UlohyBezChyby, R.UlohyBezChyby);
        EXPECT_EQ(C.Skore().Ulohy, R.Ulohy);
    }
}

// The tasks of code K and those of code K + 1 have seeds of their own: no run of tasks
// of one code turns up in the other, at any offset (a seed such as code + number would
// make task n + 1 of code K task n of code K + 1).
TEST(Practice, NeighbouringCodesShareNoRunOfTasks) {
    TMessageRecorder Zaznam;
    // A fixed table with clusters, so the drawn tasks depend on probing.
    THesovanie T(false, 20, MetodaDelenia, 0);
    for (int32_t K : {1, 21, 41, 3, 23, 5, 8, 28})
        T.Pridaj(K);
    constexpr int32_t Pocet = 400, Beh = 4;
    using TBeh = std::vector<std::pair<TOperacia, int32_t>>;
    // Draws tasks 1..400 of one code straight through VylosujZadanie and collects every window of
    // four consecutive tasks.
    const auto Behy = [&](int32_t Kod) {
        std::vector<std::pair<TOperacia, int32_t>> Ulohy;
        for (int32_t N = 1; N <= Pocet; ++N) {
            const TZadanie Z = VylosujZadanie(T, Kod, N);
            Ulohy.emplace_back(Z.Operacia, Z.Cislo);
        }
        std::set<TBeh> V;
        for (std::size_t I = 0; I + Beh <= Ulohy.size(); ++I)
            V.insert(TBeh(Ulohy.begin() + static_cast<std::ptrdiff_t>(I),
                          Ulohy.begin() + static_cast<std::ptrdiff_t>(I + Beh)));
        return V;
    };
    for (int32_t Kod : {NajmensiKod, 4711, NajvacsiKod - 1}) {
        SCOPED_TRACE(Kod);
        const std::set<TBeh> A = Behy(Kod), B = Behy(Kod + 1);
        std::vector<TBeh> Spolocne;
        std::set_intersection(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(Spolocne));
        // Up to two chance coincidences are allowed. A seed shifted by one would share nearly all
        // of its 397 windows.
        EXPECT_LE(Spolocne.size(), 2u);
    }
}

// A code drawn from the clock can be any four-digit code, the first and the last too.
TEST(Practice, CodesFromSeedsReachTheWholeRange) {
    // Indexed by the code itself. 200000 consecutive seeds must reach every code in the range.
    std::vector<int> Pocty(NajvacsiKod + 1, 0);
    for (uint64_t S = 0; S < 200000; ++S) {
        const int32_t K = KodZCisla(S);
        ASSERT_GE(K, NajmensiKod);
        ASSERT_LE(K, NajvacsiKod);
        ++Pocty[static_cast<std::size_t>(K)];
    }
    EXPECT_GT(Pocty[NajmensiKod], 0);
    EXPECT_GT(Pocty[NajvacsiKod], 0);
    EXPECT_EQ(std::count(Pocty.begin() + NajmensiKod, Pocty.end(), 0), 0);
}

// Drawn tasks reach every operation the table allows, and every stored key is drawn to be
// found and to be removed (and as a duplicate to insert).
struct TLosovanaTabulka {
    const char* Nazov;
    bool Otvorene;
    std::vector<int32_t> Pridane, Odstranene;
    std::set<TOperacia> Operacie;
};

TEST(Practice, DrawnTasksReachEveryStoredKeyAndOperation) {
    const std::set<TOperacia> Vsetky{TOperacia::Pridanie, TOperacia::Hladanie,
                                     TOperacia::Odstranenie};
    const TLosovanaTabulka Riadky[] = {
        {"empty table: insertions and finds of absent keys",
         false,
         {},
         {},
         {TOperacia::Pridanie, TOperacia::Hladanie}},
        {"closed, clusters and a removed slot",
         false,
         {1, 21, 41, 3, 23, 5, 8, 28, 48, 68, 11, 12},
         {21, 28},
         Vsetky},
        {"open, chains of several nodes", true, {3, 13, 23, 33, 7, 17, 0, 9}, {}, Vsetky},
        {"closed, one key", false, {6}, {}, Vsetky},
    };
    for (const TLosovanaTabulka& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        TMessageRecorder Zaznam;
        THesovanie T(R.Otvorene, 20, MetodaDelenia, 0);
        for (int32_t K : R.Pridane)
            T.Pridaj(K);
        for (int32_t K : R.Odstranene)
            T.Odstran(K);
        // The keys still stored after the removals; they are the only keys this test tracks.
        std::set<int32_t> Ulozene(R.Pridane.begin(), R.Pridane.end());
        for (int32_t K : R.Odstranene)
            Ulozene.erase(K);
        std::set<TOperacia> Operacie;
        std::map<TOperacia, std::set<int32_t>> Vylosovane;
        // 3000 draws with one code. For each operation the row allows, every stored key must have
        // been drawn at least once.
        for (int32_t N = 1; N <= 3000; ++N) {
            const TZadanie Z = VylosujZadanie(T, 2718, N);
            Operacie.insert(Z.Operacia);
            if (Ulozene.count(Z.Cislo))
                Vylosovane[Z.Operacia].insert(Z.Cislo);
        }
        // The empty table has nothing to remove, so removals must never be drawn for it.
        EXPECT_EQ(Operacie, R.Operacie);
        for (TOperacia O : R.Operacie) {
            SCOPED_TRACE(static_cast<int>(O));
            EXPECT_EQ(Vylosovane[O], Ulozene);
        }
    }
}

// Drawn tasks teach: mostly insertions, many colliding keys, keys passing removed
// slots, duplicates, and finds of absent keys.
TEST(Practice, DrawnTasksAreInstructive) {
    TMessageRecorder Zaznam;
    // The loop never changes this table, so every draw sees the same clusters and removed slots.
    THesovanie T(false, 20, MetodaDelenia, 0);
    for (int32_t K : {1, 21, 41, 3, 23, 5, 8, 28, 48, 68, 11, 12})
        T.Pridaj(K);
    for (int32_t K : {21, 28})
        T.Odstran(K);
    std::map<TOperacia, int> Operacie;
    int Kolizie = 0, CezZmazane = 0, Duplikaty = 0, ChybajuceHladania = 0;
    const int N = 400;
    for (int I = 1; I <= N; ++I) {
        const TZadanie Z = VylosujZadanie(T, 5555, I);
        ++Operacie[Z.Operacia];
        // The trace is computed only to classify the draw.
        const TPriebeh P = ZistiPriebeh(T, Z.Operacia, Z.Cislo);
        // A draw counts as a collision when its trace has more than one step, and as passing a
        // removed slot when any step holds Zmazane.
        Kolizie += P.Kroky.size() > 1;
        CezZmazane += std::any_of(P.Kroky.begin(), P.Kroky.end(),
                                  [](const TKrokPriebehu& K) { return K.Obsah == Zmazane; });
        Duplikaty += P.Vysledok == TVysledok::Duplikat;
        // A find that ends without a position is a find of an absent key.
        ChybajuceHladania += Z.Operacia == TOperacia::Hladanie && P.Pozicia < 0;
    }
    EXPECT_GT(Operacie[TOperacia::Pridanie], Operacie[TOperacia::Hladanie]);
    EXPECT_GT(Operacie[TOperacia::Pridanie], Operacie[TOperacia::Odstranenie]);
    // Insertions must outnumber each other operation and also make up more than half of all draws.
    EXPECT_GT(Operacie[TOperacia::Pridanie], N / 2);
    EXPECT_GT(Kolizie, N / 4);
    EXPECT_GT(CezZmazane, N / 10);
    EXPECT_GT(Duplikaty, 0);
    EXPECT_GT(ChybajuceHladania, 0);
}

} // namespace
