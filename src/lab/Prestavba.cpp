/*
 * Works out the sizes a rebuild goes to and the sentences that go with them, and prices the steps
 * a rebuild adds to a trace.
 */
#include "lab/Prestavba.h"

#include "lab/Prvocisla.h"

#include <algorithm>

int64_t VelkostRastu(const TNastavenieLab& N, int64_t Velkost) {
    return N.Rast.NovaVelkost == TNovaVelkost::Dvojnasobok ? 2 * Velkost
                                                           : NajmensiePrvocislo(2 * Velkost);
}

int64_t VelkostZmensenia(const TNastavenieLab& N, int64_t Velkost) {
    // Halving rounds up. With starting size 11, m = 13 gives 7, the prime 7, and the floor then
    // lifts it to 11, so callers compare the result with m to skip a rebuild that would not shrink
    // the table.
    const int64_t Polovica = (Velkost + 1) / 2;
    const int64_t V =
        N.Rast.NovaVelkost == TNovaVelkost::Dvojnasobok ? Polovica : NajmensiePrvocislo(Polovica);
    return std::max<int64_t>(V, N.Velkost);
}

std::string VetaNovehoPokusu(const std::string& Kluc, int64_t Velkost, int64_t Dalsia) {
    return "Kľúč " + Kluc + " sa pri m = " + STisickami(Velkost) +
           " nedá umiestniť: prehešovanie začína znova s m = " + STisickami(Dalsia) + ".";
}

std::string VetaHranice(int32_t Najviac, int64_t Velkost) {
    return "Tabuľka nemôže rásť nad " + STisickami(Najviac) +
           " miest: ostáva s m = " + STisickami(Velkost) + ".";
}

int64_t CenaKrokov(const TPriebehLab& P, std::size_t Od) {
    int64_t C = 0;
    for (std::size_t I = Od; I < P.Kroky.size(); ++I)
        C += P.Kroky[I].Akcia == TAkciaLab::Prehesovanie ? 0 : 1;
    return C;
}
