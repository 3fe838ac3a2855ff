// The caption of presentation mode: the command with its outcome, the step shown in
// the trace window's words, and the table's values, on a quadratic probe of 13 slots.
#include "picture/Titulok.h"

#include "hashing/Priebeh.h"
#include "hashing/UnitHash.h"
#include "picture/PopisPriebehu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TRiadok {
    const char* Nazov;
    int Krok;
    std::vector<std::string> Ocakavane;
};

TEST(Titulok, CommandStepAndTableValues) {
    // 5 and 18 take slots 5 and 4; 31 goes on to probe 2, (5 + 64 + 128) mod 13 = 2.
    THesovanie T(false, 13, MetodaDelenia, 1);
    T.Pridaj(5);
    T.Pridaj(18);
    TPriebeh P = ZistiPriebeh(T, TOperacia::Pridanie, 31);
    T.Pridaj(31);
    const TPopisPriebehu Popis = PopisPriebehu(std::move(P), T, 0, "31");
    const std::string Prikaz = "Pridať 31: " + Popis.Vysledok;
    const std::string Tabulka = "Zatvorené hešovanie · veľkosť 13 · počet 3 · " +
                                T.DajStatistiku().Nazov + " " +
                                std::to_string(T.DajStatistiku().Hodnota) + " · α = 0,23";
    // Before the last step: the command alone and the table before it (2 keys, none
    // moved on).
    const std::string Pred =
        "Zatvorené hešovanie · veľkosť 13 · počet 2 · Počet kolízií 1 · α = 0,15";
    const TRiadok Riadky[] = {
        {"no step shown", -1, {Prikaz, Tabulka}},
        {"the home slot", 0, {"Pridať 31", "i = 0: h = 5 — 5, obsadené, ďalej", Pred}},
        {"the next probe",
         1,
         {"Pridať 31", "i = 1: (5 + 32·1 + 32·1) mod 13 = 4 — 18, obsadené, ďalej", Pred}},
        {"the quadratic step",
         2,
         {Prikaz, "i = 2: (5 + 32·2 + 32·4) mod 13 = 2 — prázdne, uložené sem", Tabulka}},
        {"past the last step", 3, {Prikaz, Tabulka}},
    };
    for (const TRiadok& R : Riadky)
        EXPECT_EQ(RiadkyTitulku(Popis, R.Krok, &T), R.Ocakavane) << R.Nazov;
    EXPECT_EQ(Popis.Vysledok, "Uložené na pozíciu 2 po 3 skúškach (2 kolízie).");
}

TEST(Titulok, OpenChainsAndNoTable) {
    THesovanie T(true, 13, MetodaDelenia, 0);
    T.Pridaj(5);
    TPriebeh P = ZistiPriebeh(T, TOperacia::Hladanie, 18);
    const TPopisPriebehu Popis = PopisPriebehu(std::move(P), T, 0, "18");
    const auto Riadky = RiadkyTitulku(Popis, 1, &T);
    ASSERT_EQ(Riadky.size(), 3u);
    EXPECT_EQ(Riadky[1], "1. uzol: 5 — iné číslo, ďalej");
    // Without a table only what the trace says.
    EXPECT_EQ(RiadkyTitulku(PopisNeplatnehoCisla(TOperacia::Pridanie, "x"), -1, nullptr).size(),
              1u);
}

} // namespace
