// The picture of a lane whose table is not the program's own (lab/): the content drawn
// by VykresliLab (picture/ObrazLab.h) at the lane's zoom, the step shown painted over
// it, scrolling when the table is larger than the lane; for a screen reader an
// accessible table with a row per slot (RiadkyLab).
#pragma once

#include "picture/ObrazLab.h"

#include <QImage>
#include <QWidget>
#include <optional>

class TPlochaLab : public QWidget {
    Q_OBJECT
public:
    explicit TPlochaLab(QWidget* Parent = nullptr);

    // What to show: the table, how its keys read, and the step shown (none: the table
    // only).
    void Ukaz(const TObsahLab& Obsah, TTextKluca TextKluca, std::optional<TKrokLab> Krok);
    const TObsahLab& Obsah() const { return Obsah_; }
    // 1.0 is 100 %.
    void NastavPriblizenie(double Priblizenie);
    double Priblizenie() const { return Priblizenie_; }
    // The picture as shown, at 100 %, for saving.
    QImage Snimka() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TObsahLab Obsah_;
    TTextKluca TextKluca_;
    std::optional<TKrokLab> Krok_;
    double Priblizenie_ = 1.0;
};
