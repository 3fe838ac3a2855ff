/*
 * Turns a growth preset into its thresholds and its display name, and checks a whole lane
 * configuration before any table is built. ChybaNastavenia runs its checks in a fixed order and
 * returns the first objection it meets: first the checks every scheme shares (sizes, hash
 * function, quadratic constants, growth and cleanup thresholds), then the program's own table,
 * then the rules of each scheme. It returns nothing only when every check passes, which is what
 * VytvorTabulku requires.
 */
#include "lab/Nastavenie.h"

// Each preset only sets the upper bound and leaves NovaVelkost at Prvocislo; Sedgewick–Wayne is
// the only preset with a lower bound. BezRastu and Vlastne come back switched off with TRast's
// default thresholds.
TRast RastPredvolby(TPredvolbaRastu Predvolba) {
    TRast R;
    R.Zapnuty = true;
    switch (Predvolba) {
    case TPredvolbaRastu::Java:
        R.Horna = {3, 4};
        break;
    case TPredvolbaRastu::CPython:
        R.Horna = {2, 3};
        break;
    case TPredvolbaRastu::Rust:
        R.Horna = {7, 8};
        break;
    case TPredvolbaRastu::SedgewickWayne:
        R.Horna = {1, 2};
        R.Dolna = TZlomok{1, 8};
        break;
    case TPredvolbaRastu::Cpp:
        // A 1/1 bound fires only when n / m > 1, so it can grow only chains: a closed table never
        // holds more keys than slots.
        R.Horna = {1, 1};
        break;
    case TPredvolbaRastu::BezRastu:
    case TPredvolbaRastu::Vlastne:
        R.Zapnuty = false;
        break;
    }
    return R;
}

std::string NazovPredvolby(TPredvolbaRastu Predvolba) {
    switch (Predvolba) {
    case TPredvolbaRastu::BezRastu:
        return "bez rastu";
    case TPredvolbaRastu::Java:
        return "Java (α > 0,75)";
    case TPredvolbaRastu::CPython:
        return "CPython (α > 2/3)";
    case TPredvolbaRastu::Rust:
        return "Rust hashbrown (α > 7/8)";
    case TPredvolbaRastu::SedgewickWayne:
        return "Sedgewick–Wayne (α > 1/2, zmenšiť pri α < 1/8)";
    case TPredvolbaRastu::Cpp:
        return "C++ (α > 1, reťazce)";
    case TPredvolbaRastu::Vlastne:
        return "vlastné";
    }
    // Reached only for a value outside the enumeration; the caller then gets an empty name.
    return {};
}

std::optional<std::string> ChybaNastavenia(const TNastavenieLab& N) {
    const bool Povodna = N.Schema == TSchema::Povodna;
    // Counts as closed hashing for the cleanup check: closed hashing, Robin Hood, or the program's
    // table when it is not in open mode.
    const bool Zatvorena = N.Schema == TSchema::Uzavreta || N.Schema == TSchema::RobinHood ||
                           (Povodna && !N.PovodnaOtvorena);
    if (N.NajvacsiaVelkost < 1 || N.NajvacsiaVelkost > 50000000)
        return "Najväčšia veľkosť tabuľky musí byť od 1 do 50 000 000.";
    // The program's table is capped at 150 slots whatever NajvacsiaVelkost says: Povodna with
    // Velkost 200 gets "od 1 do 150".
    const int32_t Najviac = Povodna ? 150 : N.NajvacsiaVelkost;
    if (N.Velkost < 1 || N.Velkost > Najviac)
        return "Veľkosť tabuľky musí byť od 1 do " + std::to_string(Najviac) + ".";
    if (N.Funkcia == TFunkciaLab::Univerzalne && (N.Univerzalna < 0 || N.Univerzalna > 3))
        return "Univerzálne hešovanie nemá funkciu s týmto poradím.";
    if (N.Funkcia == TFunkciaLab::Rodina && !PlatnaRodina(N.Rodina))
        return "Univerzálna rodina potrebuje a od 1 do p − 1 a b od 0 do p − 1.";
    if (N.Skusanie == TSkusanie::Kvadraticke && !KvadratickeKonstantyPlatne(N.C1, N.C2))
        return "Konštanty c₁ a c₂ musia dávať celé posuny c₁·i + c₂·i² pre každé i.";
    // The thresholds are checked only while growth is on. A lower bound with numerator 0 passes,
    // and the rule that uses it then never shrinks the table.
    if (N.Rast.Zapnuty) {
        if (N.Rast.Horna.Menovatel < 1 || N.Rast.Horna.Citatel < 1)
            return "Horná hranica rastu musí byť kladná.";
        if (N.Rast.Dolna && (N.Rast.Dolna->Menovatel < 1 || N.Rast.Dolna->Citatel < 0 ||
                             !Mensie(N.Rast.Dolna->Citatel, N.Rast.Dolna->Menovatel, N.Rast.Horna)))
            return "Dolná hranica musí byť menšia ako horná.";
    }
    if (N.Cistenie && (N.Cistenie->Menovatel < 1 || N.Cistenie->Citatel < 1))
        return "Hranica čistenia zmazaných musí byť kladná.";
    // The program's table takes only its own rules, and a quadratic lane only with c₁ = c₂ = 32.
    // It returns early, so the scheme checks below never apply to it.
    if (Povodna) {
        if (N.Rast.Zapnuty || N.Cistenie || N.Slova || N.Funkcia == TFunkciaLab::Rodina ||
            N.Odstranovanie == TOdstranovanie::PosunSpat ||
            (N.Skusanie == TSkusanie::Kvadraticke &&
             !(N.C1 == TZlomok{32, 1} && N.C2 == TZlomok{32, 1})))
            return "Pôvodná tabuľka programu má len jeho vlastné pravidlá.";
        return std::nullopt;
    }
    if (N.Schema == TSchema::Kukucka && (N.Rast.Zapnuty || N.Cistenie))
        return "Kukučie hešovanie rastie len pri cykle.";
    if (N.Schema == TSchema::RobinHood && N.Skusanie != TSkusanie::Linearne)
        return "Robin Hood používa lineárne skúšanie.";
    // Backward shift is accepted only for plain closed hashing with linear probing, so Robin Hood,
    // chains and cuckoo are all refused.
    if (N.Odstranovanie == TOdstranovanie::PosunSpat &&
        !(N.Schema == TSchema::Uzavreta && N.Skusanie == TSkusanie::Linearne))
        return "Posun späť je len pri lineárnom skúšaní.";
    // Cleanup needs removed-slot marks, so it is refused for chains and for cuckoo.
    if (N.Cistenie && !Zatvorena)
        return "Čistenie zmazaných je len pri zatvorenom hešovaní.";
    return std::nullopt;
}
