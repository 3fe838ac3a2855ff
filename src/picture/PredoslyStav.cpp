/*
 * Works out which single slot a traced command changed and rebuilds how it looked before, for
 * painting over the post-command bitmap. PredoslyStav reads the trace once; PlatiPre then checks
 * that the shown table still matches the command's result. TabulkaPred and OblastPredoslehoStavu
 * both return nothing unless that check passes. TabulkaPred yields the table to draw, and
 * OblastPredoslehoStavu the area to clip that drawing to.
 */
#include "picture/PredoslyStav.h"

#include <algorithm>

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

int32_t DlzkaZoznamu(const THesovanie& T, int32_t Pozicia) {
    int32_t N = 0;
    for (const TZoznam* Z = T.Zoznamy[U(Pozicia)]; Z; Z = Z->Dalsi)
        ++N;
    return N;
}

// Node Poradie counted from 1. A Poradie of 1 or less gives the chain's head, and a value past the
// end gives null.
const TZoznam* UzolZoznamu(const THesovanie& T, int32_t Pozicia, int32_t Poradie) {
    const TZoznam* Z = T.Zoznamy[U(Pozicia)];
    for (int32_t J = 1; Z && J < Poradie; ++J)
        Z = Z->Dalsi;
    return Z;
}

// Left edge of the arrow into node Poradie, as Vykresli draws it.
int32_t SipkaUzla(const TRozlozenie& L, int32_t Pozicia, int32_t Poradie) {
    return L.Uzol(Pozicia, Poradie).Left - 30;
}

} // namespace

TPredoslyStav PredoslyStav(const TPriebeh& P, bool Otvorene) {
    TPredoslyStav S;
    S.Otvorene = Otvorene;
    S.Cislo = P.Cislo;
    S.Pozicia = P.Pozicia;
    S.Skuska = Otvorene ? 0 : P.Skusky;
    // A trace without a slot has no before-state, and the fields filled in above are dropped.
    if (P.Pozicia < 0)
        return {};
    if (P.Operacia == TOperacia::Pridanie && P.Vysledok == TVysledok::Ulozene) {
        S.Zmena = TPredoslyStav::TZmena::Pridanie;
        // Open: the new node follows the Skusky nodes compared.
        S.Uzol = Otvorene ? P.Skusky + 1 : 0;
        // Only a final step at the storing slot tells what the slot held. If its content was
        // Zmazane the slot goes back to Zmazane, otherwise it stays Prazdne.
        if (!Otvorene && !P.Kroky.empty() && P.Kroky.back().Pozicia == P.Pozicia)
            S.Obsah = P.Kroky.back().Obsah == Zmazane ? Zmazane : Prazdne;
    } else if (P.Operacia == TOperacia::Odstranenie && P.Vysledok == TVysledok::Odstranene) {
        S.Zmena = TPredoslyStav::TZmena::Odstranenie;
        // Open removal takes the node found at comparison Skusky. For example, Skusky 2 removes
        // the second node.
        S.Uzol = Otvorene ? P.Skusky : 0;
    } else {
        return {};
    }
    return S;
}

bool PlatiPre(const TPredoslyStav& S, const THesovanie& Po) {
    if (S.Ziadny() || S.Otvorene != Po.Otvorene || S.Pozicia < 0 || S.Pozicia >= Po.Velkost)
        return false;
    if (!S.Otvorene) {
        if (Po.Pole.size() != U(Po.Velkost))
            return false;
        const int32_t Teraz = Po.Pole[U(S.Pozicia)];
        return S.Zmena == TPredoslyStav::TZmena::Pridanie ? Teraz == S.Cislo : Teraz == Zmazane;
    }
    // An open before-state needs a node place of at least 1, or the insert and erase in
    // TabulkaPred would use a negative index.
    if (Po.Zoznamy.size() != U(Po.Velkost) || S.Uzol < 1)
        return false;
    const int32_t Dlzka = DlzkaZoznamu(Po, S.Pozicia);
    if (S.Zmena == TPredoslyStav::TZmena::Pridanie) {
        const TZoznam* Novy = UzolZoznamu(Po, S.Pozicia, S.Uzol);
        // An added node must still be the chain's last one and hold the key; any later change to
        // the chain makes the trace stale.
        return Dlzka == S.Uzol && Novy && Novy->Hodnota == S.Cislo;
    }
    // Putting the removed key back at index Uzol - 1 needs the chain to be at least that long.
    return Dlzka >= S.Uzol - 1;
}

std::unique_ptr<THesovanie> TabulkaPred(const TPredoslyStav& S, const THesovanie& Po) {
    if (!PlatiPre(S, Po))
        return nullptr;
    auto Pred = std::make_unique<THesovanie>(Po.Otvorene, Po.Velkost, Po.Funkcia, Po.Kolizie);
    Pred->Funkcia2 = Po.Funkcia2;
    TObsah O = Po.Obsah();
    const bool Pridanie = S.Zmena == TPredoslyStav::TZmena::Pridanie;
    O.Pocet += Pridanie ? -1 : 1;
    if (!S.Otvorene) {
        // The engine counts a key's probe number as its collisions.
        O.PocetKolizii += Pridanie ? -S.Skuska : S.Skuska;
        O.Pole[U(S.Pozicia)] = Pridanie ? S.Obsah : S.Cislo;
    } else {
        std::vector<int32_t>& Z = O.Zoznamy[U(S.Pozicia)];
        if (Pridanie)
            Z.erase(Z.begin() + (S.Uzol - 1));
        else
            Z.insert(Z.begin() + (S.Uzol - 1), S.Cislo);
        // The longest chain may have been this one, so the maximum is counted again over all
        // chains.
        O.NajdlhsiZoznam = 0;
        for (const std::vector<int32_t>& R : O.Zoznamy)
            O.NajdlhsiZoznam = std::max(O.NajdlhsiZoznam, static_cast<int32_t>(R.size()));
    }
    Pred->NastavObsah(O);
    return Pred;
}

TRect OblastPredoslehoStavu(const TPredoslyStav& S, const THesovanie& Po, const TRozlozenie& L) {
    if (!PlatiPre(S, Po))
        return {};
    const TRect Box = L.Policko(S.Pozicia);
    TRect R = Box;
    if (S.Otvorene) {
        const int32_t DlzkaPo = DlzkaZoznamu(Po, S.Pozicia);
        const bool Pridanie = S.Zmena == TPredoslyStav::TZmena::Pridanie;
        // Example: a removal that leaves 2 nodes with Uzol 1 gives a before-chain of 3. The area
        // then runs from the arrow into node 1 to the right edge of node 3.
        const int32_t DlzkaPred = Pridanie ? DlzkaPo - 1 : DlzkaPo + 1;
        // The slot's own box changes its fill when its chain starts or ends here; an
        // empty chain's nil mark reaches 5 pixels into the box.
        const bool Prazdny = DlzkaPred == 0 || DlzkaPo == 0;
        const int32_t Od = Prazdny ? Box.Left : SipkaUzla(L, S.Pozicia, S.Uzol);
        // The longer of the two chains sets the right edge, so the area covers both the node that
        // appears and the one that vanishes.
        const int32_t Po_ = L.Uzol(S.Pozicia, std::max(DlzkaPred, DlzkaPo)).Right;
        R = {Od, Box.Top, Po_, Box.Bottom};
    }
    // The area is clipped to the image; if nothing is left, the result is an empty rectangle.
    R.Left = std::max(0, R.Left);
    R.Top = std::max(0, R.Top);
    R.Right = std::min(R.Right, L.Sirka());
    R.Bottom = std::min(R.Bottom, L.Vyska());
    if (R.Right <= R.Left || R.Bottom <= R.Top)
        return {};
    return R;
}
