/*
 * Checks and replays recorded changes to a hash table. ZmeniTabulku decides whether a change would
 * alter the table by asking Odmietnutie, which gets the outcome from ZistiPriebeh without touching
 * the table. UplatniZmenu then carries a change out with no check of its own. Prehraj pairs the
 * two for changes that may be refused, while Obnov empties the table and reapplies changes already
 * known to change it, tracing only the last.
 */
#include "session/Zmeny.h"

namespace {

bool JeCerstva(const THesovanie& Tabulka) {
    if (Tabulka.Pocet != 0)
        return false;
    for (int32_t Slot : Tabulka.Pole)
        if (Slot != Prazdne)
            return false; // a removed slot is forgotten only by emptying
    return true;
}

} // namespace

// Emptying is never refused, so it falls through to Odstranene, which callers read as accepted.
TVysledok Odmietnutie(const THesovanie& Tabulka, const TZmena& Zmena) {
    switch (Zmena.Druh) {
    case TDruhZmeny::Pridanie:
        return ZistiPriebeh(Tabulka, TOperacia::Pridanie, Zmena.Cislo).Vysledok;
    case TDruhZmeny::Odstranenie:
        return ZistiPriebeh(Tabulka, TOperacia::Odstranenie, Zmena.Cislo).Vysledok;
    case TDruhZmeny::Vyprazdnenie:
        break;
    }
    return TVysledok::Odstranene;
}

bool ZmeniTabulku(const THesovanie& Tabulka, const TZmena& Zmena) {
    if (Zmena.Druh == TDruhZmeny::Vyprazdnenie)
        return !JeCerstva(Tabulka);
    // A negative key is not a change; it is ruled out here before any trace is computed.
    if (Zmena.Cislo < 0)
        return false;
    const TVysledok V = Odmietnutie(Tabulka, Zmena);
    return V == TVysledok::Ulozene || V == TVysledok::Odstranene;
}

void UplatniZmenu(THesovanie& Tabulka, const TZmena& Zmena) {
    switch (Zmena.Druh) {
    case TDruhZmeny::Pridanie:
        Tabulka.Pridaj(Zmena.Cislo);
        break;
    case TDruhZmeny::Odstranenie:
        Tabulka.Odstran(Zmena.Cislo);
        break;
    case TDruhZmeny::Vyprazdnenie:
        Tabulka.Vyprazdni();
        break;
    }
}

std::size_t Prehraj(THesovanie& Tabulka, const TZmena* Zmeny, std::size_t Pocet) {
    for (std::size_t I = 0; I < Pocet; ++I) {
        // Each check sees the table as the earlier changes left it, so the returned count is the
        // index of the first change that would not alter it.
        if (!ZmeniTabulku(Tabulka, Zmeny[I]))
            return I;
        UplatniZmenu(Tabulka, Zmeny[I]);
    }
    return Pocet;
}

bool Obnov(THesovanie& Tabulka, const TZmena* Zmeny, std::size_t Pocet, TPriebeh* Posledny) {
    Tabulka.Vyprazdni();
    if (Pocet == 0)
        return false;
    // Each of these changes changed the table when it was made, on exactly the table
    // it meets again here, so none needs checking (and none warns).
    for (std::size_t I = 0; I + 1 < Pocet; ++I)
        UplatniZmenu(Tabulka, Zmeny[I]);
    const TZmena& Z = Zmeny[Pocet - 1];
    bool Stopa = false;
    // The trace is taken before the last change is applied, so it describes the operation from the
    // table it starts on.
    if (Z.Druh != TDruhZmeny::Vyprazdnenie && Posledny) {
        *Posledny = ZistiPriebeh(
            Tabulka, Z.Druh == TDruhZmeny::Pridanie ? TOperacia::Pridanie : TOperacia::Odstranenie,
            Z.Cislo);
        Stopa = true;
    }
    UplatniZmenu(Tabulka, Z);
    return Stopa;
}
