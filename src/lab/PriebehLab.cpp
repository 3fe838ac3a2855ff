/*
 * Converts between a lane's trace and the program's trace, replays steps onto a content, and words
 * the steps. UplatniKrok is the single place that knows what each step does to a content:
 * StavPoKroku starts from Pred and applies steps in order. NaPriebeh and ZPriebehu translate
 * between the two traces. NaPriebeh gives up at the first step the program has no kind for.
 * ZPriebehu adds the write fields the program's trace does not carry, so the replay works for it
 * too.
 */
#include "lab/PriebehLab.h"

#include <algorithm>

namespace {

// Table 1 is cuckoo's T₂; any other value means the main slots.
std::vector<int32_t>& PoleTabulky(TObsahLab& O, int32_t Tabulka) {
    return Tabulka == 1 ? O.Pole2 : O.Pole;
}

// Any negative value is a mark, not a key, so it does not count towards Pocet.
bool JeKluc(int32_t Hodnota) {
    return Hodnota >= 0;
}

// True for each kind after Zastavene, the kinds the program's trace cannot express.
bool NadRamecProgramu(TAkciaLab A) {
    return A != TAkciaLab::Preskocene && A != TAkciaLab::Ulozene && A != TAkciaLab::Najdene &&
           A != TAkciaLab::Zastavene;
}

// The fallback to Preskocene is not reached from NaPriebeh, which returns before converting a kind
// beyond the program's.
TAkcia AkoAkcia(TAkciaLab A) {
    switch (A) {
    case TAkciaLab::Ulozene:
        return TAkcia::Ulozene;
    case TAkciaLab::Najdene:
        return TAkcia::Najdene;
    case TAkciaLab::Zastavene:
        return TAkcia::Zastavene;
    default:
        return TAkcia::Preskocene;
    }
}

TAkciaLab ZAkcie(TAkcia A) {
    switch (A) {
    case TAkcia::Ulozene:
        return TAkciaLab::Ulozene;
    case TAkcia::Najdene:
        return TAkciaLab::Najdene;
    case TAkcia::Zastavene:
        return TAkciaLab::Zastavene;
    case TAkcia::Preskocene:
        break;
    }
    return TAkciaLab::Preskocene;
}

} // namespace

// For chains, the slot vector is dropped and only the lists are passed on. The longest chain is
// the maximum list length.
TObsah AkoObsah(const TObsahLab& Obsah) {
    TObsah O;
    O.Pole = Obsah.Otvorene ? std::vector<int32_t>{} : Obsah.Pole;
    O.Zoznamy = Obsah.Zoznamy;
    O.Pocet = Obsah.Pocet;
    for (const auto& Z : Obsah.Zoznamy)
        O.NajdlhsiZoznam = std::max(O.NajdlhsiZoznam, static_cast<int32_t>(Z.size()));
    return O;
}

// Closed slots change by the step's write, and Pocet moves by the difference in keys. Writing
// Zmazane over a key gives 0 − 1. A backward shift writes a key into an empty slot (+1) and clears
// Odkial (−1), so Pocet is unchanged.
void UplatniKrok(TObsahLab& O, const TKrokLab& K) {
    const auto M = static_cast<std::size_t>(K.Velkost);
    if (K.Akcia == TAkciaLab::Prehesovanie) {
        O.Velkost = K.Velkost;
        O.Pocet = 0;
        if (O.Otvorene) {
            // A rebuild starts empty with Pocet 0. The Preulozenie steps that follow add the keys
            // back one by one.
            O.Zoznamy.assign(M, {});
        } else {
            O.Pole.assign(M, Prazdne);
            // Pole2 is resized only when it already exists, so only cuckoo's content gets a second
            // table.
            if (!O.Pole2.empty())
                O.Pole2.assign(M, Prazdne);
        }
        return;
    }
    const auto S = static_cast<std::size_t>(K.Pozicia);
    if (O.Otvorene) {
        if (K.Akcia == TAkciaLab::Ulozene || K.Akcia == TAkciaLab::Preulozenie) {
            O.Zoznamy[S].push_back(K.Kluc);
            ++O.Pocet;
        } else if (K.Akcia == TAkciaLab::Najdene && K.Zapis != BezZapisu) {
            auto& Z = O.Zoznamy[S];
            // For chains, Skuska is the node's place in the list, so the removal erases exactly
            // the matched node.
            Z.erase(Z.begin() + K.Skuska);
            --O.Pocet;
        }
        return;
    }
    if (K.Zapis != BezZapisu) {
        auto& Pole = PoleTabulky(O, K.Tabulka);
        O.Pocet += (JeKluc(K.Zapis) ? 1 : 0) - (JeKluc(Pole[S]) ? 1 : 0);
        Pole[S] = K.Zapis;
    }
    if (K.Odkial >= 0) {
        auto& Pole = PoleTabulky(O, K.Tabulka);
        auto& Z = Pole[static_cast<std::size_t>(K.Odkial)];
        O.Pocet -= JeKluc(Z) ? 1 : 0;
        Z = Prazdne;
    }
}

// The loop stops at the end of Kroky, so a Krok past the end gives the table after the whole
// trace.
TObsahLab StavPoKroku(const TPriebehLab& P, std::size_t Krok) {
    TObsahLab O = P.Pred.value_or(TObsahLab{});
    for (std::size_t I = 0; I <= Krok && I < P.Kroky.size(); ++I)
        UplatniKrok(O, P.Kroky[I]);
    return O;
}

std::optional<TPriebeh> NaPriebeh(const TPriebehLab& P) {
    // Built by position, in the order of TPriebeh's fields; its step list is filled below.
    TPriebeh T{P.Operacia, P.Kod,     P.Domov,  P.Krok2,       {},
               P.Vysledok, P.Pozicia, P.Skusky, P.VolneMiesta, P.Dobehlo};
    for (const TKrokLab& K : P.Kroky) {
        if (NadRamecProgramu(K.Akcia))
            return std::nullopt;
        // The program's chains append a stored key without a step of its own.
        if (P.Otvorene && K.Akcia == TAkciaLab::Ulozene)
            continue;
        T.Kroky.push_back({K.Skuska, K.Pozicia, K.Obsah, AkoAkcia(K.Akcia)});
    }
    return T;
}

// The inverse of NaPriebeh. Steps get Tabulka 0, Odkial −1 and the given size, and Zapis is set
// only on a closed table's store. A removal marks its last step, the match, with Zmazane or
// Prazdne. A stored chain key gets an explicit Ulozene step at the chain's end. Cena is the number
// of steps.
TPriebehLab ZPriebehu(const TPriebeh& T, bool Otvorene, int32_t Velkost) {
    TPriebehLab P;
    P.Operacia = T.Operacia;
    P.Otvorene = Otvorene;
    P.Kluc = P.Kod = T.Cislo;
    P.Domov = T.Domov;
    P.Krok2 = T.Krok2;
    P.Vysledok = T.Vysledok;
    P.Pozicia = T.Pozicia;
    P.Skusky = T.Skusky;
    P.VolneMiesta = T.VolneMiesta;
    P.Dobehlo = T.Dobehlo;
    for (const TKrokPriebehu& K : T.Kroky) {
        int32_t Zapis = BezZapisu;
        if (!Otvorene && K.Akcia == TAkcia::Ulozene)
            Zapis = T.Cislo;
        P.Kroky.push_back(
            {K.Skuska, 0, K.Pozicia, K.Obsah, T.Cislo, ZAkcie(K.Akcia), Zapis, -1, Velkost});
    }
    if (T.Vysledok == TVysledok::Odstranene && !P.Kroky.empty())
        P.Kroky.back().Zapis = Otvorene ? Prazdne : Zmazane;
    if (Otvorene && T.Vysledok == TVysledok::Ulozene)
        P.Kroky.push_back(
            {T.Skusky, 0, T.Pozicia, Prazdne, T.Cislo, TAkciaLab::Ulozene, T.Cislo, -1, Velkost});
    P.Cena = static_cast<int64_t>(P.Kroky.size());
    return P;
}

std::string PopisKroku(const TKrokLab& K, const std::string& Kluc, const std::string& Obsah) {
    const std::string Miesto = std::to_string(K.Pozicia);
    switch (K.Akcia) {
    case TAkciaLab::Preskocene:
        return "Miesto " + Miesto + ": " + Obsah + ", ďalej.";
    case TAkciaLab::Ulozene:
        return Kluc + " uložené na miesto " + Miesto + ".";
    case TAkciaLab::Najdene:
        // A Najdene step with a write is a removal's match, so the sentence says the key was
        // removed.
        return Kluc + " je na mieste " + Miesto + (K.Zapis != BezZapisu ? ", odstránené." : ".");
    case TAkciaLab::Zastavene:
        return "Miesto " + Miesto + " je prázdne: " + Kluc + " v tabuľke nie je.";
    case TAkciaLab::ZastaveneVzdialenostou:
        return "Na mieste " + Miesto + " je " + Obsah + ", bližšie k svojmu domovu ako " + Kluc +
               " po " + std::to_string(K.Skuska) + " krokoch: ďalej " + Kluc + " byť nemôže.";
    case TAkciaLab::Vymena:
        return "Výmena: " + Kluc + " (vzdialenosť " + std::to_string(K.Skuska) +
               ") zaberá miesto " + Miesto + ", " + Obsah + " pokračuje ďalej.";
    case TAkciaLab::Vyhodenie:
        return std::string("Vyhodenie: ") + Kluc + " zaberá " + (K.Tabulka == 0 ? "T₁" : "T₂") +
               "[" + Miesto + "], " + Obsah + " ide do " + (K.Tabulka == 0 ? "T₂" : "T₁") + ".";
    case TAkciaLab::PosunSpat:
        return "Posun späť: " + Obsah + " z miesta " + std::to_string(K.Odkial) + " na miesto " +
               Miesto + ".";
    case TAkciaLab::Prehesovanie:
        // A rebuild step carries the old size in Skuska and the new one in Velkost.
        return VetaPrehesovania(K.Skuska, K.Velkost);
    case TAkciaLab::Preulozenie:
        return "Preloženie: " + Kluc + " na miesto " + Miesto + " (skúška " +
               std::to_string(K.Skuska) + ").";
    }
    return {};
}

std::string VetaPrehesovania(int64_t Z, int64_t Na) {
    return "Prehešovanie: m = " + STisickami(Z) + " → " + STisickami(Na);
}

std::string STisickami(int64_t Cislo) {
    const std::string Cifry = std::to_string(Cislo);
    std::string T;
    for (std::size_t I = 0; I < Cifry.size(); ++I) {
        // A space goes before a digit when the number of digits left is a multiple of 3: 1234567 →
        // "1 234 567".
        if (I > 0 && (Cifry.size() - I) % 3 == 0)
            T += ' ';
        T += Cifry[I];
    }
    return T;
}
