/*
 * Checks the trace window's text for one table operation, and the frames ZvyraznenieKroku draws
 * for each of its steps. PopisPriebehu builds the text from a trace that ZistiPriebeh records
 * before the table changes. Each test fills a THesovanie and runs the operation through Vykonaj in
 * the window's order. It then compares the rows, outcome sentence, load factor, heading,
 * introduction and columns with literal Slovak text. The suites cover closed tables under three
 * collision methods, open tables with chained lists, an invalid number, the configuration line,
 * the cap on framed nodes in a long chain, and the plain-text and CSV exports.
 */
#include "picture/PopisPriebehu.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Texty = std::vector<std::string>;

// Carries out the operation the way the main window does: trace first, then the table.
TPopisPriebehu Vykonaj(THesovanie& T, TOperacia Op, int32_t Cislo, int32_t Volba = 0,
                       const std::string& Text = "") {
    // The trace is taken before Pridaj or Odstran runs, so its rows show the slots as the
    // operation met them. For example, storedAtOnce still sees slot 5 as 'prázdne | uložené sem'.
    TPriebeh P = ZistiPriebeh(T, Op, Cislo);
    // Hladanie leaves the table as it is, so only adding and removing change it here.
    if (Op == TOperacia::Pridanie)
        T.Pridaj(Cislo);
    else if (Op == TOperacia::Odstranenie)
        T.Odstran(Cislo);
    // The description gets the table after the operation, so the load factor counts the change.
    // storedAtOnce adds 5 to an empty table of 10 and expects 1 / 10 = 0,10, and
    // removalMarksTheSlot goes from two keys to 1 / 10. An empty Text labels the key with its
    // decimal form, giving the heading 'Pridať 4'. A different label puts the number in
    // parentheses after it, as in 'Nájsť $19 (25)'.
    return PopisPriebehu(std::move(P), T, Volba, Text.empty() ? std::to_string(Cislo) : Text);
}

// Every row of the window, its four columns joined by " | ".
Texty Riadky(const TPopisPriebehu& D) {
    Texty V;
    for (std::size_t I = 0; I < D.PocetRiadkov(); ++I) {
        const TRiadokPriebehu R = D.Riadok(I);
        // Open-table rows leave Krok and Vypocet empty, so they come out as ' |  |  | …' with
        // every separator kept.
        V.push_back(R.Krok + " | " + R.Vypocet + " | " + R.Obsah + " | " + R.Akcia);
    }
    return V;
}

// One case of the trace-window suite: a table of Velkost slots, open (chained) or closed, is
// filled with Pridane and then has Odstranene removed again. Closed slots emptied this way show as
// 'zmazané'. The operation on Cislo must then give exactly the rows, outcome sentence and
// load-factor text listed.
struct TPripad {
    const char* Nazov;
    bool Otvorene;
    int32_t Velkost;
    // Collision resolution passed to THesovanie. The expected rows show 0 as (h + i) mod m, 1 as
    // (h + 32·i + 32·i²) mod m and 2 as (h + i·h₂) mod m.
    int32_t Kolizie;
    std::vector<int32_t> Pridane;    // stored first,
    std::vector<int32_t> Odstranene; // then removed again
    TOperacia Operacia;
    int32_t Cislo;
    Texty Riadky;
    std::string Vysledok;
    // Holds only the part after 'Faktor naplnenia α = ': keys over size, then the quotient to two
    // places with a decimal comma, e.g. 1 / 16 = 0,06 and 2 / 3 = 0,67.
    std::string Naplnenie;
};

// Googletest prints a parameter with this overload in failure messages and test listings, so a
// failing case is shown by its name rather than as raw bytes.
void PrintTo(const TPripad& P, std::ostream* Os) {
    *Os << P.Nazov;
}

class TraceText : public ::testing::TestWithParam<TPripad> {};

// The whole output of the trace window for one operation.
TEST_P(TraceText, RowsOutcomeAndLoadFactor) {
    const TPripad& P = GetParam();
    TMessageRecorder Zaznam; // refusals are told in message boxes
    // MetodaDelenia gives h = key mod Velkost in every case here, e.g. 25 mod 10 = 5, so each home
    // slot in the rows can be read straight off the key.
    THesovanie T(P.Otvorene, P.Velkost, MetodaDelenia, P.Kolizie);
    for (int32_t K : P.Pridane)
        T.Pridaj(K);
    // Removal comes after every addition, so a key placed by probing leaves its own slot marked
    // removed. With {5, 15, 25} and then 15 removed, slot 6 stays 'zmazané' between 5 and 25.
    for (int32_t K : P.Odstranene)
        T.Odstran(K);
    const TPopisPriebehu D = Vykonaj(T, P.Operacia, P.Cislo);
    EXPECT_EQ(Riadky(D), P.Riadky);
    EXPECT_EQ(D.Vysledok, P.Vysledok);
    EXPECT_EQ(D.Naplnenie, "Faktor naplnenia α = " + P.Naplnenie);
}

// "(m + 1) rows" of a quadratic walk that lands on slot H of M every time (M divides 32),
// where the key H is stored.
Texty KvadratickaSlucka(int H = 3, int M = 16) {
    const std::string Slot = std::to_string(H);
    // Row 0 shows the home slot. Since 32·i + 32·i² = 32·i·(i + 1) is a multiple of 32 and so of
    // M, every later probe lands on H again: (3 + 32·2 + 32·4) mod 16 = 3. The content column
    // repeats H, so each caller must have stored the key H itself in slot H.
    Texty V{"0 | h = " + Slot + " | " + Slot + " | obsadené, ďalej"};
    // Probes 1 to M give M + 1 rows together with row 0, the whole m + 1 sequence after which
    // adding is refused although other slots are free.
    for (int I = 1; I <= M; ++I)
        V.push_back(std::to_string(I) + " | (" + Slot + " + 32·" + std::to_string(I) + " + 32·" +
                    std::to_string(I * I) + ") mod " + std::to_string(M) + " = " + Slot + " | " +
                    Slot + " | obsadené, ďalej");
    return V;
}

// Short names for the three operations keep the case table below readable.
constexpr TOperacia Pridat = TOperacia::Pridanie, Odstranit = TOperacia::Odstranenie,
                    Najst = TOperacia::Hladanie;

// Each case is named by Nazov, and googletest accepts only non-empty, unique names of letters,
// digits and underscores. The counts are chosen so that each Slovak word form appears: 1 skúške
// and 2 skúškach; 0, 1, 2, 4 and 5 kolízií/kolízia/kolízie; je voľné 1, sú voľné 3 and voľných
// miest je 15; všetky 3 skúšky prešli and všetkých 5 skúšok prešlo.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TraceText,
    ::testing::Values(
        TPripad{"storedAtOnce",
                false,
                10,
                0,
                {},
                {},
                Pridat,
                5,
                {"0 | h = 5 | prázdne | uložené sem"},
                "Uložené na pozíciu 5 po 1 skúške (0 kolízií).",
                "1 / 10 = 0,10"},
        TPripad{
            "oneCollision",
            false,
            10,
            0,
            {5},
            {},
            Pridat,
            25,
            {"0 | h = 5 | 5 | obsadené, ďalej", "1 | (5 + 1) mod 10 = 6 | prázdne | uložené sem"},
            "Uložené na pozíciu 6 po 2 skúškach (1 kolízia).",
            "2 / 10 = 0,20"},
        TPripad{"twoCollisionsQuadratic",
                false,
                10,
                1,
                {5, 9},
                {},
                Pridat,
                15,
                {"0 | h = 5 | 5 | obsadené, ďalej",
                 "1 | (5 + 32·1 + 32·1) mod 10 = 9 | 9 | obsadené, ďalej",
                 "2 | (5 + 32·2 + 32·4) mod 10 = 7 | prázdne | uložené sem"},
                "Uložené na pozíciu 7 po 3 skúškach (2 kolízie).",
                "3 / 10 = 0,30"},
        TPripad{"fiveCollisions",
                false,
                10,
                0,
                {0, 1, 2, 3, 4},
                {},
                Pridat,
                10,
                {"0 | h = 0 | 0 | obsadené, ďalej", "1 | (0 + 1) mod 10 = 1 | 1 | obsadené, ďalej",
                 "2 | (0 + 2) mod 10 = 2 | 2 | obsadené, ďalej",
                 "3 | (0 + 3) mod 10 = 3 | 3 | obsadené, ďalej",
                 "4 | (0 + 4) mod 10 = 4 | 4 | obsadené, ďalej",
                 "5 | (0 + 5) mod 10 = 5 | prázdne | uložené sem"},
                "Uložené na pozíciu 5 po 6 skúškach (5 kolízií).",
                "6 / 10 = 0,60"},
        TPripad{"fourCollisions",
                false,
                10,
                0,
                {0, 1, 2, 3},
                {},
                Pridat,
                10,
                {"0 | h = 0 | 0 | obsadené, ďalej", "1 | (0 + 1) mod 10 = 1 | 1 | obsadené, ďalej",
                 "2 | (0 + 2) mod 10 = 2 | 2 | obsadené, ďalej",
                 "3 | (0 + 3) mod 10 = 3 | 3 | obsadené, ďalej",
                 "4 | (0 + 4) mod 10 = 4 | prázdne | uložené sem"},
                "Uložené na pozíciu 4 po 5 skúškach (4 kolízie).",
                "5 / 10 = 0,50"},
        TPripad{"doubleHashingSteps",
                false,
                10,
                2,
                {2, 9, 6},
                {},
                Pridat,
                92, // h2 = 7
                {"0 | h = 2 | 2 | obsadené, ďalej",
                 "1 | (2 + 1·7) mod 10 = 9 | 9 | obsadené, ďalej",
                 "2 | (2 + 2·7) mod 10 = 6 | 6 | obsadené, ďalej",
                 "3 | (2 + 3·7) mod 10 = 3 | prázdne | uložené sem"},
                "Uložené na pozíciu 3 po 4 skúškach (3 kolízie).",
                "4 / 10 = 0,40"},
        TPripad{"reusesARemovedSlot",
                false,
                10,
                0,
                {5, 15},
                {5},
                Pridat,
                25,
                {"0 | h = 5 | zmazané | uložené sem (miesto po zmazanom čísle)"},
                "Uložené na pozíciu 5 po 1 skúške (0 kolízií).",
                "2 / 10 = 0,20"},
        TPripad{"duplicateFoundAfterProbing",
                false,
                10,
                0,
                {5, 15},
                {},
                Pridat,
                15,
                {"0 | h = 5 | 5 | iné číslo, ďalej", "1 | (5 + 1) mod 10 = 6 | 15 | nájdené"},
                "Odmietnuté: číslo sa už nachádza na pozícii 6.",
                "2 / 10 = 0,20"},
        TPripad{"fullTable",
                false,
                2,
                0,
                {0, 1},
                {},
                Pridat,
                2,
                {},
                "Odmietnuté: pole je celé zaplnené, nehľadá sa žiadne miesto.",
                "2 / 2 = 1,00"},
        TPripad{"noFreeSlotInTheSequence",
                false,
                16,
                1,
                {3},
                {},
                Pridat,
                19,
                KvadratickaSlucka(),
                "Odmietnuté: postupnosť 17 skúšok (m + 1) nenašla voľné miesto, hoci voľných "
                "miest je 15.",
                "1 / 16 = 0,06"},
        TPripad{"noFreeSlotOneFree",
                false,
                2,
                1,
                {0},
                {},
                Pridat,
                2,
                KvadratickaSlucka(0, 2),
                "Odmietnuté: postupnosť 3 skúšok (m + 1) nenašla voľné miesto, hoci je voľné 1 "
                "miesto.",
                "1 / 2 = 0,50"},
        TPripad{"noFreeSlotThreeFree",
                false,
                4,
                1,
                {1},
                {},
                Pridat,
                5,
                KvadratickaSlucka(1, 4),
                "Odmietnuté: postupnosť 5 skúšok (m + 1) nenašla voľné miesto, hoci sú voľné 3 "
                "miesta.",
                "1 / 4 = 0,25"},
        TPripad{"noFreeSlotFourFree",
                false,
                8,
                1,
                {0, 1, 2, 3},
                {},
                Pridat,
                8,
                KvadratickaSlucka(0, 8),
                "Odmietnuté: postupnosť 9 skúšok (m + 1) nenašla voľné miesto, hoci sú voľné 4 "
                "miesta.",
                "4 / 8 = 0,50"},
        TPripad{"removalMarksTheSlot",
                false,
                10,
                0,
                {5, 15},
                {},
                Odstranit,
                15,
                {"0 | h = 5 | 5 | iné číslo, ďalej",
                 "1 | (5 + 1) mod 10 = 6 | 15 | nájdené, označené ako zmazané"},
                "Odstránené z pozície 6 po 2 skúškach; miesto je teraz zmazané.",
                "1 / 10 = 0,10"},
        TPripad{"foundPastARemovedSlot",
                false,
                10,
                0,
                {5, 15, 25},
                {15},
                Najst,
                25,
                {"0 | h = 5 | 5 | iné číslo, ďalej",
                 "1 | (5 + 1) mod 10 = 6 | zmazané | zmazané, hľadá sa ďalej",
                 "2 | (5 + 2) mod 10 = 7 | 25 | nájdené"},
                "Nájdené na pozícii 7 po 3 skúškach.",
                "2 / 10 = 0,20"},
        TPripad{"notFoundAtAnEmptySlot",
                false,
                10,
                0,
                {5},
                {},
                Najst,
                35,
                {"0 | h = 5 | 5 | iné číslo, ďalej",
                 "1 | (5 + 1) mod 10 = 6 | prázdne | prázdne miesto: hľadanie končí"},
                "Nenájdené: hľadanie sa zastavilo na prázdnej pozícii 6.",
                "1 / 10 = 0,10"},
        TPripad{"notFoundAfterMPlusOneProbes",
                false,
                2,
                0,
                {0, 1},
                {1},
                Najst,
                2,
                {"0 | h = 0 | 0 | iné číslo, ďalej",
                 "1 | (0 + 1) mod 2 = 1 | zmazané | zmazané, hľadá sa ďalej",
                 "2 | (0 + 2) mod 2 = 0 | 0 | iné číslo, ďalej"},
                "Nenájdené: všetky 3 skúšky (m + 1) prešli bez prázdneho miesta.",
                "1 / 2 = 0,50"},
        TPripad{
            "notFoundAfterTwoProbes",
            false,
            1,
            0,
            {0},
            {},
            Najst,
            1,
            {"0 | h = 0 | 0 | iné číslo, ďalej", "1 | (0 + 1) mod 1 = 0 | 0 | iné číslo, ďalej"},
            "Nenájdené: všetky 2 skúšky (m + 1) prešli bez prázdneho miesta.",
            "1 / 1 = 1,00"},
        TPripad{"notFoundAfterFourProbes",
                false,
                3,
                0,
                {0, 1, 2},
                {},
                Najst,
                3,
                {"0 | h = 0 | 0 | iné číslo, ďalej", "1 | (0 + 1) mod 3 = 1 | 1 | iné číslo, ďalej",
                 "2 | (0 + 2) mod 3 = 2 | 2 | iné číslo, ďalej",
                 "3 | (0 + 3) mod 3 = 0 | 0 | iné číslo, ďalej"},
                "Nenájdené: všetky 4 skúšky (m + 1) prešli bez prázdneho miesta.",
                "3 / 3 = 1,00"},
        TPripad{"notFoundAfterFiveProbes",
                false,
                4,
                0,
                {0, 1, 2, 3},
                {1},
                Najst,
                4,
                {"0 | h = 0 | 0 | iné číslo, ďalej",
                 "1 | (0 + 1) mod 4 = 1 | zmazané | zmazané, hľadá sa ďalej",
                 "2 | (0 + 2) mod 4 = 2 | 2 | iné číslo, ďalej",
                 "3 | (0 + 3) mod 4 = 3 | 3 | iné číslo, ďalej",
                 "4 | (0 + 4) mod 4 = 0 | 0 | iné číslo, ďalej"},
                "Nenájdené: všetkých 5 skúšok (m + 1) prešlo bez prázdneho miesta.",
                "3 / 4 = 0,75"},
        TPripad{"loadFactorTwoThirds",
                false,
                3,
                0,
                {0},
                {},
                Pridat,
                1,
                {"0 | h = 1 | prázdne | uložené sem"},
                "Uložené na pozíciu 1 po 1 skúške (0 kolízií).",
                "2 / 3 = 0,67"},
        TPripad{"openAppendedAsThirdNode",
                true,
                10,
                0,
                {13, 23},
                {},
                Pridat,
                33,
                {" |  |  | začiatok zoznamu pozície 3", "1 |  | 13 | iné číslo, ďalej",
                 "2 |  | 23 | iné číslo, ďalej", "3 |  | 33 | pridané na koniec zoznamu"},
                "Pridané na koniec zoznamu pozície 3 ako 3. uzol.",
                "3 / 10 = 0,30"},
        TPripad{"openFirstNode",
                true,
                10,
                0,
                {},
                {},
                Pridat,
                7,
                {" |  |  | zoznam pozície 7 je prázdny", "1 |  | 7 | pridané ako prvý uzol"},
                "Pridané ako prvý uzol zoznamu pozície 7.",
                "1 / 10 = 0,10"},
        TPripad{"openFoundAsSecondNode",
                true,
                10,
                0,
                {13, 23},
                {},
                Najst,
                23,
                {" |  |  | začiatok zoznamu pozície 3", "1 |  | 13 | iné číslo, ďalej",
                 "2 |  | 23 | nájdené"},
                "Nájdené v zozname pozície 3 ako 2. uzol.",
                "2 / 10 = 0,20"},
        TPripad{
            "openDuplicate",
            true,
            10,
            0,
            {13},
            {},
            Pridat,
            13,
            {" |  |  | začiatok zoznamu pozície 3", "1 |  | 13 | nájdené: číslo už je v zozname"},
            "Odmietnuté: číslo sa už nachádza v zozname pozície 3.",
            "1 / 10 = 0,10"},
        TPripad{
            "openRemoved",
            true,
            10,
            0,
            {13, 23},
            {},
            Odstranit,
            13,
            {" |  |  | začiatok zoznamu pozície 3", "1 |  | 13 | nájdené, odstránené zo zoznamu"},
            "Odstránené zo zoznamu pozície 3 (1. uzol).",
            "1 / 10 = 0,10"},
        TPripad{"openNotFoundChainEnded",
                true,
                10,
                0,
                {13},
                {},
                Najst,
                43,
                {" |  |  | začiatok zoznamu pozície 3", "1 |  | 13 | iné číslo, ďalej"},
                "Nenájdené: zoznam pozície 3 sa skončil.",
                "1 / 10 = 0,10"},
        TPripad{"openNotFoundEmptyChain",
                true,
                10,
                0,
                {},
                {},
                Odstranit,
                7,
                {" |  |  | zoznam pozície 7 je prázdny"},
                "Nenájdené: zoznam pozície 7 je prázdny.",
                "0 / 10 = 0,00"}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

// Checks the heading and the introduction lines that each hash function produces: division,
// multiplication and universal hashing.
TEST(PriebehText, HeadingAndHomeSlotOfEachFunction) {
    TMessageRecorder Zaznam;
    // Collision method 2 adds a line with the double-hashing step. Its expected value is read from
    // the trace's Krok2, not fixed in the test.
    THesovanie Delenie(false, 10, MetodaDelenia, 2);
    // The label differs from the number, so the heading shows the label with the number in
    // parentheses.
    const TPopisPriebehu D = Vykonaj(Delenie, TOperacia::Hladanie, 25, 0, "$19");
    EXPECT_EQ(D.Nadpis, "Nájsť $19 (25)");
    EXPECT_EQ(D.Uvod, (Texty{"h = 25 mod 10 = 5",
                             "krok dvojitého hešovania h₂ = " + std::to_string(D.Priebeh.Krok2)}));
    EXPECT_EQ(D.Stlpce, (Texty{"Skúška i", "Pozícia", "Obsah", "Čo sa stalo"}));

    THesovanie Nasobenie(false, 10, MetodaNasobenia, 0);
    // Volba 1 with multiplication yields the derivation shown: f = 0,6180339887498949, and 128 · f
    // ≈ 79,1, which rounds to 79, and 79 mod 10 = 9. Every digit is compared as text, so any
    // change in number formatting breaks this check.
    EXPECT_EQ(Vykonaj(Nasobenie, TOperacia::Pridanie, 1, 1).Uvod,
              (Texty{"A = (√5 − 1) / 2 ≈ 0,6180339887498948", "A · 1 = 0,6180339887498949",
                     "zlomková časť f = 0,6180339887498949", "r = zaokrúhlenie(128 · f) = 79",
                     "h = r mod 10 = 79 mod 10 = 9"}));

    // Universal hashing shows only the slot its drawn function gave.
    THesovanie Univerzalne(true, 10, SekundarnaFunkcia, 0);
    const TPopisPriebehu U = Vykonaj(Univerzalne, TOperacia::Pridanie, 1, 2);
    // An open table adds a line naming the chain that is walked.
    EXPECT_EQ(U.Uvod, (Texty{"h = 9", "zoznam pozície 9:"}));
    // Open tables show node, an empty column, key and outcome where closed ones show probe, slot,
    // content and outcome.
    EXPECT_EQ(U.Stlpce, (Texty{"Uzol", "", "Kľúč", "Čo sa stalo"}));
}

TEST(PriebehText, RefusedTextHasNoRows) {
    // An input number that was refused still gets a heading with its text as given, but no rows.
    const TPopisPriebehu D = PopisNeplatnehoCisla(TOperacia::Odstranenie, "-4");
    EXPECT_EQ(D.Nadpis, "Odstrániť -4");
    EXPECT_EQ(D.PocetRiadkov(), 0u);
    // Asking for step 0 of a trace with no rows gives an empty set of frames rather than failing.
    EXPECT_TRUE(ZvyraznenieKroku(D, 0).Ramy.empty());
}

TEST(PriebehText, Configuration) {
    // The third argument picks the hash function and the fourth the collision resolution. For an
    // open table the resolution is left out of the sentence.
    EXPECT_EQ(PopisKonfiguracie(false, 10, 1, 2),
              "Nová tabuľka: zatvorené hešovanie, veľkosť 10, metóda násobenia, riešenie kolízií: "
              "dvojité hešovanie.");
    EXPECT_EQ(PopisKonfiguracie(true, 150, 2, 0),
              "Nová tabuľka: otvorené hešovanie, veľkosť 150, univerzálne hešovanie.");
}

// The highlight of one step: earlier boxes paler, the step's own box, and on the last
// step the outcome in the frame's style and the label's words.
struct TKrok {
    const char* Nazov;
    bool Otvorene;
    std::vector<int32_t> Pridane;
    TOperacia Operacia;
    int32_t Cislo;
    int Krok; // -1: the last
    // Frames are written as {slot, node, style}, where node 0 is the slot itself and chain nodes
    // count from 1. Then comes the label and, where given, the state in which a slot is still
    // painted during the step.
    TZvyraznenie Ocakavane;
};

void PrintTo(const TKrok& P, std::ostream* Os) {
    *Os << P.Nazov;
}

class StepHighlight : public ::testing::TestWithParam<TKrok> {};

TEST_P(StepHighlight, FramesAndLabel) {
    const TKrok& P = GetParam();
    TMessageRecorder Zaznam;
    // Every case uses a table of 10 with division and collision method 1, so the closed probes of
    // 15 run 5, 9, 7.
    THesovanie T(P.Otvorene, 10, MetodaDelenia, 1);
    for (int32_t K : P.Pridane)
        T.Pridaj(K);
    const TPopisPriebehu D = Vykonaj(T, P.Operacia, P.Cislo);
    // Krok -1 picks the last row, which needs at least one row; every case here has rows.
    const std::size_t Krok = P.Krok < 0 ? D.PocetRiadkov() - 1 : static_cast<std::size_t>(P.Krok);
    EXPECT_EQ(ZvyraznenieKroku(D, Krok), P.Ocakavane);
}

using S = TStylRamu;

// Frames of earlier steps turn Predosly, the step in view is Aktualny, and the last step takes the
// outcome's style: Ulozene, Najdene or Neuspech. In open tables row k is node k, since row 0 is
// the chain's heading row, which is framed on the slot.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepHighlight,
    ::testing::Values(
        // Quadratic probes of 15 from slot 5: 5, 9, then 7 is free; until that last
        // step, slot 7 is painted as it was (never used).
        TKrok{"closedMiddleStep",
              false,
              {5, 9},
              TOperacia::Pridanie,
              15,
              1,
              {{{5, 0, S::Predosly}, {9, 0, S::Aktualny}},
               "i = 1",
               {TPredoslyStav::TZmena::Pridanie, false, 7, 0, 15, 2, Prazdne}}},
        TKrok{"closedStored",
              false,
              {5, 9},
              TOperacia::Pridanie,
              15,
              -1,
              {{{5, 0, S::Predosly}, {9, 0, S::Predosly}, {7, 0, S::Ulozene}}, "i = 2 · uložené"}},
        TKrok{"closedFound",
              false,
              {5, 15},
              TOperacia::Hladanie,
              15,
              -1,
              {{{5, 0, S::Predosly}, {9, 0, S::Najdene}}, "i = 1 · nájdené"}},
        TKrok{"closedNotFound",
              false,
              {5},
              TOperacia::Hladanie,
              15,
              -1,
              {{{5, 0, S::Predosly}, {9, 0, S::Neuspech}}, "i = 1 · nenájdené"}},
        TKrok{"closedDuplicate",
              false,
              {5},
              TOperacia::Pridanie,
              5,
              -1,
              {{{5, 0, S::Neuspech}}, "i = 0 · už uložené, odmietnuté"}},
        TKrok{"openHomeSlotFirst",
              true,
              {3, 13},
              TOperacia::Hladanie,
              13,
              0,
              {{{3, 0, S::Aktualny}}, "h = 3"}},
        TKrok{"openNodeCompared",
              true,
              {3, 13},
              TOperacia::Hladanie,
              13,
              1,
              {{{3, 0, S::Predosly}, {3, 1, S::Aktualny}}, "uzol 1"}},
        TKrok{"openFound",
              true,
              {3, 13},
              TOperacia::Hladanie,
              13,
              -1,
              {{{3, 0, S::Predosly}, {3, 1, S::Predosly}, {3, 2, S::Najdene}}, "uzol 2 · nájdené"}},
        TKrok{"openStoredNode",
              true,
              {3},
              TOperacia::Pridanie,
              13,
              -1,
              {{{3, 0, S::Predosly}, {3, 1, S::Predosly}, {3, 2, S::Ulozene}}, "uzol 2 · uložené"}},
        // The removed node is drawn no more: its outcome goes on the home slot.
        TKrok{"openRemovedShownOnTheSlot",
              true,
              {3, 13},
              TOperacia::Odstranenie,
              13,
              -1,
              {{{3, 0, S::Predosly}, {3, 1, S::Predosly}, {3, 0, S::Najdene}},
               "uzol 2 · odstránené"}},
        TKrok{"openEmptyChain",
              true,
              {},
              TOperacia::Hladanie,
              4,
              -1,
              {{{4, 0, S::Neuspech}}, "h = 4 · nenájdené"}}),
    [](const auto& Info) { return std::string(Info.param.Nazov); });

// A chain too long to frame whole: the first NajviacUzlovVZvyrazneni nodes before the
// step are framed, not one fewer or more.
struct TDlhyZoznam {
    const char* Nazov;
    // Row index in the trace. Row 0 is the heading row, so row k compares node k.
    std::size_t Krok;
    std::size_t Ramov;        // the slot, the earlier nodes framed, the step's node
    int32_t PredposlednyUzol; // the last of the earlier nodes framed
};

// The 300 keys 3, 13, …, 2993 all fall in slot 3. Searching the last one gives the heading row
// plus 300 node rows.
TEST(PriebehText, LongChainFramesAtMostTheFirstNodes) {
    TMessageRecorder Zaznam;
    THesovanie T(true, 10, MetodaDelenia, 0);
    for (int32_t K = 0; K < 300; ++K)
        T.Pridaj(3 + 10 * K);
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Hladanie, 3 + 10 * 299);
    ASSERT_EQ(D.PocetRiadkov(), 301u);
    // The rows imply a cap of 256 earlier nodes. At step 256 all 255 earlier nodes fit, giving 1 +
    // 255 + 1 = 257 frames. At 257 the cap is reached: 1 + 256 + 1 = 258. From 258 on, node 257
    // and later are skipped, so the count stays 258 and the last earlier frame stays node 256.
    const TDlhyZoznam Riadky[] = {
        {"node 256: every earlier node", 256, 257, 255},
        {"node 257: the first 256", 257, 258, 256},
        {"node 258: still the first 256", 258, 258, 256},
        {"the found node 300", 300, 258, 256},
    };
    for (const TDlhyZoznam& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        const TZvyraznenie Z = ZvyraznenieKroku(D, R.Krok);
        ASSERT_EQ(Z.Ramy.size(), R.Ramov);
        // In each checked step the first frame is the slot (node 0), the second-to-last is the
        // last earlier node kept, and the last is the step's own node.
        EXPECT_EQ(Z.Ramy.front().Uzol, 0);
        EXPECT_EQ(Z.Ramy[Z.Ramy.size() - 2].Uzol, R.PredposlednyUzol);
        EXPECT_EQ(Z.Ramy.back().Uzol, static_cast<int32_t>(R.Krok));
    }
}

// The text export has one line each for the heading, the introduction, the columns, every row, the
// outcome and the load factor, with fields separated by tabs. The open table's empty column is
// dropped, so its rows have three fields.
TEST(PriebehText, TextAndCsv) {
    TMessageRecorder Zaznam;
    THesovanie T(true, 3, MetodaDelenia, 0);
    T.Pridaj(1);
    const TPopisPriebehu D = Vykonaj(T, TOperacia::Pridanie, 4);
    EXPECT_EQ(TextPriebehu(D), "Pridať 4\n"
                               "h = 4 mod 3 = 1\n"
                               "zoznam pozície 1:\n"
                               "Uzol\tKľúč\tČo sa stalo\n"
                               "\t\tzačiatok zoznamu pozície 1\n"
                               "1\t1\tiné číslo, ďalej\n"
                               "2\t4\tpridané na koniec zoznamu\n"
                               "Pridané na koniec zoznamu pozície 1 ako 2. uzol.\n"
                               "Faktor naplnenia α = 2 / 3 = 0,67\n");
    // Fields with a comma or a quote are quoted, quotes doubled.
    THesovanie Z(false, 3, MetodaDelenia, 0);
    // A label containing quotes makes the CSV heading a quoted field with its quotes doubled.
    TPopisPriebehu C = Vykonaj(Z, TOperacia::Pridanie, 2, 0, "\"2\"");
    // CSV lines end in CRLF. The load-factor line is quoted because its decimal comma would
    // otherwise split it. The row '0,h = 2,prázdne,uložené sem' has no comma or quote inside any
    // field, so it stays bare.
    EXPECT_EQ(CsvPriebehu(C), "\"Pridať \"\"2\"\" (2)\"\r\n"
                              "h = 2 mod 3 = 2\r\n"
                              "Skúška i,Pozícia,Obsah,Čo sa stalo\r\n"
                              "0,h = 2,prázdne,uložené sem\r\n"
                              "Uložené na pozíciu 2 po 1 skúške (0 kolízií).\r\n"
                              "\"Faktor naplnenia α = 1 / 3 = 0,33\"\r\n");
}

} // namespace
