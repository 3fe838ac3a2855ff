#include "session/Citat.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Characters that change how the text around them reads: the direction marks,
// embeddings, overrides and isolates, and the line and paragraph separators.
bool MeniSmerAleboRiadok(uint32_t Z) {
    return Z == 0x061C || Z == 0x200E || Z == 0x200F || (Z >= 0x202A && Z <= 0x202E) ||
           (Z >= 0x2066 && Z <= 0x2069) || Z == 0x2028 || Z == 0x2029 || Z == 0xFEFF;
}

std::string Kod(uint32_t Z) {
    char B[16];
    std::snprintf(B, sizeof B, "U+%04X", static_cast<unsigned>(Z));
    return B;
}

// One character of Text from I: its length in bytes and how it is shown (one shown
// character, or an escape, which counts by its length). A byte that starts no valid
// UTF-8 sequence is one character of its own.
std::size_t Znak(std::string_view T, std::size_t I, std::string& Ukaz) {
    const auto B = static_cast<unsigned char>(T[I]);
    if (B < 0x80) {
        switch (B) {
        case '\n':
            Ukaz = "\\n";
            break;
        case '\t':
            Ukaz = "\\t";
            break;
        case '\r':
            Ukaz = "\\r";
            break;
        case '\\':
            Ukaz = "\\\\";
            break;
        default:
            Ukaz = B < 0x20 || B == 0x7F ? Kod(B) : std::string(1, static_cast<char>(B));
        }
        return 1;
    }
    std::size_t Dlzka = B >= 0xF0 && B <= 0xF4 ? 4 : B >= 0xE0 ? 3 : B >= 0xC2 && B < 0xE0 ? 2 : 0;
    uint32_t Z = Dlzka == 4 ? B & 0x07u : Dlzka == 3 ? B & 0x0Fu : B & 0x1Fu;
    bool Platny = Dlzka > 0 && I + Dlzka <= T.size();
    for (std::size_t K = 1; Platny && K < Dlzka; ++K) {
        const auto C = static_cast<unsigned char>(T[I + K]);
        Platny = (C & 0xC0) == 0x80;
        Z = (Z << 6) | (C & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8 either.
    if (Platny && ((Dlzka == 3 && (Z < 0x800 || (Z >= 0xD800 && Z <= 0xDFFF))) ||
                   (Dlzka == 4 && (Z < 0x10000 || Z > 0x10FFFF))))
        Platny = false;
    if (!Platny) {
        char Bajt[8];
        std::snprintf(Bajt, sizeof Bajt, "\\x%02X", static_cast<unsigned>(B));
        Ukaz = Bajt;
        return 1;
    }
    Ukaz = (Z >= 0x80 && Z <= 0x9F) || MeniSmerAleboRiadok(Z) ? Kod(Z)
                                                              : std::string(T.substr(I, Dlzka));
    return Dlzka;
}

// How many characters the piece Ukaz of Bajtov bytes of the text shows: a character
// shown as it is counts one, an escape by its length.
std::size_t Znakov(const std::string& Ukaz, std::size_t Bajtov, std::string_view Povodny) {
    return Ukaz == Povodny.substr(0, Bajtov) ? 1 : Ukaz.size();
}

} // namespace

std::string Citat(std::string_view Text, std::size_t Najviac) {
    // Pieces are taken while they fit; the first that does not ends the reading.
    std::string Vysledok;
    std::vector<std::pair<std::size_t, std::size_t>> Kusy; // (end in Vysledok, characters)
    std::size_t Pocet = 0;
    std::string Ukaz;
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t Bajtov = Znak(Text, I, Ukaz);
        const std::size_t N = Znakov(Ukaz, Bajtov, Text.substr(I));
        I += Bajtov;
        Vysledok += Ukaz;
        Pocet += N;
        Kusy.emplace_back(Vysledok.size(), N);
        if (Pocet > Najviac) {
            // Whole pieces only, and room for "…".
            while (!Kusy.empty() && Pocet + 1 > Najviac) {
                Pocet -= Kusy.back().second;
                Kusy.pop_back();
            }
            Vysledok.resize(Kusy.empty() ? 0 : Kusy.back().first);
            return Vysledok + "…";
        }
    }
    return Vysledok;
}

std::string BezpecnyText(std::string_view Text) {
    std::string Vysledok;
    std::string Ukaz;
    for (std::size_t I = 0; I < Text.size();) {
        I += Znak(Text, I, Ukaz);
        Vysledok += Ukaz;
    }
    return Vysledok;
}
