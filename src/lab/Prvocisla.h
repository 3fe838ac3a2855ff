// Table sizes after a rebuild: the smallest prime at or above a bound.
#pragma once

#include <cstdint>

bool JePrvocislo(int64_t Cislo);
// The smallest prime >= Cislo (2 for anything below 2).
int64_t NajmensiePrvocislo(int64_t Cislo);
