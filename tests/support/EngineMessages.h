// The warnings of the hashing engine, spelled out once for the tests.
#pragma once

#include <string>

namespace Spravy {

// A key stored already: closed hashing names the slot (this text, the slot, "!"),
// open hashing does not.
inline const std::string DuplikatZatvorene =
    "Číslo, ktoré chcete vložiť, sa v poli už nachádza na pozícii ";
inline const std::string Plne =
    "Bohužiaľ, číslo nie je možné pridať, pretože pole je už celé zaplnené!";
inline const std::string BezMiesta =
    "Pre dané číslo nie je možné nájsť v generovanej postupnosti miesto, pretože všetky "
    "generované miesta sú už obsadené! Dané číslo nebolo teda pridané do poľa.";
inline const std::string Nenajdene = "Číslo, ktoré chcete odstrániť sa v poli nenachádza!";
inline const std::string DuplikatOtvorene = "Číslo, ktoré chcete vložiť, sa v poli už nachádza!";

// The duplicate warning of closed hashing, which names the slot.
inline std::string DuplikatNa(int Pozicia) {
    return DuplikatZatvorene + std::to_string(Pozicia) + "!";
}

} // namespace Spravy
