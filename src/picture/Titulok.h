// The caption band of presentation mode: what the class must read, in a few lines of
// large type above the table. The words are the trace window's own (its heading,
// outcome and the row of the step shown), so the projected picture and the window
// never say different things.
#pragma once

#include "hashing/UnitHash.h"
#include "picture/PopisPriebehu.h"

#include <string>
#include <vector>

// The last command with its outcome ("Pridať 57: Uložené na pozíciu 8 po 5 skúškach."),
// the step Krok of its trace when one is shown (Krok < 0: none; "i = 2: (5 + 32·2 +
// 32·4) mod 13 = 2 — 40, obsadené, ďalej"), and the table's values that matter for
// the lesson: form, size, count, collisions or longest chain, load factor. Tabulka may
// be null (no table started): then only what Popis says.
//
// While a step before the last is shown, nothing tells how the command ends: the first
// line is the command alone, and the values are those of the table before it (the
// table after it with the command's slot put back, PredoslyStav.h).
std::vector<std::string> RiadkyTitulku(const TPopisPriebehu& Popis, int Krok,
                                       const THesovanie* Tabulka);
