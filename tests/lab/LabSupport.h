// Small helpers shared by the lab's tests: a lane from a few choices, its slots as a
// short text, and the check that a trace replayed from its start gives the lane.
#pragma once

#include "lab/NovaTabulka.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

inline TNastavenieLab Lane(TSchema Schema, int32_t Velkost,
                           TSkusanie Skusanie = TSkusanie::Linearne) {
    TNastavenieLab N;
    N.Schema = Schema;
    N.Velkost = Velkost;
    N.Skusanie = Skusanie;
    return N;
}

inline std::unique_ptr<TTabulkaLab> Make(const TNastavenieLab& N) {
    auto T = VytvorTabulku(N);
    EXPECT_TRUE(T) << ChybaNastavenia(N).value_or("");
    return T;
}

// "_ 1 2 x 4": a key, "_" for never used, "x" for removed.
inline std::string Slots(const std::vector<int32_t>& Pole) {
    std::string T;
    for (const int32_t K : Pole) {
        if (!T.empty())
            T += ' ';
        T += K == Prazdne ? "_" : K == Zmazane ? "x" : std::to_string(K);
    }
    return T;
}

// The picture of the trace's last step is the lane after the operation.
inline void ExpectTraceReplays(const TPriebehLab& P, const TTabulkaLab& T) {
    ASSERT_TRUE(P.Pred.has_value());
    if (P.Kroky.empty()) {
        EXPECT_EQ(*P.Pred, T.Obsah());
        return;
    }
    EXPECT_EQ(StavPoKroku(P, P.Kroky.size() - 1), T.Obsah());
}

inline std::vector<TPriebehLab> AddAll(TTabulkaLab& T, const std::vector<int32_t>& Keys) {
    std::vector<TPriebehLab> P;
    for (const int32_t K : Keys) {
        P.push_back(T.Pridaj(K));
        ExpectTraceReplays(P.back(), T);
    }
    return P;
}
