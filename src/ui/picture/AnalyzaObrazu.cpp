#include "ui/picture/AnalyzaObrazu.h"

#include "hashing/Rozlozenie.h"
#include "picture/Kontrast.h"
#include "picture/VrstvaAnalyzy.h"
#include "picture/ZnackaZmazanych.h"
#include "picture/Zvyraznenie.h"

#include <QPainter>

bool TAnalyzaObrazu::Nastav(const TPohladyAnalyzy& Pohlady, const TZdrojDosahu& Zdroj) {
    // Another source changes nothing while its view is off.
    const bool Zmena = !(Pohlady == Pohlady_) || (Pohlady.Dosah && !(Zdroj == Zdroj_));
    Pohlady_ = Pohlady;
    Zdroj_ = Zdroj;
    if (Zmena)
        Analyza_.reset();
    return Zmena;
}

const TAnaliza& TAnalyzaObrazu::Analyza(const THesovanie* Tabulka) {
    if (!Analyza_) {
        const std::unique_ptr<THesovanie> Pred =
            Tabulka && !Predtym_.Ziadny() ? TabulkaPred(Predtym_, *Tabulka) : nullptr;
        if (Pred)
            Tabulka = Pred.get();
        Analyza_ = Tabulka ? Analyzuj(*Tabulka, Pohlady_, Zdroj_) : TAnaliza{};
        Namalovane_ = false;
    }
    return *Analyza_;
}

QRegion TAnalyzaObrazu::Priprav(const THesovanie* Tabulka, const TGeometria& G,
                                const TPrefarbenie& Paleta,
                                const std::function<QRect(const TRect&)>& NaObraze) {
    const bool Nic = !Tabulka || Pohlady_.Ziadny() || G.Obraz.isEmpty();
    if (Nic) {
        // Nothing to show: the image is kept for the next view, only its area goes.
        Analyza_.reset();
        QRegion Zmena = Oblast_;
        Oblast_ = QRegion();
        Namalovane_ = false;
        return Zmena;
    }
    const TAnaliza& A = Analyza(Tabulka);
    if (Namalovane_ && G == Geometria_)
        return {};

    const TRozlozenie L(*Tabulka, G.Sirka, G.Vyska);
    // At a scale the numbers' type is antialiased and may spill a device pixel or two
    // past the layout's rectangle: the area is widened to hold it.
    const TMierka M(G.Percenta, G.Pomer);
    const int Okraj = G.Priamo ? 0 : M.HrubkaCiary() + 1;
    QRegion Nova;
    std::vector<TRect> Oblasti = OblastiAnalyzy(A, L, G.Pruhy);
    for (const TRect& R : OblastiZmazanychMiest(A, L, G.Percenta))
        Oblasti.push_back(R);
    for (const TRect& R : Oblasti)
        if (::NaObraze(R, L))
            Nova += NaObraze(R).adjusted(-Okraj, -Okraj, Okraj, Okraj);
    Nova &= G.Vidno.isNull() ? QRect(QPoint(0, 0), G.Obraz) : G.Vidno;

    QRegion Zmena = Oblast_ + Nova;
    if (Obraz_.size() != G.Obraz) {
        Platno_.SetTarget(nullptr);
        Obraz_ = QImage(G.Obraz, QImage::Format_ARGB32_Premultiplied);
        Obraz_.fill(Qt::transparent);
    } else {
        Platno_.Flush();
        QPainter P(&Obraz_);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& R : Oblast_)
            P.fillRect(R, Qt::transparent);
    }
    if (G.Priamo) {
        Platno_.SetTarget(&Obraz_);
        VykresliAnalyzu(A, L, Platno_, G.Pruhy);
        VykresliZmazaneMiesta(A, L, G.Percenta, Platno_);
        Platno_.Flush();
    } else {
        Platno_.SetTarget(nullptr);
        QPainter P(&Obraz_);
        // One rectangle, not the region of every mark: clipping to hundreds of them
        // costs more than the marks; the widened areas already hold what they paint.
        P.setClipRect(Nova.boundingRect());
        P.translate(-G.Posun.x(), G.Pas - G.Posun.y());
        // The contrast colours darken the marks that are light on white.
        TPrefarbenie Znacky = Paleta;
        if (KontrastneFarby())
            Znacky = [Paleta](TColor F) {
                const TColor Z = FarbaZnackyVKontraste(F);
                return Z != F ? Z : Paleta ? Paleta(F) : F;
            };
        TScaledCanvas Platno(P, M, Znacky);
        VykresliAnalyzu(A, L, Platno, G.Pruhy);
        VykresliZmazaneMiesta(A, L, G.Percenta, Platno);
    }
    Oblast_ = Nova;
    Geometria_ = G;
    Namalovane_ = true;
    return Zmena;
}
