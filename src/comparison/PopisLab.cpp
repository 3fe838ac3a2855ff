// A lab lane's step in words: the heading, how the key's code and home come about, a
// sentence per step (lab/PriebehLab.h's PopisKroku), and the outcome.
#include "comparison/Porovnanie.h"
#include "lab/Kukucka.h"

namespace {

// Pridanie only breaks out of the switch to reach the final return, so any step kind not named in
// the switch also gets the "Pridať" heading.
std::string Nadpis(const TKrok& K) {
    switch (K.Druh) {
    case TDruhKroku::Odstranenie:
        return "Odstrániť " + TextCisla(K);
    case TDruhKroku::Hladanie:
        return "Nájsť " + TextCisla(K);
    case TDruhKroku::Vyprazdnenie:
        return "Vyprázdniť pole";
    case TDruhKroku::Pridanie:
        break;
    }
    return "Pridať " + TextCisla(K);
}

// The markers Prazdne and Zmazane are checked first; only a value that is neither is shown as a
// key through the lab table's own wording.
std::string TextObsahu(const TTabulkaLab& T, int32_t Hodnota) {
    if (Hodnota == Prazdne)
        return "prázdne";
    if (Hodnota == Zmazane)
        return "zmazané";
    return TextKlucaLab(T, Hodnota);
}

// Under cuckoo hashing, Tabulka 1 names the second table and any other value the first: Tabulka 1,
// Pozicia 3 gives "T₂[3]", while other schemes give "miesto 3".
std::string Miesto(const TPriebehLab& P, bool Kukucka) {
    if (Kukucka)
        return std::string(P.Tabulka == 1 ? "T₂" : "T₁") + "[" + std::to_string(P.Pozicia) + "]";
    return "miesto " + std::to_string(P.Pozicia);
}

// Builds one sentence for the outcome. Open hashing speaks of the slot's list instead of the slot
// for stored and removed keys.
std::string Vysledok(const TTabulkaLab& T, const TPriebehLab& P) {
    const std::string K = TextKlucaLab(T, P.Kluc);
    const bool Kukucka = T.Nastavenie().Schema == TSchema::Kukucka;
    std::string V;
    switch (P.Vysledok) {
    case TVysledok::Ulozene:
        V = P.Otvorene ? K + " pridané do zoznamu miesta " + std::to_string(P.Pozicia) + "."
                       : K + " uložené na " + Miesto(P, Kukucka) + ".";
        break;
    case TVysledok::Duplikat:
        V = K + " už v tabuľke je (" + Miesto(P, Kukucka) + "): nepridá sa.";
        break;
    case TVysledok::Plne:
        V = "Tabuľka je plná: " + K + " sa nepridá.";
        break;
    case TVysledok::BezMiesta:
        V = "Skúšky nenašli voľné miesto, hoci voľných je " + std::to_string(P.VolneMiesta) + ": " +
            K + " sa nepridá.";
        break;
    case TVysledok::Odstranene:
        V = K + " odstránené z " +
            (P.Otvorene ? "zoznamu miesta " + std::to_string(P.Pozicia) : Miesto(P, Kukucka)) + ".";
        break;
    case TVysledok::Najdene:
        V = K + " nájdené: " + Miesto(P, Kukucka) + ".";
        break;
    case TVysledok::Nenajdene:
        V = K + " v tabuľke nie je.";
        break;
    }
    // The cost follows every outcome, refused ones included.
    V += " Cena: " + std::to_string(P.Cena) + ".";
    for (const std::string& Poznamka : P.Poznamky)
        V += " " + Poznamka + (Poznamka.empty() || Poznamka.back() == '.' ? "" : ".");
    return V;
}

// How the key reaches its home: a word's code, the family's function, cuckoo's pair.
std::string Kod(const TTabulkaLab& T, const TPriebehLab& P, int32_t Velkost) {
    const TNastavenieLab& N = T.Nastavenie();
    std::string Text;
    // The word and its code are shown only when the lab uses words and the key indexes an entry of
    // the dictionary; otherwise only the numeric part follows.
    if (N.Slova && P.Kluc >= 0 && P.Kluc < T.Slovnik().Pocet())
        Text = "„" + T.Slovnik().Slovo(P.Kluc) + "“ " +
               VypocetKodu(N.KodSlova, T.Slovnik().Slovo(P.Kluc)) + ". ";
    const std::string k = std::to_string(P.Kod);
    if (N.Schema == TSchema::Kukucka) {
        // The formulas are written out as text, while the two resulting slots come from KukuckaH1
        // and KukuckaH2 with the same code and size.
        Text += "h₁(" + k + ") = " + k + " mod " + std::to_string(Velkost) + " = " +
                std::to_string(KukuckaH1(P.Kod, Velkost)) + ", h₂(" + k + ") = ⌊" + k + " / " +
                std::to_string(Velkost) + "⌋ mod " + std::to_string(Velkost) + " = " +
                std::to_string(KukuckaH2(P.Kod, Velkost)) + ".";
    } else if (N.Funkcia == TFunkciaLab::Rodina) {
        // The formula shows A, B and the family's prime, but the result printed is the home slot
        // recorded in the run, P.Domov.
        Text += "h(" + k + ") = ((" + std::to_string(N.Rodina.A) + "·" + k + " + " +
                std::to_string(N.Rodina.B) + ") mod " + STisickami(PrvocisloRodiny) + ") mod " +
                std::to_string(Velkost) + " = " + std::to_string(P.Domov) + ".";
    } else {
        Text += "Domovské miesto " + std::to_string(P.Domov) + ".";
    }
    return Text;
}

} // namespace

std::string TextKlucaLab(const TTabulkaLab& T, int32_t Kluc) {
    return T.TextKluca(Kluc);
}

std::string TPopisLab::Text(std::size_t Ukazany) const {
    // Appended piece by piece: a literal put before a temporary string makes GCC 12 at
    // -O3 warn of an overlapping copy that cannot happen.
    std::string T = Nadpis;
    // Adds a newline only between lines, so an empty heading does not leave a blank first line.
    const auto Riadok = [&T](const std::string& Text) {
        if (!T.empty())
            T += '\n';
        T += Text;
    };
    if (!Kod.empty())
        Riadok(Kod);
    for (std::size_t I = 0; I < Kroky.size(); ++I) {
        // The marked step gets "▶ " and the others three spaces, and steps are numbered from 1. An
        // Ukazany past the last step marks none.
        Riadok(I == Ukazany ? "▶ " : "   ");
        T += std::to_string(I + 1);
        T += ". ";
        T += Kroky[I];
    }
    if (!Vysledok.empty())
        Riadok(Vysledok);
    return T;
}

TPopisLab PopisLab(const TStlpec& S, const std::vector<TKrok>& Kroky) {
    TPopisLab D;
    // Checked in this order: the original column has an empty description, then an error replaces
    // everything, then a position outside the steps.
    if (S.Povodny())
        return D;
    if (S.Chyba()) {
        D.Vysledok = *S.Chyba();
        return D;
    }
    // Pozicia counts the steps done, so Pozicia 3 describes Kroky[2] and 0 means nothing has run
    // yet.
    if (S.Pozicia() == 0 || S.Pozicia() > Kroky.size()) {
        D.Vysledok = "Zatiaľ žiadny krok.";
        return D;
    }
    const TKrok& K = Kroky[S.Pozicia() - 1];
    D.Nadpis = Nadpis(K);
    // Copied before the word check, so the refusal flag is kept even when that check returns
    // early.
    D.Odmietnuta = S.Odmietnuta();
    if (S.SlovoOdmietnute()) {
        D.Vysledok = "„" + K.Slovo + "“ je slovo a tento stĺpec má kľúče čísla: krok odmieta.";
        return D;
    }
    const TPriebehLab* P = S.PriebehLab();
    const TTabulkaLab* T = S.Lab();
    if (!P || !T) {
        D.Vysledok =
            K.Druh == TDruhKroku::Vyprazdnenie ? "Tabuľka je prázdna." : "Krok tabuľka neprijala.";
        return D;
    }
    // The size recorded before the step is preferred when the run has it; otherwise the column's
    // size is used.
    const int32_t Velkost = P->Pred ? P->Pred->Velkost : S.Velkost();
    D.Kod = Kod(*T, *P, Velkost);
    // One sentence per lab step, with its key and the slot's content already turned into text.
    for (const TKrokLab& Krok : P->Kroky)
        D.Kroky.push_back(
            PopisKroku(Krok, TextKlucaLab(*T, Krok.Kluc), TextObsahu(*T, Krok.Obsah)));
    D.Vysledok = Vysledok(*T, *P);
    return D;
}
