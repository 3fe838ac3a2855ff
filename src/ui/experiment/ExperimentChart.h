// One chart of the experiment window, painted from what experiment/Graf.h worked
// out: the title on top, the axes with their ticks and titles, the series clipped to
// the plot area, and the legend on the right, one line per series.
//
// It takes a Tab stop like the other parts of the window, so a screen reader names
// it; a dotted frame shows the focus.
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TGraf Graf_;
};
