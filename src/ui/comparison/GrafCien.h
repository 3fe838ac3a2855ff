// The chart of a lane's operation costs (experiment/GrafCien.h): a bar per operation,
// the rebuilds marked, the running amortised cost as a line. It is the experiment's
// own painted chart (ui/experiment/ExperimentChart.h) given this chart, so both read
// and zoom alike; only its smallest size at full type (320 x 150) suits a lane's strip.
//
// For a screen reader its name is "Graf cien operácií" unless its creator gives
// another, and its description says the numbers in words ("12 operácií, posledná stála
// 1, amortizovaná cena 2,08, …"), sent again whenever they change.
#pragma once

#include "ui/experiment/ExperimentChart.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TGrafCien : public TExperimentChart {
    Q_OBJECT
public:
    explicit TGrafCien(QWidget* Parent = nullptr);

    // Ceny: the cost of each operation in order; Prehesovania: the indices (from 0) of
    // the operations that rebuilt the table.
    void Ukaz(const std::vector<int64_t>& Ceny, const std::vector<std::size_t>& Prehesovania);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The chart for the present size: the short words below 460 x 260 at the zoom.
    void Obnov();

    std::vector<int64_t> Ceny_;
    std::vector<std::size_t> Prehesovania_;
    bool Kratky_ = false;
    bool Nastaveny_ = false;
};
