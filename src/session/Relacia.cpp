#include "session/Relacia.h"

#include "session/HistoriaZmien.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr const char* Znacka = "hesovanie-relacia";

const char* const Formy[] = {"zatvorene", "otvorene"};
const char* const Funkcie[] = {"delenie", "nasobenie", "univerzalne"};
const char* const Univerzalne[] = {"delenie", "nasobenie", "sekundarna", "nasobok7"};
const char* const Metody[] = {"linearne", "kvadraticke", "dvojite"};
const char* const Operacie[] = {"pridat", "odstranit", "vyprazdnit"};

TProblem Problem(TChyba Chyba, std::string Sprava) {
    return {Chyba, std::move(Sprava)};
}

TProblem ZlyTyp(const std::string& Polozka, const char* Ocakavane) {
    return Problem(TChyba::ZlyTyp,
                   "Súbor je poškodený: položka „" + Polozka + "“ má byť " + Ocakavane + ".");
}

// A whole number in [Od, Do], or false.
bool CeleCislo(const TJson& J, double Od, double Do, int64_t& Vysledok) {
    if (J.Druh != TJson::Cislo || !std::isfinite(J.Hodnota) || J.Hodnota != std::floor(J.Hodnota) ||
        J.Hodnota < Od || J.Hodnota > Do)
        return false;
    Vysledok = static_cast<int64_t>(J.Hodnota);
    return true;
}

template <std::size_t N>
TProblem Volba(const TJson& Objekt, const char* Kluc, const char* const (&Nazvy)[N],
               int32_t& Index) {
    const TJson* J = Objekt.Clen(Kluc);
    if (!J || J->Druh != TJson::Text)
        return ZlyTyp(Kluc, "text");
    for (std::size_t I = 0; I < N; ++I)
        if (J->Retazec == Nazvy[I]) {
            Index = static_cast<int32_t>(I);
            return {};
        }
    return Problem(TChyba::NeznamaVolba,
                   "Súbor obsahuje neznámu voľbu „" + J->Retazec + "“ v položke „" + Kluc + "“.");
}

std::string Poradie(std::size_t I) {
    return "Zmena č. " + std::to_string(I + 1);
}

std::string OpisZmeny(const TZmena& Z) {
    switch (Z.Druh) {
    case TDruhZmeny::Pridanie:
        return "pridať " + std::to_string(Z.Cislo);
    case TDruhZmeny::Odstranenie:
        return "odstrániť " + std::to_string(Z.Cislo);
    case TDruhZmeny::Vyprazdnenie:
        break;
    }
    return "vyprázdniť pole";
}

std::string Dovod(TVysledok V) {
    switch (V) {
    case TVysledok::Duplikat:
        return "číslo už v poli je";
    case TVysledok::Plne:
        return "pole je už celé zaplnené";
    case TVysledok::BezMiesta:
        return "postupnosť skúšok preň nenájde voľné miesto";
    default:
        return "číslo sa v poli nenachádza";
    }
}

} // namespace

int32_t IndexUniverzalnej(THesovaciaFunkcia Funkcia) {
    for (int32_t I = 0; I < 4; ++I)
        if (UniverzalnaPodla(I) == Funkcia)
            return I;
    return -1;
}

THesovaciaFunkcia FunkciaNastavenia(const TNastavenie& N) {
    switch (N.VolbaFunkcie) {
    case 0:
        return MetodaDelenia;
    case 1:
        return MetodaNasobenia;
    default:
        return UniverzalnaPodla(N.Univerzalna);
    }
}

TNastavenie NastavenieTabulky(const THesovanie& Tabulka, int32_t VolbaFunkcie) {
    TNastavenie N;
    N.Otvorene = Tabulka.Otvorene;
    N.Velkost = Tabulka.Velkost;
    N.VolbaFunkcie = VolbaFunkcie;
    N.Kolizie = Tabulka.Kolizie;
    N.Univerzalna = VolbaFunkcie == 2 ? IndexUniverzalnej(Tabulka.Funkcia) : 0;
    return N;
}

TJson ZapisRelaciu(const TRelacia& R) {
    const TNastavenie& N = R.Nastavenie;
    TJson Koren = TJson::NovyObjekt();
    Koren.Pridaj("format", TJson::Z(Znacka));
    Koren.Pridaj("verzia", TJson::Z(VerziaRelacie));
    TJson& T = Koren.Pridaj("tabulka", TJson::NovyObjekt());
    T.Pridaj("forma", TJson::Z(Formy[N.Otvorene ? 1 : 0]));
    T.Pridaj("velkost", TJson::Z(N.Velkost));
    T.Pridaj("funkcia", TJson::Z(Funkcie[N.VolbaFunkcie]));
    if (N.VolbaFunkcie == 2)
        T.Pridaj("univerzalna", TJson::Z(Univerzalne[N.Univerzalna]));
    T.Pridaj("kolizie", TJson::Z(Metody[N.Kolizie]));
    TJson& Zmeny = Koren.Pridaj("zmeny", TJson::NovyZoznam());
    for (const TZmena& Z : R.Zmeny) {
        TJson& J = Zmeny.Pridaj(TJson::NovyObjekt());
        J.Pridaj("operacia", TJson::Z(Operacie[static_cast<int>(Z.Druh)]));
        if (Z.Druh != TDruhZmeny::Vyprazdnenie)
            J.Pridaj("cislo", TJson::Z(Z.Cislo));
    }
    return Koren;
}

TProblem ProblemSNeJson() {
    return Problem(TChyba::NieJeRelacia, "Súbor nie je relácia hešovania.");
}

TProblem ProblemSVelkostou() {
    return Problem(TChyba::PrilisVelky,
                   "Súbor je väčší ako 8 MB, taká veľká relácia hešovania nemôže byť.");
}

TProblem CitajTextRelacie(std::string_view Text, TRelacia& Relacia) {
    // The members CitajRelaciu reads, and no more: every other part of the file is
    // checked as JSON and forgotten, and of the changes one more than allowed is kept,
    // enough to refuse the file.
    static const TVyber Hodnota;
    static const TVyber Zmena{{{"operacia", &Hodnota}, {"cislo", &Hodnota}}};
    static const TVyber Zmeny{{}, &Zmena, NajviacZmien + 1};
    static const TVyber Tabulka{{{"forma", &Hodnota},
                                 {"velkost", &Hodnota},
                                 {"funkcia", &Hodnota},
                                 {"univerzalna", &Hodnota},
                                 {"kolizie", &Hodnota}}};
    static const TVyber Koren{
        {{"format", &Hodnota}, {"verzia", &Hodnota}, {"tabulka", &Tabulka}, {"zmeny", &Zmeny}}};
    TJson J;
    if (!CitajJson(Text, Koren, J) || J.Druh != TJson::Objekt)
        return ProblemSNeJson();
    return CitajRelaciu(J, Relacia);
}

TProblem CitajRelaciu(const TJson& Koren, TRelacia& Vysledok) {
    const TJson* Format = Koren.Clen("format");
    if (!Format || Format->Druh != TJson::Text || Format->Retazec != Znacka)
        return ProblemSNeJson();
    int64_t Verzia = 0;
    const TJson* V = Koren.Clen("verzia");
    if (!V || !CeleCislo(*V, 1, 1e15, Verzia))
        return ZlyTyp("verzia", "kladné celé číslo");
    if (Verzia > VerziaRelacie)
        return Problem(TChyba::NovsiaVerzia, "Súbor je z novšej verzie programu.");

    TRelacia R;
    TNastavenie& N = R.Nastavenie;
    const TJson* T = Koren.Clen("tabulka");
    if (!T || T->Druh != TJson::Objekt)
        return ZlyTyp("tabulka", "objekt");
    int32_t Forma = 0;
    if (TProblem P = Volba(*T, "forma", Formy, Forma))
        return P;
    N.Otvorene = Forma == 1;
    const TJson* Velkost = T->Clen("velkost");
    if (!Velkost || Velkost->Druh != TJson::Cislo)
        return ZlyTyp("velkost", "číslo");
    int64_t M = 0;
    if (!CeleCislo(*Velkost, 1, 150, M))
        return Problem(TChyba::Velkost, "Veľkosť poľa v súbore musí byť celé číslo od 1 do 150.");
    N.Velkost = static_cast<int32_t>(M);
    if (TProblem P = Volba(*T, "funkcia", Funkcie, N.VolbaFunkcie))
        return P;
    if (N.VolbaFunkcie == 2)
        if (TProblem P = Volba(*T, "univerzalna", Univerzalne, N.Univerzalna))
            return P;
    if (TProblem P = Volba(*T, "kolizie", Metody, N.Kolizie))
        return P;

    const TJson* Zmeny = Koren.Clen("zmeny");
    if (!Zmeny || Zmeny->Druh != TJson::Zoznam)
        return ZlyTyp("zmeny", "zoznam");
    if (Zmeny->Prvky.size() > NajviacZmien)
        return Problem(TChyba::PrilisVelaZmien, "Súbor má viac ako 100 000 zmien.");
    R.Zmeny.reserve(Zmeny->Prvky.size());
    for (std::size_t I = 0; I < Zmeny->Prvky.size(); ++I) {
        const TJson& J = Zmeny->Prvky[I];
        const std::string Kde = "zmeny[" + std::to_string(I) + "]";
        if (J.Druh != TJson::Objekt)
            return ZlyTyp(Kde, "objekt");
        int32_t Operacia = 0;
        if (TProblem P = Volba(J, "operacia", Operacie, Operacia))
            return P;
        TZmena Z{static_cast<TDruhZmeny>(Operacia), 0};
        if (Z.Druh != TDruhZmeny::Vyprazdnenie) {
            const TJson* C = J.Clen("cislo");
            if (!C || C->Druh != TJson::Cislo)
                return ZlyTyp(Kde + ".cislo", "číslo");
            int64_t K = 0;
            if (!CeleCislo(*C, 0, 2147483647.0, K))
                return Problem(TChyba::NeplatneCislo,
                               Poradie(I) + " má neplatné číslo: kľúč musí byť celé číslo od 0 "
                                            "do 2147483647.");
            Z.Cislo = static_cast<int32_t>(K);
        }
        R.Zmeny.push_back(Z);
    }
    Vysledok = std::move(R);
    return {};
}

namespace {

constexpr std::size_t KrokPostupu = 4096;

TProblem Zrusene() {
    return Problem(TChyba::Zrusene, "Otváranie relácie bolo zrušené.");
}

TProblem Odmietnuta(std::size_t I, const TZmena& Z, TVysledok V) {
    return Problem(TChyba::Odmietnuta,
                   Poradie(I) + " (" + OpisZmeny(Z) + ") sa nedá vykonať: " + Dovod(V) + ".");
}

// Closed hashing: each change checked by its trace, which walks at most Velkost + 1 slots.
TProblem PrehrajZatvorene(const TRelacia& R, THesovanie& Nova, std::vector<TZmena>& Ucinne,
                          TPriebeh& Stopa, const TPostup& Postup) {
    for (std::size_t I = 0; I < R.Zmeny.size(); ++I) {
        if (Postup && I % KrokPostupu == 0 && I > 0 && !Postup(I, R.Zmeny.size()))
            return Zrusene();
        const TZmena& Z = R.Zmeny[I];
        // Emptying an empty table changes nothing and is simply passed over.
        if (Z.Druh == TDruhZmeny::Vyprazdnenie) {
            if (ZmeniTabulku(Nova, Z))
                Ucinne.push_back(Z);
            Nova.Vyprazdni();
            continue;
        }
        Stopa = ZistiPriebeh(
            Nova, Z.Druh == TDruhZmeny::Pridanie ? TOperacia::Pridanie : TOperacia::Odstranenie,
            Z.Cislo);
        if (Stopa.Vysledok != TVysledok::Ulozene && Stopa.Vysledok != TVysledok::Odstranene)
            return Odmietnuta(I, Z, Stopa.Vysledok);
        Vykonaj(Nova, Z);
        Ucinne.push_back(Z);
    }
    return {};
}

// Open hashing: the changes go to the plain content, where finding a key scans an array
// of integers; the table's chains are built once, just before the last insertion or
// removal, which the engine then carries out itself under its trace.
TProblem PrehrajOtvorene(const TRelacia& R, THesovanie& Nova, std::vector<TZmena>& Ucinne,
                         TPriebeh& Stopa, bool SoStopou, const TPostup& Postup) {
    TObsah O = Nova.Obsah();
    std::unordered_set<int32_t> Kluce; // those O holds: a duplicate is found at once
    struct {
        bool Je = false;
        TZmena Zmena;
        int32_t Poradie = 0, Najdlhsi = 0;
    } Posledna; // the last insertion or removal, and what undoes it
    for (std::size_t I = 0; I < R.Zmeny.size(); ++I) {
        if (Postup && I % KrokPostupu == 0 && I > 0 && !Postup(I, R.Zmeny.size()))
            return Zrusene();
        const TZmena& Z = R.Zmeny[I];
        if (Z.Druh == TDruhZmeny::Vyprazdnenie) {
            if (O.Pocet == 0)
                continue; // an empty open table is as fresh as a new one
            ZmenOtvoreny(O, Z, Nova.Funkcia, Nova.Velkost, Kluce);
            Ucinne.push_back(Z);
            Posledna.Je = false;
            continue;
        }
        const int32_t Najdlhsi = O.NajdlhsiZoznam;
        const int32_t Miesto = ZmenOtvoreny(O, Z, Nova.Funkcia, Nova.Velkost, Kluce);
        if (Miesto < 0)
            return Odmietnuta(
                I, Z, Z.Druh == TDruhZmeny::Pridanie ? TVysledok::Duplikat : TVysledok::Nenajdene);
        Ucinne.push_back(Z);
        Posledna = {true, Z, Miesto, Najdlhsi};
    }
    if (!SoStopou || !Posledna.Je) {
        Nova.NastavObsah(O);
        return {};
    }
    const TZmena& Z = Posledna.Zmena;
    std::vector<int32_t>& Zoznam =
        O.Zoznamy[static_cast<std::size_t>(Nova.Funkcia(Z.Cislo, Nova.Velkost))];
    if (Z.Druh == TDruhZmeny::Pridanie) {
        Zoznam.erase(Zoznam.begin() + Posledna.Poradie);
        --O.Pocet;
    } else {
        Zoznam.insert(Zoznam.begin() + Posledna.Poradie, Z.Cislo);
        ++O.Pocet;
    }
    O.NajdlhsiZoznam = Posledna.Najdlhsi;
    Nova.NastavObsah(O);
    Stopa = ZistiPriebeh(
        Nova, Z.Druh == TDruhZmeny::Pridanie ? TOperacia::Pridanie : TOperacia::Odstranenie,
        Z.Cislo);
    Vykonaj(Nova, Z);
    return {};
}

} // namespace

TProblem PripravTabulku(const TRelacia& R, std::unique_ptr<THesovanie>& Tabulka,
                        std::vector<TZmena>* Kroky, TPriebeh* Posledny, const TPostup& Postup) {
    TPriebeh Stopa{};
    std::vector<TZmena> Ucinne;
    const TNastavenie& N = R.Nastavenie;
    if (Postup && !Postup(0, R.Zmeny.size()))
        return Zrusene();
    auto Nova =
        std::make_unique<THesovanie>(N.Otvorene, N.Velkost, FunkciaNastavenia(N), N.Kolizie);
    if (TProblem P = N.Otvorene
                         ? PrehrajOtvorene(R, *Nova, Ucinne, Stopa, Posledny != nullptr, Postup)
                         : PrehrajZatvorene(R, *Nova, Ucinne, Stopa, Postup))
        return P;
    if (Postup && !Postup(R.Zmeny.size(), R.Zmeny.size()))
        return Zrusene();
    Tabulka = std::move(Nova);
    if (Posledny && !Ucinne.empty() && Ucinne.back().Druh != TDruhZmeny::Vyprazdnenie)
        *Posledny = std::move(Stopa);
    if (Kroky)
        *Kroky = std::move(Ucinne);
    return {};
}
