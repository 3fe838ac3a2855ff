// Lanes of the lab's tables in the comparison: the shared list played through them,
// moves back from checkpoints, words, the family's draw and the numbers they add.
#include "comparison/Porovnanie.h"
#include "lab/Slova.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Builds a lab-lane setting from scheme, size and collision choice; every other option keeps the
// default of TNastavenieStlpca, and Kolizie is 0 unless given.
TNastavenieStlpca Lab(TSchema Schema, int32_t Velkost, int32_t Kolizie = 0) {
    TNastavenieStlpca N;
    N.Schema = Schema;
    N.Velkost = Velkost;
    N.Kolizie = Kolizie;
    return N;
}

// Looks the row up by its shown name and returns that lane's cell; at() stops the test on a lane
// index past the row's cells.
const TBunkaCisel& Bunka(const TTabulkaCisel& T, const std::string& Riadok, std::size_t Stlpec) {
    for (const TRiadokCisel& R : T.Riadky)
        if (R.Nazov == Riadok)
            return R.Bunky.at(Stlpec);
    // A missing row is a non-fatal failure; a static default cell is returned so that the caller
    // still gets a valid reference and its own check fails too.
    ADD_FAILURE() << "no row " << Riadok;
    static const TBunkaCisel Ziadna{};
    return Ziadna;
}

// One addition per key from Od to Do inclusive, in rising order; the list is empty when Od > Do.
std::vector<TKrok> Pridania(int32_t Od, int32_t Do) {
    std::vector<TKrok> K;
    for (int32_t I = Od; I <= Do; ++I)
        K.push_back({TDruhKroku::Pridanie, I});
    return K;
}

// A list with additions, removals, searches and an emptying, long enough for several
// checkpoints and for growth, shrinking and cleanup to happen.
std::vector<TKrok> DlhyZoznam(uint32_t Zrno, std::size_t Pocet) {
    // A fixed seed gives the same list on every run, so a failure can be reproduced with the same
    // Zrno and Pocet.
    std::mt19937 G(Zrno);
    std::vector<TKrok> K;
    std::vector<int32_t> Ulozene;
    for (std::size_t I = 0; I < Pocet; ++I) {
        // R picks the kind of step: below 30 a removal when a key is stored, below 40 a search (so
        // also R < 30 while nothing is stored), otherwise an addition of a key in 0..499.
        const uint32_t R = G() % 100;
        // Step Pocet / 2 is always an emptying, whatever R drew; for 1500 steps that is step 750.
        if (I == Pocet / 2) {
            K.push_back({TDruhKroku::Vyprazdnenie, 0});
            // Ulozene mirrors what the list has added, so emptying forgets every key and later
            // removals only name keys added after it.
            Ulozene.clear();
        } else if (R < 30 && !Ulozene.empty()) {
            // Keys in 0..499 repeat, so Ulozene can hold a key twice and a removal may name a key
            // that is already gone from the lane.
            const std::size_t J = G() % Ulozene.size();
            K.push_back({TDruhKroku::Odstranenie, Ulozene[J]});
            // Erasing by the drawn index keeps Ulozene in step with the removal just listed.
            Ulozene.erase(Ulozene.begin() + static_cast<std::ptrdiff_t>(J));
        } else if (R < 40) {
            K.push_back({TDruhKroku::Hladanie, static_cast<int32_t>(G() % 500)});
        } else {
            const auto Kluc = static_cast<int32_t>(G() % 500);
            K.push_back({TDruhKroku::Pridanie, Kluc});
            Ulozene.push_back(Kluc);
        }
    }
    return K;
}

// Nazov labels the SCOPED_TRACE, so a mismatch names the setting it came from.
struct TSchemaRiadok {
    const char* Nazov;
    TNastavenieStlpca N;
};

// Each row starts again from Lab(...), so no option set for an earlier row leaks into the next
// one.
std::vector<TSchemaRiadok> Schemy() {
    std::vector<TSchemaRiadok> R;
    auto N = Lab(TSchema::Uzavreta, 7);
    N.Rast = TPredvolbaRastu::SedgewickWayne;
    R.push_back({"closed, linear, Sedgewick-Wayne growth and shrink", N});
    N = Lab(TSchema::Uzavreta, 11, 1);
    N.C1 = N.C2 = TZlomok{1, 2};
    N.Cistenie = TZlomok{1, 2};
    R.push_back({"closed, quadratic 1/2, cleanup", N});
    N = Lab(TSchema::Uzavreta, 13);
    N.Odstranovanie = TOdstranovanie::PosunSpat;
    N.Rast = TPredvolbaRastu::Java;
    R.push_back({"closed, backward shift, Java growth", N});
    N = Lab(TSchema::Uzavreta, 13, 2);
    N.Rast = TPredvolbaRastu::CPython;
    N.NovaVelkost = TNovaVelkost::Dvojnasobok;
    R.push_back({"double hashing, CPython growth to 2m", N});
    N = Lab(TSchema::RobinHood, 5);
    N.Rast = TPredvolbaRastu::Rust;
    R.push_back({"Robin Hood, Rust growth", N});
    N = Lab(TSchema::Retazce, 3);
    N.Rast = TPredvolbaRastu::Cpp;
    R.push_back({"chains, C++ growth", N});
    N = Lab(TSchema::Kukucka, 5);
    R.push_back({"cuckoo from m = 5 (cycles and rebuilds)", N});
    N = Lab(TSchema::Uzavreta, 11);
    // This is the only row with FunkciaRodina; its a and b are fixed by the caller before any lane
    // is made.
    N.Funkcia = FunkciaRodina;
    N.Rast = TPredvolbaRastu::Vlastne;
    N.Horna = {1, 2};
    N.Dolna = TZlomok{1, 5};
    R.push_back({"the family, own thresholds", N});
    return R;
}

// The whole state a lane shows at its position.
void PorovnajStlpce(const TStlpec& A, const TStlpec& B) {
    // An ASSERT in a void helper returns from it, so the checks below run only when both lanes are
    // lab lanes.
    ASSERT_TRUE(A.Lab() && B.Lab());
    EXPECT_EQ(A.Lab()->Obsah(), B.Lab()->Obsah());
    const TCislaLab Ca = A.Lab()->Cisla(), Cb = B.Lab()->Cisla();
    EXPECT_EQ(Ca.Prehesovania, Cb.Prehesovania);
    EXPECT_EQ(Ca.SucetCien, Cb.SucetCien);
    EXPECT_EQ(Ca.Operacie, Cb.Operacie);
    EXPECT_EQ(Ca.Vyhodenia, Cb.Vyhodenia);
    EXPECT_EQ(A.Odmietnute(), B.Odmietnute());
    EXPECT_EQ(A.Ceny(), B.Ceny());
    EXPECT_EQ(A.Prehesovania(), B.Prehesovania());
    // Either both lanes have a trace of the step shown or neither does.
    ASSERT_EQ(A.PriebehLab() != nullptr, B.PriebehLab() != nullptr);
    if (A.PriebehLab()) {
        EXPECT_EQ(A.PriebehLab()->Kroky, B.PriebehLab()->Kroky);
        EXPECT_EQ(A.PriebehLab()->Pred, B.PriebehLab()->Pred);
        // Pred must hold a value so that the step shown can be stepped through.
        EXPECT_TRUE(A.PriebehLab()->Pred.has_value()) << "the step shown can be stepped through";
    }
}

} // namespace

// Any move, back or forth, from any position, gives the lane that playing the list
// from the start to that position gives.
TEST(LabLane, movesEqualPlayingFromTheStart) {
    // 1500 steps leave room for rebuilds before and after the emptying at step 750.
    const std::vector<TKrok> Kroky = DlhyZoznam(7, 1500);
    for (const TSchemaRiadok& R : Schemy()) {
        SCOPED_TRACE(R.Nazov);
        TNastavenieStlpca N = R.N;
        // With a and b fixed in N, S and every fresh lane built from N use the same function and
        // can be compared slot by slot.
        if (N.Funkcia == FunkciaRodina)
            N.Rodina = TRodina{12345, 678};
        TStlpec S(N, N.Velkost, 0);
        ASSERT_FALSE(S.Chyba()) << *S.Chyba();
        // Playing the whole list once first makes every later move start from the end.
        S.ChodNa(Kroky, Kroky.size()); // records every step, rebuilds included
        EXPECT_GT(S.Lab()->Cisla().Prehesovania + S.Lab()->Cisla().Vyhodenia, 0)
            << "the list exercises the scheme's rebuilds";
        std::mt19937 G(3);
        // Targets include the start, the first step, both sides of 256 and of the emptying
        // (positions 750 and 751), the last step and the end.
        const std::size_t Ciele[] = {0, 1, 255, 256, 257, 750, 751, Kroky.size() - 1, Kroky.size()};
        std::vector<std::size_t> Poradie(std::begin(Ciele), std::end(Ciele));
        // Twelve more random positions in 0..Kroky.size(); shuffling with the same generator makes
        // the moves go back and forth in an order that is the same on every run.
        for (int I = 0; I < 12; ++I)
            Poradie.push_back(G() % (Kroky.size() + 1));
        std::shuffle(Poradie.begin(), Poradie.end(), G);
        for (const std::size_t P : Poradie) {
            SCOPED_TRACE(P);
            S.ChodNa(Kroky, P);
            // The reference is a new lane played from the start straight to P.
            TStlpec Cerstvy(N, N.Velkost, 0);
            Cerstvy.ChodNa(Kroky, P);
            PorovnajStlpce(S, Cerstvy);
        }
        // Step by step backwards across a checkpoint.
        S.ChodNa(Kroky, 260);
        // The condition decrements before the body, so P runs 259 down to 250, each move one step
        // back from the last.
        for (std::size_t P = 260; P-- > 250;) {
            S.ChodNa(Kroky, P);
            TStlpec Cerstvy(N, N.Velkost, 0);
            Cerstvy.ChodNa(Kroky, P);
            PorovnajStlpce(S, Cerstvy);
        }
    }
}

// Java's rule from m = 5 on the keys 1 … 12: n / m > 3/4 after the 4th key (4/5) and
// after the 9th (9/11), to the smallest primes >= 2m: 11, then 23.
TEST(LabLane, javaGrowthFromFive) {
    // Only lane 0 is set; the others stay lanes of the program's rules, which is why lane 1's
    // cells show "—".
    TPorovnanie P(1);
    TNastavenieStlpca N = Lab(TSchema::Uzavreta, 5);
    N.Rast = TPredvolbaRastu::Java;
    P.NastavStlpec(0, N);
    P.NastavKroky(Pridania(1, 12));
    const struct {
        std::size_t Pozicia;
        const char* M;
        const char* Prehesovania;
    } Riadky[] = {{3, "5", "0"}, {4, "11", "1"}, {8, "11", "1"}, {9, "23", "2"}, {12, "23", "2"}};
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Pozicia);
        P.ChodNa(R.Pozicia);
        const TTabulkaCisel T = P.TabulkaCisel();
        EXPECT_EQ(Bunka(T, "Veľkosť m", 0).Text, R.M);
        EXPECT_EQ(Bunka(T, "Prehešovania", 0).Text, R.Prehesovania);
        EXPECT_EQ(Bunka(T, "Prehešovania", 1).Text, "—") << "a lane of the program's rules";
    }
    P.ChodNa(9);
    const TStlpec& S = P.Stlpec(0);
    // Rebuild positions are indices of steps: 3 and 8 are the 4th and the 9th addition.
    EXPECT_EQ(S.Prehesovania(), (std::vector<std::size_t>{3, 8}));
    // Ceny holds one cost per step played, nine after ChodNa(9).
    ASSERT_EQ(S.Ceny().size(), 9u);
    EXPECT_GT(S.Ceny()[8], 9) << "the rebuild's re-insertions are in the 9th key's cost";
    // The description is of the step shown, the 9th addition, which is the one that grew m to 23.
    const TPopisLab D = PopisLab(S, P.Kroky());
    EXPECT_NE(D.Vysledok.find("Prehešovanie: m = 11 → 23"), std::string::npos) << D.Vysledok;
    EXPECT_NE(D.Text(0).find("Preloženie: "), std::string::npos) << "each key re-inserted";
    EXPECT_NE(S.Nazov().find("m = 23"), std::string::npos) << S.Nazov();
    // The amortised cost: every probe so far over the 9 operations asked for.
    const TCislaLab C = S.Lab()->Cisla();
    // The cell shows the counter CenaPoslednej; Operacie counts the nine additions asked for.
    EXPECT_EQ(Bunka(P.TabulkaCisel(), "Cena poslednej operácie", 0).Text,
              std::to_string(C.CenaPoslednej));
    EXPECT_EQ(C.Operacie, 9);
}

// The same keys, linear probing and Robin Hood: the mean displacement stays, the
// variance falls. m = 11, keys 0, 1, 11, 22: linear 0, 0, 2, 3; Robin Hood 0, 1, 2, 2.
TEST(LabLane, robinHoodKeepsTheMeanAndCutsTheVariance) {
    TPorovnanie P(1);
    P.NastavStlpec(0, Lab(TSchema::Uzavreta, 11));
    P.NastavStlpec(1, Lab(TSchema::RobinHood, 11));
    P.NastavKroky(RozoberZoznam("0 1 11 22").Kroky);
    P.NaKoniec();
    const TTabulkaCisel T = P.TabulkaCisel();
    // Linear displacements 0, 0, 2, 3 and Robin Hood's 0, 1, 2, 2 both sum to 5, so the mean is 5
    // / 4 = 1.25, shown with a decimal comma.
    EXPECT_EQ(Bunka(T, "Posun: priemer", 0).Text, "1,25");
    EXPECT_EQ(Bunka(T, "Posun: priemer", 1).Text, "1,25");
    // The variance is the mean of squares minus the squared mean: linear (0+0+4+9)/4 − 1.5625 =
    // 1.6875, Robin Hood (0+1+4+4)/4 − 1.5625 = 0.6875, rounded to two places.
    EXPECT_EQ(Bunka(T, "Posun: rozptyl", 0).Text, "1,69");
    EXPECT_EQ(Bunka(T, "Posun: rozptyl", 1).Text, "0,69");
    EXPECT_EQ(Bunka(T, "Posun: najväčší", 0).Text, "3");
    EXPECT_EQ(Bunka(T, "Posun: najväčší", 1).Text, "2");
    // A successful search costs displacement + 1 probes: (1+1+3+4)/4 = 2.25.
    EXPECT_EQ(Bunka(T, "Úspešné hľadanie: namerané", 0).Text, "2,25");
    // A lane that is not cuckoo has no evictions to show.
    EXPECT_EQ(Bunka(T, "Vyhodenia", 0).Text, "—");
    // The program's linear lane (third) counts displacement the same way.
    P.NastavStlpec(2, {false, 0, 0, 11});
    EXPECT_EQ(Bunka(P.TabulkaCisel(), "Posun: rozptyl", 2).Text, "1,69");
}

TEST(LabLane, removedSlotsAndTheirShare) {
    TPorovnanie P(1);
    P.NastavStlpec(0, Lab(TSchema::Uzavreta, 10));
    TNastavenieStlpca Posun = Lab(TSchema::Uzavreta, 10);
    Posun.Odstranovanie = TOdstranovanie::PosunSpat;
    P.NastavStlpec(1, Posun);
    P.NastavStlpec(2, Lab(TSchema::Retazce, 10));
    // Keys 1..4 are added and 2 and 3 removed, leaving n = 2.
    P.NastavKroky(RozoberZoznam("1 2 3 4 -2 -3").Kroky);
    P.NaKoniec();
    const TTabulkaCisel T = P.TabulkaCisel();
    EXPECT_EQ(Bunka(T, "Zmazané miesta d", 0).Text, "2");
    // With lazy removal the two removed slots stay marked: (2 + 2) / 10 = 0.40; backward shift
    // leaves (2 + 0) / 10 = 0.20; chains have no removed slots, hence "—".
    EXPECT_EQ(Bunka(T, "(n + d) / m", 0).Text, "0,40");
    EXPECT_EQ(Bunka(T, "Zmazané miesta d", 1).Text, "0") << "backward shift leaves none";
    EXPECT_EQ(Bunka(T, "(n + d) / m", 1).Text, "0,20");
    EXPECT_EQ(Bunka(T, "Zmazané miesta d", 2).Text, "—");
}

// m = 11 on the courses' example: both tables shown, the evictions and the loads counted.
TEST(LabLane, cuckooLaneHasTwoTables) {
    TPorovnanie P(1);
    P.NastavStlpec(0, Lab(TSchema::Kukucka, 11));
    P.NastavKroky(RozoberZoznam("20 50 53 75 100 67 105 3 36 39").Kroky);
    P.NaKoniec();
    const TStlpec& S = P.Stlpec(0);
    const TObsahLab O = S.Lab()->Obsah();
    // Each of the two tables has m slots.
    EXPECT_EQ(O.Pole.size(), 11u);
    EXPECT_EQ(O.Pole2.size(), 11u);
    const TTabulkaCisel T = P.TabulkaCisel();
    const TCislaLab C = S.Lab()->Cisla();
    // All ten keys are stored in one table or the other.
    EXPECT_EQ(C.PocetT1 + C.PocetT2, 10);
    EXPECT_EQ(Bunka(T, "Kľúče v T₁", 0).Text, std::to_string(C.PocetT1));
    EXPECT_EQ(Bunka(T, "Vyhodenia", 0).Text, std::to_string(C.Vyhodenia));
    EXPECT_GT(C.Vyhodenia, 0);
    // Every miss costs the same 2.00 probes here, whatever key is searched for.
    EXPECT_EQ(Bunka(T, "Neúspešné hľadanie: namerané", 0).Text, "2,00");
    EXPECT_EQ(Bunka(T, "Najdlhší úsek · zoznam", 0).Text, "—");
    EXPECT_EQ(Bunka(T, "Kľúče v T₁", 1).Text, "—");
    // 39 / 11 = 3.54…, so ⌊39 / 11⌋ = 3 and 3 mod 11 = 3.
    EXPECT_NE(PopisLab(S, P.Kroky()).Kod.find("h₂(39) = ⌊39 / 11⌋ mod 11 = 3"), std::string::npos);
}

// Words: "ab" under Horner 31 is 97·31 + 98 = 3105, home 3105 mod 11 = 3; the digits
// "12" are the word 49·31 + 50 = 1569, home 7. A lane of numbers refuses the word and
// takes the number.
TEST(LabLane, wordLaneWithHorner31) {
    TPorovnanie P(1);
    TNastavenieStlpca Slova = Lab(TSchema::Uzavreta, 11);
    Slova.Slova = true;
    P.NastavStlpec(0, Slova);
    P.NastavStlpec(1, Lab(TSchema::Uzavreta, 11));
    P.NastavKroky(RozoberZoznam("ab 12 ab ?ab").Kroky);
    // Position 1 is after the first step only, the addition of "ab".
    P.ChodNa(1);
    const TStlpec& W = P.Stlpec(0);
    const TStlpec& C = P.Stlpec(1);
    EXPECT_EQ(W.Lab()->TextKluca(W.Lab()->Obsah().Pole[3]), "ab");
    const TPopisLab D = PopisLab(W, P.Kroky());
    EXPECT_EQ(D.Nadpis, "Pridať ab");
    EXPECT_NE(D.Kod.find("Horner 31"), std::string::npos) << D.Kod;
    EXPECT_NE(D.Kod.find("3105"), std::string::npos) << D.Kod;
    EXPECT_TRUE(C.SlovoOdmietnute());
    // The lane of numbers refuses the word and keeps a count of it.
    EXPECT_EQ(C.Odmietnute(), 1);
    EXPECT_NE(PopisLab(C, P.Kroky()).Vysledok.find("„ab“ je slovo"), std::string::npos);

    P.ChodNa(2);
    EXPECT_EQ(W.Lab()->TextKluca(W.Lab()->Obsah().Pole[7]), "12");
    // The digits go in as the number 12 in the lane of numbers, home 12 mod 11 = 1.
    EXPECT_EQ(C.Lab()->Obsah().Pole[1], 12) << "12 mod 11";
    P.ChodNa(3);
    EXPECT_TRUE(W.Odmietnuta()) << "the same word again is a duplicate";
    EXPECT_EQ(W.Lab()->Cisla().Pocet, 2);
    P.ChodNa(4);
    EXPECT_EQ(W.PriebehLab()->Vysledok, TVysledok::Najdene);
    // Refusals are steps 1, 3 and 4: two additions of the word and one search for it.
    EXPECT_EQ(C.Odmietnute(), 3) << "the search for a word is refused too";
    // The sum of codes: a + b = 97 + 98 = 195, home 195 mod 11 = 8.
    Slova.KodSlova = TKodSlova::SucetKodov;
    // Setting lane 0 again with the sum of codes replays it to position 4; ChodNa(1) then moves it
    // back to the first addition.
    P.NastavStlpec(0, Slova);
    P.ChodNa(1);
    EXPECT_EQ(P.Stlpec(0).Lab()->TextKluca(P.Stlpec(0).Lab()->Obsah().Pole[8]), "ab");
    EXPECT_NE(PopisLab(P.Stlpec(0), P.Kroky()).Kod.find("súčet kódov: 97 + 98 = 195"),
              std::string::npos);
}

// Each setting is a combination the lane must reject with a message; the loop checks that it also
// survives every step of a list with additions, a removal, a search, a word and an emptying.
TEST(LabLane, invalidConfigurationsSaySoAndNeverCrash) {
    TNastavenieStlpca RodinaPovodna;
    RodinaPovodna.Funkcia = FunkciaRodina;
    TNastavenieStlpca RobinKvadraticky = Lab(TSchema::RobinHood, 11, 1);
    TNastavenieStlpca Velka = Lab(TSchema::Uzavreta, 1001);
    TNastavenieStlpca KukuckaRast = Lab(TSchema::Kukucka, 11);
    KukuckaRast.Rast = TPredvolbaRastu::Java;
    TNastavenieStlpca PosunKvadraticky = Lab(TSchema::Uzavreta, 11, 1);
    PosunKvadraticky.Odstranovanie = TOdstranovanie::PosunSpat;
    TNastavenieStlpca SlovaPovodne;
    SlovaPovodne.Slova = true;
    TNastavenieStlpca Konstanty = Lab(TSchema::Uzavreta, 11, 1);
    Konstanty.C1 = {1, 3};
    const struct {
        const char* Nazov;
        TNastavenieStlpca N;
        const char* Veta;
    } Riadky[] = {
        {"the family in the program's rules", RodinaPovodna, "Univerzálnu rodinu má len"},
        {"Robin Hood with quadratic probes", RobinKvadraticky, "Robin Hood používa lineárne"},
        {"a lab lane above 1 000 slots", Velka, "od 1 do 1000"},
        {"cuckoo with growth", KukuckaRast, "Kukučie hešovanie rastie len pri cykle"},
        {"backward shift with quadratic probes", PosunKvadraticky, "Posun späť je len"},
        {"words in the program's rules", SlovaPovodne, "Pôvodná tabuľka programu"},
        {"constants giving no whole offsets", Konstanty, "c₁ a c₂"},
    };
    for (const auto& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        TPorovnanie P(1);
        P.NastavStlpec(0, R.N);
        const TStlpec& S = P.Stlpec(0);
        ASSERT_TRUE(S.Chyba());
        EXPECT_NE(S.Chyba()->find(R.Veta), std::string::npos) << *S.Chyba();
        EXPECT_FALSE(S.Povodny());
        P.NastavKroky(RozoberZoznam("1 2 -1 ?2 slovo !").Kroky);
        // Moves through every position from 0 to the end inclusive, then back to 2, so each step
        // of the list runs through the rejected lane.
        for (std::size_t I = 0; I <= P.Koniec(); ++I)
            P.ChodNa(I);
        P.ChodNa(2);
        // A rejected lane describes any step by its error message.
        EXPECT_EQ(PopisLab(S, P.Kroky()).Vysledok, *S.Chyba());
        const TTabulkaCisel T = P.TabulkaCisel();
        for (const TRiadokCisel& Riadok : T.Riadky)
            EXPECT_EQ(Riadok.Bunky[0].Text, "—") << Riadok.Nazov;
        // The rows of the number table stay, so the CSV still has its columns even when the lane
        // shows nothing.
        EXPECT_NE(CsvTabulky(T).find("Posun: rozptyl"), std::string::npos);
    }
    // The sizes each kind of lane takes.
    EXPECT_FALSE(ChybaStlpca(Lab(TSchema::Uzavreta, 1000), 1000));
    EXPECT_TRUE(ChybaStlpca(TNastavenieStlpca{}, 151));
    EXPECT_EQ(NajvacsiaVelkost(Lab(TSchema::RobinHood, 0)), 1000);
    EXPECT_EQ(NajvacsiaVelkost(TNastavenieStlpca{}), 150);
}

// a and b come from the comparison's seed when the lane is made: the same seed, the
// same draw; "Nové a, b" draws others; a change of another option keeps them.
TEST(LabLane, familyDrawsFromTheSeed) {
    TNastavenieStlpca N = Lab(TSchema::Uzavreta, 11);
    N.Funkcia = FunkciaRodina;
    // A and B share seed 5 and C uses 6, so A and B must draw the same a and b and C others.
    TPorovnanie A(5), B(5), C(6);
    A.NastavStlpec(0, N);
    B.NastavStlpec(0, N);
    C.NastavStlpec(0, N);
    const TRodina Ra = *A.Stlpec(0).Nastavenie().Rodina;
    EXPECT_TRUE(PlatnaRodina(Ra));
    EXPECT_EQ(Ra, *B.Stlpec(0).Nastavenie().Rodina);
    EXPECT_NE(Ra, *C.Stlpec(0).Nastavenie().Rodina);
    EXPECT_NE(A.Stlpec(0).Nazov().find("a = " + std::to_string(Ra.A)), std::string::npos);
    A.NoveAB(0);
    const TRodina Nova = *A.Stlpec(0).Nastavenie().Rodina;
    EXPECT_NE(Nova, Ra);
    EXPECT_TRUE(PlatnaRodina(Nova));
    // Changing only the growth rule keeps the a and b that NoveAB drew.
    TNastavenieStlpca Zmena = A.Stlpec(0).Nastavenie();
    Zmena.Rast = TPredvolbaRastu::Java;
    A.NastavStlpec(0, Zmena);
    EXPECT_EQ(*A.Stlpec(0).Nastavenie().Rodina, Nova);
    // The home of the trace is the family's: ((a·k + b) mod p) mod m.
    A.NastavKroky(RozoberZoznam("1234").Kroky);
    A.NaKoniec();
    // The trace's home must equal FunkciaRodiny for the drawn a, b and m = 11 on key 1234.
    EXPECT_EQ(A.Stlpec(0).PriebehLab()->Domov, FunkciaRodiny(Nova, 1234, 11));
    EXPECT_NE(PopisLab(A.Stlpec(0), A.Kroky()).Kod.find("mod 2 147 483 647) mod 11"),
              std::string::npos);
    // A copy of the last lane is a lane made anew: its own a and b.
    A.NastavStlpec(2, N);
    ASSERT_TRUE(A.PridajStlpec());
    ASSERT_TRUE(A.Stlpec(3).Nastavenie().Rodina);
    EXPECT_NE(*A.Stlpec(3).Nastavenie().Rodina, *A.Stlpec(2).Nastavenie().Rodina);
}

// The quick choices keep a lab lane's options when the first lane is one.
TEST(LabLane, quickChoicesKeepTheLabOptions) {
    TPorovnanie P(1);
    // A Robin Hood lab lane with Java growth and the family as its first lane.
    TNastavenieStlpca N = Lab(TSchema::RobinHood, 0);
    N.Rast = TPredvolbaRastu::Java;
    N.Funkcia = FunkciaRodina;
    P.NastavStlpec(0, N);
    // The quick choice of methods turns every lane into a closed lane with collision choice 0, 1
    // or 2 by index, keeping the first lane's growth, and none of them is rejected.
    P.RychlaVolbaMetod();
    ASSERT_EQ(P.PocetStlpcov(), 3u);
    for (std::size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(P.Stlpec(I).Nastavenie().Schema, TSchema::Uzavreta);
        EXPECT_EQ(P.Stlpec(I).Nastavenie().Kolizie, static_cast<int32_t>(I));
        EXPECT_EQ(P.Stlpec(I).Nastavenie().Rast, TPredvolbaRastu::Java);
        EXPECT_FALSE(P.Stlpec(I).Chyba());
    }
    // The quick choice of functions then sets function 0, 1 and 2 while the lanes stay lab lanes.
    P.RychlaVolbaFunkcii();
    for (std::size_t I = 0; I < 3; ++I) {
        EXPECT_EQ(P.Stlpec(I).Nastavenie().Funkcia, static_cast<int32_t>(I));
        EXPECT_TRUE(JeLab(P.Stlpec(I).Nastavenie()));
        EXPECT_FALSE(P.Stlpec(I).Chyba());
    }
}

// A closed linear lab lane counts the unsuccessful search as the program's lane does,
// removed slots, wrapping runs and a full table included.
TEST(LabLane, unsuccessfulSearchAsTheProgramCountsIt) {
    TPorovnanie P(1);
    P.NastavStlpec(0, Lab(TSchema::Uzavreta, 13));
    // The lane of the program's rules has the same m = 13, so each measure can be compared with
    // the lab lane's.
    P.NastavStlpec(1, {false, 0, 0, 13});
    // 25 and 38 have home 12 and wrap to slots 0 and 1; removing 25 leaves a removed slot; 3..11
    // fill the table until keys are refused; "!" empties it before 51 and 64.
    P.NastavKroky(RozoberZoznam("12 25 38 0 1 -25 14 27 3 4 5 6 7 8 9 10 11 40 -40 ! 51 64").Kroky);
    // Every position from the start to the end is compared, the empty start included.
    for (std::size_t I = 0; I <= P.Koniec(); ++I) {
        SCOPED_TRACE(I);
        P.ChodNa(I);
        const TCislaStlpca A = P.Stlpec(0).Cisla(), B = P.Stlpec(1).Cisla();
        EXPECT_DOUBLE_EQ(A.Neuspesne, B.Neuspesne);
        EXPECT_DOUBLE_EQ(A.Uspesne, B.Uspesne);
        EXPECT_EQ(A.NajviacSkusok, B.NajviacSkusok);
        EXPECT_EQ(A.NajdlhsiUsek, B.NajdlhsiUsek);
        EXPECT_EQ(A.Statistika.Hodnota, B.Statistika.Hodnota) << "collisions";
        EXPECT_EQ(A.Cisla.Zmazane, B.Cisla.Zmazane);
    }
}
