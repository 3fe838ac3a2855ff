#include "picture/Zvyraznenie.h"

#include "picture/Kontrast.h"
#include "picture/KurzorTabulky.h"

#include <algorithm>

namespace {

std::string TextStitku(const std::string& Stitok) {
    return " " + Stitok + " "; // a little of the pale background on either side
}

} // namespace

TColor FarbaRamu(TStylRamu Styl) {
    // Usually sky blue (an earlier step, paler than the current one), blue, bluish
    // green, reddish purple, orange and vermilion; darker hues with the contrast option.
    return PaletaObrazka(KontrastneFarby()).Ram(Styl);
}

TColor FarbaStitku(TStylRamu Styl) {
    // The frame's colour mixed three parts white to one, so black text stays clear;
    // plain white with the contrast option, whose frames are dark.
    if (KontrastneFarby())
        return PaletaObrazka(true).Stitok;
    const TColor F = FarbaRamu(Styl);
    TColor Vysledok = 0;
    for (int Posun : {16, 8, 0}) {
        const TColor Zlozka = (F >> Posun) & 0xFF;
        Vysledok |= ((Zlozka + 3 * 0xFF) / 4) << Posun;
    }
    return Vysledok;
}

TRect BoxRamu(const TRam& Ram, const TRozlozenie& Rozlozenie) {
    return Ram.Uzol > 0 ? Rozlozenie.Uzol(Ram.Pozicia, Ram.Uzol) : Rozlozenie.Policko(Ram.Pozicia);
}

TPruhy PruhySoStitkom(const TZvyraznenie* Z, const TRozlozenie& Rozlozenie,
                      const TPohladyAnalyzy& Pohlady) {
    const bool Stitok = Z && !Z->Stitok.empty() && !Z->Ramy.empty();
    return TPruhy::Pre(Rozlozenie.Tabulka().Otvorene, Pohlady, Stitok ? Z->Stitok : std::string(),
                       Stitok ? Z->Ramy.back().Pozicia : -1);
}

TRect MiestoStitku(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, const TPruhy& P) {
    if (Z.Stitok.empty() || Z.Ramy.empty())
        return {};
    const TRect Box = BoxRamu(Z.Ramy.back(), Rozlozenie);
    // Room for the widest characters of an 8-point face, and the cell's full height.
    const int Sirka = SirkaTextuZnaciek(TextStitku(Z.Stitok));
    const int Vyska = 15;
    int X = Box.Right + SirkaRamu + 2;
    const THesovanie& T = Rozlozenie.Tabulka();
    const int32_t Slot = Z.Ramy.back().Pozicia;
    if (T.Otvorene && Slot >= 0 && Slot < T.Velkost) {
        // After the row's chain and its length, whichever node the frame is on.
        TPruhy Riadok = P;
        Riadok.Otvorene = true;
        Riadok.ZnakyStitku = 0;
        const int32_t Koniec = Riadok.KonceRiadkov(T)[static_cast<std::size_t>(Slot)];
        X = std::max(X, Rozlozenie.X(Slot) + Koniec + 2);
        // While an earlier step of a removal is shown, the chain stands with the removed
        // node painted back in: the label goes after that node too.
        const TPredoslyStav& P0 = Z.Predtym;
        if (P0.Otvorene && P0.Zmena == TPredoslyStav::TZmena::Odstranenie && P0.Pozicia == Slot) {
            const int32_t Dlzka = DlzkaRetazca(T, Slot) + 1;
            X = std::max(X, Rozlozenie.X(Slot) + TRozlozenie::Uzol0Koniec +
                                (Dlzka - 1) * TRozlozenie::RozostupUzlov + 3);
        }
    }
    if (X + Sirka > Rozlozenie.Sirka())
        X = Box.Left - SirkaRamu - 2 - Sirka;
    // A box beyond the right edge (far along a chain) gets its label at the edge.
    X = std::max(0, std::min(X, Rozlozenie.Sirka() - Sirka));
    return {X, Box.Top - 1, X + Sirka, Box.Top - 1 + Vyska};
}

TRect OblastRamu(const TRam& Ram, const TRozlozenie& Rozlozenie) {
    const TRect B = BoxRamu(Ram, Rozlozenie);
    const int E = SirkaRamu - 1 + PaletaObrazka(KontrastneFarby()).SirkaLemu;
    return {B.Left - E, B.Top - E, B.Right + E, B.Bottom + E};
}

bool NaObraze(const TRect& R, const TRozlozenie& Rozlozenie) {
    return R.Right > 0 && R.Bottom > 0 && R.Left < Rozlozenie.Sirka() &&
           R.Top < Rozlozenie.Vyska() && R.Right > R.Left && R.Bottom > R.Top;
}

std::vector<TRect> OblastiZvyraznenia(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie,
                                      const TPruhy& P) {
    std::vector<TRect> Oblasti;
    Oblasti.reserve(Z.Ramy.size() + 1);
    for (const TRam& Ram : Z.Ramy)
        if (const TRect R = OblastRamu(Ram, Rozlozenie); NaObraze(R, Rozlozenie))
            Oblasti.push_back(R);
    if (const TRect S = MiestoStitku(Z, Rozlozenie, P); NaObraze(S, Rozlozenie))
        Oblasti.push_back(S);
    return Oblasti;
}

void VykresliRam(const TRam& Ram, const TRozlozenie& Rozlozenie, TCanvas& Canvas) {
    if (!NaObraze(OblastRamu(Ram, Rozlozenie), Rozlozenie))
        return;
    const TBrush Stetec = Canvas.Brush;
    const TPen Pero = Canvas.Pen;
    const TRect B = BoxRamu(Ram, Rozlozenie);
    Canvas.Brush.Style = bsClear;
    Canvas.Pen = {FarbaRamu(Ram.Styl), SirkaRamu};
    Canvas.Rectangle(B.Left, B.Top, B.Right, B.Bottom);
    // The contrast colours' white edge round the ring (Kontrast.h).
    const TPaleta& P = PaletaObrazka(KontrastneFarby());
    for (int I = 1; I <= P.SirkaLemu; ++I) {
        Canvas.Pen = {P.Lem, 1};
        Canvas.Rectangle(B.Left - SirkaRamu + 1 - I, B.Top - SirkaRamu + 1 - I,
                         B.Right + SirkaRamu - 1 + I, B.Bottom + SirkaRamu - 1 + I);
    }
    Canvas.Brush = Stetec;
    Canvas.Pen = Pero;
}

void VykresliStitok(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, TCanvas& Canvas,
                    const TPruhy& P) {
    const TRect S = MiestoStitku(Z, Rozlozenie, P);
    if (!NaObraze(S, Rozlozenie))
        return;
    const TBrush Stetec = Canvas.Brush;
    const TFont Pismo = Canvas.Font;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = FarbaStitku(Z.Ramy.back().Styl);
    Canvas.Font.Size = VelkostStitku;
    Canvas.TextOut(S.Left, S.Top, TextStitku(Z.Stitok));
    Canvas.Brush = Stetec;
    Canvas.Font = Pismo;
}

void VykresliZvyraznenie(const TZvyraznenie& Z, const TRozlozenie& Rozlozenie, TCanvas& Canvas,
                         const TPruhy& P) {
    for (const TRam& Ram : Z.Ramy)
        VykresliRam(Ram, Rozlozenie, Canvas);
    VykresliStitok(Z, Rozlozenie, Canvas, P);
}
