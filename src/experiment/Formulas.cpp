#include "experiment/Experiment.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// H_k = 1 + 1/2 + ... + 1/k.
double Harmonicke(int32_t K) {
    double H = 0;
    for (int32_t I = K; I >= 1; --I) // smallest terms first
        H += 1.0 / I;
    return H;
}

} // namespace

TModel ModelMetody(bool Otvorene, int32_t Kolizie) {
    if (Otvorene)
        return TModel::Zretazenie;
    switch (Kolizie) {
    case 1:
        return TModel::Kvadraticke;
    case 2:
        return TModel::Rovnomerne;
    case 3:
        return TModel::RobinHood;
    case 4:
        return TModel::Kukucka;
    default:
        return TModel::Linearne;
    }
}

std::string NazovModelu(TModel Model) {
    switch (Model) {
    case TModel::Linearne:
        return "lineárne skúšanie";
    case TModel::Kvadraticke:
        return "sekundárne zhlukovanie";
    case TModel::Rovnomerne:
        return "rovnomerné hešovanie";
    case TModel::RobinHood:
        return "Robin Hood";
    case TModel::Kukucka:
        return "kukučie hešovanie";
    default:
        return "zreťazenie";
    }
}

double AsymptotickyUspesne(TModel Model, double A) {
    if (Model == TModel::Zretazenie)
        return 1 + A / 2;
    // Robin Hood only reorders a run: the sum of the displacements, so the mean, is
    // linear probing's (Celis). Cuckoo hashing has no such formula here.
    if (Model == TModel::RobinHood)
        Model = TModel::Linearne;
    if (Model == TModel::Kukucka)
        return NaN;
    if (A <= 0 || A >= 1)
        return A == 0 ? 1.0 : NaN;
    switch (Model) {
    case TModel::Linearne:
        return 0.5 * (1 + 1 / (1 - A));
    case TModel::Kvadraticke:
        return 1 - std::log(1 - A) - A / 2;
    default:
        return std::log(1 / (1 - A)) / A;
    }
}

double AsymptotickyNeuspesne(TModel Model, double A) {
    if (Model == TModel::Zretazenie)
        return A;
    // A miss looks at both of its slots (Pagh and Rodler).
    if (Model == TModel::Kukucka)
        return A >= 0 ? 2.0 : NaN;
    if (Model == TModel::RobinHood)
        return NaN;
    if (A < 0 || A >= 1)
        return NaN;
    switch (Model) {
    case TModel::Linearne:
        return 0.5 * (1 + 1 / ((1 - A) * (1 - A)));
    case TModel::Kvadraticke:
        return 1 / (1 - A) - A - std::log(1 - A);
    default:
        return 1 / (1 - A);
    }
}

double KnuthQ(int R, int32_t M, int32_t N) {
    // Term k is C(r + k, k) * n!/(n - k)! / m^k; each follows from the one before.
    double Clen = 1, Sucet = 1;
    for (int32_t K = 1; K <= N; ++K) {
        Clen *= static_cast<double>(R + K) / K * (N - K + 1) / M;
        Sucet += Clen;
    }
    return Sucet;
}

double PresneUspesne(TModel Model, int32_t M, int32_t N) {
    if (N < 1 || M < 1)
        return NaN;
    if (Model == TModel::RobinHood)
        Model = TModel::Linearne; // the same sum of displacements
    switch (Model) {
    case TModel::Zretazenie:
        return 1 + (N - 1) / (2.0 * M);
    case TModel::Linearne:
        return N <= M ? 0.5 * (1 + KnuthQ(0, M, N - 1)) : NaN;
    case TModel::Rovnomerne:
        return N <= M ? (M + 1.0) / N * (Harmonicke(M + 1) - Harmonicke(M - N + 1)) : NaN;
    default:
        return NaN;
    }
}

double PresneNeuspesne(TModel Model, int32_t M, int32_t N) {
    if (N < 0 || M < 1)
        return NaN;
    if (Model == TModel::Kukucka)
        return 2;
    switch (Model) {
    case TModel::Zretazenie:
        return static_cast<double>(N) / M;
    case TModel::Linearne:
        return N < M ? 0.5 * (1 + KnuthQ(1, M, N)) : NaN;
    case TModel::Rovnomerne:
        return N < M ? (M + 1.0) / (M - N + 1) : NaN;
    default:
        return NaN;
    }
}

double RozptylUspesne(TModel Model, double A) {
    if (!(A >= 0))
        return NaN;
    switch (Model) {
    case TModel::Linearne:
        return A < 1 ? 1 / (3 * std::pow(1 - A, 3)) - 1 / (4 * (1 - A) * (1 - A)) - 1.0 / 12 : NaN;
    case TModel::Zretazenie:
        // The place of a random key in its chain: 1 + the keys before it, Poisson(α·u)
        // for its insertion at the share u of the keys.
        return A / 2 + A * A / 12;
    default:
        return NaN;
    }
}

double RozptylNeuspesne(TModel Model, double A) {
    if (!(A >= 0))
        return NaN;
    switch (Model) {
    case TModel::Rovnomerne:
        return A < 1 ? A / ((1 - A) * (1 - A)) : NaN; // geometric, success 1 − α
    case TModel::Zretazenie:
        return A; // a chain's length, Poisson(α)
    case TModel::Kukucka:
        return 0; // always two probes
    default:
        return NaN;
    }
}
