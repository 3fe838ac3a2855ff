// Closed hashing in a lane: linear, quadratic (the lane's c₁, c₂) or double-hashing
// probes with removed slots or backward shift, and Robin Hood; both grow, shrink and
// clean up removed slots by a stepped rebuild.
#pragma once

#include "lab/Laboratorium.h"

#include <cstdint>
#include <memory>
#include <vector>

class TUzavretaTabulka : public TTabulkaLab {
public:
    explicit TUzavretaTabulka(const TNastavenieLab& N);
    TObsahLab Obsah() const override;
    int32_t Velkost() const override { return M_; }
    std::unique_ptr<TTabulkaLab> Kopia() const override {
        return std::unique_ptr<TTabulkaLab>(new TUzavretaTabulka(*this));
    }
    int32_t Domov(int32_t Kluc) const override { return DomovV(Kluc, M_); }

protected:
    TPriebehLab PridajKluc(int32_t Kluc) override;
    TPriebehLab OdstranKluc(int32_t Kluc) override;
    TPriebehLab NajdiKluc(int32_t Kluc) override;
    void VyprazdniTabulku() override;
    void DoplnCisla(TCislaLab& C) const override;

private:
    bool RobinHood() const { return Nastavenie_.Schema == TSchema::RobinHood; }
    int32_t DomovV(int32_t Kluc, int32_t M) const;
    int32_t Pozicia(int32_t Kluc, int32_t M, int32_t Skuska) const;
    int32_t Vzdialenost(int32_t Kluc, int32_t Slot, int32_t M) const;

    TPriebehLab Zaciatok(TOperacia Operacia, int32_t Kluc) const;
    TKrokLab Krok(int32_t Skuska, int32_t Slot, int32_t Kluc, TAkciaLab Akcia,
                  int32_t Zapis = BezZapisu) const;
    // The search walk (the duplicate test, a removal's and a search's walk), its steps
    // into P: the slot of the key, or -1.
    int32_t Hladaj(TPriebehLab& P) const;
    void Uloz(TPriebehLab& P);
    void UlozRobinHood(TPriebehLab& P);
    void PosunSpat(TPriebehLab& P, int32_t Vyprazdnene);
    void PosunSpatRobinHood(TPriebehLab& P, int32_t Vyprazdnene);

    // Puts one key into a table being rebuilt (steps into P); false when no probe finds
    // a free slot.
    bool Preloz(std::vector<int32_t>& Pole, int32_t M, int32_t Kluc, TPriebehLab& P) const;
    // Rebuilds at Ciel, starting again at a larger size while a key cannot be placed.
    void Prehesuj(TPriebehLab& P, int64_t Ciel);
    void PoPridani(TPriebehLab& P);
    void PoOdstraneni(TPriebehLab& P);

    int32_t M_;
    std::vector<int32_t> Pole_;
    int32_t Pocet_ = 0;
    int32_t Zmazane_ = 0;
};
