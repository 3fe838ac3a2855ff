/*
 * Keeps the keyboard cursor on the table picture inside the current table and moves it one key at
 * a time. Every move first clamps the cursor against the table, so a cursor left over from a
 * larger table or a longer chain is pulled back before it moves.
 */
#include "picture/KurzorTabulky.h"

#include <algorithm>

// Walks the slot's linked chain to count it; closed hashing and out-of-range slots count 0.
int32_t DlzkaRetazca(const THesovanie& Tabulka, int32_t Pozicia) {
    if (!Tabulka.Otvorene || Pozicia < 0 || Pozicia >= Tabulka.Velkost)
        return 0;
    int32_t N = 0;
    for (const TZoznam* U = Tabulka.Zoznamy[static_cast<std::size_t>(Pozicia)]; U; U = U->Dalsi)
        ++N;
    return N;
}

void TKurzorTabulky::Obmedz(const THesovanie& Tabulka) {
    Pozicia = std::clamp(Pozicia, 0, std::max(Tabulka.Velkost - 1, 0));
    // Uzol may equal the chain length, since nodes count from 1.
    Uzol = std::clamp(Uzol, 0, DlzkaRetazca(Tabulka, Pozicia));
}

bool TKurzorTabulky::Pohni(TPohybKurzora Pohyb, const THesovanie& Tabulka, int32_t Strana) {
    Obmedz(Tabulka);
    // Kept to report whether anything changed.
    const TKurzorTabulky Predtym = *this;
    const int32_t Posledna = Tabulka.Velkost - 1;
    Strana = std::max(Strana, 1);
    switch (Pohyb) {
    case TPohybKurzora::Hore:
        Pozicia = std::max(Pozicia - 1, 0);
        break;
    case TPohybKurzora::Dole:
        Pozicia = std::min(Pozicia + 1, Posledna);
        break;
    case TPohybKurzora::StranaHore:
        Pozicia = std::max(Pozicia - Strana, 0);
        break;
    case TPohybKurzora::StranaDole:
        Pozicia = std::min(Pozicia + Strana, Posledna);
        break;
    case TPohybKurzora::Zaciatok:
        Pozicia = 0;
        break;
    case TPohybKurzora::Koniec:
        Pozicia = Posledna;
        break;
    case TPohybKurzora::Vpravo:
        Uzol = std::min(Uzol + 1, DlzkaRetazca(Tabulka, Pozicia));
        break;
    case TPohybKurzora::Vlavo:
        Uzol = std::max(Uzol - 1, 0);
        break;
    }
    // Another slot: back to its box, whose chain may be shorter.
    if (Pozicia != Predtym.Pozicia)
        Uzol = 0;
    return !(*this == Predtym);
}
