#include "hashing/UnitHash.h"

THesovanie::THesovanie(bool Otvorene, int32_t Velkost, THesovaciaFunkcia Funkcia, int32_t Kolizie)
    : Velkost(Velkost), Otvorene(Otvorene), Funkcia(Funkcia), Funkcia2(SekundarnaFunkcia),
      Kolizie(Kolizie), Pocet(0), PocetKolizii(0), NajdlhsiZoznam(0) {
    if (Otvorene)
        Zoznamy.assign(static_cast<std::size_t>(Velkost), nullptr);
    else
        Pole.assign(static_cast<std::size_t>(Velkost), Prazdne);
}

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
    Pocet = 0;
}

TStatistika THesovanie::DajStatistiku() const {
    if (Otvorene)
        return {"Najdlhší zoznam", NajdlhsiZoznam};
    return {"Počet kolízií", PocetKolizii};
}
