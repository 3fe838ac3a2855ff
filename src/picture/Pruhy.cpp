#include "picture/Pruhy.h"

#include "picture/KurzorTabulky.h"

#include <algorithm>

int ZnakyTextu(const std::string& Text) {
    return static_cast<int>(
        std::count_if(Text.begin(), Text.end(), [](char C) { return (C & 0xC0) != 0x80; }));
}

int SirkaTextuZnaciek(const std::string& Text) {
    return 9 * ZnakyTextu(Text);
}

std::string TextDlzkyRetazca(int32_t Dlzka, bool Najdlhsi) {
    std::string S = " ";
    S += std::to_string(Dlzka);
    S += Najdlhsi ? " – najdlhší " : " ";
    return S;
}

TPruhy TPruhy::Pre(bool Otvorene, const TPohladyAnalyzy& Pohlady, const std::string& Stitok,
                   int32_t Pozicia) {
    TPruhy P;
    P.Otvorene = Otvorene;
    P.Zhluky = Pohlady.Zhluky;
    // Reach and landing shares are closed hashing's only; open displacement sits on
    // the arrows between nodes and needs no lane.
    P.Dosah = Pohlady.Dosah && !Otvorene;
    P.Posun = Pohlady.Posun && !Otvorene;
    P.Dopad = Pohlady.Dopad && !Otvorene;
    if (!Stitok.empty()) {
        // The label is drawn with a space either side.
        P.ZnakyStitku = std::max(NajmenejZnakovStitku, ZnakyTextu(Stitok) + 2);
        P.RiadokStitku = Pozicia;
    }
    return P;
}

namespace {

// Open hashing: where the row's nodes end, from the column's edge (the empty chain's
// mark ends 25 right of the box).
int32_t KoniecUzlov(int32_t Dlzka) {
    return Dlzka > 0 ? TRozlozenie::Uzol0Koniec + (Dlzka - 1) * TRozlozenie::RozostupUzlov
                     : TRozlozenie::PolickoKoniec + 25;
}

} // namespace

std::vector<int32_t> TPruhy::KonceRiadkov(const THesovanie& T, bool Zaklad) const {
    const std::size_t N = static_cast<std::size_t>(std::max(T.Velkost, 0));
    if (!Otvorene) {
        int32_t K = TRozlozenie::PolickoKoniec + 1; // a frame's ring outside the box
        if (ZnakyStitku > 0)
            K = std::max(K, ZaciatokPruhov + SirkaStitku());
        if (Dosah)
            K = std::max(K, Dosah0() + 26);
        if (Posun)
            K = std::max(K, Posun0() + 71);
        if (Dopad)
            K = std::max(K, Dopad0() + 71);
        return std::vector<int32_t>(N, K);
    }
    std::vector<int32_t> Dlzky(N);
    int32_t Najdlhsi = 0;
    for (std::size_t I = 0; I < N; ++I) {
        Dlzky[I] = DlzkaRetazca(T, static_cast<int32_t>(I));
        Najdlhsi = std::max(Najdlhsi, Dlzky[I]);
    }
    std::vector<int32_t> Konce(N);
    for (std::size_t I = 0; I < N; ++I) {
        const int32_t D = Dlzky[I];
        int32_t K = KoniecUzlov(D) + 1;
        if (Zhluky && D > 0)
            K = KoniecUzlov(D) + 3 + SirkaTextuZnaciek(TextDlzkyRetazca(D, D == Najdlhsi));
        if (ZnakyStitku > 0 && static_cast<int32_t>(I) == RiadokStitku)
            K += 3 + 9 * ZnakyStitku;
        Konce[I] = Zaklad ? std::min(K, TRozlozenie::Uzol0Koniec + 1) : K;
    }
    return Konce;
}
