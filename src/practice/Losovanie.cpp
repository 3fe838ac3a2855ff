// Drawing tasks: a small generator of our own, so that one code gives the same tasks on
// every machine and build (the standard distributions may differ between libraries).
#include "practice/Precvicovanie.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace {

// SplitMix64: tiny, fast and well mixed even for neighbouring seeds.
class TGenerator {
public:
    explicit TGenerator(uint64_t Semienko) : Stav_(Semienko) {}
    uint64_t Dalsie() {
        uint64_t Z = (Stav_ += 0x9E3779B97F4A7C15ull);
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
        return Z ^ (Z >> 31);
    }
    // 0 .. Pocet - 1 (Pocet > 0); the bias for counts this small is negligible.
    int32_t Po(int32_t Pocet) {
        return static_cast<int32_t>(Dalsie() % static_cast<uint64_t>(Pocet));
    }

private:
    uint64_t Stav_;
};

// The stored keys, and among them those that do not sit where their home slot is (a
// closed slot reached by probing, a node behind the head of its chain). One walk over
// the table, so a long chain costs no more than its length.
struct TKluce {
    std::vector<int32_t> Vsetky, Posunute;
    std::unordered_set<int32_t> Mnozina;
};

TKluce UlozeneKluce(const THesovanie& T) {
    TKluce K;
    if (T.Otvorene) {
        for (const TZoznam* Hlava : T.Zoznamy)
            for (const TZoznam* U = Hlava; U; U = U->Dalsi) {
                K.Vsetky.push_back(U->Hodnota);
                if (U != Hlava)
                    K.Posunute.push_back(U->Hodnota);
            }
    } else {
        for (std::size_t S = 0; S < T.Pole.size(); ++S)
            if (T.Pole[S] >= 0) {
                K.Vsetky.push_back(T.Pole[S]);
                if (T.Funkcia(T.Pole[S], T.Velkost) != static_cast<int32_t>(S))
                    K.Posunute.push_back(T.Pole[S]);
            }
    }
    K.Mnozina.insert(K.Vsetky.begin(), K.Vsetky.end());
    return K;
}

class TLosovanie {
public:
    TLosovanie(const THesovanie& T, uint64_t Semienko)
        : T_(T), G_(Semienko), Kluce_(UlozeneKluce(T)), Ulozene_(Kluce_.Vsetky),
          // Small keys keep the arithmetic one a student can do by hand, with room for
          // keys that are not stored yet.
          Rozsah_(std::max(
              {100, 10 * T.Velkost,
               2 * static_cast<int32_t>(std::min<std::size_t>(Ulozene_.size(), 1 << 24)) + 100})) {}

    TZadanie Zadanie() {
        const int32_t Op = G_.Po(100);
        if (Ulozene_.empty())
            return Op < 85 ? Pridanie() : TZadanie{TOperacia::Hladanie, Chybajuci()};
        if (Op < 60)
            return Pridanie();
        if (Op < 80)
            return {TOperacia::Hladanie, G_.Po(2) == 0 ? Ulozeny() : Chybajuci()};
        return {TOperacia::Odstranenie, G_.Po(4) != 0 ? Ulozeny() : Chybajuci()};
    }

private:
    TZadanie Pridanie() {
        const int32_t Druh = G_.Po(100);
        int32_t Cislo = -1;
        if (Druh < 45)
            Cislo = Kolidujuci();
        else if (Druh < 60)
            Cislo = CezZmazane(TOperacia::Pridanie);
        else if (Druh < 70 && !Ulozene_.empty())
            Cislo =
                Ulozene_[static_cast<std::size_t>(G_.Po(static_cast<int32_t>(Ulozene_.size())))];
        if (Cislo < 0)
            Cislo = Novy();
        return {TOperacia::Pridanie, Cislo};
    }

    // A stored key; more often one that had to move away from its home slot.
    int32_t Ulozeny() {
        const std::vector<int32_t>& Posunute = Kluce_.Posunute;
        const std::vector<int32_t>& Z = !Posunute.empty() && G_.Po(3) != 0 ? Posunute : Ulozene_;
        return Z[static_cast<std::size_t>(G_.Po(static_cast<int32_t>(Z.size())))];
    }

    // An absent key: one that collides or passes removed slots, or any.
    int32_t Chybajuci() {
        int32_t Cislo = G_.Po(2) == 0 ? Kolidujuci() : CezZmazane(TOperacia::Hladanie);
        return Cislo >= 0 ? Cislo : Novy();
    }

    // The first of a few random keys that satisfies Podmienka and is not stored, or -1.
    int32_t Hladaj(const std::function<bool(int32_t)>& Podmienka, int Pokusov) {
        for (int I = 0; I < Pokusov; ++I) {
            const int32_t K = G_.Po(Rozsah_);
            if (!Kluce_.Mnozina.count(K) && Podmienka(K))
                return K;
        }
        return -1;
    }

    // An absent key with the same home slot as a stored one.
    int32_t Kolidujuci() {
        if (Ulozene_.empty())
            return -1;
        const int32_t S =
            Ulozene_[static_cast<std::size_t>(G_.Po(static_cast<int32_t>(Ulozene_.size())))];
        const int32_t Domov = T_.Funkcia(S, T_.Velkost);
        return Hladaj([&](int32_t K) { return T_.Funkcia(K, T_.Velkost) == Domov; }, 3000);
    }

    // An absent key whose probes meet a removed slot (closed hashing only).
    int32_t CezZmazane(TOperacia Operacia) {
        if (T_.Otvorene || std::find(T_.Pole.begin(), T_.Pole.end(), Zmazane) == T_.Pole.end())
            return -1;
        return Hladaj(
            [&](int32_t K) {
                const TPriebeh P = ZistiPriebeh(T_, Operacia, K);
                return std::any_of(P.Kroky.begin(), P.Kroky.end(),
                                   [](const TKrokPriebehu& S) { return S.Obsah == Zmazane; });
            },
            300);
    }

    int32_t Novy() {
        const int32_t K = Hladaj([](int32_t) { return true; }, 50);
        return K >= 0 ? K : G_.Po(Rozsah_);
    }

    const THesovanie& T_;
    TGenerator G_;
    TKluce Kluce_;
    const std::vector<int32_t>& Ulozene_;
    int32_t Rozsah_;
};

} // namespace

TZadanie VylosujZadanie(const THesovanie& Tabulka, int32_t Kod, int32_t Poradie) {
    // Every task has a seed of its own, so how many numbers one task used does not
    // shift the tasks after it.
    const uint64_t Semienko =
        (static_cast<uint64_t>(static_cast<uint32_t>(Kod)) << 32) | static_cast<uint32_t>(Poradie);
    return TLosovanie(Tabulka, Semienko).Zadanie();
}

int32_t KodZCisla(uint64_t Cislo) {
    return NajmensiKod +
           static_cast<int32_t>(TGenerator(Cislo).Dalsie() % (NajvacsiKod - NajmensiKod + 1));
}
