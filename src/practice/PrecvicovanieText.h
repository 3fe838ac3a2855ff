// The practice window's words: questions, answered steps with their corrections, the
// choices of "Čo sa stane?", the outcome and the score. A correction quotes the trace
// window's own text for that step (PriebehText.h), so both always say the same.
// Standard C++ only.
#pragma once

#include "practice/Precvicovanie.h"

#include <cstdint>
#include <string>

// "Úloha č. 4, kód 8137"; a task of the student's own is "Vlastná úloha, kód 8137".
std::string TextCislaUlohy(int32_t Poradie, int32_t Kod, bool Vlastna);
// "Pridať 25"
std::string TextZadania(const TUloha& Uloha);
// What question Index asks.
std::string TextOtazky(const TUloha& Uloha, std::size_t Index);
// One choice of "Čo sa stane?".
std::string TextMoznosti(TVysledok Vysledok);
// Why some steps are not asked (the given home slot, the probes that only revisit
// slots); empty when all are.
std::string TextPoznamkyUlohy(const TUloha& Uloha);

// The answered question Index as one line of the list: the step, the answer and
// whether it was right; a wrong answer also gets the right one with its computation.
// VolbaFunkcie is the function choice the table was created with.
std::string TextOdpovede(const TUloha& Uloha, const THesovanie& Tabulka, int32_t VolbaFunkcie,
                         std::size_t Index, int32_t Zadana);
// The right answer of question Index with its computation in numbers, as the trace
// window shows it: "6: (5 + 1) mod 10 = 6".
std::string TextSpravnej(const TUloha& Uloha, const THesovanie& Tabulka, int32_t VolbaFunkcie,
                         std::size_t Index);
// How the operation ends: the trace's outcome line.
std::string TextVysledku(const TUloha& Uloha, const THesovanie& Tabulka, int32_t VolbaFunkcie);
// "Správne 7 z 9 krokov, úlohy 3 z 4 bez chyby"
std::string TextSkore(const TSkore& Skore);
