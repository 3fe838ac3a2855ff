// Opening the largest sessions a file may hold (100 000 changes), one undo and one redo
// on such a history, and reading the largest session files (8 MB).
#include "session/HistoriaZmien.h"
#include "session/Relacia.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// 100 000 changes: keys added until the table is nearly full (closed) or without end
// (open), with every Kazdy-th change removing the key added just before (every third:
// a one-slot open table ends with a chain of 33 000 keys; every sixth: 66 000).
TRelacia Velka(bool Otvorene, int32_t Velkost, int32_t Kazdy = 3) {
    TRelacia R{{Otvorene, Velkost, 0, 0, 0}, {}};
    THesovanie T(Otvorene, Velkost, MetodaDelenia, 0);
    TObsah O = T.Obsah();
    for (int32_t K = 0; R.Zmeny.size() < NajviacZmien; ++K) {
        TZmena Z{TDruhZmeny::Pridanie, K};
        if (!Otvorene && T.Pocet == Velkost - 1)
            Z = {TDruhZmeny::Vyprazdnenie, 0};
        else if (K % Kazdy == Kazdy - 1)
            Z = {TDruhZmeny::Odstranenie, K - 1};
        if (Otvorene ? ZmenOtvoreny(O, Z, MetodaDelenia, Velkost) >= 0 : ZmeniTabulku(T, Z)) {
            if (!Otvorene)
                UplatniZmenu(T, Z);
            R.Zmeny.push_back(Z);
        }
    }
    return R;
}

void Otvorenie(benchmark::State& State, bool Otvorene, int32_t Velkost) {
    const TRelacia R = Velka(Otvorene, Velkost);
    for (auto _ : State) {
        std::unique_ptr<THesovanie> T;
        std::vector<TZmena> Kroky;
        TPriebeh Posledny{};
        benchmark::DoNotOptimize(PripravTabulku(R, T, &Kroky, &Posledny));
    }
}

// What the main window does on opening: the table, then its undo history.
void OtvorenieSHistoriou(benchmark::State& State, bool Otvorene, int32_t Velkost) {
    const TRelacia R = Velka(Otvorene, Velkost);
    for (auto _ : State) {
        std::unique_ptr<THesovanie> T;
        std::vector<TZmena> Kroky;
        TPriebeh Posledny{};
        benchmark::DoNotOptimize(PripravTabulku(R, T, &Kroky, &Posledny));
        THistoriaZmien H;
        H.Nacitaj(*T, Kroky);
        benchmark::DoNotOptimize(H.Poloha());
    }
}

// How undo worked before: the table emptied and every change but the last replayed.
void PrehratieOdZaciatku(benchmark::State& State, bool Otvorene, int32_t Velkost) {
    const TRelacia R = Velka(Otvorene, Velkost);
    THesovanie T(Otvorene, Velkost, MetodaDelenia, 0);
    for (auto _ : State) {
        TPriebeh P{};
        benchmark::DoNotOptimize(Obnov(T, R.Zmeny.data(), R.Zmeny.size() - 1, &P));
    }
}

// One Späť (Spat) or one Znova from the end of a history of 100 000 changes, with the
// trace of the step shown, as the main window asks for it.
void Krok(benchmark::State& State, bool Spat, bool Otvorene, int32_t Velkost, int32_t Kazdy) {
    const TRelacia R = Velka(Otvorene, Velkost, Kazdy);
    std::unique_ptr<THesovanie> T;
    std::vector<TZmena> Kroky;
    PripravTabulku(R, T, &Kroky);
    THistoriaZmien H;
    H.Nacitaj(*T, Kroky);
    const std::size_t N = Kroky.size();
    for (auto _ : State) {
        TPriebeh P{};
        if (!Spat) {
            State.PauseTiming();
            H.Ukaz(*T, N - 1, &P);
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(H.Ukaz(*T, Spat ? N - 1 : N, &P));
        if (Spat) {
            State.PauseTiming();
            H.Ukaz(*T, N, &P);
            State.ResumeTiming();
        }
    }
    State.counters["history_MB"] = static_cast<double>(H.Pamat()) / (1024 * 1024);
    State.counters["keys"] = T->Pocet;
}

void Spat(benchmark::State& State, bool Otvorene, int32_t Velkost, int32_t Kazdy) {
    Krok(State, true, Otvorene, Velkost, Kazdy);
}
void Znova(benchmark::State& State, bool Otvorene, int32_t Velkost, int32_t Kazdy) {
    Krok(State, false, Otvorene, Velkost, Kazdy);
}

// Files just under 8 MB: a valid session with a huge unknown member, 4 million numbers
// as changes, and as many valid changes as fit.
template <typename F> std::string Az8MB(F Polozka) {
    std::string S;
    for (std::size_t I = 0;; ++I) {
        std::string P = I ? "," : "";
        P += Polozka(I);
        if (S.size() + P.size() + 300 > static_cast<std::size_t>(NajvacsiSubor))
            return S;
        S += P;
    }
}

std::string Subor(const std::string& Zmeny, const std::string& Navyse = "") {
    return R"({"format":"hesovanie-relacia","verzia":1,)" + Navyse +
           R"("tabulka":{"forma":"otvorene","velkost":10,"funkcia":"delenie","kolizie":"linearne"},"zmeny":[)" +
           Zmeny + "]}";
}

void Citanie(benchmark::State& State, int Druh) {
    const std::string Text =
        Druh == 0   ? Subor(R"({"operacia":"pridat","cislo":5})",
                            R"("poznamky":[)" + Az8MB([](std::size_t I) {
                              return R"({"text":"poznámka )" + std::to_string(I) + R"("})";
                          }) + "],")
        : Druh == 1 ? Subor(Az8MB([](std::size_t I) { return std::to_string(I % 10); }))
                    : Subor(Az8MB([](std::size_t I) {
                          return R"({"operacia":"pridat","cislo":)" + std::to_string(I) + "}";
                      }));
    for (auto _ : State) {
        TRelacia R;
        benchmark::DoNotOptimize(CitajTextRelacie(Text, R));
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}

BENCHMARK_CAPTURE(Otvorenie, closed_150, false, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Otvorenie, open_150, true, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Otvorenie, open_1, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OtvorenieSHistoriou, closed_150, false, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OtvorenieSHistoriou, open_150, true, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OtvorenieSHistoriou, open_1, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrehratieOdZaciatku, closed_150, false, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrehratieOdZaciatku, open_150, true, 150)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrehratieOdZaciatku, open_1, true, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Spat, closed_150, false, 150, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Spat, open_150, true, 150, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Spat, open_1, true, 1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Spat, open_1_66k, true, 1, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Znova, closed_150, false, 150, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Znova, open_150, true, 150, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Znova, open_1, true, 1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Znova, open_1_66k, true, 1, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Citanie, unknown_member_8MB, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Citanie, numbers_4M_8MB, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Citanie, changes_8MB, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
