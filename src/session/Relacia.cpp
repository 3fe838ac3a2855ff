/*
 * Converts a hashing session between TRelacia and JSON, and builds a table from it. ZapisRelaciu
 * writes the table's configuration, an optional starting content, the changes and the lesson
 * fields. CitajTextRelacie parses text with a TVyber tree that keeps only the members CitajRelaciu
 * reads; CitajRelaciu then checks them and fills its result only when every check passes. The
 * starting content must obey the table's rules: in closed hashing each key must be where its
 * search finds it, and in open hashing each key must hash to its own chain. PripravTabulku replays
 * the changes on a new table and collects those that changed it. ZlozStarsieZmeny folds the oldest
 * changes into the starting content.
 */
#include "session/Relacia.h"

#include "session/Citat.h"
#include "session/HistoriaZmien.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

// Written as "format" and demanded on reading, so any other JSON is not taken for a session.
constexpr const char* Znacka = "hesovanie-relacia";
// The largest table. Selections keep one item more than this, so a longer list is still seen as
// too long.
constexpr std::size_t NajvacsiaVelkost = 150;
constexpr double NajvacsiKluc = 2147483647.0;

// In each array, a name's index is the number stored for it: Otvorene as 0/1, VolbaFunkcie,
// Univerzalna, Kolizie, and TDruhZmeny by cast. Reordering an array changes the meaning of files
// written before.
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

// The member must be text equal to one of Nazvy, and Index gets its position. An empty TProblem
// means success, which callers test with if (TProblem P = ...). On failure Index is left as it
// was.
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
    // The value is the file's: quoted short and escaped, whatever its length.
    return Problem(TChyba::NeznamaVolba, "Súbor obsahuje neznámu voľbu „" + Citat(J->Retazec) +
                                             "“ v položke „" + Kluc + "“.");
}

// Numbers the changes from 1, as a reader counts them: index 0 becomes "Zmena č. 1".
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

// Compares the function pointer with each of the four that UniverzalnaPodla gives, and returns -1
// when it is none of them.
int32_t IndexUniverzalnej(THesovaciaFunkcia Funkcia) {
    for (int32_t I = 0; I < 4; ++I)
        if (UniverzalnaPodla(I) == Funkcia)
            return I;
    return -1;
}

// VolbaFunkcie 0 and 1 are fixed functions. Every other value takes the universal function that
// Univerzalna selects.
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
    // Only a universal choice has an index, recovered from the table's function pointer. Otherwise
    // it is 0.
    N.Univerzalna = VolbaFunkcie == 2 ? IndexUniverzalnej(Tabulka.Funkcia) : 0;
    return N;
}

namespace {

// Each lesson field is written only when set. A positive zoom is written as a number, the fit mode
// as text, and zero or less not at all.
void ZapisLekciu(const TLekcia& L, TJson& Koren) {
    if (!L.Nazov.empty())
        Koren.Pridaj("nazov", TJson::Z(L.Nazov));
    if (!L.Popis.empty())
        Koren.Pridaj("popis", TJson::Z(L.Popis));
    if (!L.Pohlady.empty()) {
        TJson& P = Koren.Pridaj("pohlady", TJson::NovyZoznam());
        for (const std::string& Meno : L.Pohlady)
            P.Pridaj(TJson::Z(Meno));
    }
    if (L.Priblizenie == TLekcia::Prisposobit)
        Koren.Pridaj("priblizenie", TJson::Z("prisposobit"));
    else if (L.Priblizenie > 0)
        Koren.Pridaj("priblizenie", TJson::Z(L.Priblizenie));
}

// Text cut to at most Najviac bytes at a character's edge, "…" (3 bytes) included.
std::string Orezany(const std::string& Text, std::size_t Najviac) {
    if (Text.size() <= Najviac)
        return Text;
    std::size_t Koniec = Najviac - 3;
    while (Koniec > 0 && (static_cast<unsigned char>(Text[Koniec]) & 0xC0) == 0x80)
        --Koniec;
    return Text.substr(0, Koniec) + "…";
}

// The starting content: the slots as numbers (a key, Zmazane or Prazdne), or each
// chain's keys from its head; held as plain numbers (TJson::Cisla).
void ZapisZaciatok(const TObsah& O, bool Otvorene, TJson& Koren) {
    TJson& Z = Koren.Pridaj("zaciatok", TJson::NovyObjekt());
    if (!Otvorene) {
        TJson& Pole = Z.Pridaj("pole", TJson::NovyZoznam());
        Pole.Cisla.assign(O.Pole.begin(), O.Pole.end());
        return;
    }
    // One list per chain in index order, empty chains included, so a reader can rely on the list's
    // position being the chain's number.
    TJson& Zoznamy = Z.Pridaj("zoznamy", TJson::NovyZoznam());
    for (const std::vector<int32_t>& Retaz : O.Zoznamy)
        Zoznamy.Pridaj(TJson::NovyZoznam()).Cisla.assign(Retaz.begin(), Retaz.end());
}

// A list of numbers as the text reader keeps it (Cisla), or as a list built in memory
// holds it (Prvky); an item that is no number is NaN.
std::size_t PocetCisel(const TJson& Zoznam) {
    return Zoznam.Prvky.empty() ? Zoznam.Cisla.size() : Zoznam.Prvky.size();
}

double CisloZoznamu(const TJson& Zoznam, std::size_t I) {
    if (Zoznam.Prvky.empty())
        return Zoznam.Cisla[I];
    const TJson& P = Zoznam.Prvky[I];
    return P.Druh == TJson::Cislo ? P.Hodnota : std::numeric_limits<double>::quiet_NaN();
}

// The same test as CeleCislo on a bare number. NaN fails isfinite.
bool Cele(double D, double Od, double Do) {
    return std::isfinite(D) && D == std::floor(D) && D >= Od && D <= Do;
}

// The number of items, as the message says it: of a list cut at one item more than a
// table can have, only that there are more.
std::string PocetPoloziek(std::size_t Pocet) {
    return Pocet > NajvacsiaVelkost ? "viac ako " + std::to_string(NajvacsiaVelkost)
                                    : std::to_string(Pocet);
}

TProblem KlucDvakrat(int32_t Kluc) {
    return Problem(TChyba::Obsah,
                   "Kľúč " + std::to_string(Kluc) + " je v začiatočnom obsahu viac ako raz.");
}

// A closed table's slots: keys, removed and empty slots, each key where its own search
// finds it (so every later search, insertion and removal meets it as the table would),
// and the counters they give: the keys, and the probes it took to place each of them.
TProblem CitajPole(const TJson& Z, const TNastavenie& N, TObsah& O) {
    if (Z.Clen("zoznamy"))
        return Problem(TChyba::Obsah, "Začiatočný obsah zatvoreného hešovania nemôže mať "
                                      "zoznamy, len miesta poľa.");
    const TJson* Pole = Z.Clen("pole");
    if (!Pole || Pole->Druh != TJson::Zoznam)
        return ZlyTyp("zaciatok.pole", "zoznam");
    const auto Velkost = static_cast<std::size_t>(N.Velkost);
    // A list of 1000 slots is kept as 151 numbers and reported as "viac ako 150".
    if (PocetCisel(*Pole) != Velkost)
        return Problem(TChyba::Obsah, "Začiatočný obsah má iný počet miest (" +
                                          PocetPoloziek(PocetCisel(*Pole)) +
                                          ") ako pole v súbore (" + std::to_string(Velkost) + ").");
    O.Pole.resize(Velkost);
    std::unordered_set<int32_t> Kluce;
    for (std::size_t I = 0; I < Velkost; ++I) {
        const double D = CisloZoznamu(*Pole, I);
        if (std::isnan(D))
            return ZlyTyp("zaciatok.pole[" + std::to_string(I) + "]", "číslo");
        // The lower bound is Prazdne, so the two slot marks pass along with keys. A more negative
        // number or a fraction is refused.
        if (!Cele(D, Prazdne, NajvacsiKluc))
            return Problem(TChyba::NeplatneCislo,
                           "Miesto " + std::to_string(I) +
                               " začiatočného obsahu má neplatné číslo: kľúč musí byť celé "
                               "číslo od 0 do 2147483647, zmazané miesto je -1 a prázdne -2.");
        O.Pole[I] = static_cast<int32_t>(D);
        // Only keys (non-negative) are checked for repeats, since the marks may repeat freely.
        if (O.Pole[I] >= 0 && !Kluce.insert(O.Pole[I]).second)
            return KlucDvakrat(O.Pole[I]);
    }
    // A closed table with the file's function and collision method, so Najdi and DalsiaPozicia
    // follow the real probe rules.
    THesovanie T(false, N.Velkost, FunkciaNastavenia(N), N.Kolizie);
    T.NastavObsah(O);
    for (std::size_t I = 0; I < Velkost; ++I) {
        const int32_t Kluc = O.Pole[I];
        if (Kluc < 0)
            continue;
        const auto Miesto = static_cast<int32_t>(I);
        // A key sitting behind an empty slot on its probe sequence, or on a slot its sequence
        // never reaches, is not found there and is refused.
        if (T.Najdi(Kluc) != Miesto)
            return Problem(TChyba::Obsah, "Kľúč " + std::to_string(Kluc) +
                                              " nemôže byť na mieste " + std::to_string(I) +
                                              ": hľadanie by ho tam nenašlo.");
        // Found there, so its probe sequence reaches the slot: first at the probe that
        // placed it.
        int32_t Skuska = 0;
        while (T.DalsiaPozicia(Kluc, Skuska) != Miesto)
            ++Skuska;
        ++O.Pocet;
        // A key at the first slot of its probe sequence adds 0. One that needed three probes
        // before its slot adds 3.
        O.PocetKolizii += Skuska;
    }
    return {};
}

// An open table's chains: each key where the function puts it, none twice (a key has
// one chain, so only a chain can hold it twice), and the counters they give.
TProblem CitajZoznamy(const TJson& Z, const TNastavenie& N, TObsah& O) {
    if (Z.Clen("pole"))
        return Problem(TChyba::Obsah, "Začiatočný obsah otvoreného hešovania nemôže mať miesta "
                                      "poľa, len zoznamy.");
    const TJson* Zoznamy = Z.Clen("zoznamy");
    if (!Zoznamy || Zoznamy->Druh != TJson::Zoznam)
        return ZlyTyp("zaciatok.zoznamy", "zoznam");
    const auto Velkost = static_cast<std::size_t>(N.Velkost);
    // The chains are kept as TJson in Prvky (at most 151 of them), so their count is read there.
    if (Zoznamy->Prvky.size() != Velkost)
        return Problem(TChyba::Obsah, "Začiatočný obsah má iný počet zoznamov (" +
                                          PocetPoloziek(Zoznamy->Prvky.size()) +
                                          ") ako pole v súbore (" + std::to_string(Velkost) + ").");
    const THesovaciaFunkcia Funkcia = FunkciaNastavenia(N);
    O.Zoznamy.resize(Velkost);
    std::size_t Spolu = 0;
    for (std::size_t I = 0; I < Velkost; ++I) {
        const TJson& Retaz = Zoznamy->Prvky[I];
        const std::string Kde = "zaciatok.zoznamy[" + std::to_string(I) + "]";
        if (Retaz.Druh != TJson::Zoznam)
            return ZlyTyp(Kde, "zoznam");
        // Each key checked first; then the chain's keys, sorted, show a key written twice,
        // and are put back in the chain's order: however long the chain, its keys are
        // held once beside the numbers read.
        const std::size_t Dlzka = PocetCisel(Retaz);
        for (std::size_t J = 0; J < Dlzka; ++J) {
            const double D = CisloZoznamu(Retaz, J);
            if (std::isnan(D))
                return ZlyTyp(Kde + "[" + std::to_string(J) + "]", "číslo");
            if (!Cele(D, 0, NajvacsiKluc))
                return Problem(TChyba::NeplatneCislo,
                               "Zoznam " + std::to_string(I) +
                                   " začiatočného obsahu má neplatné číslo: kľúč musí byť celé "
                                   "číslo od 0 do 2147483647.");
            const auto Kluc = static_cast<int32_t>(D);
            // Every key must hash to the chain it is listed in. Because of that, a key cannot
            // appear in two chains, and duplicates need checking only inside one chain.
            const int32_t Domov = Funkcia(Kluc, N.Velkost);
            if (Domov != static_cast<int32_t>(I))
                return Problem(TChyba::Obsah, "Kľúč " + std::to_string(Kluc) +
                                                  " nemôže byť v zozname " + std::to_string(I) +
                                                  ": hešovacia funkcia ho dáva do zoznamu " +
                                                  std::to_string(Domov) + ".");
        }
        std::vector<int32_t>& Kluce = O.Zoznamy[I];
        Kluce.resize(Dlzka);
        for (std::size_t J = 0; J < Dlzka; ++J)
            Kluce[J] = static_cast<int32_t>(CisloZoznamu(Retaz, J));
        std::sort(Kluce.begin(), Kluce.end());
        if (const auto Dva = std::adjacent_find(Kluce.begin(), Kluce.end()); Dva != Kluce.end())
            return KlucDvakrat(*Dva);
        // The same vector is refilled in file order after sorting, so no second copy of the chain
        // is held.
        for (std::size_t J = 0; J < Dlzka; ++J)
            Kluce[J] = static_cast<int32_t>(CisloZoznamu(Retaz, J));
        Spolu += Kluce.size();
        O.NajdlhsiZoznam = std::max(O.NajdlhsiZoznam, static_cast<int32_t>(Kluce.size()));
    }
    // The total must fit in int32 before it becomes Pocet.
    if (Spolu > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        return Problem(TChyba::Obsah, "Začiatočný obsah má priveľa kľúčov.");
    O.Pocet = static_cast<int32_t>(Spolu);
    return {};
}

TProblem CitajZaciatok(const TJson& Z, const TNastavenie& N, TObsah& O) {
    if (Z.Druh != TJson::Objekt)
        return ZlyTyp("zaciatok", "objekt");
    // Each form accepts only its own member. CitajPole and CitajZoznamy refuse the other one.
    return N.Otvorene ? CitajZoznamy(Z, N, O) : CitajPole(Z, N, O);
}

// Lenient: a lesson member of the wrong type or out of range is ignored, never a problem. Texts
// are cut to their limits, and a view name is kept only when non-empty, short enough, and while
// there is room.
TLekcia CitajLekciu(const TJson& Koren) {
    TLekcia L;
    if (const TJson* N = Koren.Clen("nazov"); N && N->Druh == TJson::Text)
        L.Nazov = Orezany(N->Retazec, NajdlhsiNazovLekcie);
    if (const TJson* P = Koren.Clen("popis"); P && P->Druh == TJson::Text)
        L.Popis = Orezany(P->Retazec, NajdlhsiPopisLekcie);
    if (const TJson* P = Koren.Clen("pohlady"); P && P->Druh == TJson::Zoznam)
        for (const TJson& Meno : P->Prvky)
            if (Meno.Druh == TJson::Text && !Meno.Retazec.empty() &&
                Meno.Retazec.size() <= NajdlhsiPohladLekcie &&
                L.Pohlady.size() < NajviacPohladovLekcie)
                L.Pohlady.push_back(Meno.Retazec);
    if (const TJson* Z = Koren.Clen("priblizenie"); Z && Z->Druh == TJson::Text) {
        if (Z->Retazec == "prisposobit")
            L.Priblizenie = TLekcia::Prisposobit;
    } else if (int64_t P = 0;
               Z && CeleCislo(*Z, NajmensiePriblizenieLekcie, NajvacsiePriblizenieLekcie, P))
        L.Priblizenie = static_cast<int32_t>(P);
    return L;
}

} // namespace

TJson ZapisRelaciu(const TRelacia& R) {
    const TNastavenie& N = R.Nastavenie;
    TJson Koren = TJson::NovyObjekt();
    Koren.Pridaj("format", TJson::Z(Znacka));
    // The version written depends on whether a starting content is present.
    Koren.Pridaj("verzia", TJson::Z(R.Zaciatok ? VerziaRelacie : VerziaBezZaciatku));
    ZapisLekciu(R.Lekcia, Koren);
    TJson& T = Koren.Pridaj("tabulka", TJson::NovyObjekt());
    T.Pridaj("forma", TJson::Z(Formy[N.Otvorene ? 1 : 0]));
    T.Pridaj("velkost", TJson::Z(N.Velkost));
    T.Pridaj("funkcia", TJson::Z(Funkcie[N.VolbaFunkcie]));
    if (N.VolbaFunkcie == 2)
        T.Pridaj("univerzalna", TJson::Z(Univerzalne[N.Univerzalna]));
    T.Pridaj("kolizie", TJson::Z(Metody[N.Kolizie]));
    if (R.Zaciatok)
        ZapisZaciatok(*R.Zaciatok, N.Otvorene, Koren);
    TJson& Zmeny = Koren.Pridaj("zmeny", TJson::NovyZoznam());
    for (const TZmena& Z : R.Zmeny) {
        TJson& J = Zmeny.Pridaj(TJson::NovyObjekt());
        // Druh indexes Operacie directly, the same mapping CitajRelaciu casts back.
        J.Pridaj("operacia", TJson::Z(Operacie[static_cast<int>(Z.Druh)]));
        if (Z.Druh != TDruhZmeny::Vyprazdnenie)
            J.Pridaj("cislo", TJson::Z(Z.Cislo));
    }
    return Koren;
}

// A content counts as fresh only with no keys, every slot Prazdne and every chain empty. A closed
// table with a Zmazane slot is therefore not fresh.
bool JeCerstvy(const TObsah& O) {
    return O.Pocet == 0 &&
           std::all_of(O.Pole.begin(), O.Pole.end(),
                       [](int32_t Slot) { return Slot == Prazdne; }) &&
           std::all_of(O.Zoznamy.begin(), O.Zoznamy.end(),
                       [](const std::vector<int32_t>& Z) { return Z.empty(); });
}

// For example, with 120 changes and Najviac 100, Zlozene is 20. The content after the first 20
// changes becomes Zaciatok (or none when fresh), those 20 changes are erased, and 20 is returned.
// At most Najviac changes leave nothing folded and return 0.
std::size_t ZlozStarsieZmeny(TRelacia& R, const std::function<TObsah(std::size_t)>& ObsahPo,
                             std::size_t Najviac) {
    if (R.Zmeny.size() <= Najviac)
        return 0;
    const std::size_t Zlozene = R.Zmeny.size() - Najviac;
    TObsah O = ObsahPo(Zlozene);
    if (JeCerstvy(O))
        R.Zaciatok.reset();
    else
        R.Zaciatok = std::move(O);
    R.Zmeny.erase(R.Zmeny.begin(), R.Zmeny.begin() + static_cast<std::ptrdiff_t>(Zlozene));
    return Zlozene;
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
    // Selections are static, built once and shared by all calls. They point at each other, so they
    // must stay alive as long as any of them is in use.
    static const TVyber Zmena{{{"operacia", &Hodnota}, {"cislo", &Hodnota}}};
    static const TVyber Zmeny{{}, &Zmena, NajviacZmien + 1};
    static const TVyber Tabulka{{{"forma", &Hodnota},
                                 {"velkost", &Hodnota},
                                 {"funkcia", &Hodnota},
                                 {"univerzalna", &Hodnota},
                                 {"kolizie", &Hodnota}}};
    // Keeps no more views than CitajLekciu would take.
    static const TVyber Pohlady{{}, &Hodnota, NajviacPohladovLekcie};
    // The starting content's numbers, compactly: of the slots one more than a table
    // has, enough to refuse the file; of the chains one more than a table has, each with
    // all its keys (bounded by the text itself).
    static const TVyber Pole{{}, nullptr, NajvacsiaVelkost + 1, true};
    static const TVyber Retaz{{}, nullptr, std::numeric_limits<std::size_t>::max(), true};
    static const TVyber Retaze{{}, &Retaz, NajvacsiaVelkost + 1};
    static const TVyber Zaciatok{{{"pole", &Pole}, {"zoznamy", &Retaze}}};
    static const TVyber Koren{{{"format", &Hodnota},
                               {"verzia", &Hodnota},
                               {"tabulka", &Tabulka},
                               {"zaciatok", &Zaciatok},
                               {"zmeny", &Zmeny},
                               {"nazov", &Hodnota},
                               {"popis", &Hodnota},
                               {"pohlady", &Pohlady},
                               {"priblizenie", &Hodnota}}};
    TJson J;
    // Text that is JSON but not an object is refused just like text that is not JSON.
    if (!CitajJson(Text, Koren, J) || J.Druh != TJson::Objekt)
        return ProblemSNeJson();
    return CitajRelaciu(J, Relacia);
}

// Works on a local R and moves it into Vysledok only at the end, so Vysledok is unchanged whenever
// a problem is returned. The order is: format, version, table, starting content, changes, lesson.
TProblem CitajRelaciu(const TJson& Koren, TRelacia& Vysledok) {
    const TJson* Format = Koren.Clen("format");
    if (!Format || Format->Druh != TJson::Text || Format->Retazec != Znacka)
        return ProblemSNeJson();
    int64_t Verzia = 0;
    const TJson* V = Koren.Clen("verzia");
    // Versions from 1 up to VerziaRelacie are read. A larger whole number is refused as newer,
    // while 0, a fraction or text is the wrong type.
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
    // The type is checked apart from the range, so text and a number out of range get different
    // messages.
    if (!Velkost || Velkost->Druh != TJson::Cislo)
        return ZlyTyp("velkost", "číslo");
    int64_t M = 0;
    if (!CeleCislo(*Velkost, 1, NajvacsiaVelkost, M))
        return Problem(TChyba::Velkost, "Veľkosť poľa v súbore musí byť celé číslo od 1 do 150.");
    N.Velkost = static_cast<int32_t>(M);
    if (TProblem P = Volba(*T, "funkcia", Funkcie, N.VolbaFunkcie))
        return P;
    if (N.VolbaFunkcie == 2)
        if (TProblem P = Volba(*T, "univerzalna", Univerzalne, N.Univerzalna))
            return P;
    if (TProblem P = Volba(*T, "kolizie", Metody, N.Kolizie))
        return P;
    // The starting content is optional. Without it the table starts fresh.
    if (const TJson* Z = Koren.Clen("zaciatok")) {
        TObsah O;
        if (TProblem P = CitajZaciatok(*Z, N, O))
            return P;
        R.Zaciatok = std::move(O);
    }

    const TJson* Zmeny = Koren.Clen("zmeny");
    if (!Zmeny || Zmeny->Druh != TJson::Zoznam)
        return ZlyTyp("zmeny", "zoznam");
    // The reader kept at most NajviacZmien + 1 changes, so one more than allowed is enough to see
    // that the file has too many.
    if (Zmeny->Prvky.size() > NajviacZmien)
        return Problem(TChyba::PrilisVelaZmien, "Súbor má viac ako 100 000 zmien.");
    R.Zmeny.reserve(Zmeny->Prvky.size());
    for (std::size_t I = 0; I < Zmeny->Prvky.size(); ++I) {
        const TJson& J = Zmeny->Prvky[I];
        // Named only when it is refused: a long session is read without a text per change.
        const auto Kde = [I] { return "zmeny[" + std::to_string(I) + "]"; };
        if (J.Druh != TJson::Objekt)
            return ZlyTyp(Kde(), "objekt");
        int32_t Operacia = 0;
        if (TProblem P = Volba(J, "operacia", Operacie, Operacia))
            return P;
        // Emptying carries no number and keeps Cislo 0.
        TZmena Z{static_cast<TDruhZmeny>(Operacia), 0};
        if (Z.Druh != TDruhZmeny::Vyprazdnenie) {
            const TJson* C = J.Clen("cislo");
            if (!C || C->Druh != TJson::Cislo)
                return ZlyTyp(Kde() + ".cislo", "číslo");
            int64_t K = 0;
            if (!CeleCislo(*C, 0, 2147483647.0, K))
                return Problem(TChyba::NeplatneCislo,
                               Poradie(I) + " má neplatné číslo: kľúč musí byť celé číslo od 0 "
                                            "do 2147483647.");
            Z.Cislo = static_cast<int32_t>(K);
        }
        R.Zmeny.push_back(Z);
    }
    // Read last, because the lesson never refuses the file.
    R.Lekcia = CitajLekciu(Koren);
    Vysledok = std::move(R);
    return {};
}

namespace {

// The progress callback is asked every 4096 changes. Its false answer cancels the replay.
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
        // I > 0 skips the first change, because PripravTabulku has already reported 0.
        if (Postup && I % KrokPostupu == 0 && I > 0 && !Postup(I, R.Zmeny.size()))
            return Zrusene();
        const TZmena& Z = R.Zmeny[I];
        // Emptying an empty table changes nothing and is simply passed over.
        if (Z.Druh == TDruhZmeny::Vyprazdnenie) {
            // ZmeniTabulku is asked before emptying, since afterwards every table would look
            // unchanged.
            if (ZmeniTabulku(Nova, Z))
                Ucinne.push_back(Z);
            Nova.Vyprazdni();
            continue;
        }
        // The trace is taken on the table before the change. Any result other than stored or
        // removed refuses the whole session. Stopa is overwritten each time, so it ends as the
        // last insertion's or removal's trace.
        Stopa = ZistiPriebeh(
            Nova, Z.Druh == TDruhZmeny::Pridanie ? TOperacia::Pridanie : TOperacia::Odstranenie,
            Z.Cislo);
        if (Stopa.Vysledok != TVysledok::Ulozene && Stopa.Vysledok != TVysledok::Odstranene)
            return Odmietnuta(I, Z, Stopa.Vysledok);
        UplatniZmenu(Nova, Z);
        Ucinne.push_back(Z);
    }
    return {};
}

// Open hashing: the changes go to the plain content, where finding a key scans an array
// of integers; the table's chains are built once, just before the last insertion or
// removal, which the engine then carries out itself under its trace.
TProblem PrehrajOtvorene(const TRelacia& R, THesovanie& Nova, std::vector<TZmena>& Ucinne,
                         TPriebeh& Stopa, bool SoStopou, const TPostup& Postup) {
    // A plain copy of the content, changed in its place. Kluce holds its keys so that duplicates
    // and missing keys are found without a chain scan.
    TObsah O = Nova.Obsah();
    std::unordered_set<int32_t> Kluce; // those O holds: a duplicate is found at once
    for (const std::vector<int32_t>& Z : O.Zoznamy)
        Kluce.insert(Z.begin(), Z.end());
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
            // Skipped without being recorded. Only a non-empty table's emptying counts as a
            // change.
            if (O.Pocet == 0)
                continue; // an empty open table is as fresh as a new one
            ZmenOtvoreny(O, Z, Nova.Funkcia, Nova.Velkost, Kluce);
            Ucinne.push_back(Z);
            // After an emptying, no insertion or removal is the last change, so no trace is built
            // for the one before it.
            Posledna.Je = false;
            continue;
        }
        // The longest chain before the change is kept, because undoing the last change must
        // restore it.
        const int32_t Najdlhsi = O.NajdlhsiZoznam;
        const int32_t Miesto = ZmenOtvoreny(O, Z, Nova.Funkcia, Nova.Velkost, Kluce);
        if (Miesto < 0)
            return Odmietnuta(
                I, Z, Z.Druh == TDruhZmeny::Pridanie ? TVysledok::Duplikat : TVysledok::Nenajdene);
        Ucinne.push_back(Z);
        Posledna = {true, Z, Miesto, Najdlhsi};
    }
    // Without a trace, the content goes into the table once, and nothing needs undoing.
    if (!SoStopou || !Posledna.Je) {
        Nova.NastavObsah(O);
        return {};
    }
    const TZmena& Z = Posledna.Zmena;
    // Undoes the last change on the copy: an inserted key is erased from its recorded place, and a
    // removed key goes back to its place. Pocet and NajdlhsiZoznam are restored, so the table
    // meets that change in the state it first met it.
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
    UplatniZmenu(Nova, Z);
    return {};
}

} // namespace

// Tabulka is replaced only on success. Kroky gets the changes that changed the table. Posledny
// gets the trace of the last change only when that change was an insertion or a removal. Postup is
// asked at 0 and at the end, and either answer can cancel.
TProblem PripravTabulku(const TRelacia& R, std::unique_ptr<THesovanie>& Tabulka,
                        std::vector<TZmena>* Kroky, TPriebeh* Posledny, const TPostup& Postup) {
    TPriebeh Stopa{};
    std::vector<TZmena> Ucinne;
    const TNastavenie& N = R.Nastavenie;
    if (Postup && !Postup(0, R.Zmeny.size()))
        return Zrusene();
    auto Nova =
        std::make_unique<THesovanie>(N.Otvorene, N.Velkost, FunkciaNastavenia(N), N.Kolizie);
    if (R.Zaciatok) {
        // Checked when it was read; a session made in memory must still have its shape.
        const TObsah& Z = *R.Zaciatok;
        // A session read from a file has already been checked. A session built in memory is
        // checked here only for its size.
        if ((N.Otvorene ? Z.Zoznamy.size() : Z.Pole.size()) != static_cast<std::size_t>(N.Velkost))
            return Problem(TChyba::Obsah, "Začiatočný obsah nezodpovedá veľkosti poľa.");
        Nova->NastavObsah(Z);
    }
    if (TProblem P = N.Otvorene
                         ? PrehrajOtvorene(R, *Nova, Ucinne, Stopa, Posledny != nullptr, Postup)
                         : PrehrajZatvorene(R, *Nova, Ucinne, Stopa, Postup))
        return P;
    if (Postup && !Postup(R.Zmeny.size(), R.Zmeny.size()))
        return Zrusene();
    Tabulka = std::move(Nova);
    // When the last change that counted was an emptying, Posledny is left untouched.
    if (Posledny && !Ucinne.empty() && Ucinne.back().Druh != TDruhZmeny::Vyprazdnenie)
        *Posledny = std::move(Stopa);
    if (Kroky)
        *Kroky = std::move(Ucinne);
    return {};
}
