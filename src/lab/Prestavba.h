// The sizes a rebuild goes to, shared by every scheme that grows.
#pragma once

#include "lab/Nastavenie.h"
#include "lab/PriebehLab.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Growing, or starting again after a key could not be placed: the smallest prime
// >= 2m, or 2m.
int64_t VelkostRastu(const TNastavenieLab& N, int64_t Velkost);
// Shrinking: the smallest prime >= m / 2, or m / 2 rounded up; never below the
// starting size.
int64_t VelkostZmensenia(const TNastavenieLab& N, int64_t Velkost);

// "Kľúč 7 sa pri m = 16 nedá umiestniť: prehešovanie začína znova s m = 37."
std::string VetaNovehoPokusu(const std::string& Kluc, int64_t Velkost, int64_t Dalsia);
// "Tabuľka nemôže rásť nad 1 000 miest: ostáva s m = 991."
std::string VetaHranice(int32_t Najviac, int64_t Velkost);

// Slots or nodes touched by the steps from Od on: every step but a rebuild's start.
int64_t CenaKrokov(const TPriebehLab& P, std::size_t Od);
