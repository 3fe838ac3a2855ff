/*
 * Keeps the undo stack of the current table's changes: each recorded change becomes a TKrok and
 * the end of hashing a TKoniec, both pushed after they were carried out, so the push's own redo
 * does nothing. Undoing or redoing a TKrok calls back into Ukaz, which rebuilds the table in place
 * through TStavTabulky::Prestav and Kroky_. A TKoniec moves the ended table between itself and the
 * state. Vracia_ marks the moments when such an entry starts or ends the table itself, so that
 * Zacni and PoUkonceni, called while the state tells of that, leave the history as it is.
 */
#include "ui/state/Historia.h"

#include "picture/PopisPriebehu.h"
#include "platform/SysUtils.h"
#include "ui/state/StavTabulky.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// One recorded change. Poradie_ is the stack index it was pushed at, so redone it shows the table
// after Poradie_ + 1 steps and undone after Poradie_: the first step, pushed at 0, shows 1 step or
// 0.
class TKrok : public QUndoCommand {
public:
    TKrok(THistoria& H, const TZmena& Zmena, std::string ZadanyText, std::size_t Poradie)
        : H_(H), Zmena_(Zmena), Text_(std::move(ZadanyText)), Poradie_(Poradie) {
        setText(Popis());
    }

    void redo() override {
        if (Vykonane_)
            return; // pushed right after the table carried it out
        Vykonane_ = true;
        H_.Ukaz(Poradie_ + 1);
    }
    void undo() override {
        Vykonane_ = false;
        H_.Ukaz(Poradie_);
    }

    const TZmena& Zmena() const { return Zmena_; }
    const std::string& ZadanyText() const { return Text_; }

private:
    // The entry's text, such as "pridanie 17" for adding 17; emptying carries no number.
    QString Popis() const {
        switch (Zmena_.Druh) {
        case TDruhZmeny::Pridanie:
            return QStringLiteral("pridanie %1").arg(Zmena_.Cislo);
        case TDruhZmeny::Odstranenie:
            return QStringLiteral("odstránenie %1").arg(Zmena_.Cislo);
        case TDruhZmeny::Vyprazdnenie:
            break;
        }
        return QStringLiteral("vyprázdnenie poľa");
    }

    THistoria& H_;
    TZmena Zmena_;
    std::string Text_;
    std::size_t Poradie_;
    // True from the start because the step is pushed after the table already carried it out.
    bool Vykonane_ = true;
};

// Ending hashing, the last entry of an ended table's history: undone, the same table
// comes back, drawn function, contents and all, and the steps below it undo as before;
// redone, hashing ends again.
class TKoniec : public QUndoCommand {
public:
    TKoniec(THistoria& H, std::unique_ptr<THesovanie> Tabulka)
        : H_(H), Tabulka_(std::move(Tabulka)) {
        setText(QStringLiteral("ukončenie hešovania"));
    }

    void redo() override {
        if (Vykonane_)
            return; // pushed right after hashing ended
        Vykonane_ = true;
        // Ends the table through the state; PoUkonceni, with Vracia_ set, parks it in Ukoncena_,
        // and UkonciZnova hands it back here.
        Tabulka_ = H_.UkonciZnova();
    }
    void undo() override {
        Vykonane_ = false;
        // Tabulka_ is left empty until a redo takes the table again.
        H_.VratTabulku(std::move(Tabulka_));
    }

    const THesovanie* Tabulka() const { return Tabulka_.get(); }

private:
    THistoria& H_;
    std::unique_ptr<THesovanie> Tabulka_;
    bool Vykonane_ = true;
};

// The static_cast holds only for TKrok entries; Zmeny stops before a TKoniec through PocetKrokov.
const TKrok& Krok(const QUndoStack& Zasobnik, int Index) {
    return static_cast<const TKrok&>(*Zasobnik.command(Index));
}

// The number of steps before the end of the table, if it ended: every entry below it.
int PocetKrokov(const QUndoStack& Zasobnik) {
    // Three steps and an ended table give index 4, of which 3 are steps.
    const int Index = Zasobnik.index();
    if (Index > 0 && dynamic_cast<const TKoniec*>(Zasobnik.command(Index - 1)))
        return Index - 1;
    return Index;
}

} // namespace

THistoria::THistoria(TStavTabulky& Stav, QObject* Parent)
    : QObject(Parent), Stav_(Stav), Zasobnik_(new QUndoStack(this)) {
    Zasobnik_->setObjectName(QStringLiteral("HistoriaZmien"));
}

THistoria::~THistoria() = default;

void THistoria::Zacni(int32_t VolbaFunkcie) {
    if (Vracia_)
        return; // the ended table back, with its history
    // A new table drops the history of the one before.
    Zasobnik_->clear();
    if (Hesovanie)
        Kroky_.Zacni(*Hesovanie);
    VolbaFunkcie_ = VolbaFunkcie;
    emit Spustene(true);
}

void THistoria::Zabudni() {
    Zasobnik_->clear();
    Kroky_.Vycisti();
    emit Spustene(false);
}

void THistoria::PoUkonceni() {
    if (Vracia_) {
        // Nothing is pushed: the TKoniec entry whose redo ended the table takes it through
        // UkonciZnova.
        Ukoncena_ = Stav_.VezmiUkoncenu(); // Znova ended it: for the entry to take
        return;
    }
    std::unique_ptr<THesovanie> Tabulka = Stav_.VezmiUkoncenu();
    // With no table to keep, Späť has nothing to bring back, so the history goes too.
    if (!Tabulka) {
        Zabudni();
        return;
    }
    // The history stays as it was (steps that could be redone are dropped by the push,
    // as by any new step); the table waits in the entry.
    Zasobnik_->push(new TKoniec(*this, std::move(Tabulka)));
    emit Spustene(false);
}

std::unique_ptr<THesovanie> THistoria::UkonciZnova() {
    // Set only while Stav_.Ukonci runs, so PoUkonceni does not push a second TKoniec.
    Vracia_ = true;
    Stav_.Ukonci();
    std::unique_ptr<THesovanie> Tabulka = std::move(Ukoncena_);
    Vracia_ = false;
    emit Spustene(false);
    return Tabulka;
}

void THistoria::VratTabulku(std::unique_ptr<THesovanie> Tabulka) {
    if (!Tabulka)
        return;
    // Set while Stav_.Spusti runs, so Zacni keeps the stack and Kroky_ instead of starting anew.
    Vracia_ = true;
    // VolbaFunkcie_ still holds the choice Zacni stored for this table.
    Stav_.Spusti(std::move(Tabulka), VolbaFunkcie_);
    Vracia_ = false;
    emit Spustene(true);
    emit Vratena();
}

const THesovanie* THistoria::UkoncenaTabulka() const {
    const int Index = Zasobnik_->index();
    if (Index == 0)
        return nullptr;
    // Only the entry right under the current index counts: once the end is undone the index drops
    // below it and this gives nullptr.
    const auto* Koniec = dynamic_cast<const TKoniec*>(Zasobnik_->command(Index - 1));
    return Koniec ? Koniec->Tabulka() : nullptr;
}

void THistoria::Zaznamenaj(const TZmena& Zmena, const std::string& ZadanyText) {
    if (Hesovanie)
        Kroky_.Zaznamenaj(*Hesovanie, Zmena);
    // The index before the push is the number of steps before this one; the push's redo returns at
    // once.
    Zasobnik_->push(
        new TKrok(*this, Zmena, ZadanyText, static_cast<std::size_t>(Zasobnik_->index())));
}

// Each step's text is its number written out, as no typed text was kept; the pushes come before
// Kroky_ is loaded, and their redos do nothing.
void THistoria::Nacitaj(const std::vector<TZmena>& Zmeny, const TObsah* Zaciatok) {
    for (const TZmena& Z : Zmeny)
        Zasobnik_->push(new TKrok(
            *this, Z, Z.Druh == TDruhZmeny::Vyprazdnenie ? std::string() : IntToStr(Z.Cislo),
            static_cast<std::size_t>(Zasobnik_->index())));
    if (Hesovanie)
        Kroky_.Nacitaj(*Hesovanie, Zmeny, Zaciatok);
}

std::vector<TZmena> THistoria::Zmeny() const {
    std::vector<TZmena> Vysledok;
    const int Pocet = PocetKrokov(*Zasobnik_);
    Vysledok.reserve(static_cast<std::size_t>(Pocet));
    for (int I = 0; I < Pocet; ++I)
        Vysledok.push_back(Krok(*Zasobnik_, I).Zmena());
    return Vysledok;
}

TRelacia THistoria::Relacia(const THesovanie& Tabulka, std::size_t* Zlozene) const {
    TRelacia R{NastavenieTabulky(Tabulka, VolbaFunkcie_), Zmeny()};
    // The starting content goes into the session only when JeCerstvy rejects it.
    if (!JeCerstvy(Kroky_.Zaciatok()))
        R.Zaciatok = Kroky_.Zaciatok();
    // ZlozStarsieZmeny can ask Kroky_ for the content after any number of steps when it folds the
    // oldest ones.
    const std::size_t N =
        ZlozStarsieZmeny(R, [this](std::size_t Pocet) { return Kroky_.ObsahPo(Pocet); });
    if (Zlozene)
        *Zlozene = N;
    return R;
}

void THistoria::Ukaz(std::size_t Pocet) {
    if (!Hesovanie)
        return;
    TPriebeh Posledny{};
    bool Stopa = false;
    // Stopa is true only when Kroky_.Ukaz filled Posledny with the trace of the last rebuilt step.
    Stav_.Prestav([&](THesovanie& Tabulka) { Stopa = Kroky_.Ukaz(Tabulka, Pocet, &Posledny); });
    UkazStav(Pocet, Stopa ? &Posledny : nullptr);
}

void THistoria::UkazStav(std::size_t Pocet, const TPriebeh* Posledny) {
    if (!Hesovanie)
        return;
    Stav_.OznamPrestavbu();
    // The trace window as the last of those steps left it.
    if (Posledny)
        Stav_.ZobrazPriebeh(
            PopisPriebehu(*Posledny, *Hesovanie, VolbaFunkcie_,
                          Krok(*Zasobnik_, static_cast<int>(Pocet - 1)).ZadanyText()));
    else if (Pocet == 0)
        Stav_.VycistiPriebeh(PopisKonfiguracie(Hesovanie->Otvorene, Hesovanie->Velkost,
                                               VolbaFunkcie_, Hesovanie->Kolizie));
    else
        Stav_.VycistiPriebeh();
}
