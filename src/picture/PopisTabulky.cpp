/*
 * Describes the program's own hash table for the accessible table view: a title, the column count
 * and titles, each cell's text, and the cell's rectangle in the picture laid out by TRozlozenie.
 * Closed tables have two columns, the slot number and its content. Open tables add a third, the
 * chain. Rows or columns outside the table yield an empty rectangle or empty text. SlovaKroku also
 * reads one trace row aloud with its column titles.
 */
#include "picture/PopisTabulky.h"

#include "picture/KurzorTabulky.h"
#include "platform/SysUtils.h"

#include <iterator>

namespace {

// Guards the vector indexing below against a slot outside 0 to Velkost − 1.
bool Vnutri(const THesovanie& T, int32_t Riadok) {
    return Riadok >= 0 && Riadok < T.Velkost;
}

const TZoznam* Retazec(const THesovanie& T, int32_t Pozicia) {
    return T.Zoznamy[static_cast<std::size_t>(Pozicia)];
}

} // namespace

TRect MiestoBunky(const THesovanie& Tabulka, const TRozlozenie& L, int32_t Riadok, int32_t Stlpec) {
    if (!Vnutri(Tabulka, Riadok) || Stlpec < 0 || Stlpec >= PocetStlpcov(Tabulka))
        return {};
    const int32_t X = L.X(Riadok), Y = L.Y(Riadok);
    switch (Stlpec) {
    case 0: // the number, written from x + 26 up to the box
        return {X + 26, Y, X + 50, Y + TRozlozenie::Riadok};
    case 1:
        return L.Policko(Riadok);
    default:
        // The chain cell spans from node 1's left edge to the last node's right edge; for a chain
        // of 3 that is Uzol(R, 1).Left to Uzol(R, 3).Right.
        if (const int32_t Dlzka = DlzkaRetazca(Tabulka, Riadok); Dlzka > 0)
            return {L.Uzol(Riadok, 1).Left, Y, L.Uzol(Riadok, Dlzka).Right,
                    Y + TRozlozenie::Riadok};
        // The nil mark: the stub and its two bars right of the box.
        return {TRozlozenie::PolickoKoniec + X + 1, Y, TRozlozenie::PolickoKoniec + X + 25,
                Y + TRozlozenie::Riadok};
    }
}

std::string NazovTabulky(const THesovanie& Tabulka) {
    return std::string(Tabulka.Otvorene ? "Otvorené" : "Zatvorené") + " hešovanie, " +
           PocetSlovom(Tabulka.Velkost, "miesto", "miesta", "miest") + ", " +
           PocetSlovom(Tabulka.Pocet, "kľúč", "kľúče", "kľúčov");
}

int32_t PocetStlpcov(const THesovanie& Tabulka) {
    return Tabulka.Otvorene ? 3 : 2;
}

std::string NazovStlpca(const THesovanie& Tabulka, int32_t Stlpec) {
    switch (Stlpec) {
    case 0:
        return "Pozícia";
    case 1:
        return "Obsah";
    case 2:
        return Tabulka.Otvorene ? "Reťazec" : "";
    default:
        return "";
    }
}

// Uzol ≤ 0, or any closed table, gives the slot's content. Otherwise it follows Uzol − 1 links, so
// node 2 of "18 → 31" reads "31", and a node past the chain's end reads "prázdny".
std::string TextMiesta(const THesovanie& Tabulka, int32_t Pozicia, int32_t Uzol) {
    if (!Vnutri(Tabulka, Pozicia))
        return "";
    if (!Tabulka.Otvorene || Uzol <= 0)
        return TextBunky(Tabulka, Pozicia, 1);
    const TZoznam* U = Retazec(Tabulka, Pozicia);
    for (int32_t I = 1; U && I < Uzol; ++I)
        U = U->Dalsi;
    return U ? IntToStr(U->Hodnota) : "prázdny";
}

std::string TextBunky(const THesovanie& Tabulka, int32_t Riadok, int32_t Stlpec) {
    if (!Vnutri(Tabulka, Riadok) || Stlpec < 0 || Stlpec >= PocetStlpcov(Tabulka))
        return "";
    if (Stlpec == 0)
        return IntToStr(Riadok);
    if (!Tabulka.Otvorene) {
        const int32_t Obsah = Tabulka.Pole[static_cast<std::size_t>(Riadok)];
        return Obsah == Prazdne ? "prázdne" : Obsah == Zmazane ? "zmazané" : IntToStr(Obsah);
    }
    // An open slot's content cell counts its chain's keys, and the chain cell lists them joined by
    // arrows.
    if (Stlpec == 1) {
        const int32_t N = DlzkaRetazca(Tabulka, Riadok);
        return N == 0 ? "prázdne" : PocetSlovom(N, "kľúč", "kľúče", "kľúčov");
    }
    std::string Text;
    for (const TZoznam* U = Retazec(Tabulka, Riadok); U; U = U->Dalsi)
        Text += (Text.empty() ? "" : " → ") + IntToStr(U->Hodnota);
    return Text.empty() ? "prázdny" : Text;
}

// Joins the row's non-empty fields with "; ", each after its column title when it has one, e.g.
// "Skúška i: 0; Pozícia: h = 5; Obsah: prázdne; Čo sa stalo: uložené sem".
std::string SlovaKroku(const TPopisPriebehu& Popis, std::size_t Krok) {
    if (Krok >= Popis.PocetRiadkov())
        return "";
    const TRiadokPriebehu R = Popis.Riadok(Krok);
    const std::string* Texty[] = {&R.Krok, &R.Vypocet, &R.Obsah, &R.Akcia};
    std::string Slova;
    for (std::size_t I = 0; I < std::size(Texty); ++I) {
        if (Texty[I]->empty())
            continue;
        if (!Slova.empty())
            Slova += "; ";
        if (I < Popis.Stlpce.size() && !Popis.Stlpce[I].empty())
            Slova += Popis.Stlpce[I] + ": ";
        Slova += *Texty[I];
    }
    return Slova;
}
