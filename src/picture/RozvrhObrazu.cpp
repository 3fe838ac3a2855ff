#include "picture/RozvrhObrazu.h"

#include "hashing/Rozlozenie.h"
#include "picture/Priblizenie.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t R = TRozlozenie::Riadok;

// The height that holds Riadky rows: the first starts 10 down, the slot numbers 2
// above it, a frame's ring and the cursor 2 below the last.
int VyskaRiadkov(int32_t Riadky) {
    return 10 + Riadky * R + 2;
}

// The rows a column gets at a height: as many as it holds, at least one.
int32_t RiadkyPreVysku(int Vyska) {
    return std::max<int32_t>(1, (Vyska - 12) / R);
}

struct TKonce {
    std::vector<int32_t> Cele, Zaklad;
    int32_t Najdlhsi = 0; // of Cele
};

TKonce Zmeraj(const THesovanie& T, const TPruhy& P) {
    TKonce K{P.KonceRiadkov(T), P.KonceRiadkov(T, true), 0};
    for (int32_t E : K.Cele)
        K.Najdlhsi = std::max(K.Najdlhsi, E);
    return K;
}

TRozvrh Rozvrh(const TKonce& K, int32_t Velkost, int32_t Percenta, int32_t Riadky) {
    TRozvrh V;
    V.Percenta = Percenta;
    Riadky = std::clamp<int32_t>(Riadky, 1, std::max<int32_t>(Velkost, 1));
    V.Riadky = Riadky;
    V.Stlpce = Velkost > 0 ? (Velkost - 1) / Riadky + 1 : 1;
    // Every column as wide as the longest row of them all, so the columns stand in
    // an even grid and no row reaches into the next column.
    V.Rozostup = K.Najdlhsi + MedzeraStlpcov;
    int32_t Posledny = 0, PoslednyZaklad = 0;
    for (int32_t I = (V.Stlpce - 1) * Riadky; I < Velkost; ++I) {
        Posledny = std::max(Posledny, K.Cele[static_cast<std::size_t>(I)]);
        PoslednyZaklad = std::max(PoslednyZaklad, K.Zaklad[static_cast<std::size_t>(I)]);
    }
    V.SirkaObsahu = (V.Stlpce - 1) * V.Rozostup + Posledny;
    V.SirkaZakladu = (V.Stlpce - 1) * V.Rozostup + PoslednyZaklad;
    V.VyskaObsahu = VyskaRiadkov(std::min(Riadky, std::max<int32_t>(Velkost, 1)));
    // The size that makes the drawing's own rule give exactly these rows and this
    // spacing: it counts Velkost / Riadky + 1 columns, Sirka / columns - 50 apart,
    // and Vyska / Riadok - 4 rows.
    const int32_t Stlpce = std::max<int32_t>(Velkost, 0) / Riadky + 1;
    V.Sirka = Stlpce * (V.Rozostup + 50);
    V.Vyska = (Riadky + 4) * R;
    return V;
}

} // namespace

TRozvrh RozvrhRiadkov(const THesovanie& T, const TPruhy& P, int32_t Percenta, int32_t Riadky) {
    return Rozvrh(Zmeraj(T, P), T.Velkost, Percenta, Riadky);
}

bool VlastnyBezPrekryvu(const THesovanie& T, const TPruhy& P, int Width, int Height, int Pouzitelna,
                        int PouzitelnaVyska) {
    if (T.Velkost <= 0 || Width <= 0 || Height <= 0)
        return true;
    const TRozlozenie L(T, Width, Height);
    const int32_t Riadky = L.PocetRiadkov(), Rozostup = L.SirkaStlpca();
    const int32_t Stlpce = (T.Velkost - 1) / Riadky + 1;
    if (VyskaRiadkov(std::min(Riadky, T.Velkost)) > std::min(Height, PouzitelnaVyska))
        return false;
    const std::vector<int32_t> Konce = P.KonceRiadkov(T);
    int32_t Koniec = 0;
    for (int32_t I = 0; I < T.Velkost; ++I) {
        const int32_t E = Konce[static_cast<std::size_t>(I)];
        if (I / Riadky < Stlpce - 1 && E + MedzeraStlpcov > Rozostup)
            return false;
        Koniec = std::max(Koniec, L.X(I) + E);
    }
    return Koniec <= Pouzitelna;
}

TRozvrh Rozvrhni(const THesovanie& T, const TPruhy& P, int32_t Percenta, int Sirka, int Vyska,
                 int ObrazSirka, int ObrazVyska) {
    if (Percenta == 100 && VlastnyBezPrekryvu(T, P, ObrazSirka, ObrazVyska, Sirka, Vyska)) {
        TRozvrh V;
        V.Vlastny = true;
        V.Sirka = ObrazSirka;
        V.Vyska = ObrazVyska;
        V.SirkaObsahu = V.SirkaZakladu = std::min(Sirka, ObrazSirka);
        V.VyskaObsahu = std::min(Vyska, ObrazVyska);
        if (T.Velkost > 0 && ObrazSirka > 0 && ObrazVyska > 0) {
            const TRozlozenie L(T, ObrazSirka, ObrazVyska);
            V.Riadky = L.PocetRiadkov();
            V.Stlpce = (T.Velkost - 1) / V.Riadky + 1;
            V.Rozostup = L.SirkaStlpca();
        }
        return V;
    }
    const int32_t Riadky = RiadkyPreVysku(RozmerRozlozenia(std::max(0, Vyska), Percenta));
    return Rozvrh(Zmeraj(T, P), T.Velkost, Percenta, Riadky);
}

int32_t Prisposob(const THesovanie& T, const TPruhy& P, int Sirka, int Vyska) {
    if (T.Velkost <= 0 || Sirka <= 0 || Vyska <= 0)
        return NajmensiePriblizenie;
    const TKonce K = Zmeraj(T, P);
    const auto Percent = [](int Dostupne, int Treba) {
        return static_cast<int32_t>(std::min<int64_t>(
            NajvacsiePrisposobenie, static_cast<int64_t>(Dostupne) * 100 / std::max(Treba, 1)));
    };
    // One column, read down like a list, as long as it is large enough to read.
    const TRozvrh Jeden = Rozvrh(K, T.Velkost, 100, T.Velkost);
    const int32_t Z1 =
        std::min(Percent(Sirka, Jeden.SirkaZakladu), Percent(Vyska, Jeden.VyskaObsahu));
    if (Z1 >= JedenStlpecOd)
        return Z1;
    // Otherwise the largest zoom whose rows (as many as the height holds) give
    // columns that fit side by side. A zoom beyond one row's height cannot fit.
    const int32_t Horna = std::min(NajvacsiePrisposobenie, Percent(Vyska, VyskaRiadkov(1)));
    for (int32_t Z = Horna; Z > std::max(Z1, NajmensiePriblizenie); --Z) {
        const int W = RozmerRozlozenia(Sirka, Z), H = RozmerRozlozenia(Vyska, Z);
        const TRozvrh V = Rozvrh(K, T.Velkost, Z, RiadkyPreVysku(H));
        if (V.SirkaZakladu <= W && V.VyskaObsahu <= H)
            return Z;
    }
    return std::max(Z1, NajmensiePriblizenie);
}
