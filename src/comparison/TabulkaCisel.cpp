/*
 * Builds the comparison table: one row per indicator, one cell per lane, each cell holding a
 * numeric value, the text shown and a tooltip taken from that lane's TCislaStlpca. Rows are
 * appended in a fixed order, and then a second pass blanks the cells that cannot apply to a lane,
 * picking rows by their index. The finished table is exported two ways. TextTabulky writes
 * tab-separated display texts, and CsvTabulky writes the numeric values through TCsv under the
 * same header and row names.
 */
#include "comparison/Porovnanie.h"
#include "platform/Csv.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

// The text of every cell that has no value, whether non-finite or not applicable.
const std::string ZiadnaHodnota = "—";

// Two decimals with a decimal comma, as the rest of the program writes them.
std::string Desatinne(double X) {
    // NaN, including Nic from a lane with no table, and infinities both show as the dash rather
    // than as printf's spelling.
    if (!std::isfinite(X))
        return ZiadnaHodnota;
    char Buf[64];
    // Rounds to two places first and then swaps the point. For example, 1.2345 becomes "1.23" and
    // then "1,23"; 2.5 becomes "2,50".
    std::snprintf(Buf, sizeof Buf, "%.2f", X);
    std::string Text = Buf;
    for (char& C : Text)
        if (C == '.')
            C = ',';
    return Text;
}

// An integer cell keeps the same number as both its value and its text, so the CSV and the text
// export agree.
TBunkaCisel Cele(int32_t N, std::string Popis) {
    return {static_cast<double>(N), std::to_string(N), std::move(Popis)};
}

TBunkaCisel Realne(double X, std::string Popis) {
    return {X, Desatinne(X), std::move(Popis)};
}

const double Nic = std::numeric_limits<double>::quiet_NaN();

// A row that does not apply to a lane: its tooltip says why.
TBunkaCisel Ziadna(std::string Popis) {
    // Uses NaN as the value, so the numeric column of a non-applicable cell is not a number
    // either.
    return {Nic, ZiadnaHodnota, std::move(Popis)};
}

const std::string LenLab = "Len pre stĺpce laboratória (iná schéma ako pôvodné pravidlá).";
const std::string LenZatvorene = "Len pre zatvorené hešovanie: reťazce a kukučie hešovanie "
                                 "zmazané miesta nemajú.";
const std::string LenKukucka = "Len pre kukučie hešovanie.";

// The tooltip follows the model because each model's measured figure is computed differently.
// Chaining averages chain lengths, the uniform model averages over sampled keys, and the other
// probe models average over home slots.
std::string PopisNeuspesneho(const TCislaStlpca& C) {
    switch (C.Model) {
    case TModel::Zretazenie:
        return "Priemer cez m domovských miest: koľko uzlov porovná hľadanie čísla, ktoré v "
               "tabuľke nie je (celý zoznam domovského miesta), teda n / m.";
    case TModel::Rovnomerne:
        return "Priemer cez kľúče 0 až 9 999 s domovským miestom a krokom z funkcií tejto "
               "tabuľky: koľko miest preskúma hľadanie až po prvé nikdy nepoužité miesto "
               "vrátane neho, alebo m + 1, keď žiadne nenájde.";
    default:
        return "Priemer cez m domovských miest: koľko miest preskúma hľadanie od domovského "
               "miesta až po prvé nikdy nepoužité miesto vrátane neho, alebo m + 1, keď "
               "žiadne nenájde. Zmazané miesta hľadanie nezastavia.";
    }
}

// Names the model and the formula. Only when the formula value is not finite does it add the note
// that α ≥ 1 leaves the formula undefined.
std::string PopisVzorca(const TCislaStlpca& C, const std::string& Vzorec, double Hodnota) {
    std::string Text = "Učebnicová hodnota pre veľkú tabuľku pri tomto α (" + NazovModelu(C.Model) +
                       "): " + Vzorec + ".";
    if (!std::isfinite(Hodnota))
        Text += " Pre α ≥ 1 nemá vzorec hodnotu.";
    return Text;
}

} // namespace

// The default branch covers chaining and any model not listed, so a new probe model would silently
// get the chaining formula text.
std::string VzorecUspesne(TModel Model) {
    switch (Model) {
    case TModel::Linearne:
        return "½ (1 + 1 / (1 − α))";
    case TModel::Kvadraticke:
        return "1 − ln(1 − α) − α / 2";
    case TModel::Rovnomerne:
        return "(1 / α) · ln(1 / (1 − α))";
    default:
        return "1 + α / 2";
    }
}

std::string VzorecNeuspesne(TModel Model) {
    switch (Model) {
    case TModel::Linearne:
        return "½ (1 + 1 / (1 − α)²)";
    case TModel::Kvadraticke:
        return "1 / (1 − α) − α − ln(1 − α)";
    case TModel::Rovnomerne:
        return "1 / (1 − α)";
    default:
        return "α";
    }
}

// Each row gets one cell per entry of Stlpce, in the same order. The headers are copied as given,
// so the caller keeps Hlavicky in step with Stlpce.
TTabulkaCisel TabulkaCisel(const std::vector<TCislaStlpca>& Stlpce,
                           const std::vector<std::string>& Hlavicky) {
    TTabulkaCisel T;
    T.Hlavicky = Hlavicky;
    auto Riadok = [&](std::string Nazov, const std::function<TBunkaCisel(const TCislaStlpca&)>& B) {
        TRiadokCisel R{std::move(Nazov), {}};
        for (const TCislaStlpca& C : Stlpce)
            R.Bunky.push_back(B(C));
        T.Riadky.push_back(std::move(R));
    };
    Riadok("Počet kľúčov n", [](const TCislaStlpca& C) {
        return Cele(C.Pocet, "Koľko kľúčov je v tabuľke uložených.");
    });
    Riadok("Faktor naplnenia α", [](const TCislaStlpca& C) {
        return Realne(C.Alfa, "α = n / m = " + std::to_string(C.Pocet) + " / " +
                                  std::to_string(C.Velkost) + ".");
    });
    // Row index 2. The blanking pass below clears it for cuckoo lanes, so it must stay at this
    // position.
    Riadok("Kolízie · najdlhší zoznam", [](const TCislaStlpca& C) {
        return Cele(C.Statistika.Hodnota,
                    C.Model == TModel::Zretazenie
                        ? "Najdlhší zoznam: počet uzlov najdlhšieho zoznamu, ako ho ukazuje "
                          "stavový riadok."
                        : "Počet kolízií: súčet čísel skúšok uložených kľúčov, teda koľko "
                          "obsadených miest ich vkladanie preskočilo, ako ho ukazuje stavový "
                          "riadok.");
    });
    // Row index 3, also cleared for cuckoo lanes by the final pass.
    Riadok("Najdlhší úsek · zoznam", [](const TCislaStlpca& C) {
        return Cele(C.NajdlhsiUsek,
                    C.Model == TModel::Zretazenie
                        ? "Počet uzlov najdlhšieho zoznamu."
                        : "Najdlhší súvislý úsek miest s uloženým kľúčom, aj cez koniec poľa "
                          "na jeho začiatok; zmazané a prázdne miesta úsek prerušia.");
    });
    Riadok("Najviac skúšok", [](const TCislaStlpca& C) {
        return Cele(C.NajviacSkusok,
                    C.Model == TModel::Zretazenie
                        ? "Najviac uzlov, ktoré porovná Nájsť niektorého uloženého kľúča."
                        : "Najviac miest, ktoré preskúma Nájsť niektorého uloženého kľúča.");
    });
    Riadok("Odmietnuté kroky", [](const TCislaStlpca& C) {
        return Cele(C.Odmietnute,
                    "Koľko pridaní a odstránení zoznamu po túto pozíciu tabuľka odmietla: číslo "
                    "už bolo uložené, pole bolo plné, postupnosť nenašla voľné miesto alebo "
                    "odstraňované číslo v tabuľke nebolo.");
    });
    Riadok("Úspešné hľadanie: namerané", [](const TCislaStlpca& C) {
        return Realne(C.Uspesne, C.Model == TModel::Zretazenie
                                     ? "Priemer cez uložené kľúče: koľko uzlov porovná Nájsť "
                                       "daného kľúča (jeho poradie v zozname)."
                                     : "Priemer cez uložené kľúče: koľko miest preskúma Nájsť "
                                       "daného kľúča, teda 1 + kolízie / n.");
    });
    Riadok("Úspešné hľadanie: vzorec", [](const TCislaStlpca& C) {
        return Realne(C.UspesneVzorec, PopisVzorca(C, VzorecUspesne(C.Model), C.UspesneVzorec));
    });
    // Row index 8. It is replaced by a dash when the lane's unsuccessful search is not computed
    // (NeuspesneZnamo false).
    Riadok("Neúspešné hľadanie: namerané",
           [](const TCislaStlpca& C) { return Realne(C.Neuspesne, PopisNeuspesneho(C)); });
    Riadok("Neúspešné hľadanie: vzorec", [](const TCislaStlpca& C) {
        return Realne(C.NeuspesneVzorec,
                      PopisVzorca(C, VzorecNeuspesne(C.Model), C.NeuspesneVzorec));
    });

    // What growth, removed slots, Robin Hood and cuckoo hashing add.
    Riadok("Veľkosť m", [](const TCislaStlpca& C) {
        return Cele(C.Velkost, C.Kukucka ? "Počet miest každej z dvoch tabuliek T₁ a T₂."
                                         : "Počet miest poľa teraz; pri raste sa mení.");
    });
    Riadok("Prehešovania", [](const TCislaStlpca& C) {
        // Rows from here on are lab figures: a lane of the program's own rules gets a dash with
        // the reason instead.
        if (!C.Lab)
            return Ziadna(LenLab);
        return Cele(C.Cisla.Prehesovania,
                    "Koľkokrát sa tabuľka postavila nanovo: rast, zmenšenie, čistenie zmazaných "
                    "alebo cyklus kukučieho hešovania.");
    });
    Riadok("Cena poslednej operácie", [](const TCislaStlpca& C) {
        if (!C.Lab)
            return Ziadna(LenLab);
        // Built directly rather than through Cele, so the count is passed as a double value with
        // its own integer text.
        return TBunkaCisel{static_cast<double>(C.Cisla.CenaPoslednej),
                           std::to_string(C.Cisla.CenaPoslednej),
                           "Koľko miest alebo uzlov preskúmala posledná operácia, aj s "
                           "preložením kľúčov pri prehešovaní."};
    });
    Riadok("Amortizovaná cena", [](const TCislaStlpca& C) {
        if (!C.Lab)
            return Ziadna(LenLab);
        // For example, a SucetCien of 30 over 12 operations shows as "2,50", and the tooltip
        // repeats "(30 / 12)".
        return Realne(C.Cisla.Amortizovana(),
                      "Súčet cien všetkých pridaní, odstránení, hľadaní a preložení od "
                      "vyprázdnenia, delený počtom operácií (" +
                          std::to_string(C.Cisla.SucetCien) + " / " +
                          std::to_string(C.Cisla.Operacie) + ").");
    });
    Riadok("Zmazané miesta d", [](const TCislaStlpca& C) {
        if (!C.Zatvorene)
            return Ziadna(LenZatvorene);
        return Cele(C.Cisla.Zmazane, "Počet miest označených ako zmazané: hľadanie cez ne "
                                     "prechádza, pridanie ich môže znovu použiť.");
    });
    Riadok("(n + d) / m", [](const TCislaStlpca& C) {
        // The size check avoids dividing by zero for a lane with m = 0. For example, n = 6, d = 2
        // and m = 10 give "0,80".
        if (!C.Zatvorene || C.Velkost <= 0)
            return Ziadna(LenZatvorene);
        return Realne(static_cast<double>(C.Pocet + C.Cisla.Zmazane) / C.Velkost,
                      "Podiel miest, ktoré neúspešné hľadanie nezastavia: (" +
                          std::to_string(C.Pocet) + " + " + std::to_string(C.Cisla.Zmazane) +
                          ") / " + std::to_string(C.Velkost) + ".");
    });
    // Shared tooltip suffix for the three displacement rows. The lambdas capture it by reference,
    // which holds because Riadok calls them before this function returns.
    const std::string OPosune = " Posun kľúča je číslo skúšky, pri ktorej bol uložený (pri "
                                "lineárnom skúšaní vzdialenosť od domovského miesta; v reťazci "
                                "poradie uzla od 0; pri kukučom hešovaní 0 v T₁ a 1 v T₂).";
    Riadok("Posun: priemer", [&](const TCislaStlpca& C) {
        // Posuny is set only when the lane built its figures from a table, so any other lane shows
        // a dash here.
        if (!C.Posuny)
            return Ziadna("Stĺpec nemá tabuľku.");
        return Realne(C.Cisla.PriemernyPosun, "Priemerný posun uložených kľúčov." + OPosune);
    });
    Riadok("Posun: rozptyl", [&](const TCislaStlpca& C) {
        if (!C.Posuny)
            return Ziadna("Stĺpec nemá tabuľku.");
        return Realne(C.Cisla.RozptylPosunu,
                      "Rozptyl posunov uložených kľúčov (priemer štvorcov odchýlok od "
                      "priemeru). Robin Hood ho zmenšuje pri rovnakom priemere." +
                          OPosune);
    });
    Riadok("Posun: najväčší", [&](const TCislaStlpca& C) {
        if (!C.Posuny)
            return Ziadna("Stĺpec nemá tabuľku.");
        return Cele(C.Cisla.NajvacsiPosun, "Najväčší posun uloženého kľúča." + OPosune);
    });
    Riadok("Vyhodenia", [](const TCislaStlpca& C) {
        if (!C.Kukucka)
            return Ziadna(LenKukucka);
        return TBunkaCisel{static_cast<double>(C.Cisla.Vyhodenia),
                           std::to_string(C.Cisla.Vyhodenia),
                           "Koľkokrát kľúč vyhodil iný kľúč z jeho miesta do druhej tabuľky, "
                           "od vyprázdnenia."};
    });
    Riadok("Kľúče v T₁", [](const TCislaStlpca& C) {
        if (!C.Kukucka)
            return Ziadna(LenKukucka);
        return Cele(C.Cisla.PocetT1, "Počet kľúčov v prvej tabuľke (miesto h₁(k) = k mod m).");
    });
    Riadok("Kľúče v T₂", [](const TCislaStlpca& C) {
        if (!C.Kukucka)
            return Ziadna(LenKukucka);
        return Cele(C.Cisla.PocetT2,
                    "Počet kľúčov v druhej tabuľke (miesto h₂(k) = ⌊k / m⌋ mod m).");
    });

    // What a lane cannot have, it shows as no value: cuckoo has no runs or collisions
    // of one array, and a lane without a valid configuration has no figures at all.
    for (std::size_t I = 0; I < Stlpce.size(); ++I) {
        // Precedence per cell is fixed. A lane with no valid configuration loses every row, a
        // cuckoo lane then loses rows 2 and 3, and otherwise row 8 goes when unsuccessful search
        // is unknown. The indices count from the first Riadok call, so adding a row above them
        // shifts which rows get blanked.
        const TCislaStlpca& C = Stlpce[I];
        for (std::size_t R = 0; R < T.Riadky.size(); ++R) {
            TBunkaCisel& B = T.Riadky[R].Bunky[I];
            if (C.Chybne)
                B = Ziadna("Stĺpec nemá platné nastavenie, a tak ani tabuľku.");
            else if (C.Kukucka && (R == 2 || R == 3))
                B = Ziadna("Kukučie hešovanie nemá jedno pole s úsekmi ani kolízie skúšok.");
            else if (!C.NeuspesneZnamo && R == 8)
                B = Ziadna("Pri tejto schéme závisí neúspešné hľadanie od kľúča, nielen od "
                           "domovského miesta; tu sa nepočíta.");
        }
    }
    return T;
}

namespace {

// A cell of tab-separated text stays on its line and in its column.
std::string BezTabulatorov(std::string Text) {
    // Tabs would open a new column and line breaks a new row, so all three become plain spaces;
    // other characters pass unchanged.
    for (char& C : Text)
        if (C == '\t' || C == '\n' || C == '\r')
            C = ' ';
    return Text;
}

const std::string Titulok = "Ukazovateľ";

} // namespace

// The first line is Titulok followed by the headers. Every row line is its name followed by the
// cells' display texts, and each line, including the last, ends with a newline.
std::string TextTabulky(const TTabulkaCisel& T) {
    std::string Text = Titulok;
    for (const std::string& H : T.Hlavicky)
        Text += '\t' + BezTabulatorov(H);
    Text += '\n';
    for (const TRiadokCisel& R : T.Riadky) {
        Text += BezTabulatorov(R.Nazov);
        for (const TBunkaCisel& B : R.Bunky)
            Text += '\t' + BezTabulatorov(B.Text);
        Text += '\n';
    }
    return Text;
}

// Unlike the text export, cells are written as their numeric Hodnota through Csv.Cislo, not as the
// formatted text with a decimal comma. Only the headers and row names are written as text fields.
std::string CsvTabulky(const TTabulkaCisel& T) {
    TCsv Csv;
    Csv.Pole(Titulok);
    for (const std::string& H : T.Hlavicky)
        Csv.Pole(H);
    Csv.KoniecRiadku();
    for (const TRiadokCisel& R : T.Riadky) {
        Csv.Pole(R.Nazov);
        for (const TBunkaCisel& B : R.Bunky)
            Csv.Cislo(B.Hodnota);
        Csv.KoniecRiadku();
    }
    return Csv.Text();
}
