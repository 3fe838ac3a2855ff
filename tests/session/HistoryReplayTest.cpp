// Rebuilding a table from its changes gives exactly the table the changes built, for
// every form, function and collision method, and shows no warning on the way.
#include "session/Relacia.h"
#include "support/MessageRecorder.h"
#include "support/TableConfigurations.h"
#include "support/TableState.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Copies the configuration's five fields into the session settings in the order the settings take
// them, so that FunkciaNastavenia and the session writer see the same choices as the table built
// from K.
TNastavenie Nastavenie(const TKonfiguracia& K) {
    return {K.Otvorene, K.Velkost, K.Funkcia, K.Kolizie, K.Univerzalna};
}

// A random command: mostly additions, some removals of keys stored or not, seldom emptying.
TZmena NahodnaZmena(std::mt19937& Gen, int32_t Velkost) {
    // Druh picks the kind by percent: 0–2 empties (3 %), 3–29 removes (27 %), 30–32 adds a key
    // near the top of the range (3 %), 33–99 adds a plain key (67 %).
    const int Druh = std::uniform_int_distribution<int>(0, 99)(Gen);
    // Keys come from 0 to 3·Velkost+5, for size 10 that is 0–35, so additions of stored keys and
    // removals of missing ones come up often and are refused.
    const int32_t Kluc = std::uniform_int_distribution<int32_t>(0, 3 * Velkost + 5)(Gen);
    if (Druh < 3)
        return {TDruhZmeny::Vyprazdnenie, 0};
    if (Druh < 30)
        return {TDruhZmeny::Odstranenie, Kluc};
    // 2147483647 − Kluc puts a few keys at the very end of the allowed range, where a sum or a
    // product in hashing would first overflow.
    return {TDruhZmeny::Pridanie, Druh < 33 ? 2147483647 - Kluc : Kluc};
}

// Drives a table directly with 120 random commands for each configuration, keeps only the commands
// that alter it, then rebuilds every point from those steps in random order and compares it with
// the content seen.
TEST(HistoryReplay, rebuildsEveryPointOfRandomSequences) {
    std::mt19937 Gen(12345);
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        THesovanie Priamo(K.Otvorene, K.Velkost, FunkciaNastavenia(Nastavenie(K)), K.Kolizie);
        TMessageRecorder Spravy;
        std::vector<TZmena> Kroky;
        std::vector<TObsahTabulky> Stavy{ObsahTabulky(Priamo)};
        for (int I = 0; I < 120; ++I) {
            const TZmena Z = NahodnaZmena(Gen, K.Velkost);
            // Asked before the command runs, since it judges the table as it stands; the assertion
            // below holds it to what the command then does.
            const bool Zmeni = ZmeniTabulku(Priamo, Z);
            const TObsahTabulky Pred = ObsahTabulky(Priamo);
            Spravy.Take();
            // The command as the window gives it to the table.
            if (Z.Druh == TDruhZmeny::Pridanie)
                Priamo.Pridaj(Z.Cislo);
            else if (Z.Druh == TDruhZmeny::Odstranenie)
                Priamo.Odstran(Z.Cislo);
            else
                Priamo.Vyprazdni();
            // A change is exactly what alters the table; a refusal warns and alters nothing.
            ASSERT_EQ(Zmeni, !(ObsahTabulky(Priamo) == Pred));
            if (Zmeni) {
                Kroky.push_back(Z);
                Stavy.push_back(ObsahTabulky(Priamo));
            }
        }
        Spravy.Take(); // the refusals of the direct commands
        // Every point, rebuilt in one table that goes back and forth between them.
        THesovanie Obnovena(K.Otvorene, K.Velkost, FunkciaNastavenia(Nastavenie(K)), K.Kolizie);
        // The points are shuffled so that Obnov is asked to go both back and forward from whatever
        // the table holds, not only onward from the previous point.
        std::vector<std::size_t> Body(Stavy.size());
        for (std::size_t I = 0; I < Body.size(); ++I)
            Body[I] = I;
        std::shuffle(Body.begin(), Body.end(), Gen);
        for (std::size_t Bod : Body) {
            TPriebeh Posledny{};
            // Obnov rebuilds the table to the content after Bod steps and reports whether it
            // filled Posledny; a trace is expected exactly when the last step taken is an addition
            // or a removal, never for Bod 0 or an emptying.
            const bool Stopa = Obnov(Obnovena, Kroky.data(), Bod, &Posledny);
            ASSERT_EQ(ObsahTabulky(Obnovena), Stavy[Bod]) << "after " << Bod << " changes";
            ASSERT_EQ(Stopa, Bod > 0 && Kroky[Bod - 1].Druh != TDruhZmeny::Vyprazdnenie);
            if (Stopa) {
                // The trace must belong to the last step: its key is the key of step Bod.
                ASSERT_EQ(Posledny.Cislo, Kroky[Bod - 1].Cislo);
            }
        }
        // The recorder was drained just before, so any message here came from a rebuild.
        EXPECT_TRUE(Spravy.Take().empty()) << "a replay showed a warning";
    }
}

// Prehraj applies changes in order and stops at the first that would not alter the table: here the
// second addition of 5, so 2 are applied, 25 is never reached, and nothing is warned.
TEST(HistoryReplay, prehrajStopsBeforeTheFirstChangeThatWouldNotChangeTheTable) {
    THesovanie T(false, 10, MetodaDelenia, 0);
    const std::vector<TZmena> Zmeny{{TDruhZmeny::Pridanie, 5},
                                    {TDruhZmeny::Pridanie, 15},
                                    {TDruhZmeny::Pridanie, 5}, // duplicate
                                    {TDruhZmeny::Pridanie, 25}};
    TMessageRecorder Spravy;
    EXPECT_EQ(Prehraj(T, Zmeny.data(), Zmeny.size()), 2u);
    EXPECT_EQ(T.Pocet, 2);
    EXPECT_TRUE(Spravy.Take().empty());
    // Emptying counts as a change while a removed slot is left, not on a fresh table.
    EXPECT_TRUE(ZmeniTabulku(T, {TDruhZmeny::Vyprazdnenie, 0}));
    T.Odstran(5);
    T.Odstran(15);
    EXPECT_EQ(T.Pocet, 0);
    // Pocet is 0 here, yet emptying still counts as a change: the slots left by the two removals
    // are what it would clear.
    EXPECT_TRUE(ZmeniTabulku(T, {TDruhZmeny::Vyprazdnenie, 0}));
    T.Vyprazdni();
    // After Vyprazdni no removed slot is left, so emptying would alter nothing and is no change.
    EXPECT_FALSE(ZmeniTabulku(T, {TDruhZmeny::Vyprazdnenie, 0}));
}

// Builds a session from changing commands only, writes and reads it back, and checks that the read
// session is equal, that the rebuilt table has the content built directly, and that its steps and
// settings are the ones written.
TEST(SessionModel, roundTripForEveryConfiguration) {
    std::mt19937 Gen(777);
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        TRelacia R{Nastavenie(K), {}};
        THesovanie Priamo(K.Otvorene, K.Velkost, FunkciaNastavenia(R.Nastavenie), K.Kolizie);
        for (int I = 0; I < 40; ++I) {
            const TZmena Z = NahodnaZmena(Gen, K.Velkost);
            if (ZmeniTabulku(Priamo, Z)) {
                UplatniZmenu(Priamo, Z);
                R.Zmeny.push_back(Z);
            }
        }
        TRelacia Precitana;
        // CitajRelaciu and PripravTabulku return a problem that tests false when there is none.
        ASSERT_FALSE(CitajRelaciu(ZapisRelaciu(R), Precitana));
        EXPECT_EQ(Precitana, R);
        std::unique_ptr<THesovanie> Tabulka;
        std::vector<TZmena> Kroky;
        ASSERT_FALSE(PripravTabulku(Precitana, Tabulka, &Kroky));
        EXPECT_EQ(ObsahTabulky(*Tabulka), ObsahTabulky(Priamo));
        EXPECT_EQ(Kroky, R.Zmeny);
        EXPECT_EQ(NastavenieTabulky(*Tabulka, K.Funkcia), R.Nastavenie);
    }
}

// The checks on the session's contents, one row per problem: a valid session is
// changed in one place.
struct TZlaRelacia {
    // The row's name for the trace, the edit that spoils one place of the valid session, and the
    // error kind and exact words expected.
    const char* Nazov;
    void (*Pokaz)(TJson&);
    TChyba Chyba;
    const char* Sprava;
};

// Item 2 of the session is the table object, as the rows show: item 0 is the format marker, 1 the
// version, 3 the list of changes.
TJson& Tab(TJson& J) {
    return J.Prvky[2];
}
TJson& Zmena(TJson& J, std::size_t I) {
    return J.Prvky[3].Prvky[I];
}

const TZlaRelacia ZleRelacie[] = {
    {"no format marker", [](TJson& J) { J.Prvky[0] = TJson::Z("iny-program"); },
     TChyba::NieJeRelacia, "Súbor nie je relácia hešovania."},
    {"newer version", [](TJson& J) { J.Prvky[1] = TJson::Z(VerziaRelacie + 1.0); },
     TChyba::NovsiaVerzia, "Súbor je z novšej verzie programu."},
    {"version as text", [](TJson& J) { J.Prvky[1] = TJson::Z("1"); }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „verzia“ má byť kladné celé číslo."},
    {"version 0", [](TJson& J) { J.Prvky[1] = TJson::Z(0.0); }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „verzia“ má byť kladné celé číslo."},
    {"version 1.5", [](TJson& J) { J.Prvky[1] = TJson::Z(1.5); }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „verzia“ má byť kladné celé číslo."},
    {"table as list", [](TJson& J) { Tab(J) = TJson::NovyZoznam(); }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „tabulka“ má byť objekt."},
    {"size 0", [](TJson& J) { Tab(J).Prvky[1] = TJson::Z(0.0); }, TChyba::Velkost,
     "Veľkosť poľa v súbore musí byť celé číslo od 1 do 150."},
    {"size 151", [](TJson& J) { Tab(J).Prvky[1] = TJson::Z(151.0); }, TChyba::Velkost,
     "Veľkosť poľa v súbore musí byť celé číslo od 1 do 150."},
    {"size 10.5", [](TJson& J) { Tab(J).Prvky[1] = TJson::Z(10.5); }, TChyba::Velkost,
     "Veľkosť poľa v súbore musí byť celé číslo od 1 do 150."},
    {"size as text", [](TJson& J) { Tab(J).Prvky[1] = TJson::Z("10"); }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „velkost“ má byť číslo."},
    {"unknown form", [](TJson& J) { Tab(J).Prvky[0] = TJson::Z("polootvorene"); },
     TChyba::NeznamaVolba, "Súbor obsahuje neznámu voľbu „polootvorene“ v položke „forma“."},
    {"unknown method", [](TJson& J) { Tab(J).Prvky[3] = TJson::Z("kubicke"); },
     TChyba::NeznamaVolba, "Súbor obsahuje neznámu voľbu „kubicke“ v položke „kolizie“."},
    {"unknown operation", [](TJson& J) { Zmena(J, 0).Prvky[0] = TJson::Z("zdvojit"); },
     TChyba::NeznamaVolba, "Súbor obsahuje neznámu voľbu „zdvojit“ v položke „operacia“."},
    {"changes as object", [](TJson& J) { J.Prvky[3] = TJson::NovyObjekt(); }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „zmeny“ má byť zoznam."},
    {"key missing", [](TJson& J) { Zmena(J, 1).Kluce[1] = "kluc"; }, TChyba::ZlyTyp,
     "Súbor je poškodený: položka „zmeny[1].cislo“ má byť číslo."},
    {"negative key", [](TJson& J) { Zmena(J, 1).Prvky[1] = TJson::Z(-5.0); }, TChyba::NeplatneCislo,
     "Zmena č. 2 má neplatné číslo: kľúč musí byť celé číslo od 0 do 2147483647."},
    {"key 2.5", [](TJson& J) { Zmena(J, 1).Prvky[1] = TJson::Z(2.5); }, TChyba::NeplatneCislo,
     "Zmena č. 2 má neplatné číslo: kľúč musí byť celé číslo od 0 do 2147483647."},
    {"key 2^31", [](TJson& J) { Zmena(J, 1).Prvky[1] = TJson::Z(2147483648.0); },
     TChyba::NeplatneCislo,
     "Zmena č. 2 má neplatné číslo: kľúč musí byť celé číslo od 0 do 2147483647."},
    {"duplicate key", [](TJson& J) { Zmena(J, 1).Prvky[1] = TJson::Z(5.0); }, TChyba::Odmietnuta,
     "Zmena č. 2 (pridať 5) sa nedá vykonať: číslo už v poli je."},
    {"removal of a missing key", [](TJson& J) { Zmena(J, 2).Prvky[1] = TJson::Z(99.0); },
     TChyba::Odmietnuta, "Zmena č. 3 (odstrániť 99) sa nedá vykonať: číslo sa v poli nenachádza."},
    {"too many changes",
     [](TJson& J) {
         // The first change is copied before assign, since assign overwrites the storage a
         // reference into the list would point to.
         const TJson Prva = Zmena(J, 0);
         // NajviacZmien+1 additions of the same key: the expected words show the count is judged
         // before the repeated additions would be refused as duplicates.
         J.Prvky[3].Prvky.assign(NajviacZmien + 1, Prva);
     },
     TChyba::PrilisVelaZmien, "Súbor má viac ako 100 000 zmien."},
};

// A closed table of size 10 with add 5, add 15, remove 5: three changes ending with one key, 15,
// which is the first edge row's expectation.
TJson PlatnaRelacia() {
    TRelacia R{
        {false, 10, 0, 0, 0},
        {{TDruhZmeny::Pridanie, 5}, {TDruhZmeny::Pridanie, 15}, {TDruhZmeny::Odstranenie, 5}}};
    return ZapisRelaciu(R);
}

// The other side of the same checks: files at the very edge of what is allowed open,
// one row per edge, each a valid session changed in one place.
struct TKrajnaRelacia {
    const char* Nazov;
    void (*Zmen)(TJson&);
    int32_t Velkost;
    std::size_t Zmien;
    // Expected size, number of changes and keys after the rebuild, checked against the table
    // PripravTabulku hands over.
    int32_t Pocet; // keys in the rebuilt table
};

const TKrajnaRelacia KrajneRelacie[] = {
    {"the current version", [](TJson&) {}, 10, 3, 1},
    {"size 1",
     [](TJson& J) {
         // A one-slot closed table: only the first change is kept, because adding 15 after 5 would
         // find the single slot full.
         Tab(J).Prvky[1] = TJson::Z(1.0);
         J.Prvky[3].Prvky.resize(1);
     },
     1, 1, 1},
    {"size 150", [](TJson& J) { Tab(J).Prvky[1] = TJson::Z(150.0); }, 150, 3, 1},
    {"key 0", [](TJson& J) { Zmena(J, 1).Prvky[1] = TJson::Z(0.0); }, 10, 3, 1},
    {"key 2147483647",
     [](TJson& J) {
         // Adds 2147483647, adds 15, then removes 2147483647, so the largest key is both stored
         // and found again, leaving one key.
         Zmena(J, 0).Prvky[1] = TJson::Z(2147483647.0);
         Zmena(J, 2).Prvky[1] = TJson::Z(2147483647.0);
     },
     10, 3, 1},
    {"exactly 100 000 changes",
     [](TJson& J) {
         // Alternates add 5 and remove 5; NajviacZmien is even, so the list ends on a removal and
         // the table is left with 0 keys.
         const TJson Pridat = Zmena(J, 0), Odstranit = Zmena(J, 2); // 5 in, 5 out
         std::vector<TJson>& Z = J.Prvky[3].Prvky;
         Z.clear();
         for (std::size_t I = 0; I < NajviacZmien; ++I)
             Z.push_back(I % 2 == 0 ? Pridat : Odstranit);
     },
     10, NajviacZmien, 0},
};

TEST(SessionModel, filesAtTheEdgeStillOpen) {
    for (const TKrajnaRelacia& K : KrajneRelacie) {
        SCOPED_TRACE(K.Nazov);
        TJson J = PlatnaRelacia();
        K.Zmen(J);
        TRelacia R;
        const TProblem P = CitajRelaciu(J, R);
        // The message is printed on failure so the refusal's words show which check fired.
        EXPECT_FALSE(P) << P.Sprava;
        std::unique_ptr<THesovanie> Tabulka;
        const TProblem Q = PripravTabulku(R, Tabulka);
        EXPECT_FALSE(Q) << Q.Sprava;
        ASSERT_TRUE(Tabulka);
        EXPECT_EQ(Tabulka->Velkost, K.Velkost);
        EXPECT_EQ(R.Zmeny.size(), K.Zmien);
        EXPECT_EQ(Tabulka->Pocet, K.Pocet);
    }
}

TEST(SessionModel, eachBadContentIsNamed) {
    for (const TZlaRelacia& Z : ZleRelacie) {
        SCOPED_TRACE(Z.Nazov);
        TJson J = PlatnaRelacia();
        Z.Pokaz(J);
        TRelacia R;
        TProblem P = CitajRelaciu(J, R);
        std::unique_ptr<THesovanie> Tabulka;
        // A problem found in reading is final; only a read session goes on to the rebuild, and for
        // every row no table may be handed over.
        if (!P)
            P = PripravTabulku(R, Tabulka);
        EXPECT_EQ(P.Chyba, Z.Chyba);
        EXPECT_EQ(P.Sprava, Z.Sprava);
        EXPECT_FALSE(Tabulka);
    }
    // The quadratic sequence refusing a key with free slots, and a full table.
    TRelacia R{{false, 16, 0, 1, 0}, {{TDruhZmeny::Pridanie, 3}, {TDruhZmeny::Pridanie, 19}}};
    std::unique_ptr<THesovanie> T;
    EXPECT_EQ(PripravTabulku(R, T).Sprava,
              "Zmena č. 2 (pridať 19) sa nedá vykonať: postupnosť skúšok preň nenájde voľné "
              "miesto.");
    // A one-slot closed table: the second addition finds the only slot taken.
    R = {{false, 1, 0, 0, 0}, {{TDruhZmeny::Pridanie, 3}, {TDruhZmeny::Pridanie, 4}}};
    EXPECT_EQ(PripravTabulku(R, T).Sprava,
              "Zmena č. 2 (pridať 4) sa nedá vykonať: pole je už celé zaplnené.");
}

// An open table refuses what it refused when its chains were walked, with the same words,
// and passes over emptying an empty table.
TEST(SessionModel, anOpenTableRefusesAsItsChainsWould) {
    using Z = TZmena;
    const auto P = TDruhZmeny::Pridanie, O = TDruhZmeny::Odstranenie, V = TDruhZmeny::Vyprazdnenie;
    struct TRiadok {
        const char* Nazov;
        std::vector<TZmena> Zmeny;
        const char* Sprava; // empty: opens
        std::vector<TZmena> Kroky;
    } Riadky[] = {
        {"a key twice in one chain",
         {Z{P, 3}, Z{P, 4}, Z{P, 3}},
         "Zmena č. 3 (pridať 3) sa nedá vykonať: číslo už v poli je.",
         {}},
        {"removing a key never added",
         {Z{P, 3}, Z{O, 4}},
         "Zmena č. 2 (odstrániť 4) sa nedá vykonať: číslo sa v poli nenachádza.",
         {}},
        {"removing a key twice",
         {Z{P, 3}, Z{O, 3}, Z{O, 3}},
         "Zmena č. 3 (odstrániť 3) sa nedá vykonať: číslo sa v poli nenachádza.",
         {}},
        {"emptying an emptied table",
         {Z{P, 3}, Z{O, 3}, Z{V, 0}, Z{P, 3}, Z{V, 0}, Z{V, 0}},
         "",
         {Z{P, 3}, Z{O, 3}, Z{P, 3}, Z{V, 0}}},
    };
    // Every row opens in a one-slot open table, so all keys share one chain; in the emptying row
    // the first emptying finds no keys and the last one follows an emptying, so both are passed
    // over and missing from Kroky.
    for (const TRiadok& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        std::unique_ptr<THesovanie> T;
        std::vector<TZmena> Kroky;
        const TProblem Problem = PripravTabulku({{true, 1, 0, 0, 0}, R.Zmeny}, T, &Kroky);
        EXPECT_EQ(Problem.Sprava, R.Sprava);
        EXPECT_EQ(Kroky, R.Kroky);
        // A table is handed over exactly when there is no problem.
        EXPECT_EQ(T != nullptr, !Problem);
    }
}

TEST(SessionModel, openingReportsProgressAndCanBeCancelled) {
    for (bool Otvorene : {false, true}) {
        SCOPED_TRACE(Otvorene ? "open" : "closed");
        TRelacia R{{Otvorene, 150, 0, 0, 0}, {}};
        // Every hundredth change empties the table, so the 150 slots never run out during 10000
        // changes.
        for (int32_t I = 0; I < 10000; ++I)
            R.Zmeny.push_back(I % 100 == 99 ? TZmena{TDruhZmeny::Vyprazdnenie, 0}
                                            : TZmena{TDruhZmeny::Pridanie, I});
        std::vector<std::size_t> Hlasenia;
        const TPostup Zapis = [&](std::size_t Hotovo, std::size_t Spolu) {
            EXPECT_EQ(Spolu, R.Zmeny.size());
            Hlasenia.push_back(Hotovo);
            return true;
        };
        std::unique_ptr<THesovanie> T;
        ASSERT_FALSE(PripravTabulku(R, T, nullptr, nullptr, Zapis));
        // Progress is reported at the start, after each 4096 changes and at the end, always with
        // the total as Spolu.
        EXPECT_EQ(Hlasenia, (std::vector<std::size_t>{0, 4096, 8192, 10000}));

        // Cancelled at any report: nothing handed over.
        for (std::size_t Kedy : {0u, 4096u, 10000u}) {
            SCOPED_TRACE(Kedy);
            // The old table, steps and trace are filled beforehand so that a cancel can be seen to
            // leave all three as they were.
            auto Stara = std::make_unique<THesovanie>(false, 5, MetodaDelenia, 0);
            const THesovanie* Povodna = Stara.get();
            std::vector<TZmena> Kroky{{TDruhZmeny::Pridanie, 42}};
            TPriebeh Posledny{};
            Posledny.Cislo = 77;
            const TProblem P =
                PripravTabulku(R, Stara, &Kroky, &Posledny,
                               [&](std::size_t Hotovo, std::size_t) { return Hotovo < Kedy; });
            EXPECT_EQ(P.Chyba, TChyba::Zrusene);
            EXPECT_EQ(Stara.get(), Povodna);
            EXPECT_EQ(Kroky.size(), 1u);
            EXPECT_EQ(Posledny.Cislo, 77);
        }
    }
}

} // namespace
