// The program's own table as a lane: THesovanie with its rules unchanged. Each
// operation takes the program's trace first (ZistiPriebeh) and lets the table carry it
// out only when the trace says it stores or removes the key, so the table never shows
// a message; the trace becomes a lane's by ZPriebehu.
#pragma once

#include "hashing/UnitHash.h"
#include "lab/Laboratorium.h"

#include <memory>

class TAdapterHesovania : public TTabulkaLab {
public:
    explicit TAdapterHesovania(const TNastavenieLab& N);
    TObsahLab Obsah() const override;
    int32_t Velkost() const override { return Tabulka_->Velkost; }
    int32_t Domov(int32_t Kluc) const override;
    const THesovanie* Hesovanie() const override { return Tabulka_.get(); }

protected:
    TPriebehLab PridajKluc(int32_t Kluc) override;
    TPriebehLab OdstranKluc(int32_t Kluc) override;
    TPriebehLab NajdiKluc(int32_t Kluc) override;
    void VyprazdniTabulku() override;
    void DoplnCisla(TCislaLab& C) const override;

private:
    TPriebehLab Vykonaj(TOperacia Operacia, int32_t Kluc);
    std::unique_ptr<THesovanie> Tabulka_;
};
