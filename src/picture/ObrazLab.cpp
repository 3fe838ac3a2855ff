#include "picture/ObrazLab.h"

#include <algorithm>

// A first plain drawing: one column of slots per table.

TRozlozenieLab::TRozlozenieLab(const TObsahLab& Obsah, int Sirka, int Vyska)
    : Obsah_(Obsah), Sirka_(Sirka), Vyska_(Vyska), Riadky_(std::max(1, Obsah.Velkost)) {}

TRect TRozlozenieLab::Policko(int32_t Tabulka, int32_t Pozicia) const {
    const int X = 50 + Tabulka * 160, Y = 10 + Pozicia * 12;
    return {X, Y, X + 90, Y + 12};
}

TRect TRozlozenieLab::Uzol(int32_t Pozicia, int32_t Poradie) const {
    const int X = 165 + (Poradie - 1) * 115, Y = 10 + Pozicia * 12;
    return {X, Y, X + 90, Y + 12};
}

int TRozlozenieLab::PotrebnaSirka() const {
    return Obsah_.Pole2.empty() ? 260 : 420;
}
int TRozlozenieLab::PotrebnaVyska() const {
    return 20 + Riadky_ * 12;
}

void VykresliLab(const TObsahLab& Obsah, const TTextKluca& TextKluca, TCanvas& Canvas, int Sirka,
                 int Vyska) {
    const TRozlozenieLab L(Obsah, Sirka, Vyska);
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect({0, 0, Sirka, Vyska});
    Canvas.Font.Size = 10;
    auto Tabulka = [&](int32_t T, const std::vector<int32_t>& Pole) {
        for (int32_t I = 0; I < static_cast<int32_t>(Pole.size()); ++I) {
            const TRect R = L.Policko(T, I);
            Canvas.Brush.Color = Pole[I] >= 0 ? clSvetloSiva : clWhite;
            Canvas.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
            if (Pole[I] >= 0)
                Canvas.TextOut(R.Left + 2, R.Top, TextKluca(Pole[I]));
        }
    };
    Tabulka(0, Obsah.Pole);
    Tabulka(1, Obsah.Pole2);
}

void VykresliKrokLab(const TObsahLab& Obsah, const TKrokLab& Krok, TCanvas& Canvas, int Sirka,
                     int Vyska) {
    if (Krok.Pozicia < 0)
        return;
    const TRozlozenieLab L(Obsah, Sirka, Vyska);
    const TRect R = L.Policko(Krok.Tabulka, Krok.Pozicia);
    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Width = 2;
    Canvas.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
    Canvas.Pen.Width = 1;
}

std::vector<std::vector<std::string>> RiadkyLab(const TObsahLab& Obsah,
                                                const TTextKluca& TextKluca) {
    std::vector<std::vector<std::string>> Riadky;
    for (int32_t I = 0; I < static_cast<int32_t>(Obsah.Pole.size()); ++I)
        Riadky.push_back({std::to_string(I), Obsah.Pole[I] >= 0 ? TextKluca(Obsah.Pole[I]) : ""});
    return Riadky;
}
