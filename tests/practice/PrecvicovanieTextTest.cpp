/*
 * Checks the Slovak texts of practice questions: the question's wording, the right answer with its
 * computation, the line shown for a wrong answer, the note on universal hashing, and the score and
 * task-number lines. Each case builds a table of size 10 with the division method or another
 * chosen function, inserts its keys, and creates a task with VytvorUlohu. The texts for one
 * question index are then compared.
 */
#include "practice/PrecvicovanieText.h"

#include "picture/PopisPriebehu.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One text case: the table setup, the operation and key, the index of the question checked, and
// the expected texts.
struct TPripad {
    const char* Nazov;
    bool Otvorene;
    int32_t Kolizie;
    THesovaciaFunkcia Funkcia;
    int32_t Volba; // the function choice shown in the texts
    std::vector<int32_t> Predtym;
    TOperacia Operacia;
    int32_t Cislo;
    // Index into the task's questions; it must be below their count.
    std::size_t Otazka;
    std::string Otazky;  // what the question asks
    std::string Spravna; // the right answer with its computation
};

// A wrong answer is corrected with the computation the trace window shows for the step.
TEST(PrecvicovanieText, QuestionsAndCorrections) {
    // The open-form cases cover the Slovak node counts for 0, 1, 2–4 and 5 or more nodes (prázdny,
    // uzol, uzly, uzlov).
    const TPripad Pripady[] = {
        {"home slot by division",
         false,
         0,
         MetodaDelenia,
         0,
         {5},
         TOperacia::Pridanie,
         25,
         0,
         "Domovská pozícia: h(25) = ?",
         "5: h = 25 mod 10 = 5"},
        {"linear probe",
         false,
         0,
         MetodaDelenia,
         0,
         {5},
         TOperacia::Pridanie,
         25,
         1,
         "Skúška i = 1: ktorá pozícia príde na rad?",
         "6: (5 + 1) mod 10 = 6"},
        {"quadratic probe",
         false,
         1,
         MetodaDelenia,
         0,
         {0, 10},
         TOperacia::Pridanie,
         20,
         2,
         "Skúška i = 2: ktorá pozícia príde na rad?",
         "2: (0 + 32·2 + 32·4) mod 10 = 2"},
        {"double hashing step",
         false,
         2,
         MetodaDelenia,
         0,
         {5},
         TOperacia::Pridanie,
         35,
         1,
         "Krok dvojitého hešovania: h₂(35) = ?",
         "7: krok dvojitého hešovania h₂ = 7"},
        {"multiplication method",
         false,
         0,
         MetodaNasobenia,
         1,
         {},
         TOperacia::Pridanie,
         1,
         0,
         "Domovská pozícia: h(1) = ?",
         "9: h = r mod 10 = 79 mod 10 = 9"},
        {"open: appended",
         true,
         0,
         MetodaDelenia,
         0,
         {13, 23},
         TOperacia::Pridanie,
         33,
         1,
         "Koľkým uzlom zoznamu pozície 3 bude 33 (alebo koľký uzol ho už obsahuje)?",
         "3. uzol (zoznam pozície 3 má 2 uzly, 33 bude 3. uzol)"},
        {"open: appended after four nodes",
         true,
         0,
         MetodaDelenia,
         0,
         {3, 13, 23, 33},
         TOperacia::Pridanie,
         43,
         1,
         "Koľkým uzlom zoznamu pozície 3 bude 43 (alebo koľký uzol ho už obsahuje)?",
         "5. uzol (zoznam pozície 3 má 4 uzly, 43 bude 5. uzol)"},
        {"open: appended after five nodes",
         true,
         0,
         MetodaDelenia,
         0,
         {3, 13, 23, 33, 53},
         TOperacia::Pridanie,
         43,
         1,
         "Koľkým uzlom zoznamu pozície 3 bude 43 (alebo koľký uzol ho už obsahuje)?",
         "6. uzol (zoznam pozície 3 má 5 uzlov, 43 bude 6. uzol)"},
        {"open: the first node of an empty chain",
         true,
         0,
         MetodaDelenia,
         0,
         {},
         TOperacia::Pridanie,
         43,
         1,
         "Koľkým uzlom zoznamu pozície 3 bude 43 (alebo koľký uzol ho už obsahuje)?",
         "1. uzol (zoznam pozície 3 je prázdny, 43 bude 1. uzol)"},
        {"open: not in four nodes",
         true,
         0,
         MetodaDelenia,
         0,
         {3, 13, 23, 33},
         TOperacia::Hladanie,
         43,
         1,
         "Koľký uzol zoznamu pozície 3 obsahuje 43? (Ak žiadny: 0 alebo „nie je“.)",
         "nie je (zoznam pozície 3 (4 uzly) číslo 43 neobsahuje)"},
        {"open: not in five nodes",
         true,
         0,
         MetodaDelenia,
         0,
         {3, 13, 23, 33, 53},
         TOperacia::Odstranenie,
         43,
         1,
         "Koľký uzol zoznamu pozície 3 obsahuje 43? (Ak žiadny: 0 alebo „nie je“.)",
         "nie je (zoznam pozície 3 (5 uzlov) číslo 43 neobsahuje)"},
        {"open: found",
         true,
         0,
         MetodaDelenia,
         0,
         {13, 23},
         TOperacia::Hladanie,
         23,
         1,
         "Koľký uzol zoznamu pozície 3 obsahuje 23? (Ak žiadny: 0 alebo „nie je“.)",
         "2. uzol (2. uzol zoznamu pozície 3 je 23)"},
        {"open: not there",
         true,
         0,
         MetodaDelenia,
         0,
         {13},
         TOperacia::Odstranenie,
         43,
         1,
         "Koľký uzol zoznamu pozície 3 obsahuje 43? (Ak žiadny: 0 alebo „nie je“.)",
         "nie je (zoznam pozície 3 (1 uzol) číslo 43 neobsahuje)"},
        {"refusal",
         false,
         0,
         MetodaDelenia,
         0,
         {5},
         TOperacia::Pridanie,
         5,
         1,
         "Čo sa stane?",
         "Odmietne sa: číslo už v tabuľke je. (Odmietnuté: číslo sa už nachádza na pozícii "
         "5.)"},
    };
    // One recorder is shared by all cases.
    TMessageRecorder Zaznam;
    for (const TPripad& P : Pripady) {
        SCOPED_TRACE(P.Nazov);
        THesovanie T(P.Otvorene, 10, P.Funkcia, P.Kolizie);
        for (int32_t K : P.Predtym)
            T.Pridaj(K);
        const TUloha U = VytvorUlohu(T, P.Operacia, P.Cislo, false);
        ASSERT_LT(P.Otazka, U.Otazky.size());
        EXPECT_EQ(TextOtazky(U, P.Otazka), P.Otazky);
        EXPECT_EQ(TextSpravnej(U, T, P.Volba, P.Otazka), P.Spravna);
        // The wrong answer is the right one plus 1. The answer line must contain the error mark
        // followed by the complete right-answer text.
        const int32_t Zla = U.Otazky[P.Otazka].Odpoved + 1;
        const std::string Riadok = TextOdpovede(U, T, P.Volba, P.Otazka, Zla);
        EXPECT_NE(Riadok.find("✗ chyba, správne je " + P.Spravna), std::string::npos) << Riadok;
    }
}

TEST(PrecvicovanieText, UniversalHashingSaysWhyTheHomeSlotIsGiven) {
    THesovanie T(false, 10, MetodaDelenia, 0);
    const TUloha U = VytvorUlohu(T, TOperacia::Pridanie, 4, true);
    // Under universal hashing the answer line marks the home slot as given. The task note mentions
    // universal hashing only for such tasks and is empty otherwise.
    EXPECT_EQ(TextOdpovede(U, T, 2, 0, 4), "i = 0, pozícia: 4 (daná)");
    EXPECT_NE(TextPoznamkyUlohy(U).find("univerzálne hešovanie"), std::string::npos);
    EXPECT_EQ(TextPoznamkyUlohy(VytvorUlohu(T, TOperacia::Pridanie, 4, false)), "");
}

TEST(PrecvicovanieText, Score) {
    // The fields appear in the text in this order: right steps, steps, mistake-free tasks, tasks.
    EXPECT_EQ(TextSkore({7, 9, 3, 4}), "Správne 7 z 9 krokov, úlohy 3 z 4 bez chyby");
    // After exactly 1 the word is "kroku"; every other count, 0 included, takes "krokov".
    EXPECT_EQ(TextSkore({1, 1, 1, 1}), "Správne 1 z 1 kroku, úlohy 1 z 1 bez chyby");
    EXPECT_EQ(TextSkore({}), "Správne 0 z 0 krokov, úlohy 0 z 0 bez chyby");
    // "z" takes the genitive: "z 1 kroku", "z 2 krokov", ... whatever was answered right.
    EXPECT_EQ(TextSkore({1, 2, 0, 1}), "Správne 1 z 2 krokov, úlohy 0 z 1 bez chyby");
    EXPECT_EQ(TextSkore({1, 4, 1, 2}), "Správne 1 z 4 krokov, úlohy 1 z 2 bez chyby");
    EXPECT_EQ(TextSkore({0, 1, 0, 1}), "Správne 0 z 1 kroku, úlohy 0 z 1 bez chyby");
    EXPECT_EQ(TextSkore({3, 3, 1, 1}), "Správne 3 z 3 krokov, úlohy 1 z 1 bez chyby");
    // An own task shows "Vlastná úloha" in place of its number; the code is shown either way.
    EXPECT_EQ(TextCislaUlohy(4, 8137, false), "Úloha č. 4, kód 8137");
    EXPECT_EQ(TextCislaUlohy(4, 8137, true), "Vlastná úloha, kód 8137");
}

} // namespace
