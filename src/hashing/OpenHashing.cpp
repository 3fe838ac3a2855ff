#include "hashing/Hlasenia.h"
#include "hashing/UnitHash.h"

int32_t THesovanie::NajdiOtvorene(int32_t Cislo) const {
    const int32_t Slot = Funkcia(Cislo, Velkost);
    for (const TZoznam* Uzol = Zoznamy[static_cast<std::size_t>(Slot)]; Uzol; Uzol = Uzol->Dalsi)
        if (Uzol->Hodnota == Cislo)
            return Slot;
    return -1;
}

void THesovanie::PridajOtvorene(int32_t Cislo) {
    const int32_t Slot = Funkcia(Cislo, Velkost);
    TZoznam*& Hlava = Zoznamy[static_cast<std::size_t>(Slot)];
    if (!Hlava) {
        Hlava = new TZoznam(Cislo);
        ++Pocet;
        if (NajdlhsiZoznam < 1)
            NajdlhsiZoznam = 1;
        return;
    }
    int32_t Dlzka = 0;
    TZoznam* Chvost = nullptr;
    for (TZoznam* Uzol = Hlava; Uzol; Uzol = Uzol->Dalsi) {
        if (Uzol->Hodnota == Cislo) {
            Hlasenia::Varuj(Hlasenia::DuplikatOtvorene);
            return;
        }
        ++Dlzka;
        Chvost = Uzol;
    }
    Chvost->Dalsi = new TZoznam(Cislo);
    ++Pocet;
    // Only this chain grew, so it alone can have become the longest.
    if (NajdlhsiZoznam < Dlzka + 1)
        NajdlhsiZoznam = Dlzka + 1;
}

void THesovanie::OdstranOtvorene(int32_t Cislo) {
    const int32_t Slot = Funkcia(Cislo, Velkost);
    // Walk the links rather than the nodes, so the head needs no case of its own.
    for (TZoznam** Odkaz = &Zoznamy[static_cast<std::size_t>(Slot)]; *Odkaz;
         Odkaz = &(*Odkaz)->Dalsi) {
        if ((*Odkaz)->Hodnota == Cislo) {
            TZoznam* Uzol = *Odkaz;
            *Odkaz = Uzol->Dalsi;
            delete Uzol;
            --Pocet;
            // The shortened chain may have been the only longest one.
            PrepocitajNajdlhsi();
            return;
        }
    }
    Hlasenia::Varuj(Hlasenia::Nenajdene);
}

void THesovanie::VyprazdniOtvorene() {
    // Iterative, so a chain of any length is freed without deep recursion.
    for (TZoznam*& Hlava : Zoznamy) {
        while (Hlava) {
            TZoznam* Dalsi = Hlava->Dalsi;
            delete Hlava;
            Hlava = Dalsi;
        }
    }
    NajdlhsiZoznam = 0;
}

void THesovanie::PrepocitajNajdlhsi() {
    NajdlhsiZoznam = 0;
    for (const TZoznam* Hlava : Zoznamy) {
        int32_t Dlzka = 0;
        for (const TZoznam* Uzol = Hlava; Uzol; Uzol = Uzol->Dalsi)
            ++Dlzka;
        if (Dlzka > NajdlhsiZoznam)
            NajdlhsiZoznam = Dlzka;
    }
}
