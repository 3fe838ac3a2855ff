/*
 * ZistiPriebeh fills a TPriebeh by replaying the table's rules without changing the table. A
 * closed table first runs the search shared by all three operations, and the operation then
 * decides what its result means. An insertion that finds no match throws that search away and
 * replays the placement walk. An open table walks the one chain of the home slot.
 */
#include "hashing/Priebeh.h"

namespace {

// A removed slot is Preskocene, not Zastavene, so a search goes on past it.
TAkcia AkciaHladania(int32_t Obsah, int32_t Cislo) {
    if (Obsah == Cislo)
        return TAkcia::Najdene;
    return Obsah == Prazdne ? TAkcia::Zastavene : TAkcia::Preskocene;
}

// Closed hashing: the search shared by find, remove and the duplicate test.
void HladajZatvorene(const THesovanie& T, TPriebeh& P) {
    // Probes 0 to Velkost make m + 1 in all, the same bound as THesovanie::HladajZatvorene.
    // Dobehlo is set only when the loop ends with neither a match nor Prazdne.
    for (int32_t I = 0; I <= T.Velkost; ++I) {
        const int32_t S = T.DalsiaPozicia(P.Cislo, I);
        const int32_t Obsah = T.Pole[static_cast<std::size_t>(S)];
        const TAkcia A = AkciaHladania(Obsah, P.Cislo);
        P.Kroky.push_back({I, S, Obsah, A});
        P.Skusky = I;
        if (A == TAkcia::Najdene) {
            P.Pozicia = S;
            P.Vysledok = TVysledok::Najdene;
            return;
        }
        if (A == TAkcia::Zastavene)
            return;
    }
    P.Dobehlo = true;
}

void Zatvorene(const THesovanie& T, TPriebeh& P) {
    if (T.Kolizie == 2)
        P.Krok2 = T.Funkcia2(P.Cislo, T.Velkost);
    // Pocet leaves out removed slots, so they count as free here.
    P.VolneMiesta = T.Velkost - T.Pocet;
    HladajZatvorene(T, P);
    if (P.Operacia == TOperacia::Hladanie)
        return;
    if (P.Operacia == TOperacia::Odstranenie) {
        if (P.Vysledok == TVysledok::Najdene)
            P.Vysledok = TVysledok::Odstranene;
        return;
    }
    if (P.Vysledok == TVysledok::Najdene) {
        P.Vysledok = TVysledok::Duplikat;
        return;
    }
    // Not stored: what the user sees is the placement walk, not the duplicate test.
    P.Kroky.clear();
    P.Skusky = 0;
    P.Dobehlo = false;
    // As in PridajZatvorene, the full check comes after the duplicate test and before any probe.
    if (T.Pocet == T.Velkost) {
        P.Vysledok = TVysledok::Plne;
        return;
    }
    // Zmazane is taken like Prazdne, so the first removed slot wins. If probe 0 meets a key and
    // probe 1 meets Zmazane, the result is Ulozene at probe 1, with Skusky 1.
    for (int32_t I = 0; I <= T.Velkost; ++I) {
        const int32_t S = T.DalsiaPozicia(P.Cislo, I);
        const int32_t Obsah = T.Pole[static_cast<std::size_t>(S)];
        P.Skusky = I;
        if (Obsah == Prazdne || Obsah == Zmazane) {
            P.Kroky.push_back({I, S, Obsah, TAkcia::Ulozene});
            P.Pozicia = S;
            P.Vysledok = TVysledok::Ulozene;
            return;
        }
        P.Kroky.push_back({I, S, Obsah, TAkcia::Preskocene});
    }
    P.Dobehlo = true;
    P.Vysledok = TVysledok::BezMiesta;
}

void Otvorene(const THesovanie& T, TPriebeh& P) {
    int32_t J = 0;
    for (const TZoznam* U = T.Zoznamy[static_cast<std::size_t>(P.Domov)]; U; U = U->Dalsi, ++J) {
        const bool Zhoda = U->Hodnota == P.Cislo;
        P.Kroky.push_back({J, P.Domov, U->Hodnota, Zhoda ? TAkcia::Najdene : TAkcia::Preskocene});
        if (Zhoda) {
            P.Pozicia = P.Domov;
            P.Skusky = J + 1;
            P.Vysledok = P.Operacia == TOperacia::Pridanie      ? TVysledok::Duplikat
                         : P.Operacia == TOperacia::Odstranenie ? TVysledok::Odstranene
                                                                : TVysledok::Najdene;
            return;
        }
    }
    // With no match, J is the chain length, and an insertion appends node J + 1. An empty chain
    // gives Skusky 0.
    P.Skusky = J;
    if (P.Operacia == TOperacia::Pridanie) {
        P.Pozicia = P.Domov;
        P.Vysledok = TVysledok::Ulozene;
    }
}

} // namespace

TPriebeh ZistiPriebeh(const THesovanie& Tabulka, TOperacia Operacia, int32_t Cislo) {
    // Vysledok starts as Nenajdene and is left so when a search stops or runs out. Krok2 stays 0
    // except under double hashing.
    TPriebeh P{Operacia, Cislo, Tabulka.Funkcia(Cislo, Tabulka.Velkost),
               0,        {},    TVysledok::Nenajdene,
               -1,       0,     0,
               false};
    if (Tabulka.Otvorene)
        Otvorene(Tabulka, P);
    else
        Zatvorene(Tabulka, P);
    return P;
}
