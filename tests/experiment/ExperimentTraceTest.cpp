// The experiment counts what the trace window shows: for the tables it fills, the mean
// successful search equals the rows the window lists for Nájsť of every stored key,
// and every unsuccessful search the rows for Nájsť of that key.
#include "experiment/Experiment.h"
#include "picture/PopisPriebehu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int32_t> StoredKeys(const THesovanie& T) {
    std::vector<int32_t> Keys;
    if (!T.Otvorene) {
        for (int32_t Slot : T.Pole)
            if (Slot >= 0)
                Keys.push_back(Slot);
        return Keys;
    }
    for (const TZoznam* Head : T.Zoznamy)
        for (const TZoznam* U = Head; U; U = U->Dalsi)
            Keys.push_back(U->Hodnota);
    return Keys;
}

// The rows that name a slot or node the search examined: in open hashing the first
// row names the chain's home slot, which is not compared with the key.
int32_t RowsOfFind(const THesovanie& T, int32_t Key) {
    const TPriebeh P = ZistiPriebeh(T, TOperacia::Hladanie, Key);
    const auto Rows =
        static_cast<int32_t>(PopisPriebehu(P, T, 0, std::to_string(Key)).PocetRiadkov());
    return T.Otvorene ? Rows - 1 : Rows;
}

struct TCase {
    const char* Name;
    bool Open;
    int32_t Function, Collisions, M;
    TKluce Keys;
    double Alpha;
};

class CountsAgreeWithTheTrace : public testing::TestWithParam<TCase> {};

TEST_P(CountsAgreeWithTheTrace, ForEveryKey) {
    const TCase& C = GetParam();
    TNastaveniaExperimentu N;
    N.Otvorene = C.Open;
    N.Funkcia = C.Function;
    N.Kolizie = C.Collisions;
    N.Velkost = C.M;
    N.Kluce = C.Keys;
    const auto Count = static_cast<int32_t>(C.Alpha * C.M);
    for (uint64_t Seed = 1; Seed <= 20; ++Seed) {
        const TPokusnaTabulka Table(N, Count, Seed);
        const THesovanie& T = Table.Tabulka();
        const std::vector<int32_t> Keys = StoredKeys(T);
        ASSERT_EQ(static_cast<int32_t>(Keys.size()) + Table.Odmietnute(), Count);
        double Rows = 0;
        for (int32_t K : Keys)
            Rows += RowsOfFind(T, K);
        const TMeranieTabulky M = Table.Zmeraj();
        EXPECT_NEAR(M.Uspesne, Rows / static_cast<double>(Keys.size()), 1e-12);
        double Misses = 0;
        for (int32_t K : Table.Chybajuce()) {
            ASSERT_EQ(T.Najdi(K), -1);
            EXPECT_EQ(PreskumaneHladanim(T, K), RowsOfFind(T, K));
            Misses += RowsOfFind(T, K);
        }
        EXPECT_NEAR(M.Neuspesne, Misses / C.M, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Experiment, CountsAgreeWithTheTrace,
    testing::Values(TCase{"linear_division", false, 0, 0, 13, TKluce::Nahodne, 0.9},
                    TCase{"quadratic_multiplication", false, 1, 1, 30, TKluce::Nahodne, 0.8},
                    TCase{"double_universal", false, 2, 2, 97, TKluce::Nahodne, 0.7},
                    TCase{"double_multiples", false, 0, 2, 20, TKluce::NasobkyVelkosti, 0.9},
                    TCase{"chaining_consecutive", true, 1, 0, 13, TKluce::PoSebeIduce, 2.5},
                    TCase{"chaining_random", true, 2, 0, 50, TKluce::Nahodne, 1.5}),
    [](const testing::TestParamInfo<TCase>& I) { return std::string(I.param.Name); });

} // namespace
