/*
 * Gathers each lane's words for the current step and paints the whole comparison as one picture.
 * KrokStlpca takes a lab lane's words from PopisLab, and for a program lane describes the last
 * played step from its trace. Rozmery measures the layout from the bold font and the numbers
 * table. VelkostObrazuPorovnania and NakresliPorovnanie both rely on it, so the painted picture
 * fills exactly the size reported.
 */
#include "ui/comparison/ObrazPorovnania.h"

#include "hashing/Rozlozenie.h"
#include "picture/ObrazLab.h"
#include "picture/PopisPriebehu.h"
#include "platform/qt/PainterCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

TKrokStlpca KrokStlpca(const TPorovnanie& Porovnanie, std::size_t I) {
    const TStlpec& S = Porovnanie.Stlpec(I);
    if (!S.Povodny()) {
        // A lab lane's words; its picture marks the step itself.
        const TPopisLab D = PopisLab(S, Porovnanie.Kroky());
        // The operation's last step is put before the outcome; a lab lane gets no highlight here.
        std::string Vysledok = D.Vysledok;
        if (!D.Kroky.empty())
            Vysledok = D.Kroky.back() + " " + Vysledok;
        return {D.Nadpis, Vysledok, {}, D.Odmietnuta};
    }
    // Position 0 means no step has been played, and reading Kroky()[Pozicia() - 1] would then be
    // out of range.
    if (Porovnanie.Pozicia() == 0)
        return {{}, "Zatiaľ žiadny krok.", {}, false};
    const TKrok& Krok = Porovnanie.Kroky()[Porovnanie.Pozicia() - 1];
    if (!Krok.Slovo.empty()) // a lane of the program's rules takes numbers only
        return {std::string(Krok.Druh == TDruhKroku::Odstranenie ? "Odstrániť "
                            : Krok.Druh == TDruhKroku::Hladanie  ? "Nájsť "
                                                                 : "Pridať ") +
                    Krok.Slovo,
                "„" + Krok.Slovo + "“ je slovo a tento stĺpec má kľúče čísla: krok odmieta.",
                {},
                true};
    // A program lane with no trace for the step reports the array as cleared and the table as
    // empty.
    if (!S.Priebeh())
        return {"Vyprázdniť pole", "Tabuľka je prázdna.", {}, false};
    const TPopisPriebehu D =
        PopisPriebehu(*S.Priebeh(), S.Tabulka(), S.Nastavenie().Funkcia, TextCisla(Krok));
    // One return of one braced value: GCC 12 at -O3 takes a member filled in after
    // the braces for possibly uninitialised (-Wmaybe-uninitialized, wrongly).
    return {D.Nadpis, D.Vysledok,
            D.PocetRiadkov() > 0 ? ZvyraznenieKroku(D, D.PocetRiadkov() - 1) : TZvyraznenie{},
            S.Odmietnuta()};
}

namespace {

// Gaps in pixels. The two 4-pixel gaps around each lane's table are the 2 * 4 counted in Rozmery.
constexpr int Okraj = 12;
constexpr int Medzera = 12;
constexpr int RiadkyNazvu = 3;    // lines kept for a lane's name
constexpr int RiadkyVysledku = 4; // and for its step and outcome

// Fonts in pixels, so an SVG at 72 dots per inch and a PNG look alike.
QFont Pismo(bool Tucne = false) {
    QFont F;
    F.setPixelSize(13);
    F.setBold(Tucne);
    return F;
}

struct TRozmery {
    int Nazvy;   // the column of the figures' names, left of the lanes
    int Riadok;  // a line of text
    int Bunka;   // a row of the numbers table
    int Tabulka; // top of the numbers table
    QSize Celok;
};

// Worked example: with a 16-pixel line and a 300 x 200 table, Tabulka = 12 + 7 * 16 + 200 + 8 + 12
// = 344. With a 100-pixel names column (widest name plus 12) and three lanes, the width is 24 +
// 100 + 900 + 24 = 1048.
TRozmery Rozmery(const TPorovnanie& Porovnanie, QSize Stlpec) {
    const QFontMetrics M(Pismo(true));
    const TTabulkaCisel T = Porovnanie.TabulkaCisel();
    TRozmery R{};
    for (const TRiadokCisel& Riadok : T.Riadky)
        R.Nazvy = std::max(R.Nazvy, M.horizontalAdvance(QString::fromStdString(Riadok.Nazov)));
    R.Nazvy += Medzera;
    R.Riadok = M.height();
    R.Bunka = M.height() + 6;
    const int Stlpce = static_cast<int>(Porovnanie.PocetStlpcov());
    R.Tabulka =
        Okraj + (RiadkyNazvu + RiadkyVysledku) * R.Riadok + Stlpec.height() + 2 * 4 + Medzera;
    R.Celok = QSize(2 * Okraj + R.Nazvy + Stlpce * Stlpec.width() + (Stlpce - 1) * Medzera,
                    R.Tabulka + static_cast<int>(T.Riadky.size()) * R.Bunka + Okraj);
    return R;
}

} // namespace

QSize VelkostObrazuPorovnania(const TPorovnanie& Porovnanie, QSize Stlpec) {
    return Rozmery(Porovnanie, Stlpec).Celok;
}

void NakresliPorovnanie(QPainter& P, const TPorovnanie& Porovnanie, QSize Stlpec) {
    const TRozmery R = Rozmery(Porovnanie, Stlpec);
    const int W = Stlpec.width(), H = Stlpec.height();
    P.save();
    P.fillRect(QRect(QPoint(0, 0), R.Celok), Qt::white);
    const auto X = [&](std::size_t I) {
        return Okraj + R.Nazvy + static_cast<int>(I) * (W + Medzera);
    };

    for (std::size_t I = 0; I < Porovnanie.PocetStlpcov(); ++I) {
        const TStlpec& S = Porovnanie.Stlpec(I);
        const TKrokStlpca K = KrokStlpca(Porovnanie, I);
        const int Lavo = X(I);
        int Y = Okraj;
        P.setPen(Qt::black);
        P.setFont(Pismo(true));
        // Bottom-aligned in a three-line box, so a short name sits just above its table.
        P.drawText(QRect(Lavo, Y, W, RiadkyNazvu * R.Riadok),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                   QString::number(I + 1) + QStringLiteral(". ") +
                       QString::fromStdString(S.Nazov()));
        Y += RiadkyNazvu * R.Riadok + 4;

        // The table is painted in its own coordinates from the origin and clipped to its W x H
        // box; restore undoes both before the frame is drawn.
        P.save();
        P.translate(Lavo, Y);
        P.setClipRect(QRect(0, 0, W, H));
        P.fillRect(QRect(0, 0, W, H), Qt::white);
        TPainterImage Obraz(P, W, H);
        if (S.Povodny()) {
            S.Tabulka().Vykresli(Obraz);
            if (!K.Zvyraznenie.Ramy.empty())
                VykresliZvyraznenie(K.Zvyraznenie, TRozlozenie(S.Tabulka(), W, H), Obraz.Canvas());
        } else if (const TTabulkaLab* T = S.Lab()) {
            // A lab lane as its picture shows it after the step: the table and the
            // operation's last step marked.
            const TTextKluca Text = [T](int32_t Kluc) { return T->TextKluca(Kluc); };
            const TObsahLab Obsah = T->Obsah();
            VykresliLab(Obsah, Text, Obraz.Canvas(), W, H);
            if (const TPriebehLab* Pr = S.PriebehLab(); Pr && !Pr->Kroky.empty()) {
                const TKrokLab& Krok = Pr->Kroky.back();
                // A target is worked out only for a cuckoo eviction that carries a key; otherwise
                // -1 is passed.
                const int32_t Ciel = Krok.Akcia == TAkciaLab::Vyhodenie && Krok.Obsah >= 0
                                         ? CielVyhodeniaLab(Krok, T->Kod(Krok.Obsah))
                                         : -1;
                VykresliKrokLab(Obsah, Krok, Text, Obraz.Canvas(), W, H, Ciel);
            }
        }
        P.restore();
        P.setPen(QColor(160, 160, 160));
        P.setBrush(Qt::NoBrush);
        // The half-pixel offset puts a one-pixel frame just outside the table's box.
        P.drawRect(QRectF(Lavo - 0.5, Y - 0.5, W + 1, H + 1));
        Y += H + 4;

        P.setPen(Qt::black);
        P.setFont(Pismo());
        // The heading, a line break, then the outcome; an empty heading leaves no blank first
        // line.
        QString Slova = QString::fromStdString(K.Nadpis);
        if (!Slova.isEmpty())
            Slova += QLatin1Char('\n');
        Slova += QString::fromStdString(K.Vysledok);
        P.drawText(QRect(Lavo, Y, W, RiadkyVysledku * R.Riadok),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Slova);
    }

    // The numbers, each lane's under its table; the rows ruled off lightly.
    const TTabulkaCisel T = Porovnanie.TabulkaCisel();
    int Y = R.Tabulka;
    // The rules run from the left margin, across the names column, to the right edge of the last
    // lane.
    const int Koniec = X(Porovnanie.PocetStlpcov() - 1) + W;
    for (const TRiadokCisel& Riadok : T.Riadky) {
        P.setPen(QColor(200, 200, 200));
        P.drawLine(Okraj, Y, Koniec, Y);
        P.setPen(Qt::black);
        P.setFont(Pismo(true));
        P.drawText(QRect(Okraj, Y, R.Nazvy, R.Bunka), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(Riadok.Nazov));
        P.setFont(Pismo());
        for (std::size_t I = 0; I < Riadok.Bunky.size(); ++I)
            P.drawText(QRect(X(I), Y, W - 6, R.Bunka), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(Riadok.Bunky[I].Text));
        Y += R.Bunka;
    }
    P.setPen(QColor(200, 200, 200));
    // A closing rule under the last row; restore then returns the painter as it was given.
    P.drawLine(Okraj, Y, Koniec, Y);
    P.restore();
}
