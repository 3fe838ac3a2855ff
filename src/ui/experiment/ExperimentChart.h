// One chart of the experiment window, painted from what experiment/Graf.h worked
// out: the title on top, the axes with their ticks and titles, the series clipped to
// the plot area, and the legend on the right, one line per series.
//
// It takes a Tab stop like the other parts of the window, so a screen reader names
// it; a dotted frame shows the focus.
//
// Zoom: the chart's type grows with the zoom (Graf.h lays every text out, none
// overlapping another), up to what the chart's size can hold: the zoom in use is the
// one asked for, or less where the chart is smaller than its smallest size
// (480 x 360) times the zoom. Ctrl + wheel over the chart asks the window for a level
// up or down.
#pragma once

#include "experiment/Graf.h"

#include <QWidget>

class QPainter;

class TExperimentChart : public QWidget {
    Q_OBJECT
public:
    explicit TExperimentChart(QWidget* Parent = nullptr);

    // Replaces what the chart shows and repaints it.
    void Nastav(TGraf Graf);
    const TGraf& Graf() const { return Graf_; }

    // Draws the chart into Ciel, on white: the window's paint and the saved pictures.
    void Nakresli(QPainter& Maliar, const QRect& Ciel) const;

    // The zoom asked for, in percent (100 to 400), and the one in use at the chart's
    // size (or at a picture's size Ciel).
    void NastavPriblizenie(int Percenta);
    int Priblizenie() const { return Percenta_; }
    int PouzitePriblizenie(QSize Ciel) const;
    // The largest zoom the chart's present size holds whole: "Prispôsobiť".
    int PrisposobenePriblizenie() const;
    // The smallest size that holds the chart at 100 % (480 x 360 unless set): a chart
    // with few words (a lane's strip) may keep its full type in less.
    void NastavNajmensiuVelkost(QSize Velkost);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Ctrl + wheel: one level up (Smer > 0) or down.
    void PriblizenieZiadane(int Smer);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    TGraf Graf_;
    int Percenta_ = 100;
    QSize Najmensia_{480, 360};
};
