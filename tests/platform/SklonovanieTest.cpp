// Every word the program counts, after the counts where Slovak changes the form or
// where a rule of "ends in 1" or "ends in 2 to 4" would go wrong (11, 12, 21, 22, 101,
// 102), written out in full.
#include "platform/Sklonovanie.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TSlovo {
    const char* Jeden;
    const char* DvaAzStyri;
    const char* PatAViac;
};

// Each word's three forms, as the program's texts use them.
const TSlovo Slova[] = {
    {"tabuľka", "tabuľky", "tabuliek"}, {"kľúč", "kľúče", "kľúčov"},
    {"miesto", "miesta", "miest"},      {"uzol", "uzly", "uzlov"},
    {"skúška", "skúšky", "skúšok"},     {"kolízia", "kolízie", "kolízií"},
    {"hodnotu", "hodnoty", "hodnôt"},
};

struct TRiadok {
    int64_t N;
    int Tvar; // 0: the form after 1, 1: after 2 to 4, 2: the rest
};

const TRiadok Riadky[] = {{0, 2},  {1, 0},  {2, 1},  {3, 1},   {4, 1},   {5, 2},  {11, 2},
                          {12, 2}, {21, 2}, {22, 2}, {101, 2}, {102, 2}, {105, 2}};

} // namespace

TEST(Sklonovanie, EveryCountedWordAtEveryBoundary) {
    for (const TSlovo& S : Slova)
        for (const TRiadok& R : Riadky) {
            const char* Ocakavany = R.Tvar == 0 ? S.Jeden : R.Tvar == 1 ? S.DvaAzStyri : S.PatAViac;
            EXPECT_EQ(PocetSlovom(R.N, S.Jeden, S.DvaAzStyri, S.PatAViac),
                      std::to_string(R.N) + " " + Ocakavany)
                << S.Jeden << " after " << R.N;
        }
}

TEST(Sklonovanie, WrittenOut) {
    const std::vector<std::pair<std::string, std::string>> Texty = {
        {PocetSlovom(1, "tabuľka", "tabuľky", "tabuliek"), "1 tabuľka"},
        {PocetSlovom(2, "tabuľka", "tabuľky", "tabuliek"), "2 tabuľky"},
        {PocetSlovom(4, "tabuľka", "tabuľky", "tabuliek"), "4 tabuľky"},
        {PocetSlovom(5, "tabuľka", "tabuľky", "tabuliek"), "5 tabuliek"},
        {PocetSlovom(0, "tabuľka", "tabuľky", "tabuliek"), "0 tabuliek"},
        {PocetSlovom(21, "kľúč", "kľúče", "kľúčov"), "21 kľúčov"},
        {PocetSlovom(22, "kľúč", "kľúče", "kľúčov"), "22 kľúčov"},
        {PocetSlovom(2000, "tabuľka", "tabuľky", "tabuliek"), "2000 tabuliek"},
    };
    for (const auto& [Skutocny, Ocakavany] : Texty)
        EXPECT_EQ(Skutocny, Ocakavany);
}

// "z N krokov": the genitive has its own form after 1 only.
TEST(Sklonovanie, OfHowMany) {
    const std::pair<int64_t, const char*> Riadky[] = {
        {0, "z 0 krokov"},    {1, "z 1 kroku"},    {2, "z 2 krokov"},     {3, "z 3 krokov"},
        {4, "z 4 krokov"},    {5, "z 5 krokov"},   {11, "z 11 krokov"},   {12, "z 12 krokov"},
        {21, "z 21 krokov"},  {22, "z 22 krokov"}, {101, "z 101 krokov"}, {102, "z 102 krokov"},
        {105, "z 105 krokov"}};
    for (const auto& [N, Ocakavany] : Riadky)
        EXPECT_EQ(ZPoctu(N, "kroku", "krokov"), Ocakavany) << N;
}
