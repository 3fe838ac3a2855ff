// The ways a table can be set up, for tests that run the same checks over each: the
// form, the function choice (for universal hashing, which of its four draws), the
// collision method and the size.
#pragma once

#include "hashing/UnitHash.h"

#include <cstdint>
#include <string>
#include <vector>

struct TKonfiguracia {
    bool Otvorene;
    int32_t Velkost;
    int32_t Funkcia;     // as the settings dialog offers it: division, multiplication, universal
    int32_t Univerzalna; // universal hashing's draw; 0 for the other two
    int32_t Kolizie;
};

struct TRozsahKonfiguracii {
    std::vector<int32_t> Velkosti{1, 7, 16, 150};
    int32_t Zrebovania = 4; // how many of universal hashing's draws, from the first
    // The dialog lets an open table keep any of the three methods, though its chains use
    // none; without this an open table comes with the first method only.
    bool MetodyOtvorenych = true;
};

// Every form × method × function (× draw) × size, in that order.
inline std::vector<TKonfiguracia> VsetkyKonfiguracie(const TRozsahKonfiguracii& R = {}) {
    std::vector<TKonfiguracia> V;
    for (bool Otvorene : {false, true})
        for (int32_t Kolizie = 0; Kolizie < (Otvorene && !R.MetodyOtvorenych ? 1 : 3); ++Kolizie)
            for (int32_t Funkcia = 0; Funkcia < 3; ++Funkcia)
                for (int32_t U = 0; U < (Funkcia == 2 ? R.Zrebovania : 1); ++U)
                    for (int32_t Velkost : R.Velkosti)
                        V.push_back({Otvorene, Velkost, Funkcia, U, Kolizie});
    return V;
}

// The eighteen choices of the settings dialog (form × function × method), universal
// hashing as the dialog draws it; the size is the test's own.
inline std::vector<TKonfiguracia> VolbyDialogu() {
    return VsetkyKonfiguracie({.Velkosti = {0}, .Zrebovania = 1});
}

inline std::string Nazov(const TKonfiguracia& K) {
    return std::string(K.Otvorene ? "open" : "closed") + " m=" + std::to_string(K.Velkost) +
           " f=" + std::to_string(K.Funkcia) + "/" + std::to_string(K.Univerzalna) +
           " k=" + std::to_string(K.Kolizie);
}

// The function a configuration's table hashes with.
inline THesovaciaFunkcia FunkciaKonfiguracie(const TKonfiguracia& K) {
    return K.Funkcia == 0   ? MetodaDelenia
           : K.Funkcia == 1 ? MetodaNasobenia
                            : UniverzalnaPodla(K.Univerzalna);
}
