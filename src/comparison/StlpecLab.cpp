// A lane of the lab's tables: the shared list played through TTabulkaLab, moves back
// from the nearest checkpoint, and its numbers.
#include "comparison/Porovnanie.h"
#include "lab/NovaTabulka.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Steps between two checkpoints at least; a word lane waits for as many steps as it
// knows words, so the copies of its dictionary cost no more than the steps themselves.
constexpr std::size_t KrokyMedziBodmi = 256;

// Marks in CenaKroku_ for a step that reached no operation of the table.
constexpr int64_t Vyprazdnenie = -2, BezOperacie = -1;

// One step of the list on a lab table: its trace, or nothing for emptying and for a key
// the lane cannot take. Odmietnuty: the table (or the lane) refused it.
std::optional<TPriebehLab> HrajKrok(TTabulkaLab& T, const TKrok& K, bool& Odmietnuty,
                                    bool& SlovoOdmietnute) {
    Odmietnuty = SlovoOdmietnute = false;
    if (K.Druh == TDruhKroku::Vyprazdnenie) {
        T.Vyprazdni();
        return std::nullopt;
    }
    int32_t Kluc = K.Cislo;
    if (T.Nastavenie().Slova) {
        // A number is the word of its digits.
        Kluc = T.KlucSlova(K.Slovo.empty() ? std::to_string(K.Cislo) : K.Slovo);
        if (Kluc < 0) {
            Odmietnuty = true;
            return std::nullopt;
        }
    } else if (!K.Slovo.empty()) {
        Odmietnuty = SlovoOdmietnute = true;
        return std::nullopt;
    }
    TPriebehLab P;
    switch (K.Druh) {
    case TDruhKroku::Pridanie:
        P = T.Pridaj(Kluc);
        Odmietnuty = P.Vysledok != TVysledok::Ulozene;
        break;
    case TDruhKroku::Odstranenie:
        P = T.Odstran(Kluc);
        Odmietnuty = P.Vysledok != TVysledok::Odstranene;
        break;
    default:
        P = T.Najdi(Kluc);
        break;
    }
    return P;
}

TFunkciaLab FunkciaLab(int32_t Funkcia) {
    switch (Funkcia) {
    case 1:
        return TFunkciaLab::Nasobenie;
    case 2:
        return TFunkciaLab::Univerzalne;
    case FunkciaRodina:
        return TFunkciaLab::Rodina;
    default:
        return TFunkciaLab::Delenie;
    }
}

const double Nic = std::numeric_limits<double>::quiet_NaN();

} // namespace

TNastavenieLab NastavenieLab(const TNastavenieStlpca& N, int32_t Velkost, int32_t Univerzalna) {
    TNastavenieLab L;
    L.Schema = N.Schema;
    L.Velkost = Velkost;
    L.PovodnaOtvorena = N.Otvorene;
    L.Funkcia = FunkciaLab(N.Funkcia);
    L.Univerzalna = std::clamp(Univerzalna, 0, 3);
    L.Rodina = N.Rodina.value_or(TRodina{});
    L.Skusanie = N.Kolizie == 1   ? TSkusanie::Kvadraticke
                 : N.Kolizie == 2 ? TSkusanie::Dvojite
                                  : TSkusanie::Linearne;
    L.C1 = N.C1;
    L.C2 = N.C2;
    L.Odstranovanie = N.Odstranovanie;
    if (N.Rast == TPredvolbaRastu::Vlastne) {
        L.Rast.Zapnuty = true;
        L.Rast.Horna = N.Horna;
        L.Rast.Dolna = N.Dolna;
    } else {
        L.Rast = RastPredvolby(N.Rast);
    }
    L.Rast.NovaVelkost = N.NovaVelkost;
    L.Cistenie = N.Cistenie;
    L.Slova = N.Slova;
    L.KodSlova = N.KodSlova;
    L.Krokovanie = true;
    return L;
}

int32_t NajvacsiaVelkost(const TNastavenieStlpca& N) {
    return JeLab(N) ? NajvacsiaVelkostStlpca : 150;
}

std::optional<std::string> ChybaStlpca(const TNastavenieStlpca& N, int32_t Velkost) {
    if (N.Funkcia < 0 || N.Funkcia > FunkciaRodina)
        return "Stĺpec nemá hešovaciu funkciu s týmto poradím.";
    if (N.Kolizie < 0 || N.Kolizie > 2)
        return "Stĺpec nemá riešenie kolízií s týmto poradím.";
    if (!JeLab(N) && N.Funkcia == FunkciaRodina)
        return "Univerzálnu rodinu má len stĺpec laboratória: vyberte inú schému ako pôvodné "
               "pravidlá.";
    if (N.Funkcia == FunkciaRodina && !N.Rodina)
        return "Univerzálna rodina ešte nemá vylosované a a b.";
    return ChybaNastavenia(NastavenieLab(N, Velkost, 0));
}

void TStlpec::ZabudniLab() {
    Lab_ = Chyba_ ? nullptr : VytvorTabulku(NastavenieLab_);
    Body_.clear();
    if (Lab_)
        Body_.emplace_back(0, Lab_->Kopia());
    PoziciaLab_ = Pozicia_ = Zahrane_ = 0;
    VelkostLab_ = NastavenieLab_.Velkost;
    PriebehLab_.reset();
    CenaKroku_.clear();
    PrehesovalKrok_.clear();
    SlovoOdmietnuteKrok_.clear();
    OdmietnutePred_.assign(1, 0);
}

bool TStlpec::ChodNaLab(const std::vector<TKrok>& Kroky, std::size_t Pozicia,
                        const std::function<bool(std::size_t)>& Dalej) {
    Pozicia = std::min(Pozicia, Kroky.size());
    if (!Lab_ || Body_.empty() || !Body_.front().second) {
        // No table (the configuration says what is wrong): the position moves alone.
        Pozicia_ = Pozicia;
        return true;
    }
    if (Pozicia == PoziciaLab_ && Pozicia == Pozicia_)
        return true;
    if (Pozicia < PoziciaLab_) {
        // Back: from the last checkpoint before the step to show, whose trace is needed.
        const std::size_t Ciel = Pozicia == 0 ? 0 : Pozicia - 1;
        auto B = std::upper_bound(Body_.begin(), Body_.end(), Ciel,
                                  [](std::size_t P, const auto& Bod) { return P < Bod.first; });
        --B; // Body_ starts at 0 <= Ciel
        Lab_ = B->second->Kopia();
        PoziciaLab_ = B->first;
        PriebehLab_.reset();
    }
    const std::size_t Od = PoziciaLab_;
    for (std::size_t I = PoziciaLab_; I < Pozicia; ++I) {
        if (Dalej && I > Od && (I - Od) % 4096 == 0 && !Dalej(I - Od))
            return false; // the table stays at I; the shown position is as it was
        const bool Ukaz = I + 1 == Pozicia;
        Lab_->NastavKrokovanie(Ukaz); // only the step shown keeps the table before it
        bool Odmietnuty = false, Slovo = false;
        std::optional<TPriebehLab> P = HrajKrok(*Lab_, Kroky[I], Odmietnuty, Slovo);
        if (I == Zahrane_) {
            CenaKroku_.push_back(Kroky[I].Druh == TDruhKroku::Vyprazdnenie ? Vyprazdnenie
                                 : P                                       ? P->Cena
                                                                           : BezOperacie);
            PrehesovalKrok_.push_back(P && !P->Prehesovania.empty() ? 1 : 0);
            SlovoOdmietnuteKrok_.push_back(Slovo ? 1 : 0);
            OdmietnutePred_.push_back(OdmietnutePred_.back() + (Odmietnuty ? 1 : 0));
            ++Zahrane_;
            const std::size_t Medzi = std::max<std::size_t>(
                KrokyMedziBodmi, static_cast<std::size_t>(Lab_->Slovnik().Pocet()));
            if (Zahrane_ - Body_.back().first >= Medzi)
                Body_.emplace_back(Zahrane_, Lab_->Kopia());
        }
        PoziciaLab_ = I + 1;
        if (Ukaz)
            PriebehLab_ = std::move(P);
    }
    if (Pozicia == 0)
        PriebehLab_.reset();
    Pozicia_ = Pozicia;
    VelkostLab_ = Lab_->Velkost();
    return true;
}

std::vector<int64_t> TStlpec::Ceny() const {
    std::vector<int64_t> Ceny;
    const std::size_t Koniec = std::min(Pozicia_, CenaKroku_.size());
    std::size_t Od = Koniec;
    while (Od > 0 && CenaKroku_[Od - 1] != Vyprazdnenie)
        --Od;
    for (std::size_t I = Od; I < Koniec; ++I)
        if (CenaKroku_[I] >= 0)
            Ceny.push_back(CenaKroku_[I]);
    return Ceny;
}

std::vector<std::size_t> TStlpec::Prehesovania() const {
    std::vector<std::size_t> Indexy;
    const std::size_t Koniec = std::min(Pozicia_, CenaKroku_.size());
    std::size_t Od = Koniec;
    while (Od > 0 && CenaKroku_[Od - 1] != Vyprazdnenie)
        --Od;
    std::size_t Operacia = 0;
    for (std::size_t I = Od; I < Koniec; ++I) {
        if (CenaKroku_[I] < 0)
            continue;
        if (PrehesovalKrok_[I])
            Indexy.push_back(Operacia);
        ++Operacia;
    }
    return Indexy;
}

std::string TStlpec::NazovLab() const {
    const TNastavenieStlpca& N = Nastavenie_;
    std::string Text;
    switch (N.Schema) {
    case TSchema::Povodna:
        Text = N.Otvorene ? "otvorené" : "zatvorené";
        break;
    case TSchema::Uzavreta:
        Text = "uzavreté (laboratórium)";
        break;
    case TSchema::RobinHood:
        Text = "Robin Hood";
        break;
    case TSchema::Retazce:
        Text = "reťazce (laboratórium)";
        break;
    case TSchema::Kukucka:
        Text = "kukučie hešovanie";
        break;
    }
    if (N.Schema != TSchema::Kukucka) {
        static const char* const Funkcie[] = {"delenie", "násobenie", "univerzálne"};
        Text += " · ";
        if (N.Funkcia == FunkciaRodina && N.Rodina)
            Text += "rodina (a = " + std::to_string(N.Rodina->A) +
                    ", b = " + std::to_string(N.Rodina->B) + ")";
        else if (N.Funkcia == 2)
            Text +=
                std::string(Funkcie[2]) + " (vylosovaná: " + NazovUniverzalnej(Univerzalna_) + ")";
        else
            Text += Funkcie[std::clamp(N.Funkcia, 0, 1)];
    }
    const bool Sonda =
        N.Schema == TSchema::Uzavreta || (N.Schema == TSchema::Povodna && !N.Otvorene);
    if (Sonda) {
        static const char* const Metody[] = {"lineárne", "kvadratické", "dvojité"};
        Text += std::string(" · ") + Metody[std::clamp(N.Kolizie, 0, 2)];
        if (N.Kolizie == 1)
            Text += " (c₁ = " + TextZlomku(N.C1) + ", c₂ = " + TextZlomku(N.C2) + ")";
        if (N.Odstranovanie == TOdstranovanie::PosunSpat)
            Text += " · posun späť";
    }
    Text += " · m = " + std::to_string(Velkost());
    if (N.Rast != TPredvolbaRastu::BezRastu)
        Text += " · rast " + (N.Rast == TPredvolbaRastu::Vlastne ? "α > " + TextZlomku(N.Horna)
                                                                 : NazovPredvolby(N.Rast));
    if (N.Cistenie)
        Text += " · čistenie pri (n + d) / m > " + TextZlomku(*N.Cistenie);
    if (N.Slova)
        Text += std::string(" · slová (") +
                (N.KodSlova == TKodSlova::Horner31 ? "Horner 31" : "súčet kódov") + ")";
    return Text;
}

TCislaStlpca TStlpec::CislaLab() const {
    TCislaStlpca C;
    C.Lab = true;
    C.Kukucka = Nastavenie_.Schema == TSchema::Kukucka;
    C.Zatvorene = Nastavenie_.Schema == TSchema::Uzavreta ||
                  Nastavenie_.Schema == TSchema::RobinHood ||
                  (Nastavenie_.Schema == TSchema::Povodna && !Nastavenie_.Otvorene);
    C.Odmietnute = Odmietnute();
    C.Model = ModelMetody(Nastavenie_.Schema == TSchema::Retazce,
                          Nastavenie_.Schema == TSchema::Uzavreta ? Nastavenie_.Kolizie : 0);
    if (!Lab_) {
        C.Chybne = true;
        C.Hladanie = C.NeuspesneZnamo = false;
        C.Velkost = NastavenieLab_.Velkost;
        C.Uspesne = C.Neuspesne = C.UspesneVzorec = C.NeuspesneVzorec = Nic;
        return C;
    }
    C.Posuny = true;
    C.Cisla = Lab_->Cisla();
    C.Pocet = C.Cisla.Pocet;
    C.Velkost = C.Cisla.Velkost;
    // Cuckoo's load is of its two tables together.
    C.Alfa = static_cast<double>(C.Pocet) / (C.Kukucka ? 2.0 * C.Velkost : C.Velkost);
    const TObsahLab O = Lab_->Obsah();

    // The status bar's figure: collisions of closed hashing are the probe numbers of
    // the stored keys, their displacements; the longest chain of open hashing.
    if (O.Otvorene) {
        for (const auto& Z : O.Zoznamy)
            C.Statistika.Hodnota = std::max(C.Statistika.Hodnota, static_cast<int32_t>(Z.size()));
        C.NajdlhsiUsek = C.Statistika.Hodnota;
    } else if (!C.Kukucka) {
        C.Statistika.Hodnota =
            static_cast<int32_t>(std::llround(C.Cisla.PriemernyPosun * C.Cisla.Pocet));
        // The longest run of stored keys, across the end of the array too.
        const std::size_t M = O.Pole.size();
        int32_t Beh = 0;
        for (std::size_t I = 0; I < 2 * M; ++I) {
            Beh = O.Pole[I % M] >= 0 ? Beh + 1 : 0;
            C.NajdlhsiUsek =
                std::max(C.NajdlhsiUsek, std::min<int32_t>(Beh, static_cast<int32_t>(M)));
        }
    }

    // A search for a stored key walks exactly to its slot: one probe more than its
    // displacement (probe number, distance, place in the chain, T₂ after T₁).
    if (C.Pocet > 0) {
        C.Uspesne = C.Cisla.PriemernyPosun + 1;
        C.NajviacSkusok = C.Cisla.NajvacsiPosun + 1;
    }

    // Unsuccessful search where it depends on the home slot alone.
    if (C.Kukucka) {
        C.Neuspesne = 2; // T₁[h₁] and T₂[h₂], always
    } else if (O.Otvorene) {
        C.Neuspesne = C.Alfa;
    } else if (Nastavenie_.Schema == TSchema::Uzavreta && Nastavenie_.Kolizie == 0) {
        // From home h the search examines the slots up to the first never-used one:
        // walked backwards from a never-used slot, one pass over the array.
        const int32_t M = O.Velkost;
        const auto Prazdne_ = std::find(O.Pole.begin(), O.Pole.end(), Prazdne);
        int64_t Sucet = static_cast<int64_t>(M) * (M + 1); // none: every search m + 1
        if (Prazdne_ != O.Pole.end()) {
            Sucet = 0;
            const auto E = static_cast<int32_t>(Prazdne_ - O.Pole.begin());
            int64_t Vzdialenost = 0;
            for (int32_t K = 0; K < M; ++K) {
                const int32_t H = ((E - K) % M + M) % M;
                Vzdialenost = O.Pole[static_cast<std::size_t>(H)] == Prazdne ? 0 : Vzdialenost + 1;
                Sucet += Vzdialenost + 1;
            }
        }
        C.Neuspesne = static_cast<double>(Sucet) / M;
    } else {
        C.NeuspesneZnamo = false;
        C.Neuspesne = Nic;
    }
    if (C.Kukucka) {
        C.UspesneVzorec = C.NeuspesneVzorec = Nic;
    } else {
        C.UspesneVzorec = AsymptotickyUspesne(C.Model, C.Alfa);
        C.NeuspesneVzorec = AsymptotickyNeuspesne(C.Model, C.Alfa);
    }
    return C;
}
