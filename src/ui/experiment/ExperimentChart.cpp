#include "ui/experiment/ExperimentChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

QColor Farba(TFarba F, int Alfa = 255) {
    return QColor(F.R, F.G, F.B, Alfa);
}

Qt::PenStyle Styl(TStylCiary S) {
    switch (S) {
    case TStylCiary::Ciarkovana:
        return Qt::DashLine;
    case TStylCiary::Bodkovana:
        return Qt::DotLine;
    case TStylCiary::CiarkaBodka:
        return Qt::DashDotLine;
    case TStylCiary::Plna:
        break;
    }
    return Qt::SolidLine;
}

QPen Pero(const TRadGrafu& R) {
    // A solid line a little heavier, so it stands out among the broken ones.
    return QPen(Farba(R.Farba), R.Styl == TStylCiary::Plna ? 2.5 : 2.0, Styl(R.Styl), Qt::FlatCap,
                Qt::RoundJoin);
}

constexpr int Okraj = 10;      // around everything
constexpr int Medzera = 6;     // between a label and what it labels
constexpr int ZnackaBodu = 9;  // the measured means' marks
constexpr int ZnackaCiary = 6; // the marks on a line's points
constexpr int VzorkaLegendy = 24;
const QColor Text(40, 40, 40);
const QColor Mriezka(225, 225, 225);
const QColor Ram(150, 150, 150);

// Maps values of one axis pair into the plot area.
struct TMapa {
    QRectF Plocha;
    const TOsGrafu& X;
    const TOsGrafu& Y;
    QPointF operator()(double Vx, double Vy) const {
        return {Plocha.left() + (Vx - X.Od) / (X.Do - X.Od) * Plocha.width(),
                Plocha.bottom() - (Vy - Y.Od) / (Y.Do - Y.Od) * Plocha.height()};
    }
};

int SirkaPopisov(const QFontMetrics& Fm, const TOsGrafu& Os) {
    int S = 0;
    for (double D : Dieliky(Os))
        S = std::max(S, Fm.horizontalAdvance(Q(PopisDielika(D, Os.Miesta))));
    return S;
}

// A series' sample in the legend, centred on Stred.
void Vzorka(QPainter& P, const TRadGrafu& R, QPointF Stred) {
    switch (R.Druh) {
    case TDruhRadu::Pas:
        P.setPen(QPen(Farba(R.Farba, 110), 1));
        P.setBrush(Farba(R.Farba, 50));
        P.drawRect(QRectF(Stred.x() - 8, Stred.y() - 5, 16, 10));
        return;
    case TDruhRadu::Body:
        P.setPen(QPen(Qt::white, 1));
        P.setBrush(Farba(R.Farba));
        P.drawEllipse(Stred, ZnackaBodu / 2.0, ZnackaBodu / 2.0);
        return;
    case TDruhRadu::Ciara:
        P.setPen(Pero(R));
        P.drawLine(QPointF(Stred.x() - VzorkaLegendy / 2.0, Stred.y()),
                   QPointF(Stred.x() + VzorkaLegendy / 2.0, Stred.y()));
        if (R.Znacky) {
            P.setPen(Qt::NoPen);
            P.setBrush(Farba(R.Farba));
            P.drawEllipse(Stred, ZnackaCiary / 2.0, ZnackaCiary / 2.0);
        }
        return;
    }
}

void KresliRad(QPainter& P, const TRadGrafu& R, const TMapa& M) {
    switch (R.Druh) {
    case TDruhRadu::Pas: {
        QPolygonF Obrys;
        for (const TBodGrafu& B : R.Body)
            Obrys << M(B.X, B.Y);
        for (auto I = R.Dolne.rbegin(); I != R.Dolne.rend(); ++I)
            Obrys << M(I->X, I->Y);
        P.setPen(Qt::NoPen);
        P.setBrush(Farba(R.Farba, 50));
        P.drawPolygon(Obrys);
        return;
    }
    case TDruhRadu::Body:
        P.setPen(QPen(Qt::white, 1));
        P.setBrush(Farba(R.Farba));
        for (const TBodGrafu& B : R.Body)
            P.drawEllipse(M(B.X, B.Y), ZnackaBodu / 2.0, ZnackaBodu / 2.0);
        return;
    case TDruhRadu::Ciara: {
        QPolygonF Ciara;
        for (const TBodGrafu& B : R.Body)
            Ciara << M(B.X, B.Y);
        P.setPen(Pero(R));
        P.setBrush(Qt::NoBrush);
        P.drawPolyline(Ciara);
        if (R.Znacky) {
            P.setPen(Qt::NoPen);
            P.setBrush(Farba(R.Farba));
            for (const QPointF& B : Ciara)
                P.drawEllipse(B, ZnackaCiary / 2.0, ZnackaCiary / 2.0);
        }
        return;
    }
    }
}

} // namespace

TExperimentChart::TExperimentChart(QWidget* Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TExperimentChart::Nastav(TGraf Graf) {
    Graf_ = std::move(Graf);
    update();
}

QSize TExperimentChart::sizeHint() const {
    return {640, 480};
}

QSize TExperimentChart::minimumSizeHint() const {
    return {320, 240};
}

void TExperimentChart::paintEvent(QPaintEvent*) {
    QPainter P(this);
    Nakresli(P, rect());
    if (hasFocus()) {
        QStyleOptionFocusRect Volba;
        Volba.initFrom(this);
        Volba.rect = rect().adjusted(2, 2, -2, -2);
        Volba.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Volba, &P, this);
    }
}

void TExperimentChart::Nakresli(QPainter& P, const QRect& Ciel) const {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(Ciel, Qt::white);
    P.setPen(Text);

    QFont Pismo = font();
    QFont Titul = Pismo;
    Titul.setBold(true);
    Titul.setPointSizeF(Pismo.pointSizeF() * 1.15);
    QFont Male = Pismo;
    Male.setPointSizeF(8);
    const QFontMetrics FmPismo(Pismo, P.device()), FmTitul(Titul, P.device()),
        FmMale(Male, P.device());

    // ---- Where everything goes
    QRect Zvysok = Ciel.adjusted(Okraj, Okraj, -Okraj, -Okraj);
    if (!Graf_.Titul.empty()) {
        P.setFont(Titul);
        const QRect R(Zvysok.left(), Zvysok.top(), Zvysok.width(), FmTitul.height());
        P.drawText(R, Qt::AlignCenter, Q(Graf_.Titul));
        Zvysok.setTop(R.bottom() + 1 + Medzera);
    }
    int SirkaLegendy = 0;
    for (const TRadGrafu& R : Graf_.Rady)
        SirkaLegendy = std::max(SirkaLegendy, FmMale.horizontalAdvance(Q(R.Nazov)));
    if (SirkaLegendy > 0)
        SirkaLegendy += VzorkaLegendy + 2 * Medzera;
    const int VyskaRiadku = std::max(FmMale.height(), ZnackaBodu + 2) + 2;
    const int Vlavo = FmPismo.height() + Medzera + SirkaPopisov(FmMale, Graf_.Y) + Medzera;
    const int Vpravo = Graf_.MaPravuOs
                           ? FmPismo.height() + Medzera + SirkaPopisov(FmMale, Graf_.Y2) + Medzera
                           : FmMale.horizontalAdvance(QStringLiteral("0,00")) / 2;
    const int Dole = FmMale.height() + Medzera + FmPismo.height() + Medzera;
    const QRectF Plocha(Zvysok.left() + Vlavo, Zvysok.top() + FmMale.height() / 2.0,
                        std::max(10, Zvysok.width() - Vlavo - Vpravo - SirkaLegendy),
                        std::max(10.0, Zvysok.height() - Dole - FmMale.height() / 2.0));

    // ---- Grid, ticks and axis titles
    P.setFont(Male);
    const TMapa Mapa{Plocha, Graf_.X, Graf_.Y};
    for (double D : Dieliky(Graf_.X)) {
        const double X = Mapa(D, Graf_.Y.Od).x();
        P.setPen(Mriezka);
        P.drawLine(QPointF(X, Plocha.top()), QPointF(X, Plocha.bottom()));
        P.setPen(Text);
        P.drawText(QRectF(X - 50, Plocha.bottom() + Medzera / 2.0, 100, FmMale.height()),
                   Qt::AlignHCenter | Qt::AlignTop, Q(PopisDielika(D, Graf_.X.Miesta)));
    }
    for (double D : Dieliky(Graf_.Y)) {
        const double Y = Mapa(Graf_.X.Od, D).y();
        P.setPen(Mriezka);
        P.drawLine(QPointF(Plocha.left(), Y), QPointF(Plocha.right(), Y));
        P.setPen(Text);
        P.drawText(
            QRectF(Plocha.left() - Medzera - 200, Y - FmMale.height() / 2.0, 200, FmMale.height()),
            Qt::AlignRight | Qt::AlignVCenter, Q(PopisDielika(D, Graf_.Y.Miesta)));
    }
    if (Graf_.MaPravuOs) {
        const TMapa Prava{Plocha, Graf_.X, Graf_.Y2};
        for (double D : Dieliky(Graf_.Y2)) {
            const double Y = Prava(Graf_.X.Od, D).y();
            P.drawLine(QPointF(Plocha.right(), Y), QPointF(Plocha.right() + 4, Y));
            P.drawText(
                QRectF(Plocha.right() + Medzera, Y - FmMale.height() / 2.0, 200, FmMale.height()),
                Qt::AlignLeft | Qt::AlignVCenter, Q(PopisDielika(D, Graf_.Y2.Miesta)));
        }
    }
    P.setPen(Ram);
    P.setBrush(Qt::NoBrush);
    P.drawRect(Plocha);

    P.setFont(Pismo);
    P.setPen(Text);
    P.drawText(QRectF(Plocha.left(), Ciel.bottom() - Okraj - FmPismo.height(), Plocha.width(),
                      FmPismo.height()),
               Qt::AlignCenter, Q(Graf_.X.Titul));
    const auto Zvisly = [&](const std::string& Nazov, double Stred, double Uhol) {
        P.save();
        P.translate(Stred, Plocha.center().y());
        P.rotate(Uhol);
        P.drawText(QRectF(-Plocha.height() / 2, -FmPismo.height() / 2.0, Plocha.height(),
                          FmPismo.height()),
                   Qt::AlignCenter, Q(Nazov));
        P.restore();
    };
    Zvisly(Graf_.Y.Titul, Zvysok.left() + FmPismo.height() / 2.0, -90);
    if (Graf_.MaPravuOs)
        Zvisly(Graf_.Y2.Titul, Plocha.right() + Vpravo - FmPismo.height() / 2.0, 90);

    // ---- The series, inside the plot area
    P.save();
    P.setClipRect(Plocha);
    for (const TRadGrafu& R : Graf_.Rady)
        KresliRad(P, R, TMapa{Plocha, Graf_.X, R.PravaOs ? Graf_.Y2 : Graf_.Y});
    P.restore();

    // ---- The legend, its lines centred beside the plot area
    if (!Graf_.Rady.empty()) {
        P.setFont(Male);
        const double Lavo = Plocha.right() + Vpravo + Medzera;
        double Y = Plocha.center().y() - VyskaRiadku * static_cast<double>(Graf_.Rady.size()) / 2;
        for (const TRadGrafu& R : Graf_.Rady) {
            Vzorka(P, R, QPointF(Lavo + VzorkaLegendy / 2.0, Y + VyskaRiadku / 2.0));
            P.setPen(Text);
            P.drawText(QRectF(Lavo + VzorkaLegendy + Medzera, Y, SirkaLegendy, VyskaRiadku),
                       Qt::AlignLeft | Qt::AlignVCenter, Q(R.Nazov));
            Y += VyskaRiadku;
        }
    }
    P.restore();
}
