/*
 * Tests the text that describes one traced operation on a hash table: its heading, the opening
 * formulas, one row per probe or chain node, the result, the load factor, and also the sentence
 * that describes a new table. Vykonaj runs an operation the way the main window does. It first
 * records the trace on the unchanged table, then changes the table, then builds the description
 * from both. Each test keeps a TMessageRecorder alive while it runs.
 */
#include "ui/PriebehText.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Carries out the operation the way the main window does: trace first, then the table.
TPopisPriebehu Vykonaj(THesovanie& T, TOperacia Op, int32_t Cislo, int32_t Volba = 0,
                       const std::string& Text = "") {
    // The trace must be taken before Pridaj or Odstran; taken afterwards, adding 25 would trace a
    // table that already holds 25.
    const TPriebeh P = ZistiPriebeh(T, Op, Cislo);
    if (Op == TOperacia::Pridanie)
        T.Pridaj(Cislo);
    else if (Op == TOperacia::Odstranenie)
        T.Odstran(Cislo);
    // The heading uses the key in decimal unless a text is given, so "$19" yields "Nájsť $19
    // (25)".
    return PopisPriebehu(P, T, Volba, Text.empty() ? std::to_string(Cislo) : Text);
}

// Lists each row's Vypocet in probe order, so a test can compare all the formulas at once.
std::vector<std::string> Vzorce(const TPopisPriebehu& D) {
    std::vector<std::string> V;
    for (const TRiadokPriebehu& R : D.Riadky)
        V.push_back(R.Vypocet);
    return V;
}

TEST(PriebehText, LinearProbeWithItsNumbers) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 10, MetodaDelenia, 0);
    T.Pridaj(5);
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 25);
    EXPECT_EQ(D.Nadpis, "Pridať 25");
    EXPECT_EQ(D.Uvod, std::vector<std::string>{"h = 25 mod 10 = 5"});
    // 25 mod 10 = 5, and slot 5 already holds 5, so the next probe is (5 + 1) mod 10 = 6, which is
    // empty; the load factor becomes 2 / 10.
    EXPECT_EQ(Vzorce(D), (std::vector<std::string>{"h = 5", "(5 + 1) mod 10 = 6"}));
    EXPECT_EQ(D.Riadky[0].Obsah, "5");
    EXPECT_EQ(D.Riadky[0].Akcia, "obsadené, ďalej");
    EXPECT_EQ(D.Riadky[1].Obsah, "prázdne");
    EXPECT_EQ(D.Riadky[1].Akcia, "uložené sem");
    EXPECT_EQ(D.Vysledok, "Uložené na pozíciu 6 po 2 skúškach (1 kolízia).");
    EXPECT_EQ(D.Naplnenie, "Faktor naplnenia α = 2 / 10 = 0,20");
}

TEST(PriebehText, QuadraticRefusalNamesTheFreeSlots) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 16, MetodaDelenia, 1);
    T.Pridaj(3);
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 19);
    // 19 mod 16 = 3, which is taken, and the rows stop after m + 1 = 17 probes (steps 0 to 16);
    // row 2 computes 3 + 64 + 128 = 195, and 195 mod 16 = 3.
    ASSERT_EQ(D.Riadky.size(), 17u);
    EXPECT_EQ(D.Riadky[2].Vypocet, "(3 + 32·2 + 32·4) mod 16 = 3");
    EXPECT_EQ(D.Riadky[16].Krok, "16");
    EXPECT_EQ(D.Vysledok, "Odmietnuté: postupnosť 17 skúšok (m + 1) nenašla voľné miesto, hoci "
                          "voľných miest je 15.");
    EXPECT_EQ(D.Naplnenie, "Faktor naplnenia α = 1 / 16 = 0,06");
}

TEST(PriebehText, DoubleHashingStepInTheFormula) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 10, MetodaDelenia, 2);
    for (int32_t K : {2, 9, 6})
        T.Pridaj(K);
    // Probes 2, 9 and (2 + 14) mod 10 = 6 all hit stored keys; (2 + 21) mod 10 = 3 is free, so 4
    // probes and 3 collisions.
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 92); // h = 2, h2 = 7
    EXPECT_EQ(D.Uvod.back(), "krok dvojitého hešovania h₂ = 7");
    EXPECT_EQ(Vzorce(D),
              (std::vector<std::string>{"h = 2", "(2 + 1·7) mod 10 = 9", "(2 + 2·7) mod 10 = 6",
                                        "(2 + 3·7) mod 10 = 3"}));
    EXPECT_EQ(D.Vysledok, "Uložené na pozíciu 3 po 4 skúškach (3 kolízie).");
}

TEST(PriebehText, SearchOverRemovedSlot) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 10, MetodaDelenia, 0);
    for (int32_t K : {5, 15, 25})
        T.Pridaj(K);
    T.Odstran(15);
    // Slot 6 held 15 and is now removed; the search goes on past it and finds 25 at 7. Removing 35
    // probes 5, 6 and 7, then stops at the empty slot 8.
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Hladanie, 25, 0, "$19");
    EXPECT_EQ(D.Nadpis, "Nájsť $19 (25)");
    EXPECT_EQ(D.Riadky[1].Obsah, "zmazané");
    EXPECT_EQ(D.Riadky[1].Akcia, "zmazané, hľadá sa ďalej");
    EXPECT_EQ(D.Vysledok, "Nájdené na pozícii 7 po 3 skúškach.");
    const TPopisPriebehu N = Vykonaj(T, TOperacia::Odstranenie, 35);
    EXPECT_EQ(N.Riadky.back().Akcia, "prázdne miesto: hľadanie končí");
    EXPECT_EQ(N.Vysledok, "Nenájdené: hľadanie sa zastavilo na prázdnej pozícii 8.");
}

TEST(PriebehText, MultiplicationShowsItsSteps) {
    TMessageRecorder Zaznam;
    THesovanie T(false, 10, MetodaNasobenia, 0);
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 1, 1);
    // 128 · 0,618… ≈ 79,1, which rounds to 79, and 79 mod 10 = 9.
    EXPECT_EQ(D.Uvod, (std::vector<std::string>{
                          "A = (√5 − 1) / 2 ≈ 0,6180339887498948", "A · 1 = 0,6180339887498949",
                          "zlomková časť f = 0,6180339887498949", "r = zaokrúhlenie(128 · f) = 79",
                          "h = r mod 10 = 79 mod 10 = 9"}));
}

TEST(PriebehText, UniversalHashingShowsOnlyTheSlot) {
    TMessageRecorder Zaznam;
    THesovanie T(true, 10, SekundarnaFunkcia, 0);
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 1, 2);
    EXPECT_EQ(D.Uvod, (std::vector<std::string>{"h = 9", "zoznam pozície 9:"}));
    EXPECT_EQ(D.Vysledok, "Pridané ako prvý uzol zoznamu pozície 9.");
}

TEST(PriebehText, OpenChainWalk) {
    TMessageRecorder Zaznam;
    THesovanie T(true, 10, MetodaDelenia, 0);
    for (int32_t K : {13, 23})
        T.Pridaj(K);
    // Keys 13 and 23 form the chain of slot 3, so adding 33 walks 2 nodes and appends a third.
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 33);
    ASSERT_EQ(D.Riadky.size(), 2u);
    EXPECT_EQ(D.Riadky[1].Obsah, "23");
    EXPECT_EQ(D.Vysledok, "Pridané na koniec zoznamu pozície 3 ako 3. uzol.");
    EXPECT_EQ(D.Naplnenie, "Faktor naplnenia α = 3 / 10 = 0,30");
    EXPECT_EQ(Vykonaj(T, TOperacia::Hladanie, 43).Vysledok,
              "Nenájdené: zoznam pozície 3 sa skončil.");
    EXPECT_EQ(Vykonaj(T, TOperacia::Odstranenie, 7).Vysledok,
              "Nenájdené: zoznam pozície 7 je prázdny.");
}

TEST(PriebehText, Configuration) {
    EXPECT_EQ(PopisKonfiguracie(false, 10, 1, 2),
              "Nová tabuľka: zatvorené hešovanie, veľkosť 10, metóda násobenia, riešenie kolízií: "
              "dvojité hešovanie.");
    // With open hashing, no collision-resolution clause follows.
    EXPECT_EQ(PopisKonfiguracie(true, 150, 2, 0),
              "Nová tabuľka: otvorené hešovanie, veľkosť 150, univerzálne hešovanie.");
}

} // namespace
