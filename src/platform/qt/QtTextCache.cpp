#include "platform/qt/QtTextCache.h"

#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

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
    // Bounded: a table's redraw writes at most some thousand texts, and in large type
    // (a zoomed picture) each picture is large, so their pixels are bounded too.
    if (Napisy_.size() >= 4096 || Bajty_ >= NajviacBajtov) {
        Napisy_.clear();
        Bajty_ = 0;
    }
    bool SObrazkom = JeCislo(Text);
    if (SObrazkom) {
        if (!Presne_)
            Presne_ = Overene();
        SObrazkom = *Presne_;
    }
    const TNapis& N = Napisy_.emplace(Text, Priprav(Text, SObrazkom)).first->second;
    Bajty_ += static_cast<std::size_t>(N.Atrament.sizeInBytes());
    return N;
}

TQtTextCache::TNapis TQtTextCache::Priprav(const std::string& Text, bool SObrazkom) {
    TNapis N;
    const QString S = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    N.Text.setText(S);
    N.Text.setTextFormat(Qt::PlainText);
    N.Text.prepare(QTransform(), Font_);
    if (!SObrazkom)
        return N;
    // The text is drawn on a scratch image kept with its painter, as laying out a new
    // image and painter for every text would cost more than the text.
    const int W = static_cast<int>(std::ceil(N.Text.size().width())) + 2 * Okraj;
    const int H = Vyska_ + 2 * Okraj;
    if (Plocha_.width() < W || Plocha_.height() < H) {
        Kreslic_.reset();
        Plocha_ = QImage(std::max(W, 2 * Plocha_.width()), std::max(H, Plocha_.height()),
                         QImage::Format_ARGB32_Premultiplied);
        if (Plocha_.isNull())
            return N;
        Pixely_ = Plocha_.bits();
        Kreslic_ = std::make_unique<QPainter>(&Plocha_);
        Nastav(*Kreslic_, Font_);
    }
    const qsizetype Riadok = Plocha_.bytesPerLine();
    const auto Pixely = [&](int Y) {
        return reinterpret_cast<std::uint32_t*>(Pixely_ + Y * Riadok);
    };
    for (int Y = 0; Y < H; ++Y)
        std::fill(Pixely(Y), Pixely(Y) + W, 0u);
    Kreslic_->drawStaticText(QPoint(Okraj, Okraj), N.Text);
    QRect Rozsah;
    for (int Y = 0; Y < H; ++Y) {
        const std::uint32_t* R = Pixely(Y);
        int Od = 0, Po = W - 1;
        while (Od < W && R[Od] == 0)
            ++Od;
        while (Po > Od && R[Po] == 0)
            --Po;
        if (Od < W)
            Rozsah |= QRect(QPoint(Od, Y), QPoint(Po, Y));
    }
    if (Rozsah.isEmpty()) {
        N.Prazdny = true;
        return N;
    }
    if (!QRect(1, 1, W - 2, H - 2).contains(Rozsah))
        return N; // the ink may go on beyond the margin: leave this one to Qt
    N.Atrament = Plocha_.copy(Rozsah);
    N.Posun = Rozsah.topLeft() - QPoint(Okraj, Okraj);
    return N;
}

bool TQtTextCache::Overene() {
    // Once per font and pixel format in the program: every canvas, and a new bitmap
    // after a resize, can rely on what an earlier one found.
    static std::mutex Zamok;
    static std::vector<std::tuple<QString, QImage::Format, bool>> Zistene;
    const QString Kluc = Font_.key();
    {
        const std::lock_guard<std::mutex> Z(Zamok);
        for (const auto& [K, F, Presne] : Zistene)
            if (K == Kluc && F == Format_)
                return Presne;
    }
    const bool Presne = SkladaSaPresne();
    const std::lock_guard<std::mutex> Z(Zamok);
    Zistene.emplace_back(Kluc, Format_, Presne);
    return Presne;
}

bool TQtTextCache::SkladaSaPresne() {
    // All samples in rows of one image, drawn once by Qt and once from the pictures.
    std::vector<TNapis> Napisy;
    int W = 0;
    for (const QString& Vzorka : Vzorky()) {
        Napisy.push_back(Priprav(Vzorka.toStdString(), true));
        if (Napisy.back().Atrament.isNull())
            return false;
        W = std::max(W, static_cast<int>(std::ceil(Napisy.back().Text.size().width())) + 2 * Okraj);
    }
    const int H = Vyska_ + 2 * Okraj;
    QImage Sum(W, H * static_cast<int>(Napisy.size()), QImage::Format_RGB32);
    if (Sum.isNull())
        return false;
    std::uint32_t Stav = 12345; // a fixed noise, the same every time
    for (int Y = 0; Y < Sum.height(); ++Y) {
        auto* Riadok = reinterpret_cast<std::uint32_t*>(Sum.scanLine(Y));
        for (int X = 0; X < W; ++X) {
            Stav = Stav * 1664525u + 1013904223u;
            Riadok[X] = 0xFF000000u | (Stav >> 8);
        }
    }
    QImage Priamo = Sum.convertToFormat(Format_);
    QImage Zobrazky = Priamo.copy();
    {
        QPainter P(&Priamo), Z(&Zobrazky);
        Nastav(P, Font_);
        Nastav(Z, Font_);
        for (std::size_t I = 0; I < Napisy.size(); ++I) {
            const QPoint Bunka(Okraj, static_cast<int>(I) * H + Okraj);
            P.drawStaticText(Bunka, Napisy[I].Text);
            Z.drawImage(Bunka + Napisy[I].Posun, Napisy[I].Atrament);
        }
    }
    return Priamo == Zobrazky;
}

int TQtTextCache::SirkaBunky(const TNapis& N) const {
    if (N.Sirka < 0)
        N.Sirka = Metriky_.horizontalAdvance(N.Text.text());
    return N.Sirka;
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

TQtTextCache* TQtTextCaches::Najdi(int PixelSize, QImage::Format Format) {
    for (auto It = Polozky_.begin(); It != Polozky_.end(); ++It)
        if (It->Velkost == PixelSize && It->Format == Format) {
            if (It != Polozky_.begin())
                std::rotate(Polozky_.begin(), It, It + 1);
            return Polozky_.front().Cache.get();
        }
    return nullptr;
}

TQtTextCache& TQtTextCaches::Pridaj(int PixelSize, const QFont& Font, QImage::Format Format) {
    std::erase_if(Polozky_,
                  [&](const TPolozka& P) { return P.Velkost == PixelSize && P.Format == Format; });
    if (Najviac_ > 0 && Polozky_.size() >= Najviac_)
        Polozky_.erase(Polozky_.begin() + static_cast<std::ptrdiff_t>(Najviac_ - 1),
                       Polozky_.end());
    Polozky_.insert(Polozky_.begin(),
                    TPolozka{PixelSize, Format, std::make_unique<TQtTextCache>(Font, Format)});
    return *Polozky_.front().Cache;
}

TQtTextCache& TQtTextCaches::Pre(int PixelSize, QImage::Format Format) {
    if (TQtTextCache* C = Najdi(PixelSize, Format))
        return *C;
    QFont F; // the application's default face
    F.setPixelSize(std::max(1, PixelSize));
    return Pridaj(PixelSize, F, Format);
}
