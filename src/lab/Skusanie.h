// Closed hashing's probe offsets for any size up to the lab's largest, with quadratic
// constants c₁ and c₂ of the lane's choice. For the program's constants (32 and 32)
// and its sizes (up to 150) every slot equals the program's PoziciaSkusky; beyond
// them the arithmetic is 64-bit.
#pragma once

#include "hashing/UnitHash.h"
#include "lab/Nastavenie.h"

#include <cstdint>
#include <vector>

// The offset for probe i (i >= 0), reduced mod Velkost.
int64_t KvadratickyPosun(const TZlomok& C1, const TZlomok& C2, int64_t Skuska, int32_t Velkost);

// The slot of probe number Skuska: (home + offset) mod Velkost; double hashing steps
// by Krok2.
int32_t PoziciaSkuskyLab(const TNastavenieLab& N, int32_t Velkost, int32_t Domov, int32_t Krok2,
                         int32_t Skuska);

// The distinct slots probes 0 … Velkost of a key with this home and step visit.
std::vector<int32_t> DosiahnuteMiesta(const TNastavenieLab& N, int32_t Velkost, int32_t Domov,
                                      int32_t Krok2);

// The home slot of a code under the lane's function, and double hashing's step (the
// program's secondary function; 0 for the other probings).
int32_t DomovKodu(const TNastavenieLab& N, int32_t Kod, int32_t Velkost);
int32_t KrokKodu(const TNastavenieLab& N, int32_t Kod, int32_t Velkost);
