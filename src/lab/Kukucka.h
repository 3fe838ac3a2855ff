// Cuckoo hashing in a lane: tables T₁ and T₂ of m slots, h₁(k) = k mod m and
// h₂(k) = ⌊k / m⌋ mod m (of a word: of its code). A key lives in T₁[h₁] or T₂[h₂]; an
// insertion evicts, alternating between the tables, and 2m + 1 evictions without a
// free slot are a cycle, which rebuilds both at the smallest prime >= 2m.
#pragma once

#include "lab/Laboratorium.h"

#include <cstdint>
#include <memory>
#include <vector>

int32_t KukuckaH1(int32_t Kod, int32_t Velkost);
int32_t KukuckaH2(int32_t Kod, int32_t Velkost);

class TKukucka : public TTabulkaLab {
public:
    explicit TKukucka(const TNastavenieLab& N);
    TObsahLab Obsah() const override;
    int32_t Velkost() const override { return M_; }
    std::unique_ptr<TTabulkaLab> Kopia() const override {
        return std::unique_ptr<TTabulkaLab>(new TKukucka(*this));
    }
    int32_t Domov(int32_t Kluc) const override { return KukuckaH1(Kod(Kluc), M_); }

protected:
    TPriebehLab PridajKluc(int32_t Kluc) override;
    TPriebehLab OdstranKluc(int32_t Kluc) override;
    TPriebehLab NajdiKluc(int32_t Kluc) override;
    void VyprazdniTabulku() override;
    void DoplnCisla(TCislaLab& C) const override;

private:
    TPriebehLab Zaciatok(TOperacia Operacia, int32_t Kluc) const;
    // T₁[h₁] then T₂[h₂] (steps into P): the table (0, 1) holding the key, or -1.
    int32_t Hladaj(TPriebehLab& P) const;
    // Puts Kluc into the tables T (size M), evicting as it must. Returns the key left
    // in hand after 2M + 1 evictions, or -1 when every key found a slot.
    int32_t Vloz(std::vector<int32_t> (&T)[2], int32_t M, int32_t Kluc, TPriebehLab& P,
                 TAkciaLab Ulozenie);
    // After a cycle: every key again at a larger size, the one left over last.
    bool Prehesuj(TPriebehLab& P, int32_t Zvysok);

    int32_t M_;
    std::vector<int32_t> T_[2];
    int32_t Pocet_ = 0;
};
