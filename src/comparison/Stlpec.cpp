#include "comparison/Porovnanie.h"

#include <algorithm>

namespace {

// Keys whose searches stand for an unsuccessful search under double hashing, where the
// probe sequence depends on the key and not on its home slot alone.
constexpr int32_t KluceNeuspesnych = 10000;

TOperacia Operacia(TDruhKroku Druh) {
    switch (Druh) {
    case TDruhKroku::Odstranenie:
        return TOperacia::Odstranenie;
    case TDruhKroku::Hladanie:
        return TOperacia::Hladanie;
    default:
        return TOperacia::Pridanie;
    }
}

} // namespace

std::string NazovUniverzalnej(int32_t Index) {
    switch (Index) {
    case 0:
        return "metóda delenia";
    case 1:
        return "metóda násobenia";
    case 2:
        return "sekundárna funkcia";
    case 3:
        return "7 · k mod m";
    default:
        return "?";
    }
}

TStlpec::TStlpec(const TNastavenieStlpca& N, int32_t Velkost, int32_t Univerzalna)
    : Nastavenie_(N), Univerzalna_(Univerzalna) {
    // The program's lanes have always taken any size as the nearest of 1 .. 150.
    Chyba_ = ChybaStlpca(N, JeLab(N) ? Velkost : std::clamp(Velkost, 1, 150));
    if (JeLab(N) || Chyba_) {
        // A stand-in for Tabulka(), which only a lane of the program's rules shows.
        Tabulka_ = std::make_unique<THesovanie>(false, 1, MetodaDelenia, 0);
        Historia_.Zacni(*Tabulka_);
        NastavenieLab_ = NastavenieLab(N, Velkost, Univerzalna);
        ZabudniLab();
        return;
    }
    const int32_t M = std::clamp(Velkost, 1, 150);
    const int32_t Kolizie = N.Otvorene ? 0 : std::clamp(N.Kolizie, 0, 2);
    Nastavenie_.Kolizie = Kolizie;
    Tabulka_ = std::make_unique<THesovanie>(
        N.Otvorene, M, FunkciaPokusu(N.Funkcia, static_cast<uint64_t>(Univerzalna)), Kolizie);
    Historia_.Zacni(*Tabulka_);
    if (N.Otvorene)
        return;
    if (Kolizie != 2) {
        // Linear and quadratic probes depend on the home slot alone: a twin table that
        // hashes k to k mod m walks from home slot h exactly as the lane's table walks
        // from any key whose home is h, by the engine's own probe rule.
        Sonda_ = std::make_unique<THesovanie>(false, M, MetodaDelenia, Kolizie);
        for (int32_t H = 0; H < M; ++H) {
            Zastupca_.push_back(H);
            Vaha_.push_back(1);
        }
        VahaSpolu_ = M;
    } else {
        // Keys with the same home slot and step probe alike: one sequence per pair.
        std::vector<int32_t> Index(static_cast<std::size_t>(M) * static_cast<std::size_t>(M), -1);
        const THesovanie& T = *Tabulka_;
        for (int32_t K = 0; K < KluceNeuspesnych; ++K) {
            const std::size_t Par = static_cast<std::size_t>(T.Funkcia(K, M)) * M +
                                    static_cast<std::size_t>(T.Funkcia2(K, M));
            if (Index[Par] < 0) {
                Index[Par] = static_cast<int32_t>(Zastupca_.size());
                Zastupca_.push_back(K);
                Vaha_.push_back(0);
            }
            ++Vaha_[static_cast<std::size_t>(Index[Par])];
        }
        VahaSpolu_ = KluceNeuspesnych;
    }
    Postupnosti_.resize(Zastupca_.size());
}

int32_t TStlpec::Velkost() const {
    return Povodny() ? Tabulka_->Velkost : VelkostLab_;
}

std::string TStlpec::Nazov() const {
    if (!Povodny())
        return NazovLab();
    static const char* const Funkcie[] = {"delenie", "násobenie", "univerzálne"};
    static const char* const Metody[] = {"lineárne", "kvadratické", "dvojité"};
    const TNastavenieStlpca& N = Nastavenie_;
    std::string Text = N.Otvorene ? "otvorené" : "zatvorené";
    Text += " · ";
    Text += Funkcie[std::clamp(N.Funkcia, 0, 2)];
    if (N.Funkcia == 2)
        Text += " (vylosovaná: " + NazovUniverzalnej(Univerzalna_) + ")";
    if (!N.Otvorene)
        Text += std::string(" · ") + Metody[N.Kolizie];
    return Text + " · m = " + std::to_string(Velkost());
}

bool TStlpec::Odmietnuta() const {
    return Pozicia_ > 0 && Pozicia_ < OdmietnutePred_.size() &&
           OdmietnutePred_[Pozicia_] > OdmietnutePred_[Pozicia_ - 1];
}

void TStlpec::Zabudni() {
    if (!Povodny()) {
        ZabudniLab();
        return;
    }
    Tabulka_->Vyprazdni();
    Historia_.Zacni(*Tabulka_);
    Pozicia_ = 0;
    Priebeh_.reset();
    Zahrane_ = 0;
    ZmienPred_.assign(1, 0);
    OdmietnutePred_.assign(1, 0);
}

bool TStlpec::Dohraj(const std::vector<TKrok>& Kroky, std::size_t Pozicia,
                     const std::function<bool(std::size_t)>& Dalej) {
    if (!Povodny()) {
        const std::size_t Ukazana = Pozicia_;
        const bool Dohrane = ChodNaLab(Kroky, Pozicia, Dalej);
        ChodNaLab(Kroky, Ukazana); // back from the nearest checkpoint
        return Dohrane;
    }
    const bool Dohrane = Zaznamenaj(Kroky, Pozicia, Dalej);
    // Closed hashing played the steps on the table: back to the position shown.
    if (!Tabulka_->Otvorene)
        UkazPoziciu(Kroky, Pozicia_);
    return Dohrane;
}

bool TStlpec::Zaznamenaj(const std::vector<TKrok>& Kroky, std::size_t Pozicia,
                         const std::function<bool(std::size_t)>& Dalej) {
    Pozicia = std::min(Pozicia, Kroky.size());
    if (Pozicia <= Zahrane_)
        return true;
    THesovanie& T = *Tabulka_;
    const std::size_t Od = Zahrane_;
    bool Pokracuj = true;
    // New steps go on top of all recorded so far, on the table as the last one left it.
    if (T.Otvorene)
        Historia_.Posun(Historia_.Dlzka());
    else
        Historia_.Ukaz(T, Historia_.Dlzka(), nullptr);
    ZmienPred_.reserve(Kroky.size() + 1);
    OdmietnutePred_.reserve(Kroky.size() + 1);
    for (; Zahrane_ < Pozicia; ++Zahrane_) {
        if (Dalej && Zahrane_ > Od && (Zahrane_ - Od) % 4096 == 0 && !Dalej(Zahrane_ - Od)) {
            Pokracuj = false;
            break;
        }
        const TKrok& K = Kroky[Zahrane_];
        bool Odmietnuty = false;
        if (!K.Slovo.empty()) {
            Odmietnuty = true; // a lane of numbers takes no word
        } else if (K.Druh == TDruhKroku::Vyprazdnenie) {
            const TZmena Z{TDruhZmeny::Vyprazdnenie, 0};
            if (T.Otvorene) {
                Historia_.ZaznamenajOtvorene(Z);
            } else {
                T.Vyprazdni();
                Historia_.Zaznamenaj(T, Z);
            }
        } else if (K.Druh != TDruhKroku::Hladanie) {
            const TZmena Z{K.Druh == TDruhKroku::Pridanie ? TDruhZmeny::Pridanie
                                                          : TDruhZmeny::Odstranenie,
                           K.Cislo};
            if (T.Otvorene) {
                Odmietnuty = !Historia_.ZaznamenajOtvorene(Z);
            } else if (ZmeniTabulku(T, Z)) {
                UplatniZmenu(T, Z);
                Historia_.Zaznamenaj(T, Z);
            } else {
                Odmietnuty = true;
            }
        }
        ZmienPred_.push_back(static_cast<uint32_t>(Historia_.Dlzka()));
        OdmietnutePred_.push_back(OdmietnutePred_.back() + (Odmietnuty ? 1 : 0));
    }
    return Pokracuj;
}

void TStlpec::ChodNa(const std::vector<TKrok>& Kroky, std::size_t Pozicia) {
    if (!Povodny()) {
        ChodNaLab(Kroky, Pozicia);
        return;
    }
    Pozicia = std::min(Pozicia, Kroky.size());
    Zaznamenaj(Kroky, Pozicia, {});
    UkazPoziciu(Kroky, Pozicia);
}

void TStlpec::UkazPoziciu(const std::vector<TKrok>& Kroky, std::size_t Pozicia) {
    THesovanie& T = *Tabulka_;
    const std::size_t Zmien = ZmienPred_[Pozicia];
    Pozicia_ = Pozicia;
    Priebeh_.reset();
    if (Pozicia == 0 || Kroky[Pozicia - 1].Druh == TDruhKroku::Vyprazdnenie) {
        Historia_.Ukaz(T, Zmien, nullptr);
        return;
    }
    const TKrok& K = Kroky[Pozicia - 1];
    if (!K.Slovo.empty()) {
        Historia_.Ukaz(T, Zmien, nullptr); // a word: no trace, the table as it was
        return;
    }
    if (Zmien > ZmienPred_[Pozicia - 1]) {
        // The step changed the table: its trace as it met the table, from the history.
        TPriebeh P{};
        if (Historia_.Ukaz(T, Zmien, &P))
            Priebeh_ = std::move(P);
    } else {
        // A search or a refusal left the table as it was: traced on that table.
        Historia_.Ukaz(T, Zmien, nullptr);
        Priebeh_ = ZistiPriebeh(T, Operacia(K.Druh), K.Cislo);
    }
}

bool TStlpec::SlovoOdmietnute() const {
    if (Pozicia_ == 0)
        return false;
    if (Povodny())
        return false; // the program's lanes say so through Odmietnuta() and no trace
    return Pozicia_ - 1 < SlovoOdmietnuteKrok_.size() && SlovoOdmietnuteKrok_[Pozicia_ - 1] != 0;
}

std::size_t TStlpec::Pamat() const {
    std::size_t Lab = CenaKroku_.capacity() * sizeof(int64_t) + PrehesovalKrok_.capacity() +
                      SlovoOdmietnuteKrok_.capacity();
    for (const auto& B : Body_)
        Lab += B.second ? B.second->Obsah().Pole.size() * 2 * sizeof(int32_t) : 0;
    return Lab + Historia_.Pamat() + ZmienPred_.capacity() * sizeof(uint32_t) +
           OdmietnutePred_.capacity() * sizeof(int32_t);
}

double TStlpec::NeuspesneZatvorene() const {
    const THesovanie& T = *Tabulka_;
    const int32_t M = T.Velkost;
    if (std::find(T.Pole.begin(), T.Pole.end(), Prazdne) == T.Pole.end())
        return M + 1.0; // no search ever stops early
    int64_t Sucet = 0;
    for (std::size_t S = 0; S < Zastupca_.size(); ++S) {
        std::vector<uint8_t>& Q = Postupnosti_[S];
        int32_t Cena = M + 1;
        for (int32_t I = 0; I <= M; ++I) {
            if (static_cast<std::size_t>(I) == Q.size())
                Q.push_back(static_cast<uint8_t>(Sonda_ ? Sonda_->DalsiaPozicia(Zastupca_[S], I)
                                                        : T.DalsiaPozicia(Zastupca_[S], I)));
            if (T.Pole[Q[static_cast<std::size_t>(I)]] == Prazdne) {
                Cena = I + 1;
                break;
            }
        }
        Sucet += int64_t{Vaha_[S]} * Cena;
    }
    return static_cast<double>(Sucet) / static_cast<double>(VahaSpolu_);
}

TCislaStlpca TStlpec::Cisla() const {
    if (!Povodny())
        return CislaLab();
    const THesovanie& T = *Tabulka_;
    TCislaStlpca C;
    C.Pocet = T.Pocet;
    C.Velkost = T.Velkost;
    C.Alfa = static_cast<double>(T.Pocet) / T.Velkost;
    C.Statistika = T.DajStatistiku();
    C.NajdlhsiUsek = NajdlhsiUsek(T);
    if (T.Otvorene) {
        // The last node of the longest chain is the one found last.
        C.NajviacSkusok = T.NajdlhsiZoznam;
    } else {
        for (int32_t Kluc : T.Pole)
            if (Kluc >= 0)
                C.NajviacSkusok = std::max(C.NajviacSkusok, PreskumaneHladanim(T, Kluc));
    }
    C.Odmietnute = Odmietnute();
    C.Uspesne = PriemerUspesnehoHladania(T);
    // A search for a key not there compares every node of its home slot's chain: over
    // the m home slots that is n / m.
    C.Neuspesne = T.Otvorene ? C.Alfa : NeuspesneZatvorene();
    C.Model = ModelMetody(T.Otvorene, T.Kolizie);
    C.UspesneVzorec = AsymptotickyUspesne(C.Model, C.Alfa);
    C.NeuspesneVzorec = AsymptotickyNeuspesne(C.Model, C.Alfa);
    // The figures the lab's lanes add that mean the same here: m, removed slots and
    // each key's displacement (the probe number it was stored at; a chain: its place).
    C.Zatvorene = !T.Otvorene;
    C.Posuny = true;
    C.Cisla.Velkost = T.Velkost;
    C.Cisla.Pocet = T.Pocet;
    std::vector<int32_t> Posuny;
    if (T.Otvorene) {
        for (const TZoznam* Z : T.Zoznamy)
            for (int32_t J = 0; Z; Z = Z->Dalsi, ++J)
                Posuny.push_back(J);
    } else {
        for (const int32_t Kluc : T.Pole) {
            if (Kluc == Zmazane)
                ++C.Cisla.Zmazane;
            else if (Kluc >= 0)
                Posuny.push_back(PreskumaneHladanim(T, Kluc) - 1);
        }
    }
    PosunyDoCisel(Posuny, C.Cisla);
    return C;
}
