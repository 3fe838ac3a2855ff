#include "picture/VrstvaAnalyzy.h"

#include "picture/Zvyraznenie.h"

#include <algorithm>
#include <string>

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

constexpr int32_t R = TRozlozenie::Riadok;
constexpr int PismoZnacky = VelkostStitku; // points of every number of the views
constexpr int SirkaCislice = 7;            // of an 8-point digit, with a little to spare

int SirkaCisla(int32_t N) {
    return SirkaCislice * static_cast<int>(std::to_string(N).size());
}

// The run's length, right-aligned against its band, at its first slot, a row high.
TRect DlzkaZhluku(const TZhluk& H, bool Najdlhsi, const TRozlozenie& L) {
    const TRect Pas = PasZhluku(H.Zaciatok, Najdlhsi, L);
    const int Sirka = SirkaCisla(H.Dlzka);
    const int X = std::max(L.X(H.Zaciatok), Pas.Left - 1 - Sirka);
    return {X, L.Y(H.Zaciatok), X + Sirka, L.Y(H.Zaciatok) + R};
}

// The band of a run's slot; at the run's first slot it gives way to a length of
// three digits, which needs all of the room left of the band.
TRect PasVRade(const TZhluk& H, int32_t Pozicia, bool Najdlhsi, const TRozlozenie& L) {
    TRect Pas = PasZhluku(Pozicia, Najdlhsi, L);
    if (Pozicia == H.Zaciatok && H.Dlzka >= 2)
        Pas.Left = std::max(Pas.Left, DlzkaZhluku(H, Najdlhsi, L).Right + 1);
    return Pas;
}

const auto TextDlzkyZoznamu = TextDlzkyRetazca;

// Open hashing: the label after the last node of a chain, kept inside the image.
TRect StitokZoznamu(int32_t Pozicia, int32_t Dlzka, bool Najdlhsi, const TRozlozenie& L) {
    const TRect Uzol = L.Uzol(Pozicia, Dlzka);
    const int Sirka = SirkaTextuZnaciek(TextDlzkyZoznamu(Dlzka, Najdlhsi));
    const int X = std::max(0, std::min(Uzol.Right + 3, L.Sirka() - Sirka));
    return {X, Uzol.Top, X + Sirka, Uzol.Bottom};
}

// Open hashing: a node's place, on the arrow that leads to the node.
TRect BunkaPoradia(int32_t Pozicia, int32_t Poradie, const TRozlozenie& L) {
    const TRect Uzol = L.Uzol(Pozicia, Poradie);
    return {Uzol.Left - 22, Uzol.Top, Uzol.Left - 7, Uzol.Bottom};
}

// Calls Znacka(kind, rectangle, slot, values, longest) for the marks of every view that is on, in
// painting order; the drawing and the repaint areas walk the same marks.
template <class F>
void PrejdiZnacky(const TAnaliza& A, const TRozlozenie& L, const TPruhy& P, F&& Znacka) {
    const int32_t M = A.Velkost;
    if (A.Pohlady.Zhluky) {
        const TZhluky& Z = A.Zhluky;
        if (A.Otvorene) {
            for (int32_t I = 0; I < M && I < static_cast<int32_t>(Z.DlzkyZoznamov.size()); ++I)
                if (const int32_t D = Z.DlzkyZoznamov[U(I)]; D > 0)
                    Znacka(0, StitokZoznamu(I, D, D == Z.Najdlhsi, L), I, D, 0, D == Z.Najdlhsi);
        } else {
            for (const TZhluk& H : Z.Zhluky) {
                const bool Najdlhsi = H.Dlzka == Z.Najdlhsi;
                for (int32_t K = 0; K < H.Dlzka; ++K) {
                    const int32_t I = (H.Zaciatok + K) % M;
                    Znacka(1, PasVRade(H, I, Najdlhsi, L), I, Z.Zmazane[U(I)] ? 1 : 0, 0, Najdlhsi);
                }
                if (H.Dlzka >= 2)
                    Znacka(2, DlzkaZhluku(H, Najdlhsi, L), H.Zaciatok, H.Dlzka, 0, Najdlhsi);
            }
        }
    }
    if (A.Pohlady.Dosah && A.Dosah.Platny && !A.Otvorene)
        for (int32_t I = 0; I < M; ++I)
            Znacka(3, BunkaDosahu(I, L, P), I, A.Dosah.PrvaSkuska[U(I)], 0, false);
    if (A.Pohlady.Posun) {
        for (const TPosunKluca& K : A.Posuny.Kluce) {
            if (A.Otvorene) {
                const TRect B = BunkaPoradia(K.Pozicia, K.Skusky, L);
                if (B.Left >= L.Sirka())
                    continue; // beyond the image, as the rest of its chain
                Znacka(4, B, K.Pozicia, K.Skusky, 0, false);
            } else {
                Znacka(5, BunkaPosunu(K.Pozicia, L, P), K.Pozicia, K.Skusky, K.Domov, false);
            }
        }
    }
    if (A.Pohlady.Dopad && !A.Otvorene && !A.Dopad.Plne)
        for (int32_t I = 0; I < M; ++I)
            if (A.Dopad.Volne[U(I)])
                Znacka(6, BunkaDopadu(I, L, P), I, A.Dopad.Pocty[U(I)], 0, false);
}

// Diagonal strokes 4 pixels apart across the cell, clipped to it.
void Srafuj(const TRect& B, TCanvas& C) {
    const int W = B.Right - B.Left, H = B.Bottom - B.Top;
    for (int D = 2; D < W + H - 1; D += 4) {
        // On the stroke u + v = D: from its top (or right) end down to its bottom (or left) end.
        const int U0 = std::min(D, W - 1), V0 = D - U0;
        const int V1 = std::min(D, H - 1), U1 = D - V1;
        C.MoveTo(B.Left + U0, B.Top + V0);
        C.LineTo(B.Left + U1 - 1, B.Top + V1 + 1);
    }
}

void Ciara(TCanvas& C, int X1, int Y1, int X2, int Y2) {
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

} // namespace

TRect PasZhluku(int32_t Pozicia, bool Najdlhsi, const TRozlozenie& L) {
    const int32_t X = L.X(Pozicia), Y = L.Y(Pozicia);
    return {X + (Najdlhsi ? 19 : 21), Y, X + 25, Y + R};
}

TRect BunkaDosahu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P) {
    const int32_t X = L.X(Pozicia) + P.Dosah0(), Y = L.Y(Pozicia);
    return {X, Y, X + 26, Y + R};
}

TRect BunkaPosunu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P) {
    const int32_t X = L.X(Pozicia) + P.Posun0(), Y = L.Y(Pozicia);
    return {X, Y, X + 71, Y + R};
}

TRect BunkaDopadu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P) {
    const int32_t X = L.X(Pozicia) + P.Dopad0(), Y = L.Y(Pozicia);
    return {X, Y, X + 71, Y + R};
}

TRect StlpecDopadu(int32_t Pozicia, const TRozlozenie& L, const TPruhy& P) {
    const TRect B = BunkaDopadu(Pozicia, L, P);
    return {B.Left + 47, B.Top + 3, B.Right, B.Bottom - 3};
}

void VykresliAnalyzu(const TAnaliza& A, const TRozlozenie& L, TCanvas& C, const TPruhy& P) {
    if (A.Pohlady.Ziadny())
        return;
    const TBrush Stetec = C.Brush;
    const TPen Pero = C.Pen;
    const TFont Pismo = C.Font;
    C.Font.Size = PismoZnacky;
    C.Pen = {clBlack, 1};

    PrejdiZnacky(
        A, L, P,
        [&](int Druh, const TRect& B, int32_t I, int32_t Hodnota, int32_t Hodnota2, bool Najdlhsi) {
            if (!NaObraze(B, L))
                return;
            switch (Druh) {
            case 0: { // open: a chain's length
                C.Brush = {bsSolid, Najdlhsi ? FarbaStitku(TStylRamu::Chyba) : FarbaStitkuAnalyzy};
                C.TextOut(B.Left, B.Top - 1, TextDlzkyZoznamu(Hodnota, Najdlhsi));
                break;
            }
            case 1: // a slot of a run; a removed one light and broken, as a search passes it
                if (Hodnota) {
                    C.Brush = {bsSolid, FarbaZmazaneho};
                    for (int Y = B.Top; Y < B.Bottom; Y += 4)
                        C.FillRect({B.Left, Y, B.Right, std::min(Y + 2, B.Bottom)});
                } else {
                    C.Brush = {bsSolid, Najdlhsi ? FarbaNajdlhsieho : FarbaZhluku};
                    C.FillRect(B);
                }
                break;
            case 2: // a run's length
                C.Brush.Style = bsClear;
                C.TextOut(B.Left, B.Top - 1, std::to_string(Hodnota));
                break;
            case 3: // reach
                if (Hodnota < 0) {
                    C.Pen = {FarbaSrafy, 1};
                    Srafuj(B, C);
                    C.Pen = {clBlack, 1};
                } else {
                    C.Brush = {bsSolid, Hodnota == 0 ? FarbaDomova : FarbaDosahu};
                    C.FillRect(B);
                    C.Brush.Style = bsClear;
                    C.TextOut(B.Left + 2, B.Top - 1, std::to_string(Hodnota));
                }
                break;
            case 4: // open: a node's place
                C.Brush = {bsSolid, clWhite};
                C.FillRect(B);
                C.Brush.Style = bsClear;
                C.TextOut(B.Left + 1, B.Top - 1, std::to_string(Hodnota));
                break;
            case 5: { // closed: a key's home slot and extra probes, "← h + i"
                const int Y = B.Top + R / 2;
                Ciara(C, B.Left + 8, Y, B.Left, Y);
                Ciara(C, B.Left + 1, Y, B.Left + 4, Y - 3);
                Ciara(C, B.Left + 1, Y, B.Left + 4, Y + 3);
                C.Brush.Style = bsClear;
                C.TextOut(B.Left + 10, B.Top - 1, std::to_string(Hodnota2));
                const int Plus = B.Left + 10 + 3 * SirkaCislice + 3;
                Ciara(C, Plus, Y, Plus + 5, Y);
                Ciara(C, Plus + 2, Y - 2, Plus + 2, Y + 3);
                C.TextOut(Plus + 6, B.Top - 1, std::to_string(Hodnota - 1));
                break;
            }
            case 6: { // landing share and its bar
                C.Brush.Style = bsClear;
                C.TextOut(B.Left, B.Top - 1, Percenta(Hodnota, A.Dopad.Celkom));
                const TRect S = StlpecDopadu(I, L, P);
                C.Brush.Style = bsClear;
                C.Pen = {FarbaSrafy, 1};
                C.Rectangle(S.Left, S.Top, S.Right, S.Bottom);
                C.Pen = {clBlack, 1};
                const int Plna = S.Right - S.Left - 2;
                // Rounded, but at least a pixel for any share above nothing.
                const int Dlzka = std::max<int>(
                    Hodnota > 0,
                    static_cast<int>((static_cast<int64_t>(Hodnota) * Plna * 2 + A.Dopad.Celkom) /
                                     (2 * A.Dopad.Celkom)));
                if (Dlzka > 0) {
                    C.Brush = {bsSolid, FarbaDopadu};
                    C.FillRect({S.Left + 1, S.Top + 1, S.Left + 1 + Dlzka, S.Bottom - 1});
                }
                break;
            }
            }
        });

    C.Brush = Stetec;
    C.Pen = Pero;
    C.Font = Pismo;
}

std::vector<TZnackaAnalyzy> ZnackyAnalyzy(const TAnaliza& A, const TRozlozenie& L,
                                          const TPruhy& P) {
    std::vector<TZnackaAnalyzy> Znacky;
    if (A.Pohlady.Ziadny())
        return Znacky;
    PrejdiZnacky(A, L, P, [&](int Druh, const TRect& B, int32_t I, int32_t, int32_t, bool) {
        Znacky.push_back({Druh, I, B});
    });
    return Znacky;
}

std::vector<TRect> OblastiAnalyzy(const TAnaliza& A, const TRozlozenie& L, const TPruhy& P) {
    std::vector<TRect> Oblasti;
    if (A.Pohlady.Ziadny())
        return Oblasti;
    PrejdiZnacky(A, L, P, [&](int Druh, const TRect& B, int32_t, int32_t, int32_t, bool) {
        // Texts start a pixel above their cell's row and may end a pixel below it.
        const TRect O = Druh == 1 ? B : TRect{B.Left, B.Top - 1, B.Right, B.Bottom + 1};
        if (NaObraze(O, L))
            Oblasti.push_back(O);
    });
    return Oblasti;
}

TColor FarbaZnackyVKontraste(TColor Farba) {
    // The same hues, darker: the band stays lighter than a run's blue, as its broken
    // pattern says too.
    return Farba == FarbaZmazaneho ? 0x3B82B5 : Farba == FarbaDopadu ? 0xA86E00 : Farba;
}
