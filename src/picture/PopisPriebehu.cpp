/*
 * Turns one operation's probe trace (TPriebeh) and the table after it into what the trace window
 * shows: a heading, the home slot's computation, column titles, a one-line outcome and the load
 * factor. The rows themselves are not stored as text. TPopisPriebehu::Riadok words each one on
 * demand from the kept steps, and PocetRiadkov fixes how many there are. ZvyraznenieKroku maps the
 * same row index to the frames and label on the table picture, so rows and highlights stay in
 * step. TextPriebehu and CsvPriebehu both walk the one line sequence of RiadkyTextu and differ
 * only in how they join the fields.
 */
#include "picture/PopisPriebehu.h"

#include "platform/Csv.h"
#include "platform/Sklonovanie.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

std::string S(int64_t N) {
    return std::to_string(N);
}

std::string NazovOperacie(TOperacia O) {
    return O == TOperacia::Pridanie      ? "Pridať"
           : O == TOperacia::Odstranenie ? "Odstrániť"
                                         : "Nájsť";
}

// The shortest text that reads back as the same double, with a decimal comma. The
// buffer holds any double written out in full, so the conversion cannot run short.
std::string PresneCislo(double X) {
    char Buf[std::numeric_limits<double>::max_exponent10 + 32];
    // Fixed notation with no precision gives the shortest digits that read back as X, e.g. 0.5
    // becomes "0.5" and then "0,5".
    char* Koniec = std::to_chars(Buf, Buf + sizeof Buf, X, std::chars_format::fixed).ptr;
    std::string Text(Buf, Koniec);
    for (char& C : Text)
        if (C == '.')
            C = ',';
    return Text;
}

// "po 1 skúške", "po 3 skúškach".
std::string PoSkuskach(int32_t N) {
    // Callers pass P.Skusky + 1, so a key placed on its home slot (no collision) reads "po 1
    // skúške".
    return "po " + S(N) + (N == 1 ? " skúške" : " skúškach");
}

// "hoci je voľné 1 miesto", "hoci sú voľné 3 miesta", "hoci voľných miest je 15".
std::string HociVolne(int32_t N) {
    // Zero falls through to the genitive form, like five and more: "hoci voľných miest je 0".
    if (N == 1)
        return "hoci je voľné 1 miesto";
    if (N >= 2 && N <= 4)
        return "hoci sú voľné " + S(N) + " miesta";
    return "hoci voľných miest je " + S(N);
}

// The two sentinel values are shown as words. Any other value is the key stored in the slot.
std::string Obsah(int32_t Hodnota) {
    if (Hodnota == Prazdne)
        return "prázdne";
    if (Hodnota == Zmazane)
        return "zmazané";
    return S(Hodnota);
}

// Rebuilds the probe's slot formula with real numbers. The right-hand side is the slot the step
// recorded and is not recomputed here. The formula depends on the collision method. For linear
// probing with H 5, I 2 and M 7 it reads "(5 + 2) mod 7 = 0". For quadratic probing (Kolizie 1)
// with H 3 and I 2 the sum reads "3 + 32·2 + 32·4".
std::string Vzorec(const TPopisPriebehu& D, const TKrokPriebehu& K) {
    const TPriebeh& P = D.Priebeh;
    const int32_t I = K.Skuska, H = P.Domov, M = D.Velkost;
    if (I == 0)
        return "h = " + S(H);
    std::string Sucet;
    switch (D.Kolizie) {
    case 1:
        Sucet = S(H) + " + 32·" + S(I) + " + 32·" + S(int64_t{I} * I);
        break;
    case 2:
        Sucet = S(H) + " + " + S(I) + "·" + S(P.Krok2);
        break;
    default:
        Sucet = S(H) + " + " + S(I);
        break;
    }
    return "(" + Sucet + ") mod " + S(M) + " = " + S(K.Pozicia);
}

// Words what one closed-hashing probe did. A stored probe on a deleted slot says the deleted slot
// was reused, and a found probe during removal says the slot is now marked deleted.
std::string AkciaZatvorene(const TPriebeh& P, const TKrokPriebehu& K) {
    switch (K.Akcia) {
    case TAkcia::Ulozene:
        return K.Obsah == Zmazane ? "uložené sem (miesto po zmazanom čísle)" : "uložené sem";
    case TAkcia::Najdene:
        return P.Operacia == TOperacia::Odstranenie ? "nájdené, označené ako zmazané" : "nájdené";
    case TAkcia::Zastavene:
        return "prázdne miesto: hľadanie končí";
    case TAkcia::Preskocene:
        break;
    }
    // Passed over: the placement walk of an insertion, or a search.
    if (P.Operacia == TOperacia::Pridanie && P.Vysledok != TVysledok::Duplikat)
        return "obsadené, ďalej";
    return K.Obsah == Zmazane ? "zmazané, hľadá sa ďalej" : "iné číslo, ďalej";
}

// Volba selects the lines: 0 is the division method, 1 shows every intermediate of the
// multiplication method, and any other value is universal hashing, which shows only the slot.
std::vector<std::string> UvodDomova(const TPriebeh& P, const THesovanie& T, int32_t Volba) {
    const std::string K = S(P.Cislo), M = S(T.Velkost), H = S(P.Domov);
    std::vector<std::string> Riadky;
    if (Volba == 0) {
        Riadky.push_back("h = " + K + " mod " + M + " = " + H);
    } else if (Volba == 1) {
        const TRozkladNasobenia R = RozlozMetoduNasobenia(P.Cislo);
        Riadky.push_back("A = (√5 − 1) / 2 ≈ 0,6180339887498948");
        // PresneCislo prints the product and its fraction with as many digits as it takes to read
        // them back, so the shown f matches the value r was rounded from.
        Riadky.push_back("A · " + K + " = " + PresneCislo(R.Sucin));
        Riadky.push_back("zlomková časť f = " + PresneCislo(R.Zlomok));
        Riadky.push_back("r = zaokrúhlenie(128 · f) = " + S(R.R));
        Riadky.push_back("h = r mod " + M + " = " + S(R.R) + " mod " + M + " = " + H);
    } else {
        // The function drawn for universal hashing is shown nowhere, only its slot.
        Riadky.push_back("h = " + H);
    }
    // Open tables skip this line whatever their Kolizie holds; only closed double hashing has a
    // second step.
    if (!T.Otvorene && T.Kolizie == 2)
        Riadky.push_back("krok dvojitého hešovania h₂ = " + S(P.Krok2));
    return Riadky;
}

// Skusky counts collisions, so the number of probes is Skusky + 1. With Skusky 2 a stored key
// reads "po 3 skúškach" followed by the collision count.
std::string VysledokZatvorene(const TPriebeh& P, const THesovanie& T) {
    const std::string Poz = S(P.Pozicia);
    switch (P.Vysledok) {
    case TVysledok::Ulozene:
        return "Uložené na pozíciu " + Poz + " " + PoSkuskach(P.Skusky + 1) + " (" +
               PocetSlovom(P.Skusky, "kolízia", "kolízie", "kolízií") + ").";
    case TVysledok::Duplikat:
        return "Odmietnuté: číslo sa už nachádza na pozícii " + Poz + ".";
    case TVysledok::Plne:
        return "Odmietnuté: pole je celé zaplnené, nehľadá sa žiadne miesto.";
    case TVysledok::BezMiesta:
        return "Odmietnuté: postupnosť " + S(T.Velkost + 1) +
               " skúšok (m + 1) nenašla voľné miesto, " + HociVolne(P.VolneMiesta) + ".";
    case TVysledok::Odstranene:
        return "Odstránené z pozície " + Poz + " " + PoSkuskach(P.Skusky + 1) +
               "; miesto je teraz zmazané.";
    case TVysledok::Najdene:
        return "Nájdené na pozícii " + Poz + " " + PoSkuskach(P.Skusky + 1) + ".";
    case TVysledok::Nenajdene:
        break;
    }
    // With Velkost 3, N is 4 and the text reads "všetky 4 skúšky … prešli". With Velkost 7 it is
    // "všetkých 8 skúšok … prešlo".
    if (P.Dobehlo) {
        // Two to four take the nominative and a plural verb, five and more the genitive.
        const int32_t N = T.Velkost + 1;
        return N <= 4
                   ? "Nenájdené: všetky " + S(N) + " skúšky (m + 1) prešli bez prázdneho miesta."
                   : "Nenájdené: všetkých " + S(N) + " skúšok (m + 1) prešlo bez prázdneho miesta.";
    }
    // A search of closed hashing always makes its first probe.
    return "Nenájdené: hľadanie sa zastavilo na prázdnej pozícii " + S(P.Kroky.back().Pozicia) +
           ".";
}

// In open hashing Skusky counts the nodes compared. A found or removed key is node Skusky, and a
// stored key goes after them as node Skusky + 1, e.g. "ako 3. uzol" after two compared.
std::string VysledokOtvorene(const TPriebeh& P) {
    const std::string Slot = S(P.Domov);
    switch (P.Vysledok) {
    case TVysledok::Ulozene:
        return P.Skusky == 0 ? "Pridané ako prvý uzol zoznamu pozície " + Slot + "."
                             : "Pridané na koniec zoznamu pozície " + Slot + " ako " +
                                   S(P.Skusky + 1) + ". uzol.";
    case TVysledok::Duplikat:
        return "Odmietnuté: číslo sa už nachádza v zozname pozície " + Slot + ".";
    case TVysledok::Odstranene:
        return "Odstránené zo zoznamu pozície " + Slot + " (" + S(P.Skusky) + ". uzol).";
    case TVysledok::Najdene:
        return "Nájdené v zozname pozície " + Slot + " ako " + S(P.Skusky) + ". uzol.";
    case TVysledok::Nenajdene:
    case TVysledok::Plne:      // these two belong to closed hashing:
    case TVysledok::BezMiesta: // a chain always takes one more node
        break;
    }
    // No steps means the chain had no node to compare.
    return P.Kroky.empty() ? "Nenájdené: zoznam pozície " + Slot + " je prázdny."
                           : "Nenájdené: zoznam pozície " + Slot + " sa skončil.";
}

// Uses the table after the operation, with two decimals, e.g. 2 keys in 3 slots read "0,67".
std::string Naplnenie(const THesovanie& T) {
    return "Faktor naplnenia α = " + S(T.Pocet) + " / " + S(T.Velkost) + " = " +
           DesatinneCislo(static_cast<double>(T.Pocet) / T.Velkost, 2);
}

} // namespace

// %.*f rounds to Miesta decimals before the point becomes a comma, e.g. 2.0 / 3 with 2 places
// gives "0,67".
std::string DesatinneCislo(double Hodnota, int Miesta) {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%.*f", Miesta, Hodnota);
    std::string Text = Buf;
    for (char& C : Text)
        if (C == '.')
            C = ',';
    return Text;
}

// The heading appends the parsed number when the typed text differs from its decimal form, e.g.
// "007" gives "Pridať 007 (7)". P is moved into D last because the helpers above still read it.
TPopisPriebehu PopisPriebehu(TPriebeh P, const THesovanie& T, int32_t VolbaFunkcie,
                             const std::string& ZadanyText) {
    TPopisPriebehu D;
    D.Nadpis = NazovOperacie(P.Operacia) + " " + ZadanyText;
    if (ZadanyText != S(P.Cislo))
        D.Nadpis += " (" + S(P.Cislo) + ")";
    D.Uvod = UvodDomova(P, T, VolbaFunkcie);
    if (T.Otvorene) {
        // The empty second title marks the open layout: there is no formula column, which
        // RiadkyTextu and SlovaKroku rely on.
        D.Stlpce = {"Uzol", "", "Kľúč", "Čo sa stalo"};
        D.Uvod.push_back("zoznam pozície " + S(P.Domov) + ":");
        D.Vysledok = VysledokOtvorene(P);
    } else {
        D.Stlpce = {"Skúška i", "Pozícia", "Obsah", "Čo sa stalo"};
        D.Vysledok = VysledokZatvorene(P, T);
    }
    D.Naplnenie = Naplnenie(T);
    D.Velkost = T.Velkost;
    D.Kolizie = T.Kolizie;
    D.Otvorene = T.Otvorene;
    D.Priebeh = std::move(P);
    return D;
}

// No column titles, as from PopisNeplatnehoCisla, means no rows. An open insertion that compared 2
// nodes and stored the key has 1 + 2 + 1 = 4 rows.
std::size_t TPopisPriebehu::PocetRiadkov() const {
    if (Stlpce.empty())
        return 0;
    if (!Otvorene)
        return Priebeh.Kroky.size();
    return 1 + Priebeh.Kroky.size() + (Priebeh.Vysledok == TVysledok::Ulozene ? 1 : 0);
}

// Index must be below PocetRiadkov. In open hashing, row 0 is the home slot, rows 1..n are the
// compared nodes and row n + 1 is a stored key's new node.
TRiadokPriebehu TPopisPriebehu::Riadok(std::size_t Index) const {
    const TPriebeh& P = Priebeh;
    if (!Otvorene) {
        const TKrokPriebehu& K = P.Kroky[Index];
        return {S(K.Skuska), Vzorec(*this, K), Obsah(K.Obsah), AkciaZatvorene(P, K)};
    }
    if (Index == 0)
        return {"", "", "",
                P.Kroky.empty() ? "zoznam pozície " + S(P.Domov) + " je prázdny"
                                : "začiatok zoznamu pozície " + S(P.Domov)};
    // Index is 1 here only when no node was compared, that is when the key became the chain's
    // first node.
    if (Index > P.Kroky.size()) // the node a stored key got
        return {S(static_cast<int64_t>(Index)), "", S(P.Cislo),
                Index == 1 ? "pridané ako prvý uzol" : "pridané na koniec zoznamu"};
    const TKrokPriebehu& K = P.Kroky[Index - 1];
    std::string Akcia = "iné číslo, ďalej";
    if (K.Akcia == TAkcia::Najdene)
        Akcia = P.Operacia == TOperacia::Odstranenie ? "nájdené, odstránené zo zoznamu"
                : P.Operacia == TOperacia::Pridanie  ? "nájdené: číslo už je v zozname"
                                                     : "nájdené";
    // Skuska counts from 0, so the node number shown starts at 1.
    return {S(K.Skuska + 1), "", S(K.Obsah), std::move(Akcia)};
}

// Leaves Uvod, Stlpce and Naplnenie empty, so the text has only the heading and the outcome and
// the description has zero rows.
TPopisPriebehu PopisNeplatnehoCisla(TOperacia Operacia, const std::string& ZadanyText) {
    TPopisPriebehu D;
    D.Nadpis = NazovOperacie(Operacia) + " " + ZadanyText;
    D.Vysledok = "Odmietnuté: zadaný text nie je nezáporné celé číslo, tabuľka sa nezmenila.";
    return D;
}

// at() throws std::out_of_range for an index outside 0 to 2. The collision method is named only
// for closed hashing.
std::string PopisKonfiguracie(bool Otvorene, int32_t Velkost, int32_t VolbaFunkcie,
                              int32_t Kolizie) {
    // The indices come from the settings dialog's lists, which always hold a choice.
    static constexpr std::array<const char*, 3> Funkcie = {"metóda delenia", "metóda násobenia",
                                                           "univerzálne hešovanie"};
    static constexpr std::array<const char*, 3> Metody = {"lineárne", "kvadratické",
                                                          "dvojité hešovanie"};
    std::string Text = std::string("Nová tabuľka: ") +
                       (Otvorene ? "otvorené hešovanie" : "zatvorené hešovanie") + ", veľkosť " +
                       S(Velkost) + ", " + Funkcie.at(static_cast<std::size_t>(VolbaFunkcie));
    if (!Otvorene)
        Text += std::string(", riešenie kolízií: ") + Metody.at(static_cast<std::size_t>(Kolizie));
    return Text + ".";
}

namespace {

// Chooses the frame style of the last row. Only storing, finding and removing count as success.
TStylRamu StylVysledku(TVysledok V) {
    switch (V) {
    case TVysledok::Ulozene:
        return TStylRamu::Ulozene;
    case TVysledok::Najdene:
    case TVysledok::Odstranene:
        return TStylRamu::Najdene;
    case TVysledok::Duplikat:
    case TVysledok::Plne:
    case TVysledok::BezMiesta:
    case TVysledok::Nenajdene:
        break;
    }
    return TStylRamu::Neuspech;
}

// The outcome in the label's words, so it does not rest on colour alone.
std::string SlovoVysledku(TVysledok V) {
    switch (V) {
    case TVysledok::Ulozene:
        return "uložené";
    case TVysledok::Najdene:
        return "nájdené";
    case TVysledok::Odstranene:
        return "odstránené";
    case TVysledok::Duplikat:
        return "už uložené, odmietnuté";
    case TVysledok::Plne:
    case TVysledok::BezMiesta:
        return "odmietnuté";
    case TVysledok::Nenajdene:
        break;
    }
    return "nenájdené";
}

} // namespace

// A Krok past the last row returns an empty highlight. On the last row, the style and the label's
// trailing words carry the outcome, e.g. a closed insertion ending at probe 2 is labelled "i = 2 ·
// uložené". A frame's second field is 0 for the slot's own box and J for node J of its chain.
TZvyraznenie ZvyraznenieKroku(const TPopisPriebehu& D, std::size_t Krok) {
    TZvyraznenie Z;
    const std::size_t Pocet = D.PocetRiadkov();
    if (Krok >= Pocet)
        return Z;
    const TPriebeh& P = D.Priebeh;
    const bool Posledny = Krok + 1 == Pocet;
    const TStylRamu Styl = Posledny ? StylVysledku(P.Vysledok) : TStylRamu::Aktualny;
    const std::string Koniec = Posledny ? " · " + SlovoVysledku(P.Vysledok) : "";
    // Before the last step the table must not yet show what the command did.
    if (!Posledny)
        Z.Predtym = PredoslyStav(P, D.Otvorene);
    if (!D.Otvorene) {
        // Every earlier probe of closed hashing is framed paler, so the probe path stays visible.
        for (std::size_t I = 0; I < Krok; ++I)
            Z.Ramy.push_back({P.Kroky[I].Pozicia, 0, TStylRamu::Predosly});
        Z.Ramy.push_back({P.Kroky[Krok].Pozicia, 0, Styl});
        Z.Stitok = "i = " + S(P.Kroky[Krok].Skuska) + Koniec;
        return Z;
    }
    // Open hashing: row 0 is the home slot, row j the j-th node of its chain.
    const int32_t Uzol = static_cast<int32_t>(Krok);
    if (Uzol == 0) {
        Z.Ramy.push_back({P.Domov, 0, Styl});
        Z.Stitok = "h = " + S(P.Domov) + Koniec;
        return Z;
    }
    Z.Ramy.push_back({P.Domov, 0, TStylRamu::Predosly});
    // Earlier nodes are framed only up to NajviacUzlovVZvyrazneni, so a very long chain does not
    // yield a frame per node. The current node is still framed below.
    for (int32_t J = 1; J < Uzol && J <= NajviacUzlovVZvyrazneni; ++J)
        Z.Ramy.push_back({P.Domov, J, TStylRamu::Predosly});
    // A removed node is no longer drawn: its outcome is shown on the home slot.
    const bool Odstraneny = Posledny && P.Vysledok == TVysledok::Odstranene;
    Z.Ramy.push_back({P.Domov, Odstraneny ? 0 : Uzol, Styl});
    Z.Stitok = "uzol " + S(Uzol) + Koniec;
    return Z;
}

namespace {

// The lines of the trace, each a list of fields; columns without a title (the slot
// formula of open hashing) are left out.
template <class Zapis> void RiadkyTextu(const TPopisPriebehu& D, Zapis&& Riadok) {
    Riadok(std::vector<std::string>{D.Nadpis});
    for (const std::string& U : D.Uvod)
        Riadok(std::vector<std::string>{U});
    if (!D.Stlpce.empty()) {
        std::vector<std::string> Titulky;
        for (const std::string& T : D.Stlpce)
            if (!T.empty())
                Titulky.push_back(T);
        Riadok(Titulky);
        const bool BezVypoctu = D.Stlpce.size() > 1 && D.Stlpce[1].empty();
        for (std::size_t I = 0; I < D.PocetRiadkov(); ++I) {
            TRiadokPriebehu R = D.Riadok(I);
            std::vector<std::string> Polia{std::move(R.Krok)};
            if (!BezVypoctu)
                Polia.push_back(std::move(R.Vypocet));
            Polia.push_back(std::move(R.Obsah));
            Polia.push_back(std::move(R.Akcia));
            Riadok(Polia);
        }
    }
    // A refused number's description has no load factor, so that line is left out.
    if (!D.Vysledok.empty())
        Riadok(std::vector<std::string>{D.Vysledok});
    if (!D.Naplnenie.empty())
        Riadok(std::vector<std::string>{D.Naplnenie});
}

} // namespace

// Fields are joined by tabs, and every line, the last included, ends with a newline.
std::string TextPriebehu(const TPopisPriebehu& D) {
    std::string Text;
    RiadkyTextu(D, [&](const std::vector<std::string>& Polia) {
        for (std::size_t I = 0; I < Polia.size(); ++I) {
            if (I > 0)
                Text += '\t';
            Text += Polia[I];
        }
        Text += '\n';
    });
    return Text;
}

// Each field goes to Csv.Pole in order, and each line is closed by KoniecRiadku.
std::string CsvPriebehu(const TPopisPriebehu& D) {
    TCsv Csv;
    RiadkyTextu(D, [&](const std::vector<std::string>& Polia) {
        for (const std::string& P : Polia)
            Csv.Pole(P);
        Csv.KoniecRiadku();
    });
    return Csv.Text();
}
