// The warnings the table shows when it refuses a request; internal to the engine.
#pragma once

#include "platform/Dialogs.h"

#include <string>

namespace Hlasenia {

// A key stored already. Closed hashing names the slot that holds it: this text, the
// slot, then "!"; open hashing says only that it is there.
inline constexpr const char* DuplikatZatvorene =
    "Číslo, ktoré chcete vložiť, sa v poli už nachádza na pozícii ";
inline constexpr const char* DuplikatOtvorene =
    "Číslo, ktoré chcete vložiť, sa v poli už nachádza!";
inline constexpr const char* Plne =
    "Bohužiaľ, číslo nie je možné pridať, pretože pole je už celé zaplnené!";
inline constexpr const char* BezMiesta =
    "Pre dané číslo nie je možné nájsť v generovanej postupnosti miesto, pretože všetky "
    "generované miesta sú už obsadené! Dané číslo nebolo teda pridané do poľa.";
inline constexpr const char* Nenajdene = "Číslo, ktoré chcete odstrániť sa v poli nenachádza!";

// A refused request: a modal warning with the one button OK.
inline void Varuj(const std::string& Text) {
    MessageDlg(Text, mtWarning, {mbOK}, 0);
}

} // namespace Hlasenia
