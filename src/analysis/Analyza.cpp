#include "analysis/Analyza.h"

#include "platform/Sklonovanie.h"

#include <algorithm>
#include <numeric>

namespace {

std::size_t U(int32_t I) {
    return static_cast<std::size_t>(I);
}

bool Volne(int32_t Obsah) {
    return Obsah == Prazdne || Obsah == Zmazane;
}

int32_t Krok2(const THesovanie& T, int32_t Cislo) {
    return T.Kolizie == 2 ? T.Funkcia2(Cislo, T.Velkost) : 0;
}

// How many keys 0 .. KlucovDopadu - 1 share each pair (home slot, step), at index
// Domov * Velkost + Krok2. The pairs depend only on the two functions and the size,
// so the last count is kept: a table is analysed again after every command.
const std::vector<int32_t>& ParyKlucov(const THesovanie& T) {
    struct TPamat {
        THesovaciaFunkcia F = nullptr, F2 = nullptr;
        int32_t Velkost = 0;
        std::vector<int32_t> Pary;
    };
    thread_local TPamat Pamat;
    if (Pamat.F != T.Funkcia || Pamat.F2 != T.Funkcia2 || Pamat.Velkost != T.Velkost) {
        Pamat.F = T.Funkcia;
        Pamat.F2 = T.Funkcia2;
        Pamat.Velkost = T.Velkost;
        Pamat.Pary.assign(U(T.Velkost) * U(T.Velkost), 0);
        for (int32_t K = 0; K < KlucovDopadu; ++K)
            ++Pamat.Pary[U(T.Funkcia(K, T.Velkost)) * U(T.Velkost) + U(T.Funkcia2(K, T.Velkost))];
    }
    return Pamat.Pary;
}

// ---- texts -------------------------------------------------------------------------

// "z" or "zo" before a number, by how the number is read aloud: "zo" before the words
// that begin with s, z, š or ž (štyri, šesť, sedem, štrnásť, sto, ...).
std::string Z(int32_t N) {
    if (N >= 100 && N < 200)
        return "zo"; // sto
    if (N == 14 || N == 16 || N == 17)
        return "zo";
    if (N >= 10 && N < 20)
        return "z";
    if (N >= 1000 && N < 2000)
        return "z"; // tisíc
    if (N >= 10000 && N < 20000)
        return "z"; // desaťtisíc ...
    int32_t Prva = N;
    while (Prva >= 10)
        Prva /= 10;
    return Prva == 4 || Prva == 6 || Prva == 7 ? "zo" : "z";
}

std::string Sklonuj(int64_t N, const char* Jeden, const char* DvaAzStyri, const char* Viac) {
    return TvarPoctu(N, Jeden, DvaAzStyri, Viac);
}

std::string Cislo(int64_t N) {
    return std::to_string(N);
}

std::string Zoznam(const std::vector<int32_t>& Cisla) {
    std::string S;
    for (std::size_t I = 0; I < Cisla.size(); ++I)
        S += (I ? ", " : "") + Cislo(Cisla[I]);
    return S;
}

// Cast / Celok with two decimals and a decimal comma, rounded half up.
std::string Podiel(int64_t Cast, int64_t Celok) {
    const int64_t Stotiny = (Cast * 200 + Celok) / (2 * Celok);
    const int64_t Zvysok = Stotiny % 100;
    return Cislo(Stotiny / 100) + "," + (Zvysok < 10 ? "0" : "") + Cislo(Zvysok);
}

std::string KrokText(const TDosah& D) {
    return "krok h₂(" + Cislo(D.Cislo) + ") = " + Cislo(D.Krok2);
}

std::vector<std::string> TextZhlukov(const TAnaliza& A) {
    const TZhluky& Z = A.Zhluky;
    std::vector<std::string> R;
    if (A.Otvorene) {
        if (Z.Najdlhsi == 0) {
            R.push_back("Zoznamy: všetky sú prázdne");
            return R;
        }
        R.push_back("Zoznamy (dĺžky podľa miest): " + Zoznam(Z.DlzkyZoznamov) + "; najdlhší " +
                    Cislo(Z.Najdlhsi));
        std::vector<int32_t> Najdlhsie;
        for (int32_t I = 0; I < A.Velkost; ++I)
            if (Z.DlzkyZoznamov[U(I)] == Z.Najdlhsi)
                Najdlhsie.push_back(I);
        R.push_back(std::string(Najdlhsie.size() == 1 ? "Najdlhší zoznam má miesto "
                                                      : "Najdlhšie zoznamy majú miesta ") +
                    Zoznam(Najdlhsie));
        return R;
    }
    if (Z.Zhluky.empty()) {
        R.push_back("Zhluky: žiadne, tabuľka nemá obsadené ani zmazané miesto");
        return R;
    }
    std::vector<int32_t> Dlzky;
    for (const TZhluk& H : Z.Zhluky)
        Dlzky.push_back(H.Dlzka);
    R.push_back(std::string("Zhluky") + (Z.Zmazanych ? " (zmazané miesta sa prechádzajú)" : "") +
                ": " + Zoznam(Dlzky) + "; najdlhší " + Cislo(Z.Najdlhsi));
    if (Z.Zmazanych)
        R.push_back("Do dĺžok sa rátajú aj zmazané miesta: " + Cislo(Z.Zmazanych));
    if (Z.Zhluky.size() == 1 && Z.Zhluky[0].Dlzka == A.Velkost)
        R.push_back("Celá tabuľka je jeden zhluk: nemá ani jedno prázdne miesto");
    for (const TZhluk& H : Z.Zhluky) {
        if (H.Dlzka < 2)
            continue;
        const int32_t Koniec = (H.Zaciatok + H.Dlzka - 1) % A.Velkost;
        std::string S = "Miesta " + Cislo(H.Zaciatok) + " až " + Cislo(Koniec) + ": zhluk dĺžky " +
                        Cislo(H.Dlzka);
        if (H.Dlzka == Z.Najdlhsi)
            S += ", najdlhší";
        if (H.Zmazanych)
            S += ", zmazaných " + Cislo(H.Zmazanych);
        R.push_back(S);
    }
    return R;
}

std::vector<std::string> TextDosahu(const TAnaliza& A) {
    const TDosah& D = A.Dosah;
    const int32_t M = A.Velkost;
    std::vector<std::string> R;
    if (A.Otvorene) {
        R.push_back("Dosah postupnosti: pri otvorenom hešovaní kľúč iné miesto nehľadá, patrí do "
                    "zoznamu svojho domovského miesta");
        return R;
    }
    if (!D.Platny) {
        if (D.Domov >= 0)
            R.push_back("Dosah postupnosti: miesto " + Cislo(D.Domov) +
                        " nie je domovským miestom žiadneho kľúča 0 … 9 999, krok dvojitého "
                        "hešovania sa preto nedá určiť");
        else
            R.push_back("Dosah postupnosti: zadajte kľúč alebo kliknite na miesto v tabuľke");
        return R;
    }
    const int32_t Pocet = static_cast<int32_t>(D.Poradie.size());
    R.push_back("Dosiahnuteľné: " + Cislo(Pocet) + " " + Z(M) + " " + Cislo(M) + " " +
                (M == 1 ? "miesta" : "miest"));
    if (D.ZKluca)
        R.push_back("Kľúč " + Cislo(D.Cislo) + ": domovské miesto " + Cislo(D.Domov) +
                    (A.Kolizie == 2 ? ", " + KrokText(D) : ""));
    else if (A.Kolizie == 2)
        R.push_back("Domovské miesto " + Cislo(D.Domov) + ": kľúč " + Cislo(D.Cislo) +
                    ", najmenší s týmto domovským miestom, " + KrokText(D));
    else
        R.push_back("Domovské miesto " + Cislo(D.Domov) + " (kliknuté miesto)");

    switch (A.Kolizie) {
    case 1:
        if (D.Posuny.size() == 1)
            R.push_back("(32·i + 32·i²) mod " + Cislo(M) + " = 0 pre každé i");
        else if (static_cast<int32_t>(D.Posuny.size()) == M)
            R.push_back("(32·i + 32·i²) mod " + Cislo(M) + " nadobúda všetkých " + Cislo(M) +
                        " hodnôt");
        else
            R.push_back(
                "(32·i + 32·i²) mod " + Cislo(M) + " nadobúda len " +
                Cislo(static_cast<int64_t>(D.Posuny.size())) + " " +
                Sklonuj(static_cast<int64_t>(D.Posuny.size()), "hodnotu", "hodnoty", "hodnôt") +
                ": " + Zoznam(D.Posuny));
        break;
    case 2:
        if (D.Delitel == 1)
            R.push_back(KrokText(D) + " a m = " + Cislo(M) +
                        " sú nesúdeliteľné: dosiahnuteľné sú všetky miesta");
        else
            R.push_back(KrokText(D) + " a m = " + Cislo(M) + " majú spoločného deliteľa " +
                        Cislo(D.Delitel) + ": dosiahnuteľných miest " + Cislo(M) + " / " +
                        Cislo(D.Delitel) + " = " + Cislo(M / D.Delitel));
        break;
    default:
        R.push_back("Lineárne skúšanie: dosiahnuteľné sú všetky miesta");
        break;
    }

    std::string Poradie = "Poradie prvých návštev: ";
    for (std::size_t I = 0; I < D.Poradie.size(); ++I)
        Poradie += (I ? ", " : "") + ("miesto " + Cislo(D.Poradie[I]) +
                                      " pri i = " + Cislo(D.PrvaSkuska[U(D.Poradie[I])]));
    R.push_back(Poradie);
    std::vector<int32_t> Nedosiahnutelne;
    for (int32_t I = 0; I < M; ++I)
        if (D.PrvaSkuska[U(I)] < 0)
            Nedosiahnutelne.push_back(I);
    R.push_back("Nedosiahnuteľné: " +
                (Nedosiahnutelne.empty() ? std::string("žiadne") : Zoznam(Nedosiahnutelne)));
    return R;
}

std::vector<std::string> TextPosunu(const TAnaliza& A) {
    const TPosuny& P = A.Posuny;
    std::vector<std::string> R;
    if (P.Kluce.empty()) {
        R.push_back("Posun kľúčov: tabuľka nemá žiadny kľúč");
        return R;
    }
    const int64_t N = static_cast<int64_t>(P.Kluce.size());
    R.push_back("Priemerná cena úspešného hľadania: " + Cislo(P.SucetSkusok) + " / " + Cislo(N) +
                " = " + Podiel(P.SucetSkusok, N) + (A.Otvorene ? " porovnania" : " skúšky"));
    if (A.Otvorene) {
        for (const TPosunKluca& K : P.Kluce)
            R.push_back("Kľúč " + Cislo(K.Cislo) + ": zoznam miesta " + Cislo(K.Pozicia) + ", " +
                        Cislo(K.Skusky) + ". v poradí");
        return R;
    }
    R.push_back(std::string(P.RovnaSaKoliziam ? "Rovná sa" : "Nerovná sa") +
                " 1 + počet kolízií / počet kľúčov = 1 + " + Cislo(P.PocetKolizii) + " / " +
                Cislo(P.Pocet));
    for (const TPosunKluca& K : P.Kluce)
        R.push_back("Kľúč " + Cislo(K.Cislo) + " na mieste " + Cislo(K.Pozicia) +
                    ": domovské miesto " + Cislo(K.Domov) + ", " + Cislo(K.Skusky) + " " +
                    Sklonuj(K.Skusky, "skúška", "skúšky", "skúšok") +
                    " (i = " + Cislo(K.Skusky - 1) + ")");
    return R;
}

std::vector<std::string> TextDopadu(const TAnaliza& A) {
    const TDopad& D = A.Dopad;
    std::vector<std::string> R;
    if (A.Otvorene) {
        R.push_back("Kam padne ďalší kľúč: pri otvorenom hešovaní vždy na koniec zoznamu svojho "
                    "domovského miesta");
        return R;
    }
    R.push_back(D.PodlaKlucov ? "Kam padne ďalší kľúč (spočítané cez kľúče 0 … 9 999, každý s "
                                "domovským miestom h a krokom h₂ z funkcií tabuľky):"
                              : "Kam padne ďalší kľúč (pre kľúč s rovnomerne náhodnou domovskou "
                                "pozíciou):");
    if (D.Plne) {
        R.push_back("Odmietnuté: 100 % (tabuľka je plná)");
        return R;
    }
    const std::string Celkom = " / " + Cislo(D.Celkom) + ")";
    for (int32_t I = 0; I < A.Velkost; ++I)
        if (D.Volne[U(I)])
            R.push_back("Miesto " + Cislo(I) + ": " + Percenta(D.Pocty[U(I)], D.Celkom) + " (" +
                        Cislo(D.Pocty[U(I)]) + Celkom);
    R.push_back("Odmietnuté: " + Percenta(D.Odmietnute, D.Celkom) + " (" + Cislo(D.Odmietnute) +
                Celkom);
    return R;
}

} // namespace

std::string Percenta(int64_t Cast, int64_t Celok) {
    if (Celok <= 0)
        return "0 %";
    const int64_t Desatiny = (Cast * 2000 + Celok) / (2 * Celok); // rounded half up
    std::string S = Cislo(Desatiny / 10);
    if (Desatiny % 10) {
        // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict, wrongly) about the
        // temporary that "," + text would build.
        S += ',';
        S += Cislo(Desatiny % 10);
    }
    S += " %";
    return S;
}

TZhluky ZistiZhluky(const THesovanie& T) {
    TZhluky Z;
    const int32_t M = T.Velkost;
    if (T.Otvorene) {
        Z.DlzkyZoznamov.reserve(U(M));
        for (const TZoznam* Hlava : T.Zoznamy) {
            int32_t Dlzka = 0;
            for (const TZoznam* Uzol = Hlava; Uzol; Uzol = Uzol->Dalsi)
                ++Dlzka;
            Z.DlzkyZoznamov.push_back(Dlzka);
            Z.Najdlhsi = std::max(Z.Najdlhsi, Dlzka);
        }
        return Z;
    }
    Z.Zmazane.resize(U(M));
    for (int32_t I = 0; I < M; ++I)
        Z.Zmazane[U(I)] = T.Pole[U(I)] == Zmazane;
    int32_t PrvePrazdne = -1;
    for (int32_t I = 0; I < M && PrvePrazdne < 0; ++I)
        if (T.Pole[U(I)] == Prazdne)
            PrvePrazdne = I;
    if (PrvePrazdne < 0) {
        // No never-used slot: a search may pass every slot, the table is one run.
        TZhluk Cely{0, M, 0};
        for (int32_t Obsah : T.Pole)
            Cely.Zmazanych += Obsah == Zmazane;
        Z.Zhluky.push_back(Cely);
    } else {
        // Start just after a never-used slot, so no run is cut by the walk's start.
        for (int32_t K = 1; K <= M; ++K) {
            const int32_t I = (PrvePrazdne + K) % M;
            const int32_t Obsah = T.Pole[U(I)];
            if (Obsah == Prazdne)
                continue;
            const bool Pokracuje = K > 1 && T.Pole[U((I + M - 1) % M)] != Prazdne;
            if (!Pokracuje)
                Z.Zhluky.push_back({I, 0, 0});
            ++Z.Zhluky.back().Dlzka;
            Z.Zhluky.back().Zmazanych += Obsah == Zmazane;
        }
        // The walk began mid-table: put the runs in the order of their first slots.
        std::sort(Z.Zhluky.begin(), Z.Zhluky.end(),
                  [](const TZhluk& A, const TZhluk& B) { return A.Zaciatok < B.Zaciatok; });
    }
    for (const TZhluk& H : Z.Zhluky) {
        Z.Najdlhsi = std::max(Z.Najdlhsi, H.Dlzka);
        Z.Zmazanych += H.Zmazanych;
    }
    return Z;
}

TDosah ZistiDosah(const THesovanie& T, const TZdrojDosahu& Zdroj) {
    TDosah D;
    const int32_t M = T.Velkost;
    if (T.Otvorene)
        return D;
    if (Zdroj.Cislo >= 0) {
        D.ZKluca = true;
        D.Cislo = Zdroj.Cislo;
        D.Domov = T.Funkcia(Zdroj.Cislo, M);
        D.Krok2 = Krok2(T, Zdroj.Cislo);
    } else if (Zdroj.Domov >= 0 && Zdroj.Domov < M) {
        D.Domov = Zdroj.Domov;
        if (T.Kolizie == 2) {
            for (int32_t K = 0; K < KlucovDopadu && D.Cislo < 0; ++K)
                if (T.Funkcia(K, M) == D.Domov)
                    D.Cislo = K;
            if (D.Cislo < 0)
                return D;
            D.Krok2 = Krok2(T, D.Cislo);
        }
    } else {
        return D;
    }
    D.Platny = true;
    D.Delitel = std::gcd(D.Krok2, M);
    D.PrvaSkuska.assign(U(M), -1);
    // The table makes probes 0 .. Velkost; every sequence repeats with a period that
    // divides Velkost, so these are also all the slots it could ever reach.
    for (int32_t I = 0; I <= M; ++I) {
        const int32_t S = PoziciaSkusky(T.Kolizie, M, D.Domov, D.Krok2, I);
        if (D.PrvaSkuska[U(S)] < 0) {
            D.PrvaSkuska[U(S)] = I;
            D.Poradie.push_back(S);
        }
    }
    if (T.Kolizie == 1)
        for (int32_t S : D.Poradie)
            D.Posuny.push_back((S - D.Domov + M) % M);
    return D;
}

TPosuny ZistiPosuny(const THesovanie& T) {
    TPosuny P;
    P.Pocet = T.Pocet;
    P.PocetKolizii = T.PocetKolizii;
    const int32_t M = T.Velkost;
    if (T.Otvorene) {
        for (int32_t I = 0; I < M; ++I) {
            int32_t J = 0;
            for (const TZoznam* Uzol = T.Zoznamy[U(I)]; Uzol; Uzol = Uzol->Dalsi) {
                P.Kluce.push_back({I, Uzol->Hodnota, I, ++J});
                P.SucetSkusok += J;
            }
        }
        return P;
    }
    for (int32_t I = 0; I < M; ++I) {
        const int32_t K = T.Pole[U(I)];
        if (Volne(K))
            continue;
        const int32_t H = T.Funkcia(K, M), S = Krok2(T, K);
        // A search for K passes slots until the one that holds it.
        int32_t Skusky = 0;
        for (int32_t J = 0; J <= M && !Skusky; ++J)
            if (PoziciaSkusky(T.Kolizie, M, H, S, J) == I)
                Skusky = J + 1;
        P.Kluce.push_back({I, K, H, Skusky});
        P.SucetSkusok += Skusky;
    }
    P.RovnaSaKoliziam = P.SucetSkusok == int64_t{T.Pocet} + T.PocetKolizii;
    return P;
}

TDopad ZistiDopad(const THesovanie& T) {
    TDopad D;
    const int32_t M = T.Velkost;
    if (T.Otvorene)
        return D;
    D.Pocty.assign(U(M), 0);
    D.Volne.resize(U(M));
    for (int32_t I = 0; I < M; ++I)
        D.Volne[U(I)] = Volne(T.Pole[U(I)]);
    D.PodlaKlucov = T.Kolizie == 2;
    D.Celkom = D.PodlaKlucov ? KlucovDopadu : M;
    // A full table refuses a key before making any probe.
    if (T.Pocet == M) {
        D.Plne = true;
        D.Odmietnute = D.Celkom;
        return D;
    }
    if (!D.PodlaKlucov) {
        // Where Pridaj would put a key with home slot H: the first free slot of probes
        // 0 .. Velkost.
        for (int32_t H = 0; H < M; ++H) {
            int32_t Ciel = -1;
            for (int32_t I = 0; I <= M && Ciel < 0; ++I) {
                const int32_t S = PoziciaSkusky(T.Kolizie, M, H, 0, I);
                if (D.Volne[U(S)])
                    Ciel = S;
            }
            if (Ciel < 0)
                ++D.Odmietnute;
            else
                ++D.Pocty[U(Ciel)];
        }
        return D;
    }
    // Double hashing: every key 0 .. 9 999 by its pair (home slot, step). With one
    // step the sequence from a slot continues as the sequence of the slot it moves to
    // next, and within the Velkost + 1 probes a sequence goes round its whole cycle
    // (no cycle is longer than Velkost). So the first free slot from a slot is that
    // slot when free, else the first free slot from the next one: each slot is walked
    // once per step instead of once per key. Ciele holds, per step and slot, the
    // answer + 1 (0: not yet known, -1: the cycle has no free slot, NaCeste: on the
    // walk in progress).
    constexpr int32_t NaCeste = -2;
    const std::vector<int32_t>& Pary = ParyKlucov(T);
    std::vector<int32_t> Ciele(U(M) * U(M), 0);
    std::vector<int32_t> Cesta;
    for (int32_t Krok = 0; Krok < M; ++Krok) {
        int32_t* C = &Ciele[U(Krok) * U(M)];
        for (int32_t H = 0; H < M; ++H) {
            const int32_t Kolko = Pary[U(H) * U(M) + U(Krok)];
            if (!Kolko)
                continue;
            if (!C[H]) {
                // Walk until a slot whose answer is known, a free slot, or a slot of this
                // walk again: then the cycle has no free slot at all.
                Cesta.clear();
                int32_t S = H;
                int32_t Vysledok = 0;
                while (true) {
                    if (C[S] == NaCeste) {
                        Vysledok = -1;
                        break;
                    }
                    if (C[S]) {
                        Vysledok = C[S];
                        break;
                    }
                    if (D.Volne[U(S)]) {
                        Vysledok = S + 1;
                        break;
                    }
                    C[S] = NaCeste;
                    Cesta.push_back(S);
                    S = PoziciaSkusky(2, M, S, Krok, 1);
                }
                for (int32_t P : Cesta)
                    C[P] = Vysledok;
                C[H] = Vysledok; // also when H itself is the free slot
            }
            if (C[H] < 0)
                D.Odmietnute += Kolko;
            else
                D.Pocty[U(C[H] - 1)] += Kolko;
        }
    }
    return D;
}

TAnaliza Analyzuj(const THesovanie& T, const TPohladyAnalyzy& Pohlady, const TZdrojDosahu& Zdroj) {
    TAnaliza A;
    A.Pohlady = Pohlady;
    A.Velkost = T.Velkost;
    A.Otvorene = T.Otvorene;
    A.Kolizie = T.Kolizie;
    if (!T.Otvorene)
        for (int32_t Obsah : T.Pole)
            A.MaZmazane = A.MaZmazane || Obsah == Zmazane;
    if (Pohlady.Zhluky)
        A.Zhluky = ZistiZhluky(T);
    if (Pohlady.Dosah)
        A.Dosah = ZistiDosah(T, Zdroj);
    if (Pohlady.Posun)
        A.Posuny = ZistiPosuny(T);
    if (Pohlady.Dopad)
        A.Dopad = ZistiDopad(T);
    return A;
}

std::vector<std::string> TextPohladu(const TAnaliza& A, TPohlad Pohlad) {
    switch (Pohlad) {
    case TPohlad::Zhluky:
        return A.Pohlady.Zhluky ? TextZhlukov(A) : std::vector<std::string>{};
    case TPohlad::Dosah:
        return A.Pohlady.Dosah ? TextDosahu(A) : std::vector<std::string>{};
    case TPohlad::Posun:
        return A.Pohlady.Posun ? TextPosunu(A) : std::vector<std::string>{};
    case TPohlad::Dopad:
        return A.Pohlady.Dopad ? TextDopadu(A) : std::vector<std::string>{};
    }
    return {};
}

std::vector<std::string> TextAnalyzy(const TAnaliza& A) {
    std::vector<std::string> R;
    for (TPohlad P : {TPohlad::Zhluky, TPohlad::Dosah, TPohlad::Posun, TPohlad::Dopad})
        for (std::string& Riadok : TextPohladu(A, P))
            R.push_back(std::move(Riadok));
    return R;
}
