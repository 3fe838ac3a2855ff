/*
 * Draws the lab's picture of a hash table, the highlight of one step over it, and the same content
 * as rows of text. TRozlozenieLab places every column, box, slot number, chain node, label lane
 * and heading from the content and the canvas size; VykresliLab and ZnackyKrokuLab each build one
 * from the same inputs, so the highlight lands on what was painted. Keys and labels are shortened
 * with an ellipsis by estimated widths, without measuring on a canvas.
 */
#include "picture/ObrazLab.h"

#include "lab/Slova.h"
#include "picture/Kontrast.h"
#include "picture/ZnackaZmazanych.h"
#include "picture/Zvyraznenie.h"
#include "platform/Sklonovanie.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

// Offsets from a column's left edge (see the header).
constexpr int CisloX = 20, CisloSirka = 28;
// A box spans SirkaBunky pixels from BoxX, 50 pixels after the column's left edge; a closed slot's
// drawing ends at BoxKoniec.
constexpr int BoxX = 50, BoxKoniec = BoxX + TRozlozenieLab::SirkaBunky;
constexpr int NilKoniec = BoxKoniec + 25; // an empty chain's mark
// MiestoKluca turns these into offsets from the box: a number starts 15 pixels in, a word only 4,
// leaving it more room.
constexpr int KlucX = 65, SlovoX = 54;    // a number as the program writes it; a word
constexpr int ZnackaX = 3, ZnackaKoniec = 18;
constexpr int VyskaNadpisu = 18;

const char* const Zmazane_ = "zmazané";

// Negative values are marks, not keys; the deleted mark is told apart from the others by
// VykresliLab and RiadkyLab.
bool JeKluc(int32_t Hodnota) {
    return Hodnota >= 0;
}

// An empty text is no number; a key of digits only is written whole, anything else may be
// shortened.
bool LenCifry(const std::string& T) {
    return !T.empty() &&
           std::all_of(T.begin(), T.end(), [](char C) { return C >= '0' && C <= '9'; });
}

const std::vector<int32_t>& PoleTabulky(const TObsahLab& O, int32_t Tabulka) {
    return Tabulka == 1 ? O.Pole2 : O.Pole;
}

const char* NazovTabulky(int32_t Tabulka) {
    return Tabulka == 0 ? "T₁" : "T₂";
}

// Advance widths of DejaVu Sans, in thousandths of the pixel size, rounded up.
int SirkaZnaku(char32_t C) {
    static constexpr int16_t Ascii[95] = {
        318,  401, 461, 838, 637, 950, 780, 275, 391, 391, 500, 838, 318, 361, 318, 337, // ' '../
        637,  637, 637, 637, 637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 531, // 0..?
        1000, 685, 686, 699, 771, 632, 576, 776, 753, 295, 295, 657, 558, 864, 749, 788, // @..O
        604,  788, 695, 635, 612, 733, 685, 990, 686, 612, 686, 391, 337, 391, 838, 500, // P.._
        500,  613, 636, 550, 636, 616, 353, 636, 634, 278, 278, 580, 278, 975, 634, 613, // `..o
        636,  636, 412, 522, 393, 634, 592, 818, 592, 592, 526, 637, 337, 637, 838};     // p..~
    if (C >= 32 && C < 127)
        return Ascii[C - 32];
    if (C == U'…' || C == U'→' || C == U'←')
        return 1000;
    if (C == U'₁' || C == U'₂')
        return 410;
    // Slovak's and Czech's letters with marks: as wide as their letter without (ľ, Ľ
    // and ĺ, Ĺ a little more or as their neighbours).
    static constexpr struct {
        char32_t Znak;
        int16_t Sirka;
    } Slovenske[] = {{U'á', 613}, {U'ä', 613}, {U'č', 550}, {U'ď', 636}, {U'é', 616}, {U'ě', 616},
                     {U'í', 278}, {U'ĺ', 278}, {U'ľ', 375}, {U'ň', 634}, {U'ó', 613}, {U'ô', 613},
                     {U'ŕ', 412}, {U'ř', 412}, {U'š', 522}, {U'ť', 393}, {U'ú', 634}, {U'ů', 634},
                     {U'ý', 592}, {U'ž', 526}, {U'Á', 685}, {U'Ä', 685}, {U'Č', 699}, {U'Ď', 771},
                     {U'É', 632}, {U'Ě', 632}, {U'Í', 295}, {U'Ĺ', 558}, {U'Ľ', 558}, {U'Ň', 749},
                     {U'Ó', 788}, {U'Ô', 788}, {U'Ŕ', 695}, {U'Ř', 695}, {U'Š', 635}, {U'Ť', 612},
                     {U'Ú', 733}, {U'Ů', 733}, {U'Ý', 612}, {U'Ž', 686}};
    for (const auto& Z : Slovenske)
        if (Z.Znak == C)
            return Z.Sirka;
    if (C >= 0xC0 && C <= 0x17F && C != 0xC6 && C != 0xE6 && C != 0x152 && C != 0x153)
        return 800; // other Latin letters with marks
    return 1100;    // anything else: room for the widest
}

// When KodoveBody fails, each byte is taken alone: ASCII kept, any other byte becomes U+FFFD,
// which counts at the widest width.
std::vector<char32_t> Znaky(const std::string& Text) {
    std::vector<char32_t> Z;
    if (!KodoveBody(Text, Z)) {
        Z.clear();
        for (unsigned char C : Text)
            Z.push_back(C < 128 ? C : 0xFFFD);
    }
    return Z;
}

// Encodes the first Pocet code points back to UTF-8 in one to four bytes by range; é (U+00E9)
// becomes 0xC3 0xA9.
std::string Utf8(const std::vector<char32_t>& Z, std::size_t Pocet) {
    std::string T;
    for (std::size_t I = 0; I < Pocet && I < Z.size(); ++I) {
        const char32_t C = Z[I];
        if (C < 0x80) {
            T += static_cast<char>(C);
        } else if (C < 0x800) {
            T += static_cast<char>(0xC0 | (C >> 6));
            T += static_cast<char>(0x80 | (C & 0x3F));
        } else if (C < 0x10000) {
            T += static_cast<char>(0xE0 | (C >> 12));
            T += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            T += static_cast<char>(0x80 | (C & 0x3F));
        } else {
            T += static_cast<char>(0xF0 | (C >> 18));
            T += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
            T += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
            T += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return T;
}

// Points to pixels at 96 per inch, rounded, never below 1: 8 points give round(10.67) = 11 pixels.
int Pixely(int Body) {
    return std::max(1, static_cast<int>(std::lround(Body * 96.0 / 72.0)));
}

// A text whose widths sum to 1274 thousandths at 8 points: 1274 × 11 × 1.04 / 1000 = 14.57,
// rounded up to 15, plus 1 gives 16 pixels.
int SirkaZnakov(const std::vector<char32_t>& Z, std::size_t Pocet, int Body) {
    long Tisiciny = 0;
    for (std::size_t I = 0; I < Pocet && I < Z.size(); ++I)
        Tisiciny += SirkaZnaku(Z[I]);
    // A little more for a pixel size rounded up at a zoom, and a pixel for the last
    // character's overhang.
    return static_cast<int>(std::ceil(Tisiciny * Pixely(Body) * 1.04 / 1000.0)) + 1;
}

bool Prazdny(const TRect& R) {
    return R.Right <= R.Left || R.Bottom <= R.Top;
}

} // namespace

int SirkaTextuLab(const std::string& Text, int Body) {
    const std::vector<char32_t> Z = Znaky(Text);
    return Z.empty() ? 0 : SirkaZnakov(Z, Z.size(), Body);
}

// A text that fits comes back as given. Otherwise code points are dropped from the end one at a
// time, an ellipsis appended to each try, and the first that fits is returned; cutting by code
// points never splits a UTF-8 sequence. When not even the ellipsis alone fits, the result is
// empty.
std::string SkratenyText(const std::string& Text, int Body, int Sirka) {
    const std::vector<char32_t> Z = Znaky(Text);
    if (Z.empty() || SirkaZnakov(Z, Z.size(), Body) <= Sirka)
        return Text;
    std::vector<char32_t> S(Z);
    for (std::size_t N = Z.size(); N-- > 0;) {
        S.resize(N);
        S.push_back(U'…');
        if (SirkaZnakov(S, S.size(), Body) <= Sirka)
            return Utf8(S, S.size());
        S.pop_back();
    }
    return SirkaZnakov({U'…'}, 1, Body) <= Sirka ? "…" : "";
}

TRect MiestoKluca(const TRect& B, bool Slovo) {
    // The key's cell as the program writes it: a row's top - 1, 8 points high; inside
    // the outline, a pixel clear of it.
    const int X = B.Left + (Slovo ? SlovoX - BoxX : KlucX - BoxX);
    // The cell's right edge stays 2 pixels inside the box; its height is the key font's size in
    // pixels, from Pixely.
    return {X, B.Top - 1, B.Right - 2, B.Top - 1 + Pixely(TRozlozenieLab::PismoKluca)};
}

TRect MiestoKlucaUzla(const TRect& B) {
    // As the program writes a node's key: 5 pixels in; the next arrow starts 5 pixels
    // before the box's right edge.
    return {B.Left + 5, B.Top - 1, B.Right - 6, B.Top - 1 + Pixely(TRozlozenieLab::PismoKluca)};
}

// ---- Layout --------------------------------------------------------------------------

TRozlozenieLab::TRozlozenieLab(const TObsahLab& Obsah, int Sirka, int Vyska)
    : Obsah_(Obsah), Sirka_(Sirka), Vyska_(Vyska),
      Kukucka_(!Obsah.Otvorene && !Obsah.Pole2.empty()) {
    Hore_ = Kukucka_ ? 10 + VyskaNadpisu : 10;
    // Rows are fitted to the larger table, so both tables share one row count.
    const int32_t M = std::max(Velkost(0), Velkost(1));
    // As many rows as the height holds below the top and above the last row's marks.
    Riadky_ = std::clamp<int32_t>((Vyska - Hore_ - 6) / Riadok, 1, std::max(1, M));
    int X0 = 0;
    for (int32_t T = 0; T < Tabulky(); ++T) {
        const int32_t N = Velkost(T);
        // Columns needed, rounded up: 13 slots in rows of 5 take 3 columns.
        const int32_t Stlpce = (N + Riadky_ - 1) / Riadky_;
        for (int32_t S = 0; S < Stlpce; ++S) {
            int Koniec = BoxKoniec;
            // In open hashing a column is as wide as its longest chain, so chains never reach the
            // next column.
            if (Obsah.Otvorene)
                for (int32_t P = S * Riadky_; P < std::min(N, (S + 1) * Riadky_); ++P)
                    Koniec = std::max(Koniec, KoniecRetazca(P));
            StlpceX_[T].push_back(X0);
            // The label lane starts 4 pixels past the column's drawing; the next column starts
            // after the lane and the column gap.
            StitokX_[T].push_back(X0 + Koniec + 4);
            X0 += Koniec + 4 + SirkaStitku + MedzeraStlpcov;
        }
        if (Stlpce == 0) { // an empty table still has its heading
            StlpceX_[T].push_back(X0);
            StitokX_[T].push_back(X0 + BoxKoniec + 4);
            X0 += BoxKoniec + 4 + SirkaStitku + MedzeraStlpcov;
        }
        X0 += T == 0 && Kukucka_ ? MedzeraTabuliek : 0;
    }
    PotrebnaSirka_ = std::max(1, X0);
    PotrebnaVyska_ = Hore_ + std::min(Riadky_, std::max(1, M)) * Riadok + 6;
}

// A second table exists only in cuckoo hashing; any other table number has size 0. Table 0 counts
// chains in open hashing and array slots otherwise.
int32_t TRozlozenieLab::Velkost(int32_t Tabulka) const {
    if (Tabulka == 1)
        return Kukucka_ ? static_cast<int32_t>(Obsah_.Pole2.size()) : 0;
    if (Tabulka != 0)
        return 0;
    return static_cast<int32_t>(Obsah_.Otvorene ? Obsah_.Zoznamy.size() : Obsah_.Pole.size());
}

// Slots fill a column top to bottom: with 5 rows, slot 7 is in column 7 / 5 = 1. Bad tables or
// slots give 0.
int TRozlozenieLab::X(int32_t Tabulka, int32_t Pozicia) const {
    if (Tabulka < 0 || Tabulka >= Tabulky() || Pozicia < 0)
        return 0;
    const std::size_t S = U(Pozicia / Riadky_);
    return S < StlpceX_[Tabulka].size() ? StlpceX_[Tabulka][S] : 0;
}

// The right end of a slot's drawing from its column's edge: the box alone, the nil mark for an
// empty chain, else one RozostupUzlov per node.
int TRozlozenieLab::KoniecRetazca(int32_t Pozicia) const {
    if (!Obsah_.Otvorene || Pozicia < 0 || U(Pozicia) >= Obsah_.Zoznamy.size())
        return BoxKoniec;
    const auto Dlzka = static_cast<int>(Obsah_.Zoznamy[U(Pozicia)].size());
    return Dlzka == 0 ? NilKoniec : BoxKoniec + Dlzka * RozostupUzlov;
}

TRect TRozlozenieLab::Policko(int32_t Tabulka, int32_t Pozicia) const {
    if (Pozicia < 0 || Pozicia >= Velkost(Tabulka))
        return {};
    const int X0 = X(Tabulka, Pozicia), Y0 = Y(Pozicia);
    return {X0 + BoxX, Y0, X0 + BoxKoniec, Y0 + Riadok};
}

// Nodes count from 1. Node k's arrow starts (k − 1) · RozostupUzlov past the box and its box 25
// pixels further, where that arrow ends.
TRect TRozlozenieLab::Uzol(int32_t Pozicia, int32_t Poradie) const {
    if (!Obsah_.Otvorene || Poradie < 1 || Pozicia < 0 || Pozicia >= Velkost(0))
        return {};
    const int A = X(0, Pozicia) + BoxKoniec + (Poradie - 1) * RozostupUzlov;
    const int Y0 = Y(Pozicia);
    return {A + 25, Y0, A + 25 + SirkaBunky, Y0 + Riadok};
}

TRect TRozlozenieLab::Cislo(int32_t Tabulka, int32_t Pozicia) const {
    if (Pozicia < 0 || Pozicia >= Velkost(Tabulka))
        return {};
    const int X0 = X(Tabulka, Pozicia), Y0 = Y(Pozicia);
    // The program writes a number two pixels above the row's top.
    // Down to the digits' foot: their cell's descent stays empty and may reach into
    // the next row's.
    return {X0 + CisloX, Y0 - 2, X0 + CisloX + CisloSirka, Y0 + Riadok - 2};
}

// The lane lies in the column's label area, from one pixel above the row, as tall as the key font
// plus 2 pixels.
TRect TRozlozenieLab::Stitok(int32_t Tabulka, int32_t Pozicia) const {
    if (Pozicia < 0 || Pozicia >= Velkost(Tabulka))
        return {};
    const int X0 = StitokX_[Tabulka][U(Pozicia / Riadky_)], Y0 = Y(Pozicia);
    return {X0, Y0 - 1, X0 + SirkaStitku, Y0 - 1 + Pixely(PismoKluca) + 2};
}

// The strip left of the slot number, 3 to 18 pixels from the column's edge, where the step's
// arrows point.
TRect TRozlozenieLab::ZnackaPred(int32_t Tabulka, int32_t Pozicia) const {
    if (Pozicia < 0 || Pozicia >= Velkost(Tabulka))
        return {};
    const int X0 = X(Tabulka, Pozicia), Y0 = Y(Pozicia);
    return {X0 + ZnackaX, Y0 + 1, X0 + ZnackaKoniec, Y0 + Riadok - 1};
}

// Headings exist only with two tables; each sits over its table's first box, 6 pixels from the
// top, as wide as its text.
TRect TRozlozenieLab::Nadpis(int32_t Tabulka) const {
    if (!Kukucka_ || Tabulka < 0 || Tabulka > 1)
        return {};
    const int X0 = StlpceX_[Tabulka].front() + BoxX;
    return {X0, 6, X0 + SirkaTextuLab(NazovTabulky(Tabulka), PismoNadpisu),
            6 + Pixely(PismoNadpisu)};
}

// The row comes from Py alone; then every column of every table is tried at that row, and a
// position past the last slot gives an empty box and is skipped. A point on a number, label or
// chain node, or outside the rows, gives -1 with Tabulka 0.
int32_t TRozlozenieLab::PolickoNaBode(int Px, int Py, int32_t& Tabulka) const {
    Tabulka = 0;
    if (Py < Hore_)
        return -1;
    const int32_t R = (Py - Hore_) / Riadok;
    if (R >= Riadky_)
        return -1;
    for (int32_t T = 0; T < Tabulky(); ++T)
        for (std::size_t S = 0; S < StlpceX_[T].size(); ++S) {
            const int32_t P = static_cast<int32_t>(S) * Riadky_ + R;
            const TRect B = Policko(T, P);
            if (!Prazdny(B) && Px >= B.Left && Px < B.Right && Py >= B.Top && Py < B.Bottom) {
                Tabulka = T;
                return P;
            }
        }
    return -1;
}

// ---- Drawing -------------------------------------------------------------------------

namespace {

void VykresliKluc(TCanvas& C, const TRect& Miesto, const std::string& Text) {
    C.Font.Size = TRozlozenieLab::PismoKluca;
    // A number is written whole, where and as the program writes it (ten digits fit);
    // a word as much as fits.
    C.TextOut(Miesto.Left, Miesto.Top,
              LenCifry(Text)
                  ? Text
                  : SkratenyText(Text, TRozlozenieLab::PismoKluca, Miesto.Right - Miesto.Left));
}

void VykresliZmazane(TCanvas& C, const TRect& Box) {
    // As the view "Zmazané miesta" marks it on the program's picture: a cross where a
    // key's digits would start, and the word where the key would stand.
    const TPen Pero = C.Pen;
    // The caller's pen, saved above, comes back after the cross, so later outlines keep their own.
    C.Pen = {FarbaZnackyZmazaneho, 1};
    const TRect K{Box.Left + 2, Box.Top + 2, Box.Left + 12, Box.Bottom - 2};
    C.MoveTo(K.Left, K.Top);
    C.LineTo(K.Right, K.Bottom);
    // The second stroke is shifted one pixel left to mirror the first; the cross is 10 pixels
    // wide, 2 inside the box.
    C.MoveTo(K.Right - 1, K.Top);
    C.LineTo(K.Left - 1, K.Bottom);
    C.Pen = Pero;
    C.Font.Size = TRozlozenieLab::PismoKluca;
    C.TextOut(Box.Left + KlucX - BoxX, Box.Top - 1, Zmazane_);
}

} // namespace

// Paints a white background, then per table its heading and per slot its number, its box filled
// grey when occupied, and either its key or deleted mark (closed hashing) or its chain (open
// hashing).
void VykresliLab(const TObsahLab& Obsah, const TTextKluca& TextKluca, TCanvas& Canvas, int Sirka,
                 int Vyska) {
    const TRozlozenieLab L(Obsah, Sirka, Vyska);
    const TTextKluca Text = TextKluca ? TextKluca : [](int32_t K) { return std::to_string(K); };
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clWhite;
    Canvas.Pen = {};
    // The fill covers the layout's needed size even beyond the given canvas size, so nothing drawn
    // falls outside the white.
    Canvas.FillRect({0, 0, std::max(Sirka, L.PotrebnaSirka()), std::max(Vyska, L.PotrebnaVyska())});
    Canvas.Brush.Style = bsClear;

    for (int32_t T = 0; T < L.Tabulky(); ++T) {
        if (const TRect N = L.Nadpis(T); !Prazdny(N)) {
            Canvas.Font.Size = TRozlozenieLab::PismoNadpisu;
            Canvas.TextOut(N.Left, N.Top, NazovTabulky(T));
        }
        for (int32_t I = 0; I < L.Velkost(T); ++I) {
            const TRect Box = L.Policko(T, I);
            const TRect Cislo = L.Cislo(T, I);
            Canvas.Font.Size = TRozlozenieLab::PismoCisla;
            Canvas.TextOut(Cislo.Left, Cislo.Top, std::to_string(I));
            // In open hashing the box holds no key, so Prazdne is used and occupancy comes from
            // the chain.
            const int32_t Hodnota = Obsah.Otvorene ? Prazdne : PoleTabulky(Obsah, T)[U(I)];
            const bool Obsadene = Obsah.Otvorene ? !Obsah.Zoznamy[U(I)].empty() : JeKluc(Hodnota);
            if (Obsadene) {
                Canvas.Brush.Style = bsSolid;
                Canvas.Brush.Color = clSvetloSiva;
            }
            // The brush set above fills the box; setting it back to clear right after keeps the
            // following texts without a background.
            Canvas.Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom);
            Canvas.Brush.Style = bsClear;
            if (!Obsah.Otvorene) {
                if (JeKluc(Hodnota)) {
                    const std::string K = Text(Hodnota);
                    VykresliKluc(Canvas, MiestoKluca(Box, !LenCifry(K)), K);
                } else if (Hodnota == Zmazane) {
                    VykresliZmazane(Canvas, Box);
                }
                continue;
            }
            // The chain: an arrow out of the box to every node, or the nil mark.
            const std::vector<int32_t>& Z = Obsah.Zoznamy[U(I)];
            const int H = TRozlozenieLab::Riadok / 2, Y0 = Box.Top;
            // The nil mark: a line from 5 pixels inside the box to 25 past it, crossed by two
            // short bars.
            if (Z.empty()) {
                const int X0 = Box.Right;
                Canvas.MoveTo(X0 - 5, Y0 + H);
                Canvas.LineTo(X0 + 25, Y0 + H);
                Canvas.MoveTo(X0 + 18, Y0 + 2);
                Canvas.LineTo(X0 + 18, Y0 + 10);
                Canvas.MoveTo(X0 + 22, Y0 + 2);
                Canvas.LineTo(X0 + 22, Y0 + 10);
                continue;
            }
            // Each node gets a 30-pixel line ending at its box, a head of two 5-pixel strokes, its
            // box and its key.
            for (std::size_t K = 0; K < Z.size(); ++K) {
                const TRect N = L.Uzol(I, static_cast<int32_t>(K) + 1);
                const int A = N.Left - 25;
                Canvas.MoveTo(A - 5, Y0 + H);
                Canvas.LineTo(A + 25, Y0 + H);
                Canvas.MoveTo(A + 25, Y0 + H);
                Canvas.LineTo(A + 20, Y0 + H - 5);
                Canvas.MoveTo(A + 25, Y0 + H);
                Canvas.LineTo(A + 20, Y0 + H + 5);
                Canvas.Rectangle(N.Left, N.Top, N.Right, N.Bottom);
                VykresliKluc(Canvas, MiestoKlucaUzla(N), Text(Z[K]));
            }
        }
    }
}

// ---- The step's highlight -------------------------------------------------------------

int32_t CielVyhodeniaLab(const TKrokLab& Krok, int32_t Kod) {
    // Only an eviction in a non-empty table with a key gives a target. With m = 11 and key 25
    // written into T₁, the target in T₂ is ⌊25 / 11⌋ mod 11 = 2; from T₂ it is 25 mod 11 = 3.
    if (Krok.Akcia != TAkciaLab::Vyhodenie || Krok.Velkost <= 0 || Kod < 0)
        return -1;
    // The key leaves the table the step wrote into for its slot in the other one:
    // h₂(k) = ⌊k / m⌋ mod m in T₂, h₁(k) = k mod m in T₁.
    return Krok.Tabulka == 0 ? (Kod / Krok.Velkost) % Krok.Velkost : Kod % Krok.Velkost;
}

namespace {

TRect Okolo(const TRect& B, int E) {
    return {B.Left - E, B.Top - E, B.Right + E, B.Bottom + E};
}

// A frame's ring is the box's outline and one pixel outward; with the contrast colours
// its white edge one more.
int PresahRamu() {
    // 1 pixel with the usual palette, 2 with the contrast one, whose white edge is 1 pixel.
    return 1 + PaletaObrazka(KontrastneFarby()).SirkaLemu;
}

TZnackaLab Ram(const TRect& Box, TStylRamu Styl) {
    // The first rectangle is where the outline goes; the second, grown by the overhang, is
    // everything the frame paints.
    return {TZnackaLab::TDruh::Ram, Styl, Box, Okolo(Box, PresahRamu()), {}, true};
}

TZnackaLab Sipka(const TRect& R, bool Dovnutra) {
    // An arrow paints only inside its rectangle, so both rectangles are the same; Dovnutra puts
    // its head at the number.
    return {TZnackaLab::TDruh::Sipka, TStylRamu::Aktualny, R, R, {}, Dovnutra};
}

// The label's text: the key shortened so that the whole fits the lane.
std::string TextStitku(const std::string& Pred, const std::string& Kluc, const std::string& Za) {
    // The key's room is the lane minus 2 pixels and the fixed text's width with its padding
    // spaces; with no room left the key becomes empty.
    const int Miesto = TRozlozenieLab::SirkaStitku - 2 -
                       SirkaTextuLab(" " + Pred + Za + " ", TRozlozenieLab::PismoKluca);
    return " " + Pred + SkratenyText(Kluc, TRozlozenieLab::PismoKluca, std::max(0, Miesto)) + Za +
           " ";
}

} // namespace

// Builds the marks in paint order: the frame, the label, then for a move back an arrow out of the
// slot left, or for an eviction a frame and an inward arrow on the target. A rehashing step or a
// slot outside its table yields none.
std::vector<TZnackaLab> ZnackyKrokuLab(const TObsahLab& Obsah, const TKrokLab& Krok,
                                       const TTextKluca& TextKluca, int Sirka, int Vyska,
                                       int32_t CielVyhodenia) {
    std::vector<TZnackaLab> Z;
    const TRozlozenieLab L(Obsah, Sirka, Vyska);
    const int32_t T = Krok.Tabulka;
    if (Krok.Akcia == TAkciaLab::Prehesovanie || T < 0 || T >= L.Tabulky() || Krok.Pozicia < 0 ||
        Krok.Pozicia >= L.Velkost(T))
        return Z;
    const TTextKluca Text = TextKluca ? TextKluca : [](int32_t K) { return std::to_string(K); };
    const auto Meno = [&](int32_t K) { return JeKluc(K) ? Text(K) : std::string(); };

    // The frame: on the chain's node the step is about while it is drawn, else the box.
    TRect Box = L.Policko(T, Krok.Pozicia);
    // Skuska indexes the chain from 0, nodes count from 1; an index past the chain leaves the
    // frame on the box.
    if (Obsah.Otvorene && Krok.Skuska >= 0 &&
        U(Krok.Skuska) < Obsah.Zoznamy[U(Krok.Pozicia)].size())
        Box = L.Uzol(Krok.Pozicia, Krok.Skuska + 1);
    Z.push_back(Ram(Box, TStylRamu::Aktualny));

    std::string Stitok;
    // An eviction with a key in hand names it and the other table, e.g. " 25 → T₂ "; a swap names
    // the key in hand, a move back the slot it came from.
    switch (Krok.Akcia) {
    case TAkciaLab::Vyhodenie:
        Stitok = JeKluc(Krok.Obsah)
                     ? TextStitku("", Meno(Krok.Obsah), std::string(" → ") + NazovTabulky(1 - T))
                     : TextStitku("", Meno(Krok.Kluc), "");
        break;
    case TAkciaLab::Vymena:
        Stitok = TextStitku("v ruke: ", Meno(Krok.Obsah), "");
        break;
    case TAkciaLab::PosunSpat:
        Stitok = TextStitku("", Meno(Krok.Obsah), " z miesta " + std::to_string(Krok.Odkial));
        break;
    default:
        Stitok = TextStitku("", Meno(Krok.Kluc), "");
        break;
    }
    // The label keeps the whole lane as its rectangle but paints only the text's width, never past
    // the lane.
    const TRect Lane = L.Stitok(T, Krok.Pozicia);
    TRect Oblast = Lane;
    Oblast.Right =
        std::min(Lane.Right, Lane.Left + SirkaTextuLab(Stitok, TRozlozenieLab::PismoKluca));
    Z.push_back({TZnackaLab::TDruh::Stitok, TStylRamu::Aktualny, Lane, Oblast, Stitok, true});

    // A move back: the slot the key left, an arrow out of its number.
    if (Krok.Akcia == TAkciaLab::PosunSpat && Krok.Odkial >= 0 && Krok.Odkial < L.Velkost(T) &&
        Krok.Odkial != Krok.Pozicia)
        Z.push_back(Sipka(L.ZnackaPred(T, Krok.Odkial), false));
    // An eviction: where the evicted key goes, in the other table.
    if (Krok.Akcia == TAkciaLab::Vyhodenie && JeKluc(Krok.Obsah) && L.Tabulky() == 2 &&
        CielVyhodenia >= 0 && CielVyhodenia < L.Velkost(1 - T)) {
        Z.push_back(Ram(L.Policko(1 - T, CielVyhodenia), TStylRamu::Predosly));
        Z.push_back(Sipka(L.ZnackaPred(1 - T, CielVyhodenia), true));
    }
    return Z;
}

// Paints the marks in the palette the contrast option selects; the canvas's brush, pen and font
// are restored at the end.
void VykresliKrokLab(const TObsahLab& Obsah, const TKrokLab& Krok, const TTextKluca& TextKluca,
                     TCanvas& C, int Sirka, int Vyska, int32_t CielVyhodenia) {
    const TBrush Stetec = C.Brush;
    const TPen Pero = C.Pen;
    const TFont Pismo = C.Font;
    const TPaleta& P = PaletaObrazka(KontrastneFarby());
    for (const TZnackaLab& Z :
         ZnackyKrokuLab(Obsah, Krok, TextKluca, Sirka, Vyska, CielVyhodenia)) {
        const TRect& B = Z.Box;
        switch (Z.Druh) {
        case TZnackaLab::TDruh::Ram:
            C.Brush.Style = bsClear;
            C.Pen = {P.Ram(Z.Styl), 2};
            C.Rectangle(B.Left, B.Top, B.Right, B.Bottom);
            // With the contrast palette, one white 1-pixel ring per SirkaLemu pixel lies just
            // outside the 2-pixel frame; the usual palette has none.
            for (int I = 1; I <= P.SirkaLemu; ++I) {
                C.Pen = {P.Lem, 1};
                C.Rectangle(B.Left - 1 - I, B.Top - 1 - I, B.Right + 1 + I, B.Bottom + 1 + I);
            }
            break;
        case TZnackaLab::TDruh::Stitok: {
            C.Brush.Style = bsSolid;
            C.Brush.Color = FarbaStitku(TStylRamu::Aktualny);
            C.Font.Size = TRozlozenieLab::PismoKluca;
            C.TextOut(B.Left, B.Top, Z.Text);
            break;
        }
        case TZnackaLab::TDruh::Sipka: {
            // A horizontal arrow in the mark's rectangle, its head at the number (into
            // the slot) or away from it (out of the slot), two pixels thick.
            const int Y = (B.Top + B.Bottom) / 2;
            C.Pen = {P.Ram(TStylRamu::Aktualny), 2};
            // An inward arrow's head is at the right end, by the number; an outward one's at the
            // left. Smer turns both 4-pixel strokes back.
            const int Hrot = Z.Dovnutra ? B.Right - 2 : B.Left;
            const int Smer = Z.Dovnutra ? -1 : 1;
            C.MoveTo(B.Left, Y);
            C.LineTo(B.Right - 2, Y);
            C.MoveTo(Hrot, Y);
            C.LineTo(Hrot + Smer * 4, Y - 4);
            C.MoveTo(Hrot, Y);
            C.LineTo(Hrot + Smer * 4, Y + 4);
            break;
        }
        }
    }
    C.Brush = Stetec;
    C.Pen = Pero;
    C.Font = Pismo;
}

void VykresliKrokLab(const TObsahLab& Obsah, const TKrokLab& Krok, TCanvas& Canvas, int Sirka,
                     int Vyska) {
    // Keys are written as decimals; the eviction target comes from the key the step holds,
    // Krok.Obsah.
    VykresliKrokLab(Obsah, Krok, {}, Canvas, Sirka, Vyska, CielVyhodeniaLab(Krok, Krok.Obsah));
}

// ---- In words --------------------------------------------------------------------------

std::vector<std::string> StlpceLab(const TObsahLab& Obsah) {
    if (Obsah.Otvorene)
        return {"Pozícia", "Obsah", "Reťazec"};
    if (!Obsah.Pole2.empty())
        return {"Tabuľka", "Pozícia", "Obsah"};
    return {"Pozícia", "Obsah"};
}

std::vector<std::vector<std::string>> RiadkyLab(const TObsahLab& Obsah,
                                                const TTextKluca& TextKluca) {
    const TTextKluca Text = TextKluca ? TextKluca : [](int32_t K) { return std::to_string(K); };
    const auto Bunka = [&](int32_t H) {
        // A key is written by Text, the deleted mark as "zmazané", any other mark as "prázdne".
        return JeKluc(H) ? Text(H) : H == Zmazane ? std::string(Zmazane_) : std::string("prázdne");
    };
    std::vector<std::vector<std::string>> Riadky;
    if (Obsah.Otvorene) {
        Riadky.reserve(Obsah.Zoznamy.size());
        for (std::size_t I = 0; I < Obsah.Zoznamy.size(); ++I) {
            const std::vector<int32_t>& Z = Obsah.Zoznamy[I];
            std::string Retazec;
            for (const int32_t K : Z)
                Retazec += (Retazec.empty() ? "" : " → ") + Text(K);
            // An open-hashing row: position, key count in words by PocetSlovom, and the chain
            // joined by arrows, or "prázdne" and "prázdny" when empty.
            Riadky.push_back(
                {std::to_string(I),
                 Z.empty() ? std::string("prázdne")
                           : PocetSlovom(static_cast<int64_t>(Z.size()), "kľúč", "kľúče", "kľúčov"),
                 Z.empty() ? std::string("prázdny") : Retazec});
        }
        return Riadky;
    }
    const bool Kukucka = !Obsah.Pole2.empty();
    for (int32_t T = 0; T < (Kukucka ? 2 : 1); ++T) {
        const std::vector<int32_t>& Pole = PoleTabulky(Obsah, T);
        for (std::size_t I = 0; I < Pole.size(); ++I) {
            if (Kukucka)
                Riadky.push_back({NazovTabulky(T), std::to_string(I), Bunka(Pole[I])});
            else
                Riadky.push_back({std::to_string(I), Bunka(Pole[I])});
        }
    }
    return Riadky;
}

// Maps a table and slot to its row in RiadkyLab's order, where T₂ rows follow T₁'s: with 11 slots
// in T₁, T₂'s slot 3 is row 14. Out of range gives -1.
int32_t RiadokLab(const TObsahLab& Obsah, int32_t Tabulka, int32_t Pozicia) {
    const bool Kukucka = !Obsah.Otvorene && !Obsah.Pole2.empty();
    const auto N = static_cast<int32_t>(Obsah.Otvorene ? Obsah.Zoznamy.size() : Obsah.Pole.size());
    if (Pozicia < 0 || Tabulka < 0 || Tabulka > (Kukucka ? 1 : 0))
        return -1;
    const auto M = static_cast<int32_t>(PoleTabulky(Obsah, Tabulka).size());
    if (Pozicia >= (Obsah.Otvorene ? N : M))
        return -1;
    return Tabulka == 1 ? N + Pozicia : Pozicia;
}
