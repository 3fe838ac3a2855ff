#include "picture/Priblizenie.h"

#include "hashing/Rozlozenie.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int32_t, 9> Stupne{100, 125, 150, 175, 200, 250, 300, 350, 400};

} // namespace

int32_t DalsiStupen(int32_t Percenta, int Smer) {
    if (Smer > 0) {
        for (int32_t S : Stupne)
            if (S > Percenta)
                return S;
        return NajvacsiePriblizenie;
    }
    if (Smer < 0) {
        for (auto It = Stupne.rbegin(); It != Stupne.rend(); ++It)
            if (*It < Percenta)
                return *It;
        return NajmensiePriblizenie;
    }
    return std::clamp(Percenta, NajmensiePriblizenie, NajvacsiePriblizenie);
}

int32_t RozmerRozlozenia(int32_t Pixely, int32_t Percenta) {
    if (Percenta <= 0)
        return Pixely;
    return static_cast<int32_t>(static_cast<int64_t>(Pixely) * 100 / Percenta);
}

int32_t PrisposobenePriblizenie(bool Otvorene, int32_t Velkost, int Width, int Height) {
    if (Velkost <= 0)
        return NajmensiePriblizenie;
    // What must be readable, measured from a column's left edge: the slot box ends 140
    // to the right of it, the first node of a chain 255. The slot number starts 26 in.
    const int32_t Koniec = Otvorene ? TRozlozenie::Uzol0Koniec : TRozlozenie::PolickoKoniec;
    constexpr int32_t ZaciatokCisla = 26;
    for (int32_t P = NajvacsiePriblizenie; P > NajmensiePriblizenie; --P) {
        const int32_t W = RozmerRozlozenia(Width, P), H = RozmerRozlozenia(Height, P);
        // The same numbers TRozlozenie works out, without a table to lay out.
        const int32_t Riadky = std::max<int32_t>(1, H / TRozlozenie::Riadok - 4);
        const int32_t Stlpce = Velkost / Riadky + 1;
        const int32_t Sirka = W / Stlpce - 50;
        const int32_t Posledny = (Velkost - 1) / Riadky;
        const int32_t RiadkovVStlpci = std::min(Velkost, Riadky);
        const bool Vyska =
            (RiadkovVStlpci - 1) * TRozlozenie::Riadok + 10 + TRozlozenie::Riadok <= H;
        const bool Sirkou = Sirka >= 0 && Posledny * Sirka + Koniec <= W;
        const bool Oddelene = Posledny == 0 || Koniec <= Sirka + ZaciatokCisla;
        if (Vyska && Sirkou && Oddelene)
            return P;
    }
    return NajmensiePriblizenie;
}

TMierka::TMierka(int32_t Percenta, double Pomer, int32_t NajmensiaHrubka)
    : S_(Percenta / 100.0 * (Pomer > 0 ? Pomer : 1.0)),
      Hrubka_(std::max({int32_t{1}, NajmensiaHrubka, static_cast<int32_t>(std::lround(S_))})) {}

int32_t TMierka::NaZariadenie(int32_t V) const {
    return static_cast<int32_t>(std::floor(V * S_ + 0.5));
}

int32_t TMierka::ZoZariadenia(int32_t D) const {
    int32_t V = static_cast<int32_t>(std::floor(D / S_));
    // Floating point may put the estimate one off the rounded boundaries.
    while (NaZariadenie(V + 1) <= D)
        ++V;
    while (NaZariadenie(V) > D)
        --V;
    return V;
}

int32_t TMierka::ZWidgetu(double Logicky, double Pomer) const {
    return ZoZariadenia(static_cast<int32_t>(std::floor(Logicky * (Pomer > 0 ? Pomer : 1.0))));
}
