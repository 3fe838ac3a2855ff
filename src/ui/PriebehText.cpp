/*
 * Turns a TPriebeh trace and the table after the operation into the trace window's text.
 * PopisPriebehu picks the open or closed layout by T.Otvorene: the home-slot lines from
 * UvodDomova, one row per step, a one-line outcome from VysledokOtvorene or VysledokZatvorene,
 * then the load factor. The helpers in the anonymous namespace only format; they never compute
 * slots again, so every position printed comes from the trace. Decimals get a comma, through
 * PresneCislo and DesatinneCislo.
 */
#include "ui/PriebehText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Takes int64_t so that a product widened before the call, as in Vzorec, prints in full.
std::string S(int64_t N) {
    return std::to_string(N);
}

// Any operation other than adding or removing is named as a search.
std::string NazovOperacie(TOperacia O) {
    switch (O) {
    case TOperacia::Pridanie:
        return "Pridať";
    case TOperacia::Odstranenie:
        return "Odstrániť";
    default:
        return "Nájsť";
    }
}

// The shortest text that reads back as the same double, with a decimal comma.
std::string PresneCislo(double X) {
    char Buf[64];
    const auto [Koniec, Chyba] = std::to_chars(Buf, Buf + sizeof Buf, X, std::chars_format::fixed);
    // If the digits do not fit the 64-byte buffer (very large values), std::to_string is used
    // instead, with its six decimals.
    std::string Text = Chyba == std::errc() ? std::string(Buf, Koniec) : std::to_string(X);
    for (char& C : Text)
        if (C == '.')
            C = ',';
    return Text;
}

// "po 1 skúške", "po 3 skúškach".
std::string PoSkuskach(int32_t N) {
    return "po " + S(N) + (N == 1 ? " skúške" : " skúškach");
}

// The Prazdne and Zmazane markers are shown as words, any other value as the number.
std::string Obsah(int32_t Hodnota) {
    if (Hodnota == Prazdne)
        return "prázdne";
    if (Hodnota == Zmazane)
        return "zmazané";
    return S(Hodnota);
}

// Only shows the probe formula: the number after "=" is K.Pozicia from the trace, not computed
// here. Kolizie 1 and 2 are the quadratic and double-hashing cases named in PopisKonfiguracie,
// anything else the linear form. E.g. double hashing with H 5, I 2, Krok2 3, M 11 and Pozicia 0
// gives "(5 + 2·3) mod 11 = 0".
std::string Vzorec(const THesovanie& T, const TPriebeh& P, const TKrokPriebehu& K) {
    const int32_t I = K.Skuska, H = P.Domov, M = T.Velkost;
    // Probe 0 is the home slot itself, so no sum is shown.
    if (I == 0)
        return "h = " + S(H);
    std::string Sucet;
    switch (T.Kolizie) {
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

std::string AkciaZatvorene(const TPriebeh& P, const TKrokPriebehu& K) {
    switch (K.Akcia) {
    case TAkcia::Ulozene:
        return K.Obsah == Zmazane ? "uložené sem (miesto po zmazanom čísle)" : "uložené sem";
    case TAkcia::Najdene:
        return P.Operacia == TOperacia::Odstranenie ? "nájdené, označené ako zmazané" : "nájdené";
    case TAkcia::Zastavene:
        return "prázdne miesto: hľadanie končí";
    default:
        // While a new key is being added, every slot passed counts as plain occupied; searches,
        // removals and an add that ends as a duplicate tell a deleted mark apart from another
        // number.
        if (P.Operacia == TOperacia::Pridanie && P.Vysledok != TVysledok::Duplikat)
            return "obsadené, ďalej";
        return K.Obsah == Zmazane ? "zmazané, hľadá sa ďalej" : "iné číslo, ďalej";
    }
}

// Volba 0 is the division method and 1 the multiplication method with its intermediate values; any
// other value shows only the slot.
std::vector<std::string> UvodDomova(const TPriebeh& P, const THesovanie& T, int32_t Volba) {
    const std::string K = S(P.Cislo), M = S(T.Velkost), H = S(P.Domov);
    std::vector<std::string> Riadky;
    if (Volba == 0) {
        Riadky.push_back("h = " + K + " mod " + M + " = " + H);
    } else if (Volba == 1) {
        const TRozkladNasobenia R = RozlozMetoduNasobenia(P.Cislo);
        Riadky.push_back("A = (√5 − 1) / 2 ≈ 0,6180339887498948");
        Riadky.push_back("A · " + K + " = " + PresneCislo(R.Sucin));
        Riadky.push_back("zlomková časť f = " + PresneCislo(R.Zlomok));
        Riadky.push_back("r = zaokrúhlenie(128 · f) = " + S(R.R));
        Riadky.push_back("h = r mod " + M + " = " + S(R.R) + " mod " + M + " = " + H);
    } else {
        // The function drawn for universal hashing is shown nowhere, only its slot.
        Riadky.push_back("h = " + H);
    }
    // The h₂ line appears only for closed tables with Kolizie 2.
    if (!T.Otvorene && T.Kolizie == 2)
        Riadky.push_back("krok dvojitého hešovania h₂ = " + S(P.Krok2));
    return Riadky;
}

std::string VysledokZatvorene(const TPriebeh& P, const THesovanie& T) {
    const std::string Poz = S(P.Pozicia);
    switch (P.Vysledok) {
    case TVysledok::Ulozene:
        // Skusky counts collisions, one fewer than probes. The ending follows the Slovak plural: 1
        // gives "kolízia", 2 to 4 give "kolízie", 0 and 5 up give "kolízií"; e.g. Skusky 3 gives
        // "po 4 skúškach (3 kolízie)".
        return "Uložené na pozíciu " + Poz + " " + PoSkuskach(P.Skusky + 1) + " (" + S(P.Skusky) +
               (P.Skusky == 1                    ? " kolízia)."
                : P.Skusky >= 2 && P.Skusky <= 4 ? " kolízie)."
                                                 : " kolízií).");
    case TVysledok::Duplikat:
        return "Odmietnuté: číslo sa už nachádza na pozícii " + Poz + ".";
    case TVysledok::Plne:
        return "Odmietnuté: pole je celé zaplnené, nehľadá sa žiadne miesto.";
    case TVysledok::BezMiesta:
        // The sequence has m + 1 probes, e.g. size 11 prints "12 skúšok".
        return "Odmietnuté: postupnosť " + S(T.Velkost + 1) +
               " skúšok (m + 1) nenašla voľné miesto, "
               "hoci voľných miest je " +
               S(P.VolneMiesta) + ".";
    case TVysledok::Odstranene:
        return "Odstránené z pozície " + Poz + " " + PoSkuskach(P.Skusky + 1) +
               "; miesto je teraz zmazané.";
    case TVysledok::Najdene:
        return "Nájdené na pozícii " + Poz + " " + PoSkuskach(P.Skusky + 1) + ".";
    default:
        // Dobehlo marks a search that used up every probe; otherwise the last step's slot is the
        // empty one it stopped on.
        if (P.Dobehlo)
            return "Nenájdené: všetkých " + S(T.Velkost + 1) +
                   " skúšok (m + 1) prešlo bez prázdneho miesta.";
        return "Nenájdené: hľadanie sa zastavilo na prázdnej pozícii " + S(P.Kroky.back().Pozicia) +
               ".";
    }
}

std::string VysledokOtvorene(const TPriebeh& P) {
    const std::string Slot = S(P.Domov);
    switch (P.Vysledok) {
    case TVysledok::Ulozene:
        // Skusky counts the nodes already in the chain, so the new node is number Skusky + 1: two
        // nodes before give "3. uzol".
        return P.Skusky == 0 ? "Pridané ako prvý uzol zoznamu pozície " + Slot + "."
                             : "Pridané na koniec zoznamu pozície " + Slot + " ako " +
                                   S(P.Skusky + 1) + ". uzol.";
    case TVysledok::Duplikat:
        return "Odmietnuté: číslo sa už nachádza v zozname pozície " + Slot + ".";
    case TVysledok::Odstranene:
        return "Odstránené zo zoznamu pozície " + Slot + " (" + S(P.Skusky) + ". uzol).";
    case TVysledok::Najdene:
        return "Nájdené v zozname pozície " + Slot + " ako " + S(P.Skusky) + ". uzol.";
    default:
        // No steps means the chain had no node at all.
        return P.Kroky.empty() ? "Nenájdené: zoznam pozície " + Slot + " je prázdny."
                               : "Nenájdené: zoznam pozície " + Slot + " sa skončil.";
    }
}

std::string Naplnenie(const THesovanie& T) {
    // E.g. 4 keys in 7 slots print "4 / 7 = 0,57".
    return "Faktor naplnenia α = " + S(T.Pocet) + " / " + S(T.Velkost) + " = " +
           DesatinneCislo(static_cast<double>(T.Pocet) / T.Velkost, 2);
}

} // namespace

std::string DesatinneCislo(double Hodnota, int Miesta) {
    char Buf[64];
    // %.*f rounds to Miesta decimals; the '.' it writes is then swapped for a comma.
    std::snprintf(Buf, sizeof Buf, "%.*f", Miesta, Hodnota);
    std::string Text = Buf;
    for (char& C : Text)
        if (C == '.')
            C = ',';
    return Text;
}

TPopisPriebehu PopisPriebehu(const TPriebeh& P, const THesovanie& T, int32_t VolbaFunkcie,
                             const std::string& ZadanyText) {
    TPopisPriebehu D;
    D.Nadpis = NazovOperacie(P.Operacia) + " " + ZadanyText;
    // Typed text that is not the number's canonical form, e.g. "007", gets the parsed number
    // appended: "Pridať 007 (7)".
    if (ZadanyText != S(P.Cislo))
        D.Nadpis += " (" + S(P.Cislo) + ")";
    D.Uvod = UvodDomova(P, T, VolbaFunkcie);
    if (T.Otvorene) {
        // The empty second title makes TFormPriebeh hide that column; open rows leave it empty as
        // well.
        D.Stlpce = {"Uzol", "", "Kľúč", "Čo sa stalo"};
        D.Uvod.push_back("zoznam pozície " + S(P.Domov) + ":");
        for (const TKrokPriebehu& K : P.Kroky)
            D.Riadky.push_back({S(K.Skuska + 1), "", S(K.Obsah),
                                K.Akcia == TAkcia::Najdene ? "nájdené" : "iné číslo, ďalej"});
        D.Vysledok = VysledokOtvorene(P);
    } else {
        // Closed rows keep the zero-based Skuska, matching i in the formula column.
        D.Stlpce = {"Skúška i", "Pozícia", "Obsah", "Čo sa stalo"};
        for (const TKrokPriebehu& K : P.Kroky)
            D.Riadky.push_back(
                {S(K.Skuska), Vzorec(T, P, K), Obsah(K.Obsah), AkciaZatvorene(P, K)});
        D.Vysledok = VysledokZatvorene(P, T);
    }
    D.Naplnenie = Naplnenie(T);
    return D;
}

TPopisPriebehu PopisNeplatnehoCisla(TOperacia Operacia, const std::string& ZadanyText) {
    TPopisPriebehu D;
    D.Nadpis = NazovOperacie(Operacia) + " " + ZadanyText;
    // Only Nadpis and Vysledok are set; the empty intro, columns and load factor make
    // TFormPriebeh::Zobraz hide those parts.
    D.Vysledok = "Odmietnuté: zadaný text nie je nezáporné celé číslo, tabuľka sa nezmenila.";
    return D;
}

std::string PopisKonfiguracie(bool Otvorene, int32_t Velkost, int32_t VolbaFunkcie,
                              int32_t Kolizie) {
    // An index outside 0 to 2 falls back to the first entry, here and for Metody.
    static const char* const Funkcie[] = {"metóda delenia", "metóda násobenia",
                                          "univerzálne hešovanie"};
    static const char* const Metody[] = {"lineárne", "kvadratické", "dvojité hešovanie"};
    std::string Text = std::string("Nová tabuľka: ") +
                       (Otvorene ? "otvorené hešovanie" : "zatvorené hešovanie") + ", veľkosť " +
                       S(Velkost) + ", " +
                       Funkcie[VolbaFunkcie >= 0 && VolbaFunkcie < 3 ? VolbaFunkcie : 0];
    // The collision method is named only for closed tables.
    if (!Otvorene)
        Text +=
            std::string(", riešenie kolízií: ") + Metody[Kolizie >= 0 && Kolizie < 3 ? Kolizie : 0];
    return Text + ".";
}
