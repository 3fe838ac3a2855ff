// Open hashing in a lane: a chain per slot (a new key at the chain's end, as the
// program's chains), growing and shrinking by a stepped rebuild.
#pragma once

#include "lab/Laboratorium.h"

#include <cstdint>
#include <memory>
#include <vector>

class TRetazce : public TTabulkaLab {
public:
    explicit TRetazce(const TNastavenieLab& N);
    TObsahLab Obsah() const override;
    int32_t Velkost() const override { return M_; }
    std::unique_ptr<TTabulkaLab> Kopia() const override {
        return std::unique_ptr<TTabulkaLab>(new TRetazce(*this));
    }
    int32_t Domov(int32_t Kluc) const override;

protected:
    TPriebehLab PridajKluc(int32_t Kluc) override;
    TPriebehLab OdstranKluc(int32_t Kluc) override;
    TPriebehLab NajdiKluc(int32_t Kluc) override;
    void VyprazdniTabulku() override;
    void DoplnCisla(TCislaLab& C) const override;

private:
    TPriebehLab Zaciatok(TOperacia Operacia, int32_t Kluc) const;
    // Compares the home chain's nodes (steps into P): the key's place, or -1.
    int32_t Hladaj(TPriebehLab& P) const;
    void Prehesuj(TPriebehLab& P, int64_t Ciel);

    int32_t M_;
    std::vector<std::vector<int32_t>> Zoznamy_;
    int32_t Pocet_ = 0;
};
