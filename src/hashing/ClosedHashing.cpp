#include "hashing/Hlasenia.h"
#include "hashing/UnitHash.h"
#include "platform/SysUtils.h"

int32_t PoziciaSkusky(int32_t Kolizie, int32_t Velkost, int32_t Domov, int32_t Krok2,
                      int32_t Skuska) {
    // Operands stay tiny (Velkost <= 150, Skuska <= 2 * Velkost + 2), so 32 bits suffice.
    switch (Kolizie) {
    case 1:
        return (Domov + 32 * Skuska + 32 * Skuska * Skuska) % Velkost;
    case 2:
        return (Domov + Skuska * Krok2) % Velkost;
    default:
        return (Domov + Skuska) % Velkost;
    }
}

int32_t THesovanie::DalsiaPozicia(int32_t Cislo, int32_t Skuska) const {
    return PoziciaSkusky(Kolizie, Velkost, Funkcia(Cislo, Velkost),
                         Kolizie == 2 ? Funkcia2(Cislo, Velkost) : 0, Skuska);
}

int32_t THesovanie::HladajZatvorene(int32_t Cislo, int32_t& Skuska) const {
    for (Skuska = 0; Skuska <= Velkost; ++Skuska) {
        const int32_t Pozicia = DalsiaPozicia(Cislo, Skuska);
        const int32_t Obsah = Pole[static_cast<std::size_t>(Pozicia)];
        if (Obsah == Cislo || Obsah == Prazdne)
            return Pozicia;
    }
    return -1;
}

int32_t THesovanie::NajdiZatvorene(int32_t Cislo) const {
    int32_t Skuska = 0;
    const int32_t Pozicia = HladajZatvorene(Cislo, Skuska);
    if (Pozicia >= 0 && Pole[static_cast<std::size_t>(Pozicia)] == Cislo)
        return Pozicia;
    return -1;
}

void THesovanie::PridajZatvorene(int32_t Cislo) {
    const int32_t Najdene = NajdiZatvorene(Cislo);
    if (Najdene != -1) {
        Hlasenia::Varuj(Hlasenia::DuplikatZatvorene + IntToStr(Najdene) + "!");
        return;
    }
    if (Pocet == Velkost) {
        Hlasenia::Varuj(Hlasenia::Plne);
        return;
    }
    // A removed slot is reused even when a never-used one lies further along.
    for (int32_t Skuska = 0; Skuska <= Velkost; ++Skuska) {
        int32_t& Slot = Pole[static_cast<std::size_t>(DalsiaPozicia(Cislo, Skuska))];
        if (Slot == Prazdne || Slot == Zmazane) {
            Slot = Cislo;
            ++Pocet;
            PocetKolizii += Skuska;
            return;
        }
    }
    Hlasenia::Varuj(Hlasenia::BezMiesta);
}

void THesovanie::OdstranZatvorene(int32_t Cislo) {
    int32_t Skuska = 0;
    const int32_t Pozicia = HladajZatvorene(Cislo, Skuska);
    if (Pozicia >= 0 && Pole[static_cast<std::size_t>(Pozicia)] == Cislo) {
        Pole[static_cast<std::size_t>(Pozicia)] = Zmazane;
        --Pocet;
        PocetKolizii -= Skuska;
        return;
    }
    // Stopped at a never-used slot, or every probe met another key or a removed slot:
    // either way the number is not in the table, and the user is told so.
    Hlasenia::Varuj(Hlasenia::Nenajdene);
}

void THesovanie::VyprazdniZatvorene() {
    Pole.assign(static_cast<std::size_t>(Velkost), Prazdne);
    PocetKolizii = 0;
}
