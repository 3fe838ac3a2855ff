/*
 * Each request to a THesovanie is sent, by the Otvorene flag, to the chained form (a linked list
 * per slot in Zoznamy) or the probed form (keys, Prazdne and Zmazane in Pole), and the constructor
 * allocates only the storage of its own form. Obsah and NastavObsah copy the contents and counters
 * out and back. A snapshot holds chain keys as plain values, so it owns no nodes and can be
 * restored any number of times.
 */
#include "hashing/UnitHash.h"

// Funkcia2 is set to SekundarnaFunkcia whatever the mode; DalsiaPozicia reads it only when Kolizie
// is 2.
THesovanie::THesovanie(bool Otvorene, int32_t Velkost, THesovaciaFunkcia Funkcia, int32_t Kolizie)
    : Velkost(Velkost), Otvorene(Otvorene), Funkcia(Funkcia), Funkcia2(SekundarnaFunkcia),
      Kolizie(Kolizie), Pocet(0), PocetKolizii(0), NajdlhsiZoznam(0) {
    if (Otvorene)
        Zoznamy.assign(static_cast<std::size_t>(Velkost), nullptr);
    else
        Pole.assign(static_cast<std::size_t>(Velkost), Prazdne);
}

// A closed table owns no nodes, and its Pole vector frees itself.
THesovanie::~THesovanie() {
    if (Otvorene)
        VyprazdniOtvorene();
}

int32_t THesovanie::Najdi(int32_t Cislo) const {
    return Otvorene ? NajdiOtvorene(Cislo) : NajdiZatvorene(Cislo);
}

void THesovanie::Pridaj(int32_t Cislo) {
    if (Otvorene)
        PridajOtvorene(Cislo);
    else
        PridajZatvorene(Cislo);
}

void THesovanie::Odstran(int32_t Cislo) {
    if (Otvorene)
        OdstranOtvorene(Cislo);
    else
        OdstranZatvorene(Cislo);
}

void THesovanie::Vyprazdni() {
    if (Otvorene)
        VyprazdniOtvorene();
    else
        VyprazdniZatvorene();
    // Neither VyprazdniOtvorene nor VyprazdniZatvorene resets Pocet, so it is reset here for both
    // modes.
    Pocet = 0;
}

TStatistika THesovanie::DajStatistiku() const {
    if (Otvorene)
        return {"Najdlhší zoznam", NajdlhsiZoznam};
    return {"Počet kolízií", PocetKolizii};
}

TObsah THesovanie::Obsah() const {
    TObsah O;
    O.Pole = Pole;
    O.Zoznamy.resize(Zoznamy.size());
    for (std::size_t I = 0; I < Zoznamy.size(); ++I)
        for (const TZoznam* Uzol = Zoznamy[I]; Uzol; Uzol = Uzol->Dalsi)
            O.Zoznamy[I].push_back(Uzol->Hodnota);
    O.Pocet = Pocet;
    O.PocetKolizii = PocetKolizii;
    O.NajdlhsiZoznam = NajdlhsiZoznam;
    return O;
}

// O.Zoznamy is indexed by this table's slot count, so O must come from a table of the same mode
// and size.
void THesovanie::NastavObsah(const TObsah& O) {
    if (Otvorene) {
        // Nodes already there are reused in place, so a step back on a long chain
        // allocates next to nothing.
        for (std::size_t I = 0; I < Zoznamy.size(); ++I) {
            TZoznam** Odkaz = &Zoznamy[I];
            for (const int32_t Kluc : O.Zoznamy[I]) {
                if (!*Odkaz)
                    *Odkaz = new TZoznam(Kluc);
                else
                    (*Odkaz)->Hodnota = Kluc;
                Odkaz = &(*Odkaz)->Dalsi;
            }
            // Nodes past the snapshot's chain length are freed: a chain of five restored to three
            // keys has its first three nodes overwritten and its last two deleted.
            while (*Odkaz) {
                TZoznam* Uzol = *Odkaz;
                *Odkaz = Uzol->Dalsi;
                delete Uzol;
            }
        }
    } else {
        Pole = O.Pole;
    }
    Pocet = O.Pocet;
    PocetKolizii = O.PocetKolizii;
    NajdlhsiZoznam = O.NajdlhsiZoznam;
}
