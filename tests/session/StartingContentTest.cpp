// A session's starting content ("zaciatok"): a history longer than a session holds is
// folded into the content at its oldest kept change, and that content plus the kept
// changes, written as text and read back, replay to exactly the table the whole history
// built (slots, removed slots, chains in order, every counter); undo from the opened
// session stops at the content. A content that does not fit the configuration is refused
// with its reason, row by row (n_ rows are refused, y_ rows read, as in JSONTestSuite).
// A session without the member reads and writes as before.
#include "session/HistoriaZmien.h"
#include "session/Relacia.h"
#include "support/CountingAllocator.h"
#include "support/MessageRecorder.h"
#include "support/TableConfigurations.h"
#include "support/TableState.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

TNastavenie Nastavenie(const TKonfiguracia& K) {
    return {K.Otvorene, K.Velkost, K.Funkcia, K.Kolizie, K.Univerzalna};
}

// The JSON text of a value, as any writer would give it (numbers of sessions are whole).
void Text(const TJson& J, std::string& S) {
    const auto Cislo = [&S](double D) {
        char B[32];
        std::snprintf(B, sizeof B, "%.17g", D);
        S += B;
    };
    switch (J.Druh) {
    case TJson::Null:
        S += "null";
        return;
    case TJson::Bool:
        S += J.Pravda ? "true" : "false";
        return;
    case TJson::Cislo:
        Cislo(J.Hodnota);
        return;
    case TJson::Text:
        S += '"';
        for (const char C : J.Retazec) {
            if (C == '"' || C == '\\')
                S += '\\';
            S += C;
        }
        S += '"';
        return;
    case TJson::Zoznam: {
        S += '[';
        bool Prvy = true;
        for (const TJson& P : J.Prvky) {
            S += Prvy ? "" : ",";
            Prvy = false;
            Text(P, S);
        }
        for (const double D : J.Cisla) {
            S += Prvy ? "" : ",";
            Prvy = false;
            Cislo(D);
        }
        S += ']';
        return;
    }
    case TJson::Objekt:
        S += '{';
        for (std::size_t I = 0; I < J.Kluce.size(); ++I) {
            S += I ? ",\"" : "\"";
            S += J.Kluce[I] + "\":";
            Text(J.Prvky[I], S);
        }
        S += '}';
        return;
    }
}

std::string TextRelacie(const TRelacia& R) {
    std::string S;
    Text(ZapisRelaciu(R), S);
    return S;
}

// Insertions, Odstranenia per mille removals (so closed tables keep removed slots), seldom
// emptying; keys from a range a few times the table, so closed tables fill and chains grow.
TZmena NahodnaZmena(std::mt19937& Gen, int32_t Rozsah, int Odstranenia) {
    const int Druh = std::uniform_int_distribution<int>(0, 999)(Gen);
    const int32_t Kluc = std::uniform_int_distribution<int32_t>(0, Rozsah)(Gen);
    if (Druh < 2)
        return {TDruhZmeny::Vyprazdnenie, 0};
    if (Druh < 2 + Odstranenia)
        return {TDruhZmeny::Odstranenie, Kluc};
    return {TDruhZmeny::Pridanie, Druh < 20 + Odstranenia ? 2147483647 - Kluc : Kluc};
}

// A table driven change by change, with its undo records, as the main window keeps them.
struct TDlhaHistoria {
    THesovanie Tabulka;
    THistoriaZmien Historia;
    std::vector<TZmena> Zmeny;

    TDlhaHistoria(const TKonfiguracia& K, std::size_t Pocet, unsigned Semienko)
        : Tabulka(K.Otvorene, K.Velkost, FunkciaNastavenia(Nastavenie(K)), K.Kolizie) {
        Historia.Zacni(Tabulka);
        std::mt19937 Gen(Semienko);
        const int32_t Rozsah = K.Otvorene ? 60 + 3 * K.Velkost : 3 * K.Velkost + 5;
        while (Zmeny.size() < Pocet) {
            const TZmena Z = NahodnaZmena(Gen, Rozsah, K.Otvorene ? 380 : 480);
            if (!ZmeniTabulku(Tabulka, Z))
                continue;
            UplatniZmenu(Tabulka, Z);
            Historia.Zaznamenaj(Tabulka, Z);
            Zmeny.push_back(Z);
        }
    }
};

// The folded session written as text, read back and replayed: the same table, and the
// undo records of the opened session go back to the starting content and no further.
void OverZlozenu(const TKonfiguracia& K, TDlhaHistoria& H, std::size_t Najviac) {
    TRelacia R{Nastavenie(K), H.Zmeny};
    const std::size_t Zlozene = ZlozStarsieZmeny(
        R, [&H](std::size_t Pocet) { return H.Historia.ObsahPo(Pocet); }, Najviac);
    ASSERT_EQ(Zlozene, H.Zmeny.size() - Najviac);
    ASSERT_EQ(R.Zmeny.size(), Najviac);
    EXPECT_TRUE(std::equal(R.Zmeny.begin(), R.Zmeny.end(), H.Zmeny.end() - Najviac));

    TRelacia Precitana;
    const TProblem P = CitajTextRelacie(TextRelacie(R), Precitana);
    ASSERT_FALSE(P) << P.Sprava;
    EXPECT_EQ(Precitana, R);
    std::unique_ptr<THesovanie> Tabulka;
    std::vector<TZmena> Kroky;
    TPriebeh Posledny{};
    TMessageRecorder Spravy;
    const TProblem Q = PripravTabulku(Precitana, Tabulka, &Kroky, &Posledny);
    ASSERT_FALSE(Q) << Q.Sprava;
    EXPECT_TRUE(Spravy.Take().empty());
    EXPECT_EQ(ObsahTabulky(*Tabulka), ObsahTabulky(H.Tabulka));
    EXPECT_EQ(Tabulka->Obsah(), H.Tabulka.Obsah());
    EXPECT_EQ(Kroky, R.Zmeny);

    // Opened: every step back is the table the whole history had then, down to the
    // starting content, which is where Späť stops.
    THistoriaZmien Otvorena;
    Otvorena.Nacitaj(*Tabulka, Kroky, Precitana.Zaciatok ? &*Precitana.Zaciatok : nullptr);
    ASSERT_EQ(Otvorena.Dlzka(), Najviac);
    for (const std::size_t Krok :
         {Najviac, Najviac - 1, Najviac / 2, std::size_t{1}, std::size_t{0}}) {
        Otvorena.Ukaz(*Tabulka, Krok, nullptr);
        EXPECT_EQ(Tabulka->Obsah(), H.Historia.ObsahPo(Zlozene + Krok)) << "step " << Krok;
    }
    const TObsah Zaciatok = Tabulka->Obsah();
    EXPECT_EQ(Zaciatok, H.Historia.ObsahPo(Zlozene));
    EXPECT_EQ(Precitana.Zaciatok.has_value(), !JeCerstvy(Zaciatok));
}

TEST(StartingContent, aHistoryOverASessionsChangesReplaysFromItsFoldedContent) {
    // The first rows keep removed slots or long chains at the fold; the other rows are
    // every configuration, folded at a small bound.
    const TKonfiguracia Velke[] = {
        {false, 13, 0, 0, 0},  // closed, linear probing
        {false, 150, 0, 0, 1}, // closed, quadratic
        {false, 16, 2, 3, 2},  // closed, double hashing over a drawn function
        {true, 1, 0, 0, 0},    // open, one chain
        {true, 7, 2, 1, 0},    // open, a drawn function
    };
    for (const TKonfiguracia& K : Velke) {
        SCOPED_TRACE(Nazov(K));
        TDlhaHistoria H(K, NajviacZmien + 2345, 99);
        OverZlozenu(K, H, NajviacZmien);
        const TObsah Zaciatok = H.Historia.ObsahPo(2345);
        if (!K.Otvorene) {
            EXPECT_NE(std::count(Zaciatok.Pole.begin(), Zaciatok.Pole.end(), Zmazane), 0)
                << "the fold has no removed slot to carry";
        } else {
            EXPECT_GT(Zaciatok.Pocet, 2 * K.Velkost) << "the fold has no chains to carry";
        }
    }
    for (const TKonfiguracia& K : VsetkyKonfiguracie()) {
        SCOPED_TRACE(Nazov(K));
        TDlhaHistoria H(K, 300, 5);
        for (const std::size_t Najviac : {std::size_t{1}, std::size_t{77}, std::size_t{299}})
            OverZlozenu(K, H, Najviac);
    }
}

TEST(StartingContent, aSessionThatFitsIsLeftAsItWas) {
    TRelacia R{{false, 10, 0, 0, 0}, {{TDruhZmeny::Pridanie, 5}, {TDruhZmeny::Odstranenie, 5}}};
    const TRelacia Povodna = R;
    bool Spytane = false;
    EXPECT_EQ(ZlozStarsieZmeny(
                  R,
                  [&Spytane](std::size_t) {
                      Spytane = true;
                      return TObsah{};
                  },
                  2),
              0u);
    EXPECT_FALSE(Spytane);
    EXPECT_EQ(R, Povodna);
    // Folded where the table was fresh again: no starting content, an old file.
    TObsah Cerstvy;
    Cerstvy.Pole.assign(10, Prazdne);
    EXPECT_EQ(ZlozStarsieZmeny(
                  R, [&Cerstvy](std::size_t) { return Cerstvy; }, 1),
              1u);
    EXPECT_FALSE(R.Zaciatok);
    EXPECT_EQ(ZapisRelaciu(R).Clen("verzia")->Hodnota, VerziaBezZaciatku);
}

// An old session, without the member: read exactly as before, and written back the same,
// version 1 and no "zaciatok".
TEST(StartingContent, anOldSessionWithoutTheMemberIsUnchanged) {
    const std::string Stara =
        R"({"format":"hesovanie-relacia","verzia":1,"tabulka":{"forma":"zatvorene",)"
        R"("velkost":5,"funkcia":"delenie","kolizie":"linearne"},"zmeny":[)"
        R"({"operacia":"pridat","cislo":5},{"operacia":"pridat","cislo":10},)"
        R"({"operacia":"odstranit","cislo":5}]})";
    TRelacia R;
    ASSERT_FALSE(CitajTextRelacie(Stara, R));
    EXPECT_FALSE(R.Zaciatok);
    EXPECT_EQ(TextRelacie(R), Stara);
    std::unique_ptr<THesovanie> T;
    ASSERT_FALSE(PripravTabulku(R, T));
    EXPECT_EQ(T->Pole, (std::vector<int32_t>{Zmazane, 10, Prazdne, Prazdne, Prazdne}));
    EXPECT_EQ(T->PocetKolizii, 1);
}

std::string Relacia(const std::string& Tabulka, const std::string& Zaciatok,
                    const std::string& Zmeny = "", int Verzia = 2) {
    return R"({"format":"hesovanie-relacia","verzia":)" + std::to_string(Verzia) +
           R"(,"tabulka":)" + Tabulka + (Zaciatok.empty() ? "" : R"(,"zaciatok":)" + Zaciatok) +
           R"(,"zmeny":[)" + Zmeny + "]}";
}

// Five slots, division, linear probing: key K's home is K % 5.
const std::string Zatvorena =
    R"({"forma":"zatvorene","velkost":5,"funkcia":"delenie","kolizie":"linearne"})";
// Three chains, division.
const std::string Otvorena =
    R"({"forma":"otvorene","velkost":3,"funkcia":"delenie","kolizie":"linearne"})";

struct TRiadok {
    const char* Nazov; // y_ read, n_ refused; then why
    std::string Text;
    TChyba Chyba;
    std::string Sprava; // the refusal's sentence
};

std::vector<TRiadok> Riadky() {
    const std::string Mnoho = [] {
        std::string S = "[";
        for (int I = 0; I < 1000; ++I)
            S += I ? ",-2" : "-2";
        return S + "]";
    }();
    return {
        {"y_keys_and_both_marks", Relacia(Zatvorena, R"({"pole":[5,-1,-2,8,-2]})"), TChyba::Ziadna,
         ""},
        {"y_a_key_past_its_taken_home", Relacia(Zatvorena, R"({"pole":[5,10,-2,-2,-2]})"),
         TChyba::Ziadna, ""},
        {"y_a_key_past_a_removed_slot", Relacia(Zatvorena, R"({"pole":[-1,10,-2,-2,-2]})"),
         TChyba::Ziadna, ""},
        {"y_a_key_wrapping_round_the_end", Relacia(Zatvorena, R"({"pole":[9,-2,-2,-2,4]})"),
         TChyba::Ziadna, ""},
        {"y_chains", Relacia(Otvorena, R"({"zoznamy":[[3,0],[],[2,8,5]]})"), TChyba::Ziadna, ""},
        {"y_all_fresh", Relacia(Otvorena, R"({"zoznamy":[[],[],[]]})"), TChyba::Ziadna, ""},
        {"y_version_1_with_the_member", Relacia(Otvorena, R"({"zoznamy":[[3],[],[]]})", "", 1),
         TChyba::Ziadna, ""},
        {"n_version_3", Relacia(Otvorena, R"({"zoznamy":[[3],[],[]]})", "", 3),
         TChyba::NovsiaVerzia, "Súbor je z novšej verzie programu."},
        {"n_not_an_object", Relacia(Zatvorena, "[5,-2,-2,-2,-2]"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok“ má byť objekt."},
        {"n_closed_without_slots", Relacia(Zatvorena, "{}"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok.pole“ má byť zoznam."},
        {"n_slots_not_a_list", Relacia(Zatvorena, R"({"pole":5})"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok.pole“ má byť zoznam."},
        {"n_one_slot_too_few", Relacia(Zatvorena, R"({"pole":[-2,-2,-2,-2]})"), TChyba::Obsah,
         "Začiatočný obsah má iný počet miest (4) ako pole v súbore (5)."},
        {"n_one_slot_too_many", Relacia(Zatvorena, R"({"pole":[-2,-2,-2,-2,-2,-2]})"),
         TChyba::Obsah, "Začiatočný obsah má iný počet miest (6) ako pole v súbore (5)."},
        {"n_more_slots_than_any_table", Relacia(Zatvorena, R"({"pole":)" + Mnoho + "}"),
         TChyba::Obsah,
         "Začiatočný obsah má iný počet miest (viac ako 150) ako pole v súbore (5)."},
        {"n_a_negative_key_other_than_the_marks",
         Relacia(Zatvorena, R"({"pole":[-3,-2,-2,-2,-2]})"), TChyba::NeplatneCislo,
         "Miesto 0 začiatočného obsahu má neplatné číslo: kľúč musí byť celé číslo od 0 do "
         "2147483647, zmazané miesto je -1 a prázdne -2."},
        {"n_a_fraction", Relacia(Zatvorena, R"({"pole":[-2,-2,-2,7.5,-2]})"), TChyba::NeplatneCislo,
         "Miesto 3 začiatočného obsahu má neplatné číslo: kľúč musí byť celé číslo od 0 do "
         "2147483647, zmazané miesto je -1 a prázdne -2."},
        {"n_a_key_beyond_32_bits", Relacia(Zatvorena, R"({"pole":[2147483650,-2,-2,-2,-2]})"),
         TChyba::NeplatneCislo,
         "Miesto 0 začiatočného obsahu má neplatné číslo: kľúč musí byť celé číslo od 0 do "
         "2147483647, zmazané miesto je -1 a prázdne -2."},
        {"n_a_key_as_text", Relacia(Zatvorena, R"({"pole":[-2,"6",-2,-2,-2]})"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok.pole[1]“ má byť číslo."},
        {"n_a_slot_as_null", Relacia(Zatvorena, R"({"pole":[-2,-2,null,-2,-2]})"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok.pole[2]“ má byť číslo."},
        {"n_chains_in_a_closed_table",
         Relacia(Zatvorena, R"({"pole":[-2,-2,-2,-2,-2],"zoznamy":[[],[],[],[],[]]})"),
         TChyba::Obsah,
         "Začiatočný obsah zatvoreného hešovania nemôže mať zoznamy, len miesta poľa."},
        {"n_a_key_twice", Relacia(Zatvorena, R"({"pole":[5,5,-2,-2,-2]})"), TChyba::Obsah,
         "Kľúč 5 je v začiatočnom obsahu viac ako raz."},
        {"n_a_key_behind_an_empty_slot", Relacia(Zatvorena, R"({"pole":[-2,5,-2,-2,-2]})"),
         TChyba::Obsah, "Kľúč 5 nemôže byť na mieste 1: hľadanie by ho tam nenašlo."},
        {"n_a_key_before_its_home", Relacia(Zatvorena, R"({"pole":[-2,-2,-2,-2,8]})"),
         TChyba::Obsah, "Kľúč 8 nemôže byť na mieste 4: hľadanie by ho tam nenašlo."},
        {"n_slots_in_an_open_table", Relacia(Otvorena, R"({"zoznamy":[[],[],[]],"pole":[]})"),
         TChyba::Obsah,
         "Začiatočný obsah otvoreného hešovania nemôže mať miesta poľa, len zoznamy."},
        {"n_open_without_chains", Relacia(Otvorena, "{}"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok.zoznamy“ má byť zoznam."},
        {"n_a_chain_too_few", Relacia(Otvorena, R"({"zoznamy":[[],[]]})"), TChyba::Obsah,
         "Začiatočný obsah má iný počet zoznamov (2) ako pole v súbore (3)."},
        {"n_a_chain_as_a_number", Relacia(Otvorena, R"({"zoznamy":[[],4,[]]})"), TChyba::ZlyTyp,
         "Súbor je poškodený: položka „zaciatok.zoznamy[1]“ má byť zoznam."},
        {"n_a_mark_in_a_chain", Relacia(Otvorena, R"({"zoznamy":[[-1],[],[]]})"),
         TChyba::NeplatneCislo,
         "Zoznam 0 začiatočného obsahu má neplatné číslo: kľúč musí byť celé číslo od 0 do "
         "2147483647."},
        {"n_a_nested_list_in_a_chain", Relacia(Otvorena, R"({"zoznamy":[[],[],[2,[5]]]})"),
         TChyba::ZlyTyp, "Súbor je poškodený: položka „zaciatok.zoznamy[2][1]“ má byť číslo."},
        {"n_a_key_in_another_chain", Relacia(Otvorena, R"({"zoznamy":[[4],[],[]]})"), TChyba::Obsah,
         "Kľúč 4 nemôže byť v zozname 0: hešovacia funkcia ho dáva do zoznamu 1."},
        {"n_a_key_twice_in_a_chain", Relacia(Otvorena, R"({"zoznamy":[[],[7,1,7],[]]})"),
         TChyba::Obsah, "Kľúč 7 je v začiatočnom obsahu viac ako raz."},
        // Read, then refused as the changes replay on it.
        {"n_an_insertion_of_a_key_the_content_holds",
         Relacia(Zatvorena, R"({"pole":[5,-1,-2,-2,-2]})", R"({"operacia":"pridat","cislo":5})"),
         TChyba::Odmietnuta, "Zmena č. 1 (pridať 5) sa nedá vykonať: číslo už v poli je."},
        {"n_a_removal_of_a_key_the_chains_lack",
         Relacia(Otvorena, R"({"zoznamy":[[3],[],[]]})", R"({"operacia":"odstranit","cislo":6})"),
         TChyba::Odmietnuta,
         "Zmena č. 1 (odstrániť 6) sa nedá vykonať: číslo sa v poli nenachádza."},
        {"n_an_insertion_into_a_full_content",
         Relacia(Zatvorena, R"({"pole":[5,1,2,3,4]})", R"({"operacia":"pridat","cislo":9})"),
         TChyba::Odmietnuta, "Zmena č. 1 (pridať 9) sa nedá vykonať: pole je už celé zaplnené."},
    };
}

TEST(StartingContent, aContentThatDoesNotFitIsRefusedWithItsReason) {
    for (const TRiadok& R : Riadky()) {
        SCOPED_TRACE(R.Nazov);
        TRelacia Relacia;
        TProblem P = CitajTextRelacie(R.Text, Relacia);
        if (P) {
            EXPECT_EQ(Relacia, TRelacia{}) << "a refused file changed the session";
        } else {
            std::unique_ptr<THesovanie> T;
            P = PripravTabulku(Relacia, T);
            EXPECT_EQ(T != nullptr, !P);
        }
        EXPECT_EQ(P.Chyba, R.Chyba) << P.Sprava;
        EXPECT_EQ(P.Sprava, R.Sprava);
        EXPECT_EQ(std::string(R.Nazov).starts_with("y_"), !P);
    }
}

// What an accepted content gives: its counters computed from it (the keys; in closed
// hashing the probes that placed them, in open the longest chain), never read.
struct TPrijaty {
    const char* Nazov;
    std::string Text;
    TObsah Obsah;
};

TEST(StartingContent, theCountersAreTheContentsOwn) {
    const TPrijaty Pripady[] = {
        {"marks only",
         Relacia(Zatvorena, R"({"pole":[-1,-2,-1,-2,-2]})"),
         {{Zmazane, Prazdne, Zmazane, Prazdne, Prazdne}, {}, 0, 0, 0}},
        {"a key one probe from home and one wrapped four",
         Relacia(Zatvorena, R"({"pole":[9,10,-1,-2,4]})"),
         {{9, 10, Zmazane, Prazdne, 4}, {}, 3, 2, 0}},
        {"chains",
         Relacia(Otvorena, R"({"zoznamy":[[3,0],[],[2,8,5]]})"),
         {{}, {{3, 0}, {}, {2, 8, 5}}, 5, 0, 3}},
    };
    for (const TPrijaty& P : Pripady) {
        SCOPED_TRACE(P.Nazov);
        TRelacia R;
        ASSERT_FALSE(CitajTextRelacie(P.Text, R));
        ASSERT_TRUE(R.Zaciatok);
        EXPECT_EQ(*R.Zaciatok, P.Obsah);
        std::unique_ptr<THesovanie> T;
        ASSERT_FALSE(PripravTabulku(R, T));
        EXPECT_EQ(T->Obsah(), P.Obsah);
    }
}

// A starting chain of 8 MB is judged holding a few times its text: its keys as plain
// numbers and once as the content's 32-bit keys.
TEST(StartingContent, aLongChainIsReadInLittleMemory) {
    const auto Text = [](bool Rozne) {
        std::string Kluce;
        for (int32_t I = 0; Kluce.size() + 300 < static_cast<std::size_t>(NajvacsiSubor); ++I) {
            if (I)
                Kluce += ',';
            Kluce += std::to_string(Rozne ? I : I % 10);
        }
        return Relacia(
            R"({"forma":"otvorene","velkost":1,"funkcia":"delenie","kolizie":"linearne"})",
            R"({"zoznamy":[[)" + Kluce + "]]}");
    };
    for (const bool Rozne : {true, false}) {
        SCOPED_TRACE(Rozne ? "distinct keys" : "single digits, each many times");
        const std::string T = Text(Rozne);
        ASSERT_LE(T.size(), static_cast<std::size_t>(NajvacsiSubor));
        TRelacia R;
        const std::size_t Pred = DrzanaPamat();
        ZacniMeratPamat();
        const TProblem P = CitajTextRelacie(T, R);
        const std::size_t Spicka = NajviacPamate() - Pred;
        EXPECT_EQ(P.Chyba, Rozne ? TChyba::Ziadna : TChyba::Obsah) << P.Sprava;
        EXPECT_LE(Spicka, 8 * T.size()) << Spicka / (1024 * 1024) << " MB";
    }
}

} // namespace
