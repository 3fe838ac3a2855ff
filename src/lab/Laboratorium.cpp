/*
 * Base of the lanes. The public Pridaj, Odstran and Najdi call the lane's own operation and pass
 * its trace through Zapocitaj. Vyprazdni empties the lane's tables and resets the shared counters.
 * Cisla merges the lane's own figures with those counters.
 */
#include "lab/Laboratorium.h"

TPriebehLab TTabulkaLab::Zapocitaj(TPriebehLab P) {
    // Every operation counts, whatever its outcome.
    ++Operacie_;
    CenaPoslednej_ = P.Cena;
    SucetCien_ += P.Cena;
    return P;
}

TPriebehLab TTabulkaLab::Pridaj(int32_t Kluc) {
    return Zapocitaj(PridajKluc(Kluc));
}
TPriebehLab TTabulkaLab::Odstran(int32_t Kluc) {
    return Zapocitaj(OdstranKluc(Kluc));
}
TPriebehLab TTabulkaLab::Najdi(int32_t Kluc) {
    return Zapocitaj(NajdiKluc(Kluc));
}

void TTabulkaLab::Vyprazdni() {
    VyprazdniTabulku();
    // The lane empties only its tables, so the rebuild and eviction counts are reset here.
    Prehesovania_ = 0;
    Vyhodenia_ = 0;
    CenaPoslednej_ = SucetCien_ = Operacie_ = 0;
}

TCislaLab TTabulkaLab::Cisla() const {
    TCislaLab C;
    DoplnCisla(C);
    C.Prehesovania = Prehesovania_;
    C.Vyhodenia = Vyhodenia_;
    C.CenaPoslednej = CenaPoslednej_;
    C.SucetCien = SucetCien_;
    C.Operacie = Operacie_;
    return C;
}

std::string TTabulkaLab::TextKluca(int32_t Kluc) const {
    // With words on, a key is an index into the dictionary, and one outside it prints as a number.
    if (Nastavenie_.Slova && Kluc >= 0 && Kluc < Slovnik_.Pocet())
        return Slovnik_.Slovo(Kluc);
    return std::to_string(Kluc);
}

void PosunyDoCisel(const std::vector<int32_t>& Posuny, TCislaLab& C) {
    // An empty list leaves C as it was. The variance divides by n: displacements {0, 1, 2} give
    // mean 1, variance 2/3 and largest 2.
    if (Posuny.empty())
        return;
    double Sucet = 0;
    for (const int32_t P : Posuny) {
        Sucet += P;
        C.NajvacsiPosun = std::max(C.NajvacsiPosun, P);
    }
    const double N = static_cast<double>(Posuny.size());
    C.PriemernyPosun = Sucet / N;
    double Stvorce = 0;
    for (const int32_t P : Posuny)
        Stvorce += (P - C.PriemernyPosun) * (P - C.PriemernyPosun);
    C.RozptylPosunu = Stvorce / N;
}
