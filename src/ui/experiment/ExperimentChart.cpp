#include "ui/experiment/ExperimentChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor FarbaUspesne(31, 119, 180);  // blue
const QColor FarbaNeuspesne(214, 39, 40); // red
const QColor FarbaZhluky(44, 140, 60);    // green
const QColor FarbaOdmietnute(120, 60, 160);

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

QLineSeries* Ciara(QChart* Graf, const QString& Nazov, const QColor& Farba, Qt::PenStyle Styl,
                   bool Body) {
    auto* S = new QLineSeries(Graf);
    S->setName(Nazov);
    QPen Pero(Farba, Styl == Qt::SolidLine ? 2.5 : 2.0, Styl);
    S->setPen(Pero);
    S->setPointsVisible(Body);
    Graf->addSeries(S);
    return S;
}

// Measured means as marks, so the formula curves stay visible through them.
QScatterSeries* Body(QChart* Graf, const QString& Nazov, const QColor& Farba) {
    auto* S = new QScatterSeries(Graf);
    S->setName(Nazov);
    S->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    S->setMarkerSize(9);
    S->setColor(Farba);
    S->setBorderColor(Qt::white);
    Graf->addSeries(S);
    return S;
}

// The band between the 10th and 90th percentile of the tables.
QAreaSeries* Pas(QChart* Graf, const QString& Nazov, const QColor& Farba) {
    auto* A = new QAreaSeries(Graf);
    A->setUpperSeries(new QLineSeries(A));
    A->setLowerSeries(new QLineSeries(A));
    A->setName(Nazov);
    QColor Vypln = Farba;
    Vypln.setAlpha(50);
    A->setBrush(Vypln);
    A->setPen(QPen(Qt::NoPen));
    return A;
}

void Os(QValueAxis* Os, const QString& Titul, double Od, double Do, const char* Format) {
    Os->setTitleText(Titul);
    Os->setRange(Od, Do);
    // Round ticks, so no two labels read the same after rounding.
    Os->applyNiceNumbers();
    Os->setLabelFormat(QString::fromLatin1(Format));
}

void Vycisti(QChart* Graf) {
    Graf->removeAllSeries();
    for (QAbstractAxis* A : Graf->axes())
        Graf->removeAxis(A), delete A;
    Graf->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    Graf->setLocalizeNumbers(true);
    Graf->legend()->setAlignment(Qt::AlignRight);
    Graf->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QFont Pismo = Graf->legend()->font();
    Pismo.setPointSizeF(8);
    Graf->legend()->setFont(Pismo);
}

void Pripoj(QChart* Graf, QAbstractSeries* S, QValueAxis* X, QValueAxis* Y) {
    if (!S->chart())
        Graf->addSeries(S);
    S->attachAxis(X);
    S->attachAxis(Y);
}

double HornaHranicaX(const TVysledokExperimentu& V) {
    const double Posledne = V.Body.empty() ? 1.0 : V.Body.back().Naplnenie;
    return V.Nastavenia.Otvorene ? std::ceil(Posledne * 4 - 1e-9) / 4 : 1.0;
}

// One search (successful or not): measured mean and band, the large-table formula
// over a fine grid, and the exact values at every n.
struct TKrivkyHladania {
    QAreaSeries* Pas;
    QScatterSeries* Namerane;
    QLineSeries* Asymptoticky;
    QLineSeries* Presne;
};

TKrivkyHladania KrivkyHladania(QChart* Graf, const TVysledokExperimentu& V, bool Uspesne,
                               double& MaxY) {
    const TNastaveniaExperimentu& N = V.Nastavenia;
    const TModel Model = ModelMetody(N.Otvorene, N.Kolizie);
    const QString Co = Uspesne ? QStringLiteral("Úspešné") : QStringLiteral("Neúspešné");
    const QColor Farba = Uspesne ? FarbaUspesne : FarbaNeuspesne;
    TKrivkyHladania K{};
    K.Pas = Pas(Graf, Co + QStringLiteral(": 10. – 90. percentil"), Farba);
    Graf->addSeries(K.Pas);
    K.Namerane = Body(Graf, Co + QStringLiteral(": namerané"), Farba);
    K.Asymptoticky = Ciara(Graf, Co + QStringLiteral(": vzorec pre veľké m"), Farba.darker(130),
                           Qt::DashLine, false);
    for (const TBodExperimentu& B : V.Body) {
        const TRozpatie& R = Uspesne ? B.Uspesne : B.Neuspesne;
        K.Namerane->append(B.Naplnenie, R.Priemer);
        K.Pas->upperSeries()->append(B.Naplnenie, R.Horny);
        K.Pas->lowerSeries()->append(B.Naplnenie, R.Dolny);
        MaxY = std::max(MaxY, R.Horny);
    }
    // The formula from next to nothing up to the last point, short of alpha = 1.
    const double Koniec = N.Otvorene
                              ? HornaHranicaX(V)
                              : std::min(V.Body.empty() ? 0.95 : V.Body.back().Naplnenie, 0.99);
    constexpr int Kroky = 200;
    for (int I = 0; I <= Kroky; ++I) {
        const double A = Koniec * I / Kroky;
        const double Y = Uspesne ? AsymptotickyUspesne(Model, A) : AsymptotickyNeuspesne(Model, A);
        if (std::isfinite(Y))
            K.Asymptoticky->append(A, Y);
    }
    // The exact expectation where this method has one.
    const int32_t NMax = V.Body.empty() ? 0 : V.Body.back().Pocet;
    if (std::isfinite(Uspesne ? PresneUspesne(Model, N.Velkost, 1)
                              : PresneNeuspesne(Model, N.Velkost, 1))) {
        K.Presne =
            Ciara(Graf, Co + QStringLiteral(": presne pre m = ") + QString::number(N.Velkost),
                  Farba.darker(170), Qt::DotLine, false);
        for (int32_t Pocet = Uspesne ? 1 : 0; Pocet <= NMax; ++Pocet) {
            const double Y = Uspesne ? PresneUspesne(Model, N.Velkost, Pocet)
                                     : PresneNeuspesne(Model, N.Velkost, Pocet);
            if (std::isfinite(Y)) {
                K.Presne->append(static_cast<double>(Pocet) / N.Velkost, Y);
                MaxY = std::max(MaxY, Y);
            }
        }
    }
    return K;
}

} // namespace

void NaplnGrafNakladov(QChart* Graf, const TVysledokExperimentu* V) {
    Vycisti(Graf);
    const bool Otvorene = V && V->Nastavenia.Otvorene;
    auto* X = new QValueAxis(Graf);
    auto* Y = new QValueAxis(Graf);
    Graf->addAxis(X, Qt::AlignBottom);
    Graf->addAxis(Y, Qt::AlignLeft);
    double MaxY = 1;
    std::vector<QAbstractSeries*> Vsetky;
    if (V) {
        for (bool Uspesne : {true, false}) {
            const TKrivkyHladania K = KrivkyHladania(Graf, *V, Uspesne, MaxY);
            for (QAbstractSeries* S :
                 {static_cast<QAbstractSeries*>(K.Pas), static_cast<QAbstractSeries*>(K.Namerane),
                  static_cast<QAbstractSeries*>(K.Asymptoticky),
                  static_cast<QAbstractSeries*>(K.Presne)})
                if (S)
                    Vsetky.push_back(S);
        }
    }
    Os(X, QStringLiteral("Naplnenie α = n / m"), 0, V ? HornaHranicaX(*V) : 1, "%.2f");
    // The large-table curves of closed hashing rise without bound near alpha = 1; the
    // scale follows what this table size measured and what is exactly expected.
    Os(Y,
       Otvorene ? QStringLiteral("Priemerný počet prezretých uzlov")
                : QStringLiteral("Priemerný počet prezretých miest"),
       0, std::ceil(MaxY * 1.1), "%.1f");
    for (QAbstractSeries* S : Vsetky)
        Pripoj(Graf, S, X, Y);
    if (V) {
        QString Model = Q(NazovModelu(ModelMetody(Otvorene, V->Nastavenia.Kolizie)));
        Model[0] = Model[0].toUpper();
        Graf->setTitle(Model + QStringLiteral(": cena hľadania, m = ") +
                       QString::number(V->Nastavenia.Velkost));
    } else {
        Graf->setTitle(QString());
    }
}

void NaplnGrafZhlukov(QChart* Graf, const TVysledokExperimentu* V) {
    Vycisti(Graf);
    const bool Otvorene = V && V->Nastavenia.Otvorene;
    auto* X = new QValueAxis(Graf);
    auto* Y = new QValueAxis(Graf);
    auto* Y2 = new QValueAxis(Graf);
    Graf->addAxis(X, Qt::AlignBottom);
    Graf->addAxis(Y, Qt::AlignLeft);
    Graf->addAxis(Y2, Qt::AlignRight);
    const QString Co =
        Otvorene ? QStringLiteral("Najdlhší zoznam") : QStringLiteral("Najdlhší zhluk");
    double MaxY = 1, MaxOdmietnute = 0;
    if (V) {
        QAreaSeries* P =
            Pas(Graf, Co + QStringLiteral(": 10. – 90. percentil tabuliek"), FarbaZhluky);
        Graf->addSeries(P);
        QLineSeries* Priemer =
            Ciara(Graf, Co + QStringLiteral(": priemer"), FarbaZhluky, Qt::SolidLine, true);
        QLineSeries* Odmietnute = Ciara(Graf, QStringLiteral("Odmietnuté vloženia (%)"),
                                        FarbaOdmietnute, Qt::DashDotLine, true);
        for (const TBodExperimentu& B : V->Body) {
            Priemer->append(B.Naplnenie, B.Najdlhsi.Priemer);
            P->upperSeries()->append(B.Naplnenie, B.Najdlhsi.Horny);
            P->lowerSeries()->append(B.Naplnenie, B.Najdlhsi.Dolny);
            Odmietnute->append(B.Naplnenie, 100 * B.Odmietnute.Priemer);
            MaxY = std::max(MaxY, B.Najdlhsi.Horny);
            MaxOdmietnute = std::max(MaxOdmietnute, 100 * B.Odmietnute.Priemer);
        }
        for (QAbstractSeries* S :
             {static_cast<QAbstractSeries*>(P), static_cast<QAbstractSeries*>(Priemer)})
            Pripoj(Graf, S, X, Y);
        Pripoj(Graf, Odmietnute, X, Y2);
    }
    Os(X, QStringLiteral("Naplnenie α = n / m"), 0, V ? HornaHranicaX(*V) : 1, "%.2f");
    Os(Y, Otvorene ? QStringLiteral("Dĺžka (uzly)") : QStringLiteral("Dĺžka (miesta)"), 0,
       std::ceil(MaxY * 1.1), "%.0f");
    Os(Y2, QStringLiteral("Odmietnuté vloženia (%)"), 0,
       MaxOdmietnute > 0 ? std::min(100.0, std::ceil(MaxOdmietnute * 1.1)) : 10,
       MaxOdmietnute < 10 ? "%.1f" : "%.0f");
    Graf->setTitle(V ? Co + QStringLiteral(" a odmietnuté vloženia, m = ") +
                           QString::number(V->Nastavenia.Velkost)
                     : QString());
}
