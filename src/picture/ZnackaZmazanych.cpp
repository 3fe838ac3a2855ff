#include "picture/ZnackaZmazanych.h"

#include "picture/Zvyraznenie.h"

namespace {

constexpr const char* Slovo = "zmazané";

bool ZSlovom(int32_t Percenta) {
    return Percenta >= PriblizenieSlovaZmazane;
}

template <class F> void PrejdiZmazane(const TAnaliza& A, F&& Miesto) {
    if (!A.Pohlady.Zmazane || A.Otvorene)
        return;
    for (int32_t I : A.ZmazaneMiesta)
        if (I >= 0 && I < A.Velkost)
            Miesto(I);
}

} // namespace

TRect KrizZmazaneho(int32_t Pozicia, const TRozlozenie& L) {
    const TRect B = L.Policko(Pozicia);
    // Inside the outline, a pixel clear of it.
    return {B.Left + 2, B.Top + 2, B.Left + 12, B.Bottom - 2};
}

TRect SlovoZmazaneho(int32_t Pozicia, const TRozlozenie& L) {
    const int32_t X = L.X(Pozicia), Y = L.Y(Pozicia);
    // The key's place and type (Vykresli writes a key at x + 65, a row's top - 1);
    // seven characters of an 8-point face stay inside the 90-pixel box.
    return {X + 65, Y - 1, X + 65 + 7 * 7, Y - 1 + 13};
}

void VykresliZmazaneMiesta(const TAnaliza& A, const TRozlozenie& L, int32_t Percenta, TCanvas& C) {
    if (!A.Pohlady.Zmazane || A.ZmazaneMiesta.empty())
        return;
    const TBrush Stetec = C.Brush;
    const TPen Pero = C.Pen;
    const TFont Pismo = C.Font;
    C.Pen = {FarbaZnackyZmazaneho, 1};
    C.Brush.Style = bsClear;
    C.Font.Size = VelkostStitku;
    PrejdiZmazane(A, [&](int32_t I) {
        const TRect K = KrizZmazaneho(I, L);
        if (!NaObraze(K, L))
            return;
        // Both diagonals of the cell; LineTo stops before its end point.
        C.MoveTo(K.Left, K.Top);
        C.LineTo(K.Right, K.Bottom);
        C.MoveTo(K.Right - 1, K.Top);
        C.LineTo(K.Left - 1, K.Bottom);
        if (ZSlovom(Percenta))
            C.TextOut(SlovoZmazaneho(I, L).Left, SlovoZmazaneho(I, L).Top, Slovo);
    });
    C.Brush = Stetec;
    C.Pen = Pero;
    C.Font = Pismo;
}

std::vector<TRect> OblastiZmazanychMiest(const TAnaliza& A, const TRozlozenie& L,
                                         int32_t Percenta) {
    std::vector<TRect> Oblasti;
    PrejdiZmazane(A, [&](int32_t I) {
        if (const TRect K = KrizZmazaneho(I, L); NaObraze(K, L))
            Oblasti.push_back(K);
        if (const TRect S = SlovoZmazaneho(I, L); ZSlovom(Percenta) && NaObraze(S, L))
            Oblasti.push_back(S);
    });
    return Oblasti;
}
