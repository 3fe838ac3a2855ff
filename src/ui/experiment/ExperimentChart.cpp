/*
 * Paints a TGraf into any rectangle. RozlozGraf places the plot area, ticks, texts and legend
 * samples, and TMeranieQt measures text for it with the widget's font on the target device;
 * Nakresli then draws the grid, the frame, the series clipped to the plot area, and each placed
 * text in turn. TMapa turns data values into pixels against the X axis and either the left or the
 * right Y axis. The widget keeps the zoom asked for and the smallest size, and PouzitePriblizenie
 * lowers that zoom to what the target holds, so the window's paint and the saved pictures go the
 * same way. Ctrl + wheel only emits a request; the zoom changes when the owner calls
 * NastavPriblizenie.
 */
#include "ui/experiment/ExperimentChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

QColor Farba(TFarba F, int Alfa = 255) {
    return QColor(F.R, F.G, F.B, Alfa);
}

// Plna leaves the switch and gets the solid line at the end, the same as any value the cases do
// not list.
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

const QColor Text(40, 40, 40);
const QColor Mriezka(225, 225, 225);
const QColor Ram(150, 150, 150);

// Maps values of one axis pair into the plot area.
struct TMapa {
    QRectF Plocha;
    const TOsGrafu& X;
    const TOsGrafu& Y;
    // A linear map; Y is turned over because pixel Y grows downward. With X.Od = 0, X.Do = 1, a
    // plot area at left 50 and 400 wide, Vx = 0.25 lands at 50 + 0.25 * 400 = 150.
    QPointF operator()(double Vx, double Vy) const {
        return {Plocha.left() + (Vx - X.Od) / (X.Do - X.Od) * Plocha.width(),
                Plocha.bottom() - (Vy - Y.Od) / (Y.Do - Y.Od) * Plocha.height()};
    }
};

// Text measured with the chart's own font at a pixel size.
class TMeranieQt : public TMeranieTextu {
public:
    // The device is kept so the metrics use its resolution, and the layout fits whatever is
    // painted: the widget or a picture.
    TMeranieQt(QFont Zaklad, QPaintDevice* Zariadenie)
        : Zaklad_(std::move(Zaklad)), Z_(Zariadenie) {}
    QFont Pismo(double Pixely, bool Tucne = false) const {
        QFont F = Zaklad_;
        // A size that rounds to 0 or less is raised to 1 pixel.
        F.setPixelSize(std::max(1, qRound(Pixely)));
        F.setBold(Tucne);
        return F;
    }
    double Sirka(const std::string& Text, double Pixely) const override {
        return QFontMetricsF(Pismo(Pixely), Z_).horizontalAdvance(Q(Text)) + 1;
    }
    double Vyska(double Pixely) const override {
        // Heights are measured in bold and rounded up, so one row height holds a text of that size
        // whether it is bold or not.
        return std::ceil(QFontMetricsF(Pismo(Pixely, true), Z_).height());
    }

private:
    QFont Zaklad_;
    QPaintDevice* Z_;
};

QRectF Qr(const TMiestoGrafu& M) {
    return {M.X, M.Y, M.W, M.H};
}

// A series' sample in the legend, centred on Stred.
void Vzorka(QPainter& P, const TRadGrafu& R, const TRozlozenieGrafu& L, QPointF Stred) {
    // Z scales the band's box with the sample's length: a 24-pixel sample gives Z = 1 and a 16 x
    // 10 box.
    const double ZnackaBodu = L.ZnackaBodu, ZnackaCiary = L.ZnackaCiary,
                 VzorkaLegendy = L.VzorkaLegendy;
    const double Z = L.VzorkaLegendy / 24;
    switch (R.Druh) {
    case TDruhRadu::Pas:
        P.setPen(QPen(Farba(R.Farba, 110), 1));
        P.setBrush(Farba(R.Farba, 50));
        P.drawRect(QRectF(Stred.x() - 8 * Z, Stred.y() - 5 * Z, 16 * Z, 10 * Z));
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
        // The marker sits once, in the sample's middle, and only for series that carry markers on
        // their line.
        if (R.Znacky) {
            P.setPen(Qt::NoPen);
            P.setBrush(Farba(R.Farba));
            P.drawEllipse(Stred, ZnackaCiary / 2.0, ZnackaCiary / 2.0);
        }
        return;
    }
}

void KresliRad(QPainter& P, const TRadGrafu& R, const TRozlozenieGrafu& L, const TMapa& M) {
    const double ZnackaBodu = L.ZnackaBodu, ZnackaCiary = L.ZnackaCiary;
    switch (R.Druh) {
    case TDruhRadu::Pas: {
        // The band's outline runs along Body left to right and then back along Dolne in reverse,
        // closing into one shape. Body (1,5),(2,6) and Dolne (1,3),(2,4) give
        // (1,5),(2,6),(2,4),(1,3).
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
            // Markers go on the very pixel points of the polyline, so they sit on its corners.
            for (const QPointF& B : Ciara)
                P.drawEllipse(B, ZnackaCiary / 2.0, ZnackaCiary / 2.0);
        }
        return;
    }
    }
}

} // namespace

TExperimentChart::TExperimentChart(QWidget* Parent) : QWidget(Parent) {
    // StrongFocus lets both Tab and a click focus the chart.
    setFocusPolicy(Qt::StrongFocus);
    // Nakresli fills the whole rectangle white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TExperimentChart::Nastav(TGraf Graf) {
    Graf_ = std::move(Graf);
    update();
}

void TExperimentChart::NastavNajmensiuVelkost(QSize Velkost) {
    // Width and height are kept at 1 or more, so the divisions in PouzitePriblizenie and
    // PrisposobenePriblizenie never divide by zero.
    Najmensia_ = Velkost.expandedTo(QSize(1, 1));
    updateGeometry();
    update();
}

void TExperimentChart::NastavPriblizenie(int Percenta) {
    Percenta = std::clamp(Percenta, 100, 400);
    // The same zoom again changes nothing and causes no relayout or repaint.
    if (Percenta == Percenta_)
        return;
    Percenta_ = Percenta;
    updateGeometry();
    update();
}

// With the smallest size 480 x 360, a 720 x 360 target and 200 % asked for, Drzi = min(150, 100) =
// 100, so 100 % is used. The integer division rounds down, and the floor of 50 lets a target under
// half the smallest size still be drawn at half size.
int TExperimentChart::PouzitePriblizenie(QSize Ciel) const {
    const int Drzi = std::min(Ciel.width() * 100 / Najmensia_.width(),
                              Ciel.height() * 100 / Najmensia_.height());
    return std::clamp(std::min(Percenta_, Drzi), 50, 400);
}

// Unlike PouzitePriblizenie, this ignores the zoom asked for and never goes under 100. At 960 x
// 900 it gives min(200, 250) = 200.
int TExperimentChart::PrisposobenePriblizenie() const {
    return std::clamp(
        std::min(width() * 100 / Najmensia_.width(), height() * 100 / Najmensia_.height()), 100,
        400);
}

void TExperimentChart::wheelEvent(QWheelEvent* Event) {
    // Without Ctrl the wheel goes to QWidget's own handling, so a surrounding scroll area can
    // still scroll.
    if (!(Event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(Event);
        return;
    }
    // Only the sign counts, one level per event. A zero vertical delta emits nothing, and the
    // event is still accepted.
    if (const int Krok = Event->angleDelta().y())
        emit PriblizenieZiadane(Krok > 0 ? 1 : -1);
    Event->accept();
}

QSize TExperimentChart::sizeHint() const {
    // At 200 % the hint is 1280 x 960.
    return QSize(640, 480) * (Percenta_ / 100.0);
}

QSize TExperimentChart::minimumSizeHint() const {
    return Najmensia_;
}

void TExperimentChart::paintEvent(QPaintEvent*) {
    QPainter P(this);
    Nakresli(P, rect());
    if (hasFocus()) {
        QStyleOptionFocusRect Volba;
        Volba.initFrom(this);
        // The focus frame goes on after the chart, 2 pixels in, on the chart's white.
        Volba.rect = rect().adjusted(2, 2, -2, -2);
        Volba.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Volba, &P, this);
    }
}

void TExperimentChart::Nakresli(QPainter& P, const QRect& Ciel) const {
    // The painter is saved and restored around everything, so the caller's painter comes back as
    // it was given.
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(Ciel, Qt::white);
    P.setPen(Text);

    const TMeranieQt Meranie(font(), P.device());
    // The layout is worked out anew on every call, for this target's size and zoom.
    const TRozlozenieGrafu L = RozlozGraf(
        Graf_, {double(Ciel.x()), double(Ciel.y()), double(Ciel.width()), double(Ciel.height())},
        PouzitePriblizenie(Ciel.size()), Meranie);
    const QRectF Plocha = Qr(L.Plocha);

    // ---- Grid and ticks: every tick has its line, labelled or not
    const TMapa Mapa{Plocha, Graf_.X, Graf_.Y};
    P.setPen(Mriezka);
    for (double D : L.DielikyX) {
        // Y.Od is passed only to call the map; just the X pixel is used.
        const double X = Mapa(D, Graf_.Y.Od).x();
        P.drawLine(QPointF(X, Plocha.top()), QPointF(X, Plocha.bottom()));
    }
    for (double D : L.DielikyY) {
        const double Y = Mapa(Graf_.X.Od, D).y();
        P.drawLine(QPointF(Plocha.left(), Y), QPointF(Plocha.right(), Y));
    }
    // The right axis gets short marks outside the frame's right edge, two thirds of L.Medzera long
    // and in the text colour, but no grid lines of its own.
    if (Graf_.MaPravuOs) {
        const TMapa Prava{Plocha, Graf_.X, Graf_.Y2};
        P.setPen(Text);
        for (double D : L.DielikyY2) {
            const double Y = Prava(Graf_.X.Od, D).y();
            P.drawLine(QPointF(Plocha.right(), Y), QPointF(Plocha.right() + L.Medzera * 2 / 3, Y));
        }
    }
    // The frame goes on after the grid, so it covers the grid lines' ends.
    P.setPen(Ram);
    P.setBrush(Qt::NoBrush);
    P.drawRect(Plocha);

    // ---- The series, inside the plot area
    P.save();
    // The clip sits inside its own save and restore, so the texts drawn after it are not cut to
    // the plot area.
    P.setClipRect(Plocha);
    for (const TRadGrafu& R : Graf_.Rady)
        KresliRad(P, R, L, TMapa{Plocha, Graf_.X, R.PravaOs ? Graf_.Y2 : Graf_.Y});
    P.restore();

    // ---- Every text where the layout put it
    std::size_t Rad = 0;
    for (const TPopisGrafu& T : L.Popisy) {
        P.setPen(Text);
        const QRectF R = Qr(T.Miesto);
        switch (T.Druh) {
        case TDruhPopisu::Nadpis:
            P.setFont(Meranie.Pismo(L.Pisma.Nadpis, true));
            P.drawText(R, Qt::AlignCenter, Q(T.Text));
            break;
        case TDruhPopisu::DielikX:
            P.setFont(Meranie.Pismo(L.Pisma.Dieliky));
            P.drawText(R, Qt::AlignHCenter | Qt::AlignTop, Q(T.Text));
            break;
        case TDruhPopisu::DielikY:
            P.setFont(Meranie.Pismo(L.Pisma.Dieliky));
            P.drawText(R, Qt::AlignRight | Qt::AlignVCenter, Q(T.Text));
            break;
        case TDruhPopisu::DielikY2:
            P.setFont(Meranie.Pismo(L.Pisma.Dieliky));
            P.drawText(R, Qt::AlignLeft | Qt::AlignVCenter, Q(T.Text));
            break;
        case TDruhPopisu::TitulX:
            P.setFont(Meranie.Pismo(L.Pisma.Tituly));
            P.drawText(R, Qt::AlignCenter, Q(T.Text));
            break;
        case TDruhPopisu::TitulY:
        case TDruhPopisu::TitulY2: {
            // Turned along the axis, inside the rectangle it was given.
            P.setFont(Meranie.Pismo(L.Pisma.Tituly));
            P.save();
            // The painter turns about R's centre, -90 for the left title, which then reads upward,
            // and +90 for the right. R's width and height swap because the text now runs along R's
            // height.
            P.translate(R.center());
            P.rotate(T.Druh == TDruhPopisu::TitulY ? -90 : 90);
            P.drawText(QRectF(-R.height() / 2, -R.width() / 2, R.height(), R.width()),
                       Qt::AlignCenter, Q(T.Text));
            P.restore();
            break;
        }
        case TDruhPopisu::Legenda:
            if (Rad < Graf_.Rady.size() && Rad < L.Vzorky.size()) {
                Vzorka(P, Graf_.Rady[Rad], L, Qr(L.Vzorky[Rad]).center());
                ++Rad;
            }
            P.setPen(Text);
            P.setFont(Meranie.Pismo(L.Pisma.Legenda));
            P.drawText(R, Qt::AlignLeft | Qt::AlignVCenter, Q(T.Text));
            break;
        }
    }
    P.restore();
}
