#include "comparison/Porovnanie.h"

#include "experiment/Nahoda.h"

#include <algorithm>

TPorovnanie::TPorovnanie(uint64_t Zrno) : Zrno_(Zrno) {
    for (int32_t Kolizie = 0; Kolizie < 3; ++Kolizie)
        Stlpce_.push_back(NovyStlpec({false, 0, Kolizie, 0}, Vylosuj()));
}

int32_t TPorovnanie::Vylosuj() {
    // Each lane created draws afresh, and the same seed draws the same lanes again.
    return static_cast<int32_t>(Zamiesaj(Zrno_ ^ Zamiesaj(Losovania_++)) % 4);
}

TNastavenieStlpca TPorovnanie::SRodinou(TNastavenieStlpca N) {
    if (N.Funkcia == FunkciaRodina && !N.Rodina)
        N.Rodina = NahodnaRodina(Zamiesaj(Zrno_ ^ 0x9E3779B97F4A7C15ULL) ^ Zamiesaj(Losovania_++));
    return N;
}

std::unique_ptr<TStlpec> TPorovnanie::NovyStlpec(const TNastavenieStlpca& N,
                                                 int32_t Univerzalna) const {
    auto S = std::make_unique<TStlpec>(N, N.Velkost > 0 ? N.Velkost : Velkost_, Univerzalna);
    S->ChodNa(Kroky_, Pozicia_);
    return S;
}

bool TPorovnanie::PridajStlpec() {
    // A copy of the last lane, but a lane made anew draws its own a and b.
    TNastavenieStlpca N = Stlpce_.back()->Nastavenie();
    N.Rodina.reset();
    return PridajStlpec(N);
}

bool TPorovnanie::PridajStlpec(const TNastavenieStlpca& N) {
    if (Stlpce_.size() >= NajviacStlpcov)
        return false;
    const int32_t Univerzalna = Vylosuj();
    Stlpce_.push_back(NovyStlpec(SRodinou(N), Univerzalna));
    return true;
}

bool TPorovnanie::OdoberStlpec(std::size_t I) {
    if (Stlpce_.size() <= NajmenejStlpcov || I >= Stlpce_.size())
        return false;
    Stlpce_.erase(Stlpce_.begin() + static_cast<std::ptrdiff_t>(I));
    return true;
}

void TPorovnanie::NastavStlpec(std::size_t I, const TNastavenieStlpca& N) {
    const int32_t Univerzalna = Vylosuj();
    Stlpce_.at(I) = NovyStlpec(SRodinou(N), Univerzalna);
}

void TPorovnanie::NoveAB(std::size_t I) {
    TNastavenieStlpca N = Stlpce_.at(I)->Nastavenie();
    N.Rodina.reset();
    // The lane keeps its universal draw; only a and b are new.
    Stlpce_.at(I) = NovyStlpec(SRodinou(N), std::max(Stlpce_.at(I)->Univerzalna(), 0));
}

void TPorovnanie::NastavVelkost(int32_t Velkost) {
    Velkost_ = std::clamp(Velkost, 1, 150);
    for (std::unique_ptr<TStlpec>& S : Stlpce_)
        if (S->Nastavenie().Velkost == 0) // a new size keeps the lane's drawn function
            S = NovyStlpec(S->Nastavenie(), std::max(S->Univerzalna(), 0));
}

bool TPorovnanie::RozneVelkosti() const {
    for (const std::unique_ptr<TStlpec>& S : Stlpce_)
        if (S->Velkost() != Stlpce_.front()->Velkost())
            return true;
    return false;
}

void TPorovnanie::RychlaVolbaMetod() {
    // The first lane's function, its draw too, so only the method differs.
    const TStlpec& Prvy = *Stlpce_.front();
    const int32_t Funkcia = Prvy.Nastavenie().Funkcia;
    const int32_t Univerzalna = Funkcia == 2 ? Prvy.Univerzalna() : 0;
    std::vector<std::unique_ptr<TStlpec>> Nove;
    for (int32_t Kolizie = 0; Kolizie < 3; ++Kolizie) {
        TNastavenieStlpca N{false, Funkcia, Kolizie, 0};
        if (JeLab(Prvy.Nastavenie())) {
            // A lab lane first: its options stay, as closed lab lanes of each method.
            N = Prvy.Nastavenie();
            N.Schema = TSchema::Uzavreta;
            N.Kolizie = Kolizie;
            N.Velkost = 0;
            if (Kolizie != 0)
                N.Odstranovanie = TOdstranovanie::ZmazaneMiesta; // backward shift is linear
        }
        Nove.push_back(NovyStlpec(N, Univerzalna));
    }
    Stlpce_ = std::move(Nove);
}

void TPorovnanie::RychlaVolbaFunkcii() {
    const TStlpec& Prvy = *Stlpce_.front();
    const TNastavenieStlpca& N = Prvy.Nastavenie();
    const int32_t Univerzalna = N.Funkcia == 2 ? Prvy.Univerzalna() : Vylosuj();
    std::vector<std::unique_ptr<TStlpec>> Nove;
    for (int32_t Funkcia = 0; Funkcia < 3; ++Funkcia) {
        TNastavenieStlpca Novy{N.Otvorene, Funkcia, N.Kolizie, 0};
        if (JeLab(N)) {
            Novy = N; // a lab lane first keeps its scheme and options
            Novy.Funkcia = Funkcia;
            Novy.Velkost = 0;
        }
        Nove.push_back(NovyStlpec(Novy, Univerzalna));
    }
    Stlpce_ = std::move(Nove);
}

void TPorovnanie::NastavKroky(std::vector<TKrok> Kroky) {
    if (Kroky.size() > NajviacKrokov)
        Kroky.resize(NajviacKrokov);
    Kroky_ = std::move(Kroky);
    Pozicia_ = 0;
    for (std::unique_ptr<TStlpec>& S : Stlpce_)
        S->Zabudni();
}

void TPorovnanie::ChodNa(std::size_t Pozicia) {
    Pozicia_ = std::min(Pozicia, Kroky_.size());
    for (std::unique_ptr<TStlpec>& S : Stlpce_)
        S->ChodNa(Kroky_, Pozicia_);
}

bool TPorovnanie::ChodNa(std::size_t Pozicia, const TPostup& Postup) {
    Pozicia = std::min(Pozicia, Kroky_.size());
    if (Postup) {
        // The steps not yet played are the work; the lanes play them one after another.
        std::size_t Spolu = 0, Hotovo = 0;
        for (const std::unique_ptr<TStlpec>& S : Stlpce_)
            Spolu += Pozicia > S->Zahrane() ? Pozicia - S->Zahrane() : 0;
        if (!Postup(0, Spolu))
            return false;
        for (std::unique_ptr<TStlpec>& S : Stlpce_) {
            const std::size_t Pred = Hotovo;
            const std::size_t Treba = Pozicia > S->Zahrane() ? Pozicia - S->Zahrane() : 0;
            if (!S->Dohraj(Kroky_, Pozicia, [&](std::size_t N) { return Postup(Pred + N, Spolu); }))
                return false; // the lanes still show Pozicia_, their records are only longer
            Hotovo = Pred + Treba;
        }
        if (!Postup(Spolu, Spolu))
            return false;
    }
    ChodNa(Pozicia);
    return true;
}

TTabulkaCisel TPorovnanie::TabulkaCisel() const {
    std::vector<TCislaStlpca> Cisla;
    std::vector<std::string> Hlavicky;
    for (const std::unique_ptr<TStlpec>& S : Stlpce_) {
        Cisla.push_back(S->Cisla());
        Hlavicky.push_back(S->Nazov());
    }
    return ::TabulkaCisel(Cisla, Hlavicky);
}
