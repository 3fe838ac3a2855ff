// The practice session: the current task, the answers and the score.
#include "practice/Precvicovanie.h"

#include <utility>

void TCvicenie::NastavKod(int32_t Kod) {
    Kod_ = Kod;
    Poradie_ = 0;
}

const TUloha& TCvicenie::NovaUloha(const THesovanie& Tabulka, bool Univerzalne) {
    // Poradie_ is incremented before the draw, so the first task after a new code is number 1.
    // Each number seeds its own task.
    const TZadanie Z = VylosujZadanie(Tabulka, Kod_, ++Poradie_);
    return Zacni(VytvorUlohu(Tabulka, Z.Operacia, Z.Cislo, Univerzalne));
}

const TUloha& TCvicenie::VlastnaUloha(const THesovanie& Tabulka, TOperacia Operacia, int32_t Cislo,
                                      bool Univerzalne) {
    return Zacni(VytvorUlohu(Tabulka, Operacia, Cislo, Univerzalne));
}

void TCvicenie::Zrus() {
    MaUlohu_ = false;
}

const TUloha& TCvicenie::Zacni(TUloha Uloha) {
    Uloha_ = std::move(Uloha);
    MaUlohu_ = true;
    Aktualna_ = 0;
    Odpovede_.clear();
    Chyby_ = 0;
    // Given questions are filled in first, so Aktualna_ points at the first question actually
    // asked and Odpovede_ stays aligned with Otazky. If every question is given, the task is done
    // at once and never scored.
    PreskocDane();
    return Uloha_;
}

void TCvicenie::PreskocDane() {
    while (Aktualna_ < Uloha_.Otazky.size() && Uloha_.Otazky[Aktualna_].Dana) {
        Odpovede_.push_back(Uloha_.Otazky[Aktualna_].Odpoved);
        ++Aktualna_;
    }
}

THodnotenie TCvicenie::Odpovedz(int32_t Hodnota) {
    // With no task, or all questions answered, a default evaluation with Prijate false comes back
    // and nothing is counted.
    if (!MaUlohu_ || Hotova())
        return {};
    const TOtazka& Otazka = Uloha_.Otazky[Aktualna_];
    THodnotenie H{true, Hodnota == Otazka.Odpoved, static_cast<int32_t>(Aktualna_), Otazka.Odpoved};
    ++Skore_.Kroky;
    if (H.Spravne)
        ++Skore_.SpravneKroky;
    else
        ++Chyby_;
    Odpovede_.push_back(Hodnota);
    ++Aktualna_;
    // A wrong answer still moves on, so the task always reaches its end. It is scored once, when
    // its last asked question is answered.
    PreskocDane();
    if (Hotova()) {
        ++Skore_.Ulohy;
        if (Chyby_ == 0)
            ++Skore_.UlohyBezChyby;
    }
    return H;
}
