// Makes a lane's table of whichever scheme its settings name: the one place that knows
// every scheme's class, so the lane interface (Laboratorium.h) knows none of them.
#pragma once

#include "lab/Laboratorium.h"

#include <memory>

// Nothing when ChybaNastavenia(N) has an objection.
std::unique_ptr<TTabulkaLab> VytvorTabulku(const TNastavenieLab& N);
