// Random runs against brute-force models, and the invariants of every scheme checked
// after each of 10 000 operations.
#include "LabSupport.h"
#include "lab/Kukucka.h"
#include "lab/Prestavba.h"
#include "lab/Skusanie.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// Turns a non-negative int32 slot or size into a vector index; every caller here passes a value
// already known to be at least 0.
std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

// Closed hashing written the plain way: a duplicate is any slot holding the key, a
// removal marks it, and a rebuild places the keys of slots 0 … m − 1 in order.
struct TModel {
    // Velkost in N is the starting size and also the floor below which Remove does not shrink.
    TNastavenieLab N;
    // Current size; it changes only in Rebuild.
    int32_t M;
    // One entry per slot: a key (at least 0), Prazdne for never used or Zmazane for removed. Both
    // markers are negative, which is how Place and Add recognise free slots.
    std::vector<int32_t> T;
    // Pocet counts stored keys and Removed counts the Zmazane marks, which a rebuild resets to 0.
    int32_t Pocet = 0, Removed = 0;

    explicit TModel(const TNastavenieLab& Nn) : N(Nn), M(Nn.Velkost), T(U(M), Prazdne) {}

    // The array argument is unused. The probe comes from the lab's own DomovKodu, KrokKodu and
    // PoziciaSkuskyLab, so the model shares hashing and probe order with the lane and checks only
    // the bookkeeping around them. Mm is passed so that a rebuild can probe its new size.
    int32_t Slot(const std::vector<int32_t>&, int32_t K, int32_t Mm, int32_t I) const {
        return PoziciaSkuskyLab(N, Mm, DomovKodu(N, K, Mm), KrokKodu(N, K, Mm), I);
    }
    bool Place(std::vector<int32_t>& Pole, int32_t Mm, int32_t K) const {
        // Makes up to Mm + 1 probes and puts the key into the first negative slot. False means
        // none of them was free, as when quadratic constants reach only part of the table.
        for (int32_t I = 0; I <= Mm; ++I) {
            int32_t& S = Pole[U(Slot(Pole, K, Mm, I))];
            if (S < 0) {
                S = K;
                return true;
            }
        }
        return false;
    }
    // Keys are taken in slot order 0 … m − 1 and placed into a fresh array at size Ciel. If any
    // key finds no free slot, the next growth size is tried; if every size up to NajvacsiaVelkost
    // fails, T, M and Removed stay as they were. Pocet is untouched, since a rebuild neither adds
    // nor loses keys.
    void Rebuild(int64_t Ciel) {
        std::vector<int32_t> Keys;
        for (const int32_t K : T)
            if (K >= 0)
                Keys.push_back(K);
        for (int64_t Mm = Ciel; Mm <= N.NajvacsiaVelkost; Mm = VelkostRastu(N, Mm)) {
            std::vector<int32_t> New(U(static_cast<int32_t>(Mm)), Prazdne);
            bool Ok = true;
            for (const int32_t K : Keys)
                Ok = Ok && Place(New, static_cast<int32_t>(Mm), K);
            if (Ok) {
                T = New;
                M = static_cast<int32_t>(Mm);
                // A fresh array holds no Zmazane marks.
                Removed = 0;
                return;
            }
        }
    }
    void Add(int32_t K) {
        // The duplicate test scans the whole array before probing, so reusing an earlier removed
        // slot cannot store a key twice. A full table ignores the key.
        if (std::find(T.begin(), T.end(), K) != T.end() || Pocet == M)
            return;
        // If all M + 1 probes meet keys, the loop ends and the key is dropped with no change.
        for (int32_t I = 0; I <= M; ++I) {
            int32_t& S = T[U(Slot(T, K, M, I))];
            if (S < 0) {
                // Reusing a removed slot takes one mark off the count.
                Removed -= S == Zmazane ? 1 : 0;
                S = K;
                ++Pocet;
                // Grows when Pocet/M exceeds Horna, compared by cross products to stay in
                // integers. With Horna 3/4 and M = 8, Pocet 7 gives 28 > 24 and grows; Pocet 6
                // gives 24 > 24, which is false, and does not.
                if (N.Rast.Zapnuty && Pocet * N.Rast.Horna.Menovatel > N.Rast.Horna.Citatel * M)
                    Rebuild(VelkostRastu(N, M));
                return;
            }
        }
    }
    void Remove(int32_t K) {
        // The key is found by a scan of the whole array. Its slot then becomes a Zmazane mark
        // rather than empty, so walks of other keys that passed it still reach them.
        const auto It = std::find(T.begin(), T.end(), K);
        if (It == T.end())
            return;
        *It = Zmazane;
        --Pocet;
        ++Removed;
        const TRast& R = N.Rast;
        // Shrinking needs a lower bound, a size above the starting one, a load below that bound
        // and a smaller target size. Only when shrinking does not apply is cleanup considered: a
        // rebuild at the same size once keys plus marks exceed Cistenie. With 3/4 and M = 17, 13
        // occupied gives 52 > 51.
        if (R.Zapnuty && R.Dolna && M > N.Velkost &&
            Pocet * R.Dolna->Menovatel < R.Dolna->Citatel * M && VelkostZmensenia(N, M) < M)
            Rebuild(VelkostZmensenia(N, M));
        else if (N.Cistenie && (Pocet + Removed) * N.Cistenie->Menovatel > N.Cistenie->Citatel * M)
            Rebuild(M);
    }
};

// A lane configuration with its key range. Small ranges such as 30 or 40 make repeats and removals
// of present keys frequent.
struct TModelRow {
    const char* Name;
    TNastavenieLab N;
    int32_t Keys; // drawn from 0 … Keys − 1
};

// Builds a closed lane with a growth preset and an optional cleanup fraction; quadratic probing
// gets ½, ½.
TNastavenieLab Config(TSkusanie S, int32_t M, TPredvolbaRastu P, std::optional<TZlomok> Cistenie) {
    TNastavenieLab N = Lane(TSchema::Uzavreta, M, S);
    N.Rast = RastPredvolby(P);
    N.Cistenie = Cistenie;
    if (S == TSkusanie::Kvadraticke)
        N.C1 = N.C2 = {1, 2};
    return N;
}

class ModelRows : public testing::TestWithParam<TModelRow> {};

TEST_P(ModelRows, LaneEqualsTheModelAfterEveryOperation) {
    const TModelRow& R = GetParam();
    auto T = Make(R.N);
    TModel Model(R.N);
    // The seed is fixed, so a failing operation number repeats on every run.
    std::mt19937 G(12345);
    // Op 0–4 inserts, 5–7 removes and 8–9 searches: half, three tenths and a fifth of the
    // operations.
    std::uniform_int_distribution<int32_t> Key(0, R.Keys - 1), Op(0, 9);
    for (int I = 0; I < 3000; ++I) {
        const int32_t K = Key(G);
        const int32_t O = Op(G);
        TPriebehLab P;
        if (O < 5) {
            P = T->Pridaj(K);
            Model.Add(K);
        } else if (O < 8) {
            P = T->Odstran(K);
            Model.Remove(K);
        } else {
            // A search changes nothing, so the model is not told.
            P = T->Najdi(K);
        }
        ExpectTraceReplays(P, *T);
        // Slot-by-slot equality: the lane must reuse the same free slot and rebuild in the same
        // key order as the model.
        ASSERT_EQ(T->Obsah().Pole, Model.T) << "operation " << I;
        ASSERT_EQ(T->Cisla().Zmazane, Model.Removed);
        ASSERT_EQ(T->Cisla().Pocet, Model.Pocet);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lab, ModelRows,
    testing::Values(
        TModelRow{"LinearFixed", Config(TSkusanie::Linearne, 13, TPredvolbaRastu::BezRastu, {}),
                  40},
        TModelRow{"LinearJava", Config(TSkusanie::Linearne, 5, TPredvolbaRastu::Java, {}), 200},
        TModelRow{"LinearSedgewickWayne",
                  Config(TSkusanie::Linearne, 5, TPredvolbaRastu::SedgewickWayne, {}), 200},
        TModelRow{"QuadraticHalvesCPython",
                  Config(TSkusanie::Kvadraticke, 16, TPredvolbaRastu::CPython, {}), 200},
        TModelRow{"QuadraticProgramsConstantsJava",
                  [] {
                      auto N = Config(TSkusanie::Kvadraticke, 7, TPredvolbaRastu::Java, {});
                      // At m = 7, 32i + 32i² ≡ 4(i + i²) gives only the offsets 0, 1, 3 and 6.
                      // Insertions can therefore find no free slot, and rebuilds may pass over
                      // sizes.
                      N.C1 = N.C2 = {32, 1};
                      return N;
                  }(),
                  200},
        TModelRow{"DoubleRustWithCleanup",
                  Config(TSkusanie::Dvojite, 7, TPredvolbaRastu::Rust, TZlomok{9, 10}), 200},
        TModelRow{"LinearCleanupOnly",
                  Config(TSkusanie::Linearne, 17, TPredvolbaRastu::BezRastu, TZlomok{3, 4}), 30}),
    [](const auto& I) { return std::string(I.param.Name); });

// Backward shift leaves the table as if the removed key had never been inserted: the
// model inserts the keys still stored, in the order they came, into an empty table.
TEST(BackwardShiftModel, AsIfNeverInserted) {
    for (const int32_t M : {7, 16, 31}) {
        TNastavenieLab N = Lane(TSchema::Uzavreta, M);
        N.Odstranovanie = TOdstranovanie::PosunSpat;
        auto T = Make(N);
        std::vector<int32_t> Order;
        // Each size gets its own seed.
        std::mt19937 G(static_cast<unsigned>(M));
        // Keys up to 3m, with six inserts in ten, let the table fill; refused insertions are
        // simply not recorded.
        std::uniform_int_distribution<int32_t> Key(0, 3 * M), Op(0, 9);
        for (int I = 0; I < 3000; ++I) {
            const int32_t K = Key(G);
            if (Op(G) < 6) {
                if (T->Pridaj(K).Vysledok == TVysledok::Ulozene)
                    Order.push_back(K);
            } else if (T->Odstran(K).Vysledok == TVysledok::Odstranene) {
                // Only a stored key can be removed, so it is present in Order.
                Order.erase(std::find(Order.begin(), Order.end(), K));
            }
            // The fresh lane only ever inserts, so it holds no marks. Equal arrays show that the
            // shift left none either and put each key where plain insertion would.
            auto Fresh = Make(Lane(TSchema::Uzavreta, M));
            for (const int32_t Q : Order)
                Fresh->Pridaj(Q);
            ASSERT_EQ(T->Obsah().Pole, Fresh->Obsah().Pole) << M << " operation " << I;
        }
    }
}

// The lab's closed hashing without growth follows the program's rules exactly.
class ProgramRows : public testing::TestWithParam<int32_t> {};

TEST_P(ProgramRows, LabClosedHashingEqualsTheProgramsTable) {
    // For both hash functions, one lab lane and one program table behind the adapter are built
    // from the same settings apart from Schema, and both take the same 2000 operations.
    for (const TFunkciaLab F : {TFunkciaLab::Delenie, TFunkciaLab::Nasobenie}) {
        TNastavenieLab N = Lane(TSchema::Uzavreta, 16, static_cast<TSkusanie>(GetParam()));
        N.Funkcia = F;
        auto Lab = Make(N);
        N.Schema = TSchema::Povodna;
        auto Own = Make(N);
        std::mt19937 G(99);
        std::uniform_int_distribution<int32_t> Key(0, 60), Op(0, 9);
        for (int I = 0; I < 2000; ++I) {
            const int32_t K = Key(G);
            const int32_t O = Op(G);
            const auto Do = [&](TTabulkaLab& T) {
                // The same draw of K and O drives both tables, so they stay in step.
                return O < 5 ? T.Pridaj(K) : O < 8 ? T.Odstran(K) : T.Najdi(K);
            };
            const TPriebehLab A = Do(*Lab);
            const TPriebehLab B = Do(*Own);
            ASSERT_EQ(Lab->Obsah(), Own->Obsah()) << I;
            // NaPriebeh turns a lab trace into the program's trace form. Results, probe counts,
            // step counts, Dobehlo and Cena must all agree; step contents are compared in
            // SchemesTest.
            const auto PA = NaPriebeh(A);
            const auto PB = NaPriebeh(B);
            ASSERT_TRUE(PA && PB);
            ASSERT_EQ(PA->Vysledok, PB->Vysledok) << I;
            ASSERT_EQ(PA->Skusky, PB->Skusky) << I;
            ASSERT_EQ(PA->Kroky.size(), PB->Kroky.size()) << I;
            ASSERT_EQ(PA->Dobehlo, PB->Dobehlo) << I;
            ASSERT_EQ(A.Cena, B.Cena) << I;
        }
    }
}

// Parameters 0, 1 and 2 are cast to TSkusanie, covering the three probe kinds.
INSTANTIATE_TEST_SUITE_P(Lab, ProgramRows, testing::Values(0, 1, 2));

// ---- Invariants over 10 000 operations ----------------------------------------------

struct TInvariantRow {
    const char* Name;
    TNastavenieLab N;
};

// Sets the growth preset on a lane. Quadratic probing also gets ½, ½ and NovaVelkost Dvojnasobok.
TNastavenieLab Inv(TSchema S, int32_t M, TSkusanie K, TPredvolbaRastu P) {
    TNastavenieLab N = Lane(S, M, K);
    N.Rast = RastPredvolby(P);
    if (K == TSkusanie::Kvadraticke) {
        N.C1 = N.C2 = {1, 2};
        N.Rast.NovaVelkost = TNovaVelkost::Dvojnasobok;
    }
    N.Krokovanie = false;
    return N;
}

class InvariantRows : public testing::TestWithParam<TInvariantRow> {};

// Rebuilds the stored key set from the lane's layout and checks each scheme's placement rule on
// the way.
void CheckLayout(const TTabulkaLab& T, const std::set<int32_t>& Stored) {
    const TNastavenieLab& N = T.Nastavenie();
    const TObsahLab O = T.Obsah();
    std::multiset<int32_t> InTable;
    const int32_t M = O.Velkost;
    if (N.Schema == TSchema::Kukucka) {
        for (int32_t S = 0; S < M; ++S) {
            if (const int32_t K = O.Pole[U(S)]; K >= 0) {
                InTable.insert(K);
                // A key in the first cuckoo table sits at h₁ of its code; one in the second table
                // sits at h₂.
                ASSERT_EQ(KukuckaH1(T.Kod(K), M), S);
            }
            if (const int32_t K = O.Pole2[U(S)]; K >= 0) {
                InTable.insert(K);
                ASSERT_EQ(KukuckaH2(T.Kod(K), M), S);
            }
        }
    } else if (O.Otvorene) {
        for (int32_t S = 0; S < M; ++S)
            for (const int32_t K : O.Zoznamy[U(S)]) {
                InTable.insert(K);
                // Each chain holds only keys whose home is that chain.
                ASSERT_EQ(T.Domov(K), S);
            }
    } else {
        for (const int32_t K : O.Pole)
            if (K >= 0)
                InTable.insert(K);
        if (N.Schema == TSchema::RobinHood || N.Odstranovanie == TOdstranovanie::PosunSpat) {
            // Robin Hood and backward shift remove keys without leaving Zmazane marks.
            ASSERT_EQ(std::count(O.Pole.begin(), O.Pole.end(), Zmazane), 0);
        }
        if (N.Schema == TSchema::RobinHood) {
            for (int32_t S = 0; S < M; ++S) {
                const int32_t A = O.Pole[U(S)], B = O.Pole[U((S + 1) % M)];
                if (A >= 0 && B >= 0) {
                    // Distances are taken with wrap-around: at M = 10, slot 9 followed by a key of
                    // home 9 in slot 0 gives (10 − 9 + 10) mod 10 = 1. Along a run, each next key
                    // is at most one step farther from home than the one before.
                    const int32_t DA = (S - T.Domov(A) + M) % M;
                    const int32_t DB = (S + 1 - T.Domov(B) + M) % M;
                    ASSERT_LE(DB, DA + 1) << "slot " << S;
                }
            }
        }
    }
    // A multiset is used, so a key stored twice, as in both cuckoo tables, also fails.
    ASSERT_EQ(InTable, std::multiset<int32_t>(Stored.begin(), Stored.end()));
    ASSERT_EQ(O.Pocet, static_cast<int32_t>(Stored.size()));
}

TEST_P(InvariantRows, HoldAfterEveryOperation) {
    const TNastavenieLab& N = GetParam().N;
    auto T = Make(N);
    std::set<int32_t> Stored;
    std::mt19937 G(2024);
    std::uniform_int_distribution<int32_t> Key(0, 299), Op(0, 9);
    std::vector<int32_t> Words;
    // 7919 shares no factor with 1000, so I·7919 mod 1000 is distinct for I = 0 … 299 and the 300
    // words are distinct.
    if (N.Slova)
        for (int32_t I = 0; I < 300; ++I)
            Words.push_back(T->KlucSlova("slovo" + std::to_string(I * 7919 % 1000)));
    // Numeric keys are spread by a factor of 37; word lanes draw from the 300 word keys.
    const auto Draw = [&] { return N.Slova ? Words[U(Key(G))] : Key(G) * 37; };
    const bool Cuckoo = N.Schema == TSchema::Kukucka;
    for (int I = 0; I < 10000; ++I) {
        const int32_t K = Draw();
        const int32_t O = Op(G);
        if (O < 5) {
            const TPriebehLab P = T->Pridaj(K);
            if (P.Vysledok == TVysledok::Ulozene)
                Stored.insert(K);
            // Duplikat must come exactly when the key was stored before this call. Stored was
            // already updated for a new key, hence the second condition.
            ASSERT_EQ(P.Vysledok == TVysledok::Duplikat,
                      Stored.count(K) == 1 && P.Vysledok != TVysledok::Ulozene);
            const TCislaLab C = T->Cisla();
            // Insertions that produced notes, such as a refused growth, are exempt from the load
            // bound.
            if (N.Rast.Zapnuty && P.Poznamky.empty()) {
                ASSERT_FALSE(Vacsie(C.Pocet, C.Velkost, N.Rast.Horna)) << I;
            }
            // A cuckoo insertion of a new key never fails below the largest size.
            if (Cuckoo) {
                ASSERT_NE(P.Vysledok, TVysledok::BezMiesta) << I;
            }
        } else if (O < 8) {
            const TPriebehLab P = T->Odstran(K);
            // erase returns 1 only if the key was in the model set.
            ASSERT_EQ(P.Vysledok == TVysledok::Odstranene, Stored.erase(K) == 1) << I;
        } else {
            const TPriebehLab P = T->Najdi(K);
            ASSERT_EQ(P.Vysledok == TVysledok::Najdene, Stored.count(K) == 1) << I;
        }
        CheckLayout(*T, Stored);
        // Every stored key is found, at the slot that holds it.
        if (I % 10 == 0) {
            const TObsahLab Obs = T->Obsah();
            for (const int32_t S : Stored) {
                const TPriebehLab P = T->Najdi(S);
                ASSERT_EQ(P.Vysledok, TVysledok::Najdene) << I << " key " << S;
                if (!Obs.Otvorene) {
                    // For slot layouts the reported slot must hold the key; it lies in the second
                    // cuckoo table when Tabulka is 1.
                    const auto& Pole = P.Tabulka == 1 ? Obs.Pole2 : Obs.Pole;
                    ASSERT_EQ(Pole[U(P.Pozicia)], S);
                }
            }
        }
    }
    // Guards against a run that left nothing stored and so checked little.
    EXPECT_GT(T->Cisla().Pocet, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lab, InvariantRows,
    testing::Values(
        TInvariantRow{"LinearJava",
                      Inv(TSchema::Uzavreta, 5, TSkusanie::Linearne, TPredvolbaRastu::Java)},
        TInvariantRow{"LinearBackwardShiftSedgewickWayne",
                      [] {
                          auto N = Inv(TSchema::Uzavreta, 5, TSkusanie::Linearne,
                                       TPredvolbaRastu::SedgewickWayne);
                          N.Odstranovanie = TOdstranovanie::PosunSpat;
                          return N;
                      }()},
        TInvariantRow{"QuadraticHalvesRust",
                      Inv(TSchema::Uzavreta, 8, TSkusanie::Kvadraticke, TPredvolbaRastu::Rust)},
        TInvariantRow{"DoubleCPythonCleanup",
                      [] {
                          auto N = Inv(TSchema::Uzavreta, 7, TSkusanie::Dvojite,
                                       TPredvolbaRastu::CPython);
                          N.Cistenie = TZlomok{4, 5};
                          return N;
                      }()},
        TInvariantRow{"RobinHoodJava",
                      Inv(TSchema::RobinHood, 5, TSkusanie::Linearne, TPredvolbaRastu::Java)},
        TInvariantRow{"RobinHoodFixed",
                      Inv(TSchema::RobinHood, 401, TSkusanie::Linearne, TPredvolbaRastu::BezRastu)},
        TInvariantRow{"ChainsGrowAndShrink",
                      [] {
                          auto N =
                              Inv(TSchema::Retazce, 3, TSkusanie::Linearne, TPredvolbaRastu::Cpp);
                          // A lower bound of ¼ makes the chains shrink as well as grow.
                          N.Rast.Dolna = TZlomok{1, 4};
                          return N;
                      }()},
        TInvariantRow{"Cuckoo",
                      Inv(TSchema::Kukucka, 11, TSkusanie::Linearne, TPredvolbaRastu::BezRastu)},
        TInvariantRow{"WordsHornerJava",
                      [] {
                          auto N =
                              Inv(TSchema::Uzavreta, 5, TSkusanie::Linearne, TPredvolbaRastu::Java);
                          N.Slova = true;
                          return N;
                      }()},
        TInvariantRow{"WordsSumRobinHood",
                      [] {
                          auto N = Inv(TSchema::RobinHood, 5, TSkusanie::Linearne,
                                       TPredvolbaRastu::CPython);
                          N.Slova = true;
                          N.KodSlova = TKodSlova::SucetKodov;
                          return N;
                      }()},
        TInvariantRow{"FamilyDoubleJava",
                      [] {
                          auto N =
                              Inv(TSchema::Uzavreta, 5, TSkusanie::Dvojite, TPredvolbaRastu::Java);
                          N.Funkcia = TFunkciaLab::Rodina;
                          // A family drawn from seed 5.
                          N.Rodina = NahodnaRodina(5);
                          return N;
                      }()}),
    [](const auto& I) { return std::string(I.param.Name); });

} // namespace
