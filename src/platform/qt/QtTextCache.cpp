#include "platform/qt/QtTextCache.h"

#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <utility>

namespace {

// Texts that a picture may stand for: numbers as the drawing writes them.
bool JeCislo(const std::string& Text) {
    if (Text.empty() || Text.size() > 32)
        return false;
    for (const char Z : Text)
        if ((Z < '0' || Z > '9') && Z != '-')
            return false;
    return true;
}

// The painter state the canvas draws texts with.
void Nastav(QPainter& P, const QFont& Font) {
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setPen(QPen(Qt::black, 1));
    P.setFont(Font);
}

// Every ordered pair of characters that a number can hold, each at least once: a
// picture is only exact if neighbouring glyphs never shade the same pixel.
QStringList Vzorky() {
    QStringList V;
    for (char A = '0'; A <= '9'; ++A) {
        QString S; // A0A1...A9: every pair (A, B) and (B, A)
        for (char B = '0'; B <= '9'; ++B)
            S += QChar(A), S += QChar(B);
        V << S;
    }
    V << "-0123456789-"
      << "9-8-7-6-5-4--3"
      << "8";
    return V;
}

} // namespace

TQtTextCache::TQtTextCache(const QFont& Font, QImage::Format Format)
    : Font_(Font), Format_(Format), Metriky_(Font), Vyska_(Metriky_.height()) {}

const TQtTextCache::TNapis& TQtTextCache::Napis(const std::string& Text) {
    auto It = Napisy_.find(Text);
    if (It != Napisy_.end())
        return It->second;
    // Bounded: a table's redraw writes at most some thousand texts.
    if (Napisy_.size() >= 4096)
        Napisy_.clear();
    bool SObrazkom = JeCislo(Text);
    if (SObrazkom) {
        if (!Presne_)
            Presne_ = SkladaSaPresne();
        SObrazkom = *Presne_;
    }
    return Napisy_.emplace(Text, Priprav(Text, SObrazkom)).first->second;
}

TQtTextCache::TNapis TQtTextCache::Priprav(const std::string& Text, bool SObrazkom) const {
    TNapis N;
    const QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    N.Text.setText(S);
    N.Text.setTextFormat(Qt::PlainText);
    N.Text.prepare(QTransform(), Font_);
    N.Sirka = Metriky_.horizontalAdvance(S);
    if (!SObrazkom)
        return N;
    // Ink may reach outside the cell; a margin of a whole cell height catches it.
    const int Okraj = Vyska_;
    QImage Obraz(N.Sirka + 2 * Okraj, Vyska_ + 2 * Okraj, QImage::Format_ARGB32_Premultiplied);
    if (Obraz.isNull())
        return N;
    Obraz.fill(Qt::transparent);
    {
        QPainter P(&Obraz);
        Nastav(P, Font_);
        P.drawStaticText(QPoint(Okraj, Okraj), N.Text);
    }
    QRect Rozsah;
    for (int Y = 0; Y < Obraz.height(); ++Y) {
        const auto* Riadok = reinterpret_cast<const std::uint32_t*>(Obraz.constScanLine(Y));
        int Od = -1, Po = -1;
        for (int X = 0; X < Obraz.width(); ++X)
            if (Riadok[X] != 0) {
                if (Od < 0)
                    Od = X;
                Po = X;
            }
        if (Od >= 0)
            Rozsah |= QRect(QPoint(Od, Y), QPoint(Po, Y));
    }
    if (Rozsah.isEmpty()) {
        N.Prazdny = true;
        return N;
    }
    if (!QRect(1, 1, Obraz.width() - 2, Obraz.height() - 2).contains(Rozsah))
        return N; // the ink may go on beyond the margin: leave this one to Qt
    N.Atrament = Obraz.copy(Rozsah);
    N.Posun = Rozsah.topLeft() - QPoint(Okraj, Okraj);
    return N;
}

bool TQtTextCache::SkladaSaPresne() const {
    std::uint32_t Stav = 12345; // a fixed noise, the same every time
    for (const QString& Vzorka : Vzorky()) {
        const TNapis N = Priprav(Vzorka.toStdString(), true);
        if (N.Atrament.isNull())
            return false;
        const int Okraj = Vyska_;
        QImage Sum(N.Sirka + 2 * Okraj, Vyska_ + 2 * Okraj, QImage::Format_RGB32);
        for (int Y = 0; Y < Sum.height(); ++Y) {
            auto* Riadok = reinterpret_cast<std::uint32_t*>(Sum.scanLine(Y));
            for (int X = 0; X < Sum.width(); ++X) {
                Stav = Stav * 1664525u + 1013904223u;
                Riadok[X] = 0xFF000000u | (Stav >> 8);
            }
        }
        QImage Priamo = Sum.convertToFormat(Format_);
        QImage Zobrazka = Priamo.copy();
        {
            QPainter P(&Priamo);
            Nastav(P, Font_);
            P.drawStaticText(QPoint(Okraj, Okraj), N.Text);
        }
        {
            QPainter P(&Zobrazka);
            Nastav(P, Font_);
            P.drawImage(QPoint(Okraj, Okraj) + N.Posun, N.Atrament);
        }
        if (Priamo != Zobrazka)
            return false;
    }
    return true;
}

void TQtTextCache::Kresli(QPainter& P, QPoint Bunka, const TNapis& N) {
    if (N.Prazdny)
        return;
    // The pictures hold black ink; a text in another colour is left to Qt.
    if (!N.Atrament.isNull() && P.pen().color() == QColor(Qt::black)) {
        P.drawImage(Bunka + N.Posun, N.Atrament);
        return;
    }
    if (P.font() != Font_)
        P.setFont(Font_);
    P.drawStaticText(Bunka, N.Text);
}
