// Random add / remove / find / empty sequences, every step checked against a small
// reference model written here from the rules of the two forms of hashing.
#include "hashing/UnitHash.h"
#include "support/EngineMessages.h"
#include "support/MessageRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Spravy;

// The reference: closed hashing as slots that are empty, removed or hold a key,
// with the probe number of every stored key remembered; open hashing as vectors.
class Model {
public:
    // The storage is sized by Vyprazdni, so a fresh model and an emptied one start out the same.
    Model(bool Otvorene, int32_t Velkost, THesovaciaFunkcia Funkcia, int32_t Kolizie)
        : Otvorene(Otvorene), M(Velkost), F(Funkcia), Kolizie(Kolizie) {
        Vyprazdni();
    }

    // Returns the warning the table must show, or "".
    std::string Pridaj(int32_t K) {
        // Open form: a key goes to the tail of its home slot's chain, and a key already anywhere
        // in that chain is refused.
        if (Otvorene) {
            auto& Z = Retaze[static_cast<std::size_t>(F(K, M))];
            if (std::find(Z.begin(), Z.end(), K) != Z.end())
                return DuplikatOtvorene;
            Z.push_back(K);
            return "";
        }
        // Closed form: a duplicate is reported before the full check, so adding a stored key to a
        // full table names its slot rather than saying the table is full.
        if (auto It = Ulozene.find(K); It != Ulozene.end())
            return DuplikatNa(It->second.Slot);
        // Full means M stored keys, and removed slots do not count toward it.
        if (static_cast<int32_t>(Ulozene.size()) == M)
            return Plne;
        for (int32_t I = 0; I <= M; ++I) {
            const int32_t S = Sonda(K, I);
            if (Sloty[static_cast<std::size_t>(S)] < 0) {
                Sloty[static_cast<std::size_t>(S)] = K;
                Ulozene[K] = {S, I};
                return "";
            }
        }
        // Quadratic and double probes can cycle over a few slots, so a key can be refused while
        // free slots remain out of reach.
        return BezMiesta;
    }

    std::string Odstran(int32_t K) {
        if (Otvorene) {
            auto& Z = Retaze[static_cast<std::size_t>(F(K, M))];
            auto It = std::find(Z.begin(), Z.end(), K);
            if (It == Z.end())
                return Nenajdene;
            Z.erase(It);
            return "";
        }
        auto It = Ulozene.find(K);
        if (It == Ulozene.end())
            return Nenajdene;
        // The slot becomes removed rather than empty, and erasing the entry takes its probe number
        // out of the collision sum.
        Sloty[static_cast<std::size_t>(It->second.Slot)] = Zmazane;
        Ulozene.erase(It);
        return "";
    }

    int32_t Najdi(int32_t K) const {
        if (Otvorene) {
            const int32_t S = F(K, M);
            const auto& Z = Retaze[static_cast<std::size_t>(S)];
            // A found key reports its home slot, which is the index of its chain.
            return std::find(Z.begin(), Z.end(), K) != Z.end() ? S : -1;
        }
        auto It = Ulozene.find(K);
        return It == Ulozene.end() ? -1 : It->second.Slot;
    }

    void Vyprazdni() {
        // Each form uses one storage, Sloty for closed and Retaze for open, and leaves the other
        // empty, as the table does.
        Sloty.assign(Otvorene ? 0 : static_cast<std::size_t>(M), Prazdne);
        Retaze.assign(Otvorene ? static_cast<std::size_t>(M) : 0, {});
        Ulozene.clear();
    }

    // The ASSERTs here only leave this method, so the caller stops through HasFailure.
    void Porovnaj(const THesovanie& T) const {
        ASSERT_EQ(T.Pole, Sloty);
        std::vector<std::vector<int32_t>> Skutocne;
        for (const TZoznam* H : T.Zoznamy) {
            Skutocne.emplace_back();
            for (const TZoznam* U = H; U; U = U->Dalsi)
                Skutocne.back().push_back(U->Hodnota);
        }
        ASSERT_EQ(Skutocne, Retaze);
        int32_t Pocet = 0, Kolizie = 0, Najdlhsi = 0;
        // Collisions are the sum of the current probe numbers of the stored keys, not a running
        // count of insertions.
        for (const auto& [K, U] : Ulozene) {
            ++Pocet;
            Kolizie += U.Sonda;
        }
        for (const auto& Z : Retaze) {
            Pocet += static_cast<int32_t>(Z.size());
            Najdlhsi = std::max(Najdlhsi, static_cast<int32_t>(Z.size()));
        }
        EXPECT_EQ(T.Pocet, Pocet);
        EXPECT_EQ(T.PocetKolizii, Kolizie);
        EXPECT_EQ(T.NajdlhsiZoznam, Najdlhsi);
        // The statistic shown is the longest chain for open tables and the collision sum for
        // closed ones.
        EXPECT_EQ(T.DajStatistiku().Hodnota, Otvorene ? Najdlhsi : Kolizie);
    }

private:
    int32_t Sonda(int32_t K, int32_t I) const {
        const int32_t H = F(K, M);
        switch (Kolizie) {
        case 0:
            return (H + I) % M;
        case 1:
            // The offset 32*I*(I+1) is always a multiple of 16, so size 16 keeps probing the home
            // slot, and for size 10 it only reaches offsets 0, 4 and 2; with M at most 150 it
            // stays below 32*150*151 = 724800.
            return (H + 32 * I * (I + 1)) % M;
        default:
            // A secondary step of 0 keeps every probe on the home slot.
            return (H + I * SekundarnaFunkcia(K, M)) % M;
        }
    }

    struct Umiestnenie {
        int32_t Slot, Sonda;
    };

    bool Otvorene;
    int32_t M;
    THesovaciaFunkcia F;
    int32_t Kolizie;
    std::vector<int32_t> Sloty;
    std::vector<std::vector<int32_t>> Retaze;
    std::map<int32_t, Umiestnenie> Ulozene;
};

struct Konfiguracia {
    bool Otvorene;
    int32_t Funkcia; // 0..2 a choice of the dialog; 3 and 4 the other two universal draws
    int32_t Kolizie;
};

// Maps choices 3 and 4 to the two functions that choice 2 reaches only by chance, so every
// function runs in every form; choices 0..2 go through VyberFunkciu, and 2 still draws at random.
THesovaciaFunkcia Funkcia(int32_t Volba) {
    if (Volba == 3)
        return SekundarnaFunkcia;
    if (Volba == 4)
        return NasobokSiedmich;
    return VyberFunkciu(Volba);
}

// Keys that collide often: small ones, multiples of the size with small offsets, and
// a few near the top of the range.
int32_t Kluc(std::mt19937& G, int32_t M) {
    std::uniform_int_distribution<int> Druh(0, 9);
    const int D = Druh(G);
    // Half the keys are small, up to 3M+3, so they crowd together.
    if (D < 5)
        return std::uniform_int_distribution<int32_t>(0, 3 * M + 3)(G);
    // Four tenths are a multiple of M plus 0..2, so under division they share at most three home
    // slots.
    if (D < 9)
        return std::uniform_int_distribution<int32_t>(0, 40)(G) * M +
               std::uniform_int_distribution<int32_t>(0, 2)(G);
    // The rest lie within 3M of the top of the range, where products such as 7*key go past 32
    // bits.
    return 2147483647 - std::uniform_int_distribution<int32_t>(0, 3 * M)(G);
}

class RandomSequences : public ::testing::TestWithParam<Konfiguracia> {};

TEST_P(RandomSequences, TableAgreesWithModelAtEveryStep) {
    const Konfiguracia C = GetParam();
    TMessageRecorder Zaznam;
    // The seed comes from the configuration, so each configuration replays its own fixed sequence.
    std::mt19937 G(1234u + static_cast<unsigned>(C.Otvorene * 100 + C.Funkcia * 10 + C.Kolizie));
    const std::vector<int32_t> Pevne{1, 2, 3, 10, 13, 16, 64, 100, 128, 129, 150};
    for (int Postupnost = 0; Postupnost < 60; ++Postupnost) {
        // The first eleven sequences use the listed edge sizes, such as 1, 128 and 129, and the
        // rest draw a size from 1 to 150.
        const int32_t M = Postupnost < static_cast<int>(Pevne.size())
                              ? Pevne[static_cast<std::size_t>(Postupnost)]
                              : std::uniform_int_distribution<int32_t>(1, 150)(G);
        THesovanie T(C.Otvorene, M, Funkcia(C.Funkcia), C.Kolizie);
        // The model gets T.Funkcia, the function the table actually holds, so a universal draw is
        // mirrored exactly.
        Model Ref(C.Otvorene, M, T.Funkcia, C.Kolizie);
        // The step count grows with M, so larger tables still fill up and see collisions.
        const int Kroky = 40 + 4 * M;
        for (int Krok = 0; Krok < Kroky; ++Krok) {
            // Out of 100, 55 add, 25 remove, 18 find and 2 empty the table.
            const int Op = std::uniform_int_distribution<int>(0, 99)(G);
            const int32_t K = Kluc(G, M);
            std::string Ocakavana, Popis;
            if (Op < 55) {
                Popis = "add " + std::to_string(K);
                Ocakavana = Ref.Pridaj(K);
                T.Pridaj(K);
            } else if (Op < 80) {
                Popis = "remove " + std::to_string(K);
                Ocakavana = Ref.Odstran(K);
                T.Odstran(K);
            } else if (Op < 98) {
                Popis = "find " + std::to_string(K);
                EXPECT_EQ(T.Najdi(K), Ref.Najdi(K));
            } else {
                Popis = "empty";
                Ref.Vyprazdni();
                T.Vyprazdni();
            }
            // Although it is declared after the step, the trace still labels the assertions below
            // it in this iteration.
            SCOPED_TRACE("size " + std::to_string(M) + ", sequence " + std::to_string(Postupnost) +
                         ", step " + std::to_string(Krok) + ": " + Popis);
            const std::vector<std::string> Sprava = Ocakavana.empty()
                                                        ? std::vector<std::string>{}
                                                        : std::vector<std::string>{Ocakavana};
            // Take returns the messages recorded since its last call, so each step must show
            // exactly its own warning or none.
            ASSERT_EQ(Zaznam.Take(), Sprava);
            Ref.Porovnaj(T);
            // Stops at the first failing step, so the trace points at that step and later steps do
            // not pile up failures.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

std::vector<Konfiguracia> VsetkyKonfiguracie() {
    std::vector<Konfiguracia> V;
    // 2 forms times 5 functions times 3 collision methods give 30 configurations.
    for (bool Otvorene : {false, true})
        for (int32_t F = 0; F <= 4; ++F)
            for (int32_t K = 0; K <= 2; ++K)
                V.push_back({Otvorene, F, K});
    return V;
}

std::string NazovKonfiguracie(const ::testing::TestParamInfo<Konfiguracia>& Info) {
    static const char* const Funkcie[] = {"division", "multiplication", "universal", "secondary",
                                          "times_seven"};
    static const char* const Metody[] = {"linear", "quadratic", "double"};
    const Konfiguracia& C = Info.param;
    // Builds names such as closed_division_linear; the indices come from VsetkyKonfiguracie and so
    // stay in range.
    return std::string(C.Otvorene ? "open_" : "closed_") + Funkcie[C.Funkcia] + "_" +
           Metody[C.Kolizie];
}

INSTANTIATE_TEST_SUITE_P(AllConfigurations, RandomSequences,
                         ::testing::ValuesIn(VsetkyKonfiguracie()), NazovKonfiguracie);

} // namespace
