// The drawing of a lane's table: every box, number, node, heading and lane has a
// rectangle, none over another, all inside the size the drawing says it needs, for
// tables of 1 to 1 000 slots of every scheme; the words a screen reader reads; the
// marks of a step, none over another or over the table's text.
#include "picture/ObrazLab.h"

#include "hashing/UnitHash.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TPrvok {
    TRect R;
    std::string Co;
};

bool Pretina(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

bool Vnutri(const TRect& Vnutorny, const TRect& Vonkajsi) {
    return Vnutorny.Left >= Vonkajsi.Left && Vnutorny.Right <= Vonkajsi.Right &&
           Vnutorny.Top >= Vonkajsi.Top && Vnutorny.Bottom <= Vonkajsi.Bottom;
}

std::string Text(const TRect& R) {
    std::string T = "[";
    T += std::to_string(R.Left) + "," + std::to_string(R.Top);
    T += " – ";
    T += std::to_string(R.Right) + "," + std::to_string(R.Bottom) + ")";
    return T;
}

// The first two elements that overlap, found by a sweep from left to right.
std::string Prekryv(std::vector<TPrvok> P) {
    std::sort(P.begin(), P.end(),
              [](const TPrvok& A, const TPrvok& B) { return A.R.Left < B.R.Left; });
    for (std::size_t I = 0; I < P.size(); ++I)
        for (std::size_t J = I + 1; J < P.size() && P[J].R.Left < P[I].R.Right; ++J)
            if (Pretina(P[I].R, P[J].R) && !(P[I].Co == "pruh" && P[J].Co == "pruh"))
                return P[I].Co + " " + Text(P[I].R) + " a " + P[J].Co + " " + Text(P[J].R);
    return {};
}

TObsahLab Uzavreta(int32_t M) {
    TObsahLab O;
    O.Velkost = M;
    O.Pole.assign(static_cast<std::size_t>(M), Prazdne);
    for (int32_t I = 0; I < M; ++I)
        O.Pole[static_cast<std::size_t>(I)] = I % 3 == 0   ? 2147483647 - I
                                              : I % 3 == 1 ? Zmazane
                                                           : Prazdne;
    return O;
}

TObsahLab Otvorena(int32_t M) {
    TObsahLab O;
    O.Otvorene = true;
    O.Velkost = M;
    O.Zoznamy.resize(static_cast<std::size_t>(M));
    for (int32_t I = 0; I < M; ++I)
        for (int32_t K = 0; K < (I * 7) % 5; ++K)
            O.Zoznamy[static_cast<std::size_t>(I)].push_back(1000000000 + I * 10 + K);
    return O;
}

TObsahLab Kukucka(int32_t M) {
    TObsahLab O = Uzavreta(M);
    O.Pole2.assign(static_cast<std::size_t>(M), Prazdne);
    for (int32_t I = 0; I < M; I += 2)
        O.Pole2[static_cast<std::size_t>(I)] = I;
    return O;
}

// What must never overlap: every slot's number and box, every node, the step lanes
// (against everything but each other: only one label shows at a time) and the marks'
// places left of the numbers, the headings. Also checks that the frames' rings and the
// chains' arrows stay inside the size needed.
void SkontrolujRozlozenie(const TObsahLab& O, int Sirka, int Vyska) {
    const TRozlozenieLab L(O, Sirka, Vyska);
    const TRect Cele{0, 0, L.PotrebnaSirka(), L.PotrebnaVyska()};
    std::vector<TPrvok> Prvky;
    std::vector<TRect> Pruhy;
    for (int32_t T = 0; T < L.Tabulky(); ++T) {
        if (L.Tabulky() == 2)
            Prvky.push_back({L.Nadpis(T), "nadpis"});
        for (int32_t I = 0; I < L.Velkost(T); ++I) {
            const TRect B = L.Policko(T, I);
            Prvky.push_back({B, "políčko " + std::to_string(I)});
            Prvky.push_back({L.Cislo(T, I), "číslo " + std::to_string(I)});
            Prvky.push_back({L.ZnackaPred(T, I), "značka " + std::to_string(I)});
            Pruhy.push_back(L.Stitok(T, I));
            // A frame's ring with the contrast colours' edge.
            ASSERT_TRUE(Vnutri({B.Left - 2, B.Top - 2, B.Right + 2, B.Bottom + 2}, Cele))
                << I << " " << Text(B);
            ASSERT_TRUE(Vnutri(L.Stitok(T, I), Cele)) << I;
            ASSERT_TRUE(Vnutri(L.Cislo(T, I), Cele)) << I;
            if (!O.Otvorene)
                continue;
            const auto& Z = O.Zoznamy[static_cast<std::size_t>(I)];
            for (std::size_t K = 1; K <= Z.size(); ++K) {
                const TRect N = L.Uzol(I, static_cast<int32_t>(K));
                Prvky.push_back({N, "uzol " + std::to_string(I) + "/" + std::to_string(K)});
                ASSERT_TRUE(Vnutri({N.Left - 32, N.Top - 2, N.Right + 2, N.Bottom + 2}, Cele));
            }
            // The nil mark and the arrows run in the row right of the box, up to the
            // chain's end, which stays left of the step lane.
            ASSERT_LT(L.X(T, I) + L.KoniecRetazca(I), L.Stitok(T, I).Left) << I;
        }
    }
    // The lanes meet their neighbours' (only one label shows at a time), nothing else.
    for (const TRect& P : Pruhy)
        Prvky.push_back({P, "pruh"});
    ASSERT_EQ(Prekryv(Prvky), "");
}

} // namespace

// ---- Layout --------------------------------------------------------------------------

struct TPripadRozlozenia {
    const char* Nazov;
    TObsahLab (*Obsah)(int32_t);
};

void PrintTo(const TPripadRozlozenia& P, std::ostream* O) {
    *O << P.Nazov;
}

class RozlozenieLab : public ::testing::TestWithParam<std::tuple<TPripadRozlozenia, int32_t>> {};

TEST_P(RozlozenieLab, NicSaNeprekryvaAVsetkoJeVPotrebnejVelkosti) {
    const auto [Pripad, M] = GetParam();
    const TObsahLab O = Pripad.Obsah(M);
    // Heights from none at all (one row a column) to more than the table needs.
    for (const int Vyska : {0, 12, 35, 36, 200, 601, 5000, 20000})
        for (const int Sirka : {0, 300, 1920}) {
            SCOPED_TRACE(std::string(Pripad.Nazov) + " m = " + std::to_string(M) + ", výška " +
                         std::to_string(Vyska));
            SkontrolujRozlozenie(O, Sirka, Vyska);
            if (HasFatalFailure())
                return;
        }
}

const TPripadRozlozenia Schemy[] = {
    {"uzavreta", Uzavreta}, {"otvorena", Otvorena}, {"kukucka", Kukucka}};

INSTANTIATE_TEST_SUITE_P(VelkostiASchemy, RozlozenieLab,
                         ::testing::Combine(::testing::ValuesIn(Schemy),
                                            ::testing::Values(1, 2, 4, 5, 11, 12, 13, 100, 101, 997,
                                                              1000)),
                         [](const auto& Info) {
                             return std::string(std::get<0>(Info.param).Nazov) + "_" +
                                    std::to_string(std::get<1>(Info.param));
                         });

TEST(RozlozenieLab, StlpceMajuRiadkyNaVyskuAKukuckaMaT2VpravoOdT1) {
    const TObsahLab O = Kukucka(11);
    // 10 + 18 above the rows, 6 below: a height of 100 holds 5 rows.
    const TRozlozenieLab L(O, 800, 100);
    EXPECT_EQ(L.PocetRiadkov(), 5);
    EXPECT_EQ(L.Y(0), 28);
    EXPECT_EQ(L.Y(5), 28);
    EXPECT_EQ(L.Y(4), 28 + 4 * 12);
    EXPECT_EQ(L.Policko(0, 0), (TRect{50, 28, 140, 40}));
    EXPECT_GT(L.Policko(0, 5).Left, L.Policko(0, 0).Right);
    // T₂ starts after every column of T₁ and their lanes.
    EXPECT_GT(L.Policko(1, 0).Left, L.Stitok(0, 10).Right);
    EXPECT_EQ(L.Policko(1, 0).Top, L.Policko(0, 0).Top);
    EXPECT_LT(L.Nadpis(1).Bottom, L.Cislo(1, 0).Top);
    EXPECT_EQ(L.Policko(1, 11), TRect{});
    EXPECT_EQ(L.Policko(2, 0), TRect{});

    int32_t T = -1;
    const TRect B = L.Policko(1, 7);
    EXPECT_EQ(L.PolickoNaBode(B.Left + 3, B.Top + 3, T), 7);
    EXPECT_EQ(T, 1);
    EXPECT_EQ(L.PolickoNaBode(B.Left - 3, B.Top + 3, T), -1);
    EXPECT_EQ(L.PolickoNaBode(B.Left + 3, 5, T), -1);
}

TEST(RozlozenieLab, DlhyRetazecPosunieStlpecANieLenSvojRiadok) {
    TObsahLab O = Otvorena(4);
    O.Zoznamy = {{}, {1, 2, 3, 4, 5, 6}, {7}, {}};
    const TRozlozenieLab L(O, 800, 10 + 2 * 12 + 6); // two rows a column
    EXPECT_EQ(L.PocetRiadkov(), 2);
    // Slot 2 opens the second column, after the six nodes of slot 1 and the lane.
    EXPECT_GT(L.Policko(0, 2).Left, L.Stitok(0, 0).Right);
    EXPECT_EQ(L.Stitok(0, 0).Left, L.Stitok(0, 1).Left);
    EXPECT_GT(L.Stitok(0, 0).Left, L.Uzol(1, 6).Right);
    EXPECT_EQ(L.Uzol(1, 1), (TRect{165, 22, 255, 34}));
    EXPECT_EQ(L.Uzol(1, 2).Left - L.Uzol(1, 1).Left, 115);
}

// ---- Texts that fit -------------------------------------------------------------------

TEST(TextLab, DlheSlovoSaSkratiTrojbodkouATakVojdeDoPolicka) {
    const TRect Miesto = MiestoKluca({50, 10, 140, 22}, true);
    struct {
        const char* Slovo;
        const char* Vidno;
    } Pripady[] = {
        {"hešovanie", "hešovanie"},  {"a", "a"},
        {"mmmmmmmmmmmm", "mmmmmm…"}, {"Wolfeschlegelsteinhausen", "Wolfeschleg…"},
        {"ľščťžýáíé", "ľščťžýáíé"},
    };
    for (const auto& P : Pripady) {
        const std::string S = SkratenyText(P.Slovo, 8, Miesto.Right - Miesto.Left);
        EXPECT_EQ(S, P.Vidno) << P.Slovo;
        EXPECT_LE(SirkaTextuLab(S, 8), Miesto.Right - Miesto.Left) << P.Slovo;
    }
    EXPECT_EQ(SkratenyText("abc", 8, 0), "");
    EXPECT_EQ(SirkaTextuLab("", 8), 0);
}

// ---- In words --------------------------------------------------------------------------

TEST(RiadkyLab, KazdaSchemaPovieKazdeMiestoSlovami) {
    const TTextKluca Slova = [](int32_t K) {
        static const std::vector<std::string> S{"hešovanie", "a", "Wolfeschlegelsteinhausen"};
        return S[static_cast<std::size_t>(K)];
    };
    struct {
        const char* Nazov;
        TObsahLab Obsah;
        TTextKluca Text;
        std::vector<std::string> Stlpce;
        std::vector<std::vector<std::string>> Riadky;
    } Pripady[] = {
        {"uzavreta",
         {false, 3, {18, Prazdne, Zmazane}, {}, {}, 1},
         {},
         {"Pozícia", "Obsah"},
         {{"0", "18"}, {"1", "prázdne"}, {"2", "zmazané"}}},
        {"otvorena",
         {true, 3, {}, {}, {{18, 31, 44}, {}, {7}}, 4},
         {},
         {"Pozícia", "Obsah", "Reťazec"},
         {{"0", "3 kľúče", "18 → 31 → 44"}, {"1", "prázdne", "prázdny"}, {"2", "1 kľúč", "7"}}},
        {"kukucka",
         {false, 2, {20, Prazdne}, {Zmazane, 53}, {}, 2},
         {},
         {"Tabuľka", "Pozícia", "Obsah"},
         {{"T₁", "0", "20"}, {"T₁", "1", "prázdne"}, {"T₂", "0", "zmazané"}, {"T₂", "1", "53"}}},
        {"slova_cele",
         {false, 3, {0, 2, Prazdne}, {}, {}, 2},
         Slova,
         {"Pozícia", "Obsah"},
         {{"0", "hešovanie"}, {"1", "Wolfeschlegelsteinhausen"}, {"2", "prázdne"}}},
        {"slova_v_retazci",
         {true, 1, {}, {}, {{1, 0}}, 2},
         Slova,
         {"Pozícia", "Obsah", "Reťazec"},
         {{"0", "2 kľúče", "a → hešovanie"}}},
    };
    for (const auto& P : Pripady) {
        EXPECT_EQ(StlpceLab(P.Obsah), P.Stlpce) << P.Nazov;
        EXPECT_EQ(RiadkyLab(P.Obsah, P.Text), P.Riadky) << P.Nazov;
    }
    const TObsahLab K{false, 2, {20, Prazdne}, {Zmazane, 53}, {}, 2};
    EXPECT_EQ(RiadokLab(K, 0, 1), 1);
    EXPECT_EQ(RiadokLab(K, 1, 0), 2);
    EXPECT_EQ(RiadokLab(K, 1, 2), -1);
    EXPECT_EQ(RiadokLab(K, 2, 0), -1);
    EXPECT_EQ(RiadokLab(TObsahLab{false, 2, {1, 2}, {}, {}, 2}, 1, 0), -1);
}

// ---- The step's marks -------------------------------------------------------------------

namespace {

TKrokLab Krok(TAkciaLab Akcia, int32_t Tabulka, int32_t Pozicia, int32_t Obsah, int32_t Kluc,
              int32_t Odkial = -1, int32_t Skuska = 0) {
    return {Skuska, Tabulka, Pozicia, Obsah, Kluc, Akcia, BezZapisu, Odkial, 11};
}

// No mark over another; none but a frame over its own box and none over a number, a
// box or a node it is not about.
void SkontrolujZnacky(const TObsahLab& O, const std::vector<TZnackaLab>& Z, int Sirka, int Vyska) {
    const TRozlozenieLab L(O, Sirka, Vyska);
    for (std::size_t I = 0; I < Z.size(); ++I)
        for (std::size_t J = I + 1; J < Z.size(); ++J)
            EXPECT_FALSE(Pretina(Z[I].Oblast, Z[J].Oblast))
                << I << " " << Text(Z[I].Oblast) << " a " << J << " " << Text(Z[J].Oblast);
    for (const TZnackaLab& M : Z) {
        EXPECT_TRUE(Vnutri(M.Oblast, {0, 0, L.PotrebnaSirka(), L.PotrebnaVyska()}));
        for (int32_t T = 0; T < L.Tabulky(); ++T)
            for (int32_t I = 0; I < L.Velkost(T); ++I) {
                EXPECT_FALSE(Pretina(M.Oblast, L.Cislo(T, I))) << Text(M.Oblast) << " číslo " << I;
                const TRect B = L.Policko(T, I);
                if (M.Druh != TZnackaLab::TDruh::Ram) {
                    EXPECT_FALSE(Pretina(M.Oblast, B)) << Text(M.Oblast) << " políčko " << I;
                } else if (!(M.Box == B)) {
                    EXPECT_FALSE(Pretina(M.Box, B)) << Text(M.Box) << " políčko " << I;
                }
            }
    }
}

} // namespace

TEST(ZnackyKrokuLab, VyhodenieOznaciMiestoKlucVRukeACielVDruhejTabulke) {
    // Cuckoo, m = 11: 53 takes T₁[9], 20 is evicted to T₂[⌊20 / 11⌋ mod 11] = T₂[1].
    TObsahLab O = Kukucka(11);
    O.Pole[9] = 53;
    const TKrokLab K = Krok(TAkciaLab::Vyhodenie, 0, 9, 20, 53);
    EXPECT_EQ(CielVyhodeniaLab(K, 20), 1);
    EXPECT_EQ(CielVyhodeniaLab({0, 1, 1, 53, 20, TAkciaLab::Vyhodenie, 20, -1, 11}, 53), 9);
    EXPECT_EQ(CielVyhodeniaLab(Krok(TAkciaLab::Ulozene, 0, 9, Prazdne, 53), 53), -1);

    const auto Z = ZnackyKrokuLab(O, K, {}, 900, 100, CielVyhodeniaLab(K, 20));
    const TRozlozenieLab L(O, 900, 100);
    ASSERT_EQ(Z.size(), 4u);
    EXPECT_EQ(Z[0].Druh, TZnackaLab::TDruh::Ram);
    EXPECT_EQ(Z[0].Box, L.Policko(0, 9));
    EXPECT_EQ(Z[1].Druh, TZnackaLab::TDruh::Stitok);
    EXPECT_EQ(Z[1].Text, " 20 → T₂ ");
    EXPECT_EQ(Z[1].Box, L.Stitok(0, 9));
    EXPECT_EQ(Z[2].Box, L.Policko(1, 1));
    EXPECT_EQ(Z[2].Styl, TStylRamu::Predosly);
    EXPECT_EQ(Z[3].Druh, TZnackaLab::TDruh::Sipka);
    EXPECT_EQ(Z[3].Box, L.ZnackaPred(1, 1));
    EXPECT_TRUE(Z[3].Dovnutra);
    SkontrolujZnacky(O, Z, 900, 100);

    // Without the target the label still names the table, and nothing is guessed.
    const auto BezCiela = ZnackyKrokuLab(O, K, {}, 900, 100);
    ASSERT_EQ(BezCiela.size(), 2u);
    EXPECT_EQ(BezCiela[1].Text, " 20 → T₂ ");
}

TEST(ZnackyKrokuLab, KazdyDruhKrokuMaSvojeZnackyBezPrekryvu) {
    TObsahLab Zatvorena = Uzavreta(13);
    TObsahLab Retazce = Otvorena(13);
    Retazce.Zoznamy[3] = {5, 18, 31};
    const TTextKluca Slova = [](int32_t K) {
        return K == 7 ? std::string("Wolfeschlegelsteinhausen") : std::to_string(K);
    };
    struct {
        const char* Nazov;
        const TObsahLab& Obsah;
        TKrokLab Krok;
        TTextKluca Text;
        std::vector<TZnackaLab::TDruh> Druhy;
        std::string Stitok;
    } Pripady[] = {
        {"posun_spat_susedne",
         Zatvorena,
         Krok(TAkciaLab::PosunSpat, 0, 4, 18, 18, 5),
         {},
         {TZnackaLab::TDruh::Ram, TZnackaLab::TDruh::Stitok, TZnackaLab::TDruh::Sipka},
         " 18 z miesta 5 "},
        // A wrapped run: from slot 0 back to the last one, in another column.
        {"posun_spat_cez_koniec",
         Zatvorena,
         Krok(TAkciaLab::PosunSpat, 0, 12, 26, 26, 0),
         {},
         {TZnackaLab::TDruh::Ram, TZnackaLab::TDruh::Stitok, TZnackaLab::TDruh::Sipka},
         " 26 z miesta 0 "},
        {"vymena",
         Zatvorena,
         Krok(TAkciaLab::Vymena, 0, 2, 15, 23),
         {},
         {TZnackaLab::TDruh::Ram, TZnackaLab::TDruh::Stitok},
         " v ruke: 15 "},
        {"slovo_skratene",
         Zatvorena,
         Krok(TAkciaLab::Ulozene, 0, 2, Prazdne, 7),
         Slova,
         {TZnackaLab::TDruh::Ram, TZnackaLab::TDruh::Stitok},
         " Wolfeschlegelstei… "},
        {"uzol_retazca",
         Retazce,
         Krok(TAkciaLab::Najdene, 0, 3, 18, 18, -1, 1),
         {},
         {TZnackaLab::TDruh::Ram, TZnackaLab::TDruh::Stitok},
         " 18 "},
        {"preulozenie",
         Zatvorena,
         Krok(TAkciaLab::Preulozenie, 0, 11, Prazdne, 40),
         {},
         {TZnackaLab::TDruh::Ram, TZnackaLab::TDruh::Stitok},
         " 40 "},
        {"prehesovanie", Zatvorena, Krok(TAkciaLab::Prehesovanie, 0, -1, Prazdne, 40), {}, {}, ""},
        {"mimo_tabulky", Zatvorena, Krok(TAkciaLab::Ulozene, 0, 13, Prazdne, 40), {}, {}, ""},
        {"t2_bez_t2", Zatvorena, Krok(TAkciaLab::Ulozene, 1, 0, Prazdne, 40), {}, {}, ""},
    };
    for (const int Vyska : {60, 600}) {
        for (const auto& P : Pripady) {
            SCOPED_TRACE(std::string(P.Nazov) + " výška " + std::to_string(Vyska));
            const auto Z = ZnackyKrokuLab(P.Obsah, P.Krok, P.Text, 800, Vyska);
            std::vector<TZnackaLab::TDruh> Druhy;
            for (const TZnackaLab& M : Z)
                Druhy.push_back(M.Druh);
            EXPECT_EQ(Druhy, P.Druhy);
            for (const TZnackaLab& M : Z)
                if (M.Druh == TZnackaLab::TDruh::Stitok) {
                    EXPECT_EQ(M.Text, P.Stitok);
                    EXPECT_LE(SirkaTextuLab(M.Text, 8), TRozlozenieLab::SirkaStitku);
                }
            SkontrolujZnacky(P.Obsah, Z, 800, Vyska);
        }
    }
    // The chain's node the step is about is framed, not the slot's box.
    const TRozlozenieLab L(Retazce, 800, 600);
    EXPECT_EQ(ZnackyKrokuLab(Retazce, Krok(TAkciaLab::Najdene, 0, 3, 18, 18, -1, 1), {}, 800, 600)
                  .front()
                  .Box,
              L.Uzol(3, 2));
    // A node no longer drawn (removed by the step): the slot's box.
    EXPECT_EQ(ZnackyKrokuLab(Retazce, Krok(TAkciaLab::Najdene, 0, 3, 44, 44, -1, 3), {}, 800, 600)
                  .front()
                  .Box,
              L.Policko(0, 3));
    // The move back's source: an arrow out of its number, in its own row.
    const auto Z =
        ZnackyKrokuLab(Zatvorena, Krok(TAkciaLab::PosunSpat, 0, 4, 18, 18, 5), {}, 800, 600);
    const TRozlozenieLab LZ(Zatvorena, 800, 600);
    EXPECT_EQ(Z.back().Box, LZ.ZnackaPred(0, 5));
    EXPECT_FALSE(Z.back().Dovnutra);
}
