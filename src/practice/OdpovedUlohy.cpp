/*
 * Turns what the student gives the practice window into an answer that TCvicenie can check, and
 * turns the answers given so far into frames for the table's picture. OdpovedTextom and
 * OdpovedKliknutim read the input against the kind of the current question. A value the question
 * cannot take becomes a note and is never scored. UlohaPlati runs the task's operation again on
 * the table and compares the traces. VrstvaUlohy goes through the recorded answers in question
 * order. Both answer functions index Otazky with C.Aktualna(), so they need a task with a question
 * still open.
 */
#include "practice/OdpovedUlohy.h"

#include "platform/SysUtils.h"

#include <algorithm>

namespace {

TOdpoved Prijata(int32_t Hodnota) {
    return {true, Hodnota, {}};
}

TOdpoved Poznamka(std::string Text) {
    return {false, 0, std::move(Text)};
}

// Counts the nodes of the chain at Pozicia by following Dalsi to null. Pozicia must be a valid
// index into Zoznamy.
int32_t DlzkaZoznamu(const THesovanie& T, int32_t Pozicia) {
    int32_t N = 0;
    for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(Pozicia)]; U; U = U->Dalsi)
        ++N;
    return N;
}

// "nie je" as typed in any case and with any spaces. The letters are compared as Qt's
// QString::toLower would give them, which also lowers the Turkish dotted capital İ to i.
bool JeNieJe(const std::string& Text) {
    std::string Bez;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == ' ')
            continue;
        if (C == '\xC4' && I + 1 < Text.size() && Text[I + 1] == '\xB0') {
            Bez += 'i';
            ++I;
            continue;
        }
        // Only ASCII capitals are lowered, and other bytes are kept as they are, so "Nie  JE"
        // gives "nieje" and matches.
        Bez += (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
    }
    return Bez == "nieje" || Bez == "-";
}

// The frame of a finished task's last step tells how the operation ended.
TStylRamu StylVysledku(const TUloha& U) {
    switch (U.Priebeh.Vysledok) {
    case TVysledok::Ulozene:
        return TStylRamu::Ulozene;
    case TVysledok::Najdene:
    case TVysledok::Odstranene:
        return TStylRamu::Najdene;
    default:
        return TStylRamu::Neuspech;
    }
}

std::string StitokVysledku(const TUloha& U) {
    switch (U.Priebeh.Vysledok) {
    case TVysledok::Ulozene:
        return "uložené";
    case TVysledok::Najdene:
        return "nájdené";
    case TVysledok::Odstranene:
        return "odstránené";
    case TVysledok::Nenajdene:
        // A removal that does not find its key is refused because the key is absent. The label for
        // that case says so.
        return U.Operacia == TOperacia::Odstranenie ? "odmietnuté: nie je" : "nenájdené";
    default:
        return "odmietnuté";
    }
}

} // namespace

TOdpoved OdpovedTextom(const TCvicenie& C, const THesovanie& Tabulka, const std::string& Text) {
    const TUloha& U = C.Uloha();
    const TOtazka& O = U.Otazky[C.Aktualna()];
    // The default of -1 turns any text that is not a number into a value that every range below
    // rejects.
    const int32_t N = StrToIntDef(Text, -1);
    const int32_t M = Tabulka.Velkost;
    switch (O.Druh) {
    case TDruhOtazky::Policko:
    case TDruhOtazky::Krok2:
        if (N < 0 || N >= M)
            return Poznamka("„" + Text + "“ nie je číslo pozície tejto tabuľky (0 až " +
                            IntToStr(M - 1) + ").");
        return Prijata(N);
    case TDruhOtazky::Poradie: {
        // A chain of 3 nodes allows places 1 to 4, where 4 is the place a new key is appended at,
        // and 0 means the key is not there.
        const int32_t Najviac = DlzkaZoznamu(Tabulka, U.Priebeh.Domov) + 1;
        // This test must come before the range check, because "nie je" parses to -1 and would
        // otherwise be refused.
        if (JeNieJe(Text))
            return Prijata(0);
        if (N < 0 || N > Najviac)
            return Poznamka("Zadajte poradie uzla od 1 po " + IntToStr(Najviac) +
                            ", alebo 0 či „nie je“.");
        return Prijata(N);
    }
    case TDruhOtazky::CoSaStane: {
        const int32_t Pocet = static_cast<int32_t>(U.Moznosti.size());
        if (N < 1 || N > Pocet)
            return Poznamka("Vyberte jednu z možností 1 až " + IntToStr(Pocet) + ".");
        // The 1-based choice is mapped to its TVysledok and passed on as a number. That is the
        // form in which a CoSaStane question stores its right answer.
        return Prijata(static_cast<int32_t>(U.Moznosti[static_cast<std::size_t>(N - 1)]));
    }
    }
    // This is reached only for a question kind outside the switch. It returns an answer that is
    // not valid and has no note.
    return {};
}

TOdpoved OdpovedKliknutim(const TCvicenie& C, const TRozlozenie& R, int32_t X, int32_t Y) {
    const TUloha& U = C.Uloha();
    switch (U.Otazky[C.Aktualna()].Druh) {
    case TDruhOtazky::Policko: {
        // A negative result means the point lies on no slot's box.
        const int32_t Pozicia = R.PolickoNaBode(X, Y);
        if (Pozicia < 0)
            return Poznamka("Kliknite priamo na políčko tabuľky.");
        return Prijata(Pozicia);
    }
    case TDruhOtazky::Poradie: {
        int32_t Pozicia = -1;
        const int32_t Poradie = R.UzolNaBode(X, Y, Pozicia);
        // A node counts only when it belongs to the home slot's chain. A node of any other chain
        // gets the note.
        if (Poradie > 0 && Pozicia == U.Priebeh.Domov)
            return Prijata(Poradie);
        return Poznamka("Kliknite na uzol zoznamu pozície " + IntToStr(U.Priebeh.Domov) +
                        ", alebo napíšte poradie.");
    }
    case TDruhOtazky::Krok2:
        // The step h2 has nothing on the picture to click, so it can only be typed.
        return Poznamka("Krok h₂ napíšte ako číslo.");
    case TDruhOtazky::CoSaStane:
        return Poznamka("Vyberte jednu z možností pod otázkou.");
    }
    return {};
}

int32_t KodZTextu(const std::string& Text) {
    const int32_t Kod = StrToIntDef(Text, -1);
    // Text that is not a number parses to -1, and any value outside 1000 to 9999 is also turned
    // into -1.
    return Kod >= NajmensiKod && Kod <= NajvacsiKod ? Kod : -1;
}

bool UlohaPlati(const TUloha& Uloha, const THesovanie& Tabulka) {
    const TPriebeh A = ZistiPriebeh(Tabulka, Uloha.Operacia, Uloha.Cislo);
    const TPriebeh& B = Uloha.Priebeh;
    // The cheap fields are compared first. Any difference in them, or in a single probe step,
    // means the table no longer does what the task was set from.
    if (A.Domov != B.Domov || A.Krok2 != B.Krok2 || A.Vysledok != B.Vysledok ||
        A.Pozicia != B.Pozicia || A.Kroky.size() != B.Kroky.size())
        return false;
    return std::equal(A.Kroky.begin(), A.Kroky.end(), B.Kroky.begin(),
                      [](const TKrokPriebehu& X, const TKrokPriebehu& Y) {
                          return X.Skuska == Y.Skuska && X.Pozicia == Y.Pozicia &&
                                 X.Obsah == Y.Obsah && X.Akcia == Y.Akcia;
                      });
}

TZvyraznenie VrstvaUlohy(const TCvicenie& C) {
    const TUloha& U = C.Uloha();
    const std::vector<int32_t>& Odpovede = C.Odpovede();
    TZvyraznenie Z;
    std::string Stitok;
    // Only answered questions are visited, and given questions are among them. Odpovede and Otazky
    // share their indices.
    for (std::size_t I = 0; I < Odpovede.size(); ++I) {
        const TOtazka& O = U.Otazky[I];
        const bool Zle = Odpovede[I] != O.Odpoved;
        if (O.Druh == TDruhOtazky::Policko) {
            // The wrong slot's frame goes in before the right one, so the right frame comes last.
            // The label shows the trace step index, or the answer itself for the home slot.
            if (Zle)
                Z.Ramy.push_back({Odpovede[I], 0, TStylRamu::Chyba});
            Z.Ramy.push_back({O.Odpoved, 0, TStylRamu::Predosly});
            Stitok =
                O.Krok >= 0 ? "i = " + std::to_string(O.Krok) : "h = " + std::to_string(O.Odpoved);
        } else if (O.Druh == TDruhOtazky::Poradie) {
            // A wrong answer of 0 ("not there") has no node to frame, so only the right place is
            // marked.
            if (Zle && Odpovede[I] > 0)
                Z.Ramy.push_back({U.Priebeh.Domov, Odpovede[I], TStylRamu::Chyba});
            if (O.Odpoved > 0) {
                Z.Ramy.push_back({U.Priebeh.Domov, O.Odpoved, TStylRamu::Predosly});
                Stitok = std::to_string(O.Odpoved) + ". uzol";
            } else {
                Z.Ramy.push_back({U.Priebeh.Domov, 0, TStylRamu::Predosly});
                Stitok = "nie je";
            }
        } else {
            // Krok2 and CoSaStane answers add no frame and leave the previous label in place.
            continue;
        }
        if (Zle)
            Stitok += " (chyba)";
    }
    if (Z.Ramy.empty())
        return Z;
    // The frame the label goes with: the last right answer, not a wrong one after it.
    TRam& Posledny = Z.Ramy.back();
    // For a finished task, the last right frame takes the outcome's style and label instead of
    // being marked as the current step.
    if (C.Hotova()) {
        Posledny.Styl = StylVysledku(U);
        Stitok = StitokVysledku(U);
    } else {
        Posledny.Styl = TStylRamu::Aktualny;
    }
    Z.Stitok = Stitok;
    return Z;
}
