/*
 * Turns typed text into words and words into hash codes. RozdelSlova splits on ASCII spaces,
 * commas and no-break spaces and sorts the tokens with JeSlovo, and KodoveBody decodes UTF-8 into
 * code points. A word's code is either the plain sum of its code points or a Java-style Horner
 * hash over its UTF-16 units. TSlovnik numbers each new valid word in first-seen order and keeps
 * its text and code in vectors indexed by that number.
 */
#include "lab/Slova.h"

namespace {

// Code points that end a word or are not part of one, above Latin-1's letters.
bool JePismenoAleboCislica(char32_t C) {
    if ((C >= U'a' && C <= U'z') || (C >= U'A' && C <= U'Z') || (C >= U'0' && C <= U'9'))
        return true;
    // ASCII letters and digits are accepted before this test, so it refuses the rest of ASCII,
    // controls, Latin-1 symbols and two code points inside the Latin-1 letter range.
    if (C < 0xC0 || C == 0xD7 || C == 0xF7)
        return false;
    if (C >= 0x2000 && C <= 0x2BFF) // punctuation, symbols, arrows, mathematics, boxes
        return false;
    if ((C >= 0x3000 && C <= 0x303F) || (C >= 0xFE30 && C <= 0xFE4F) ||
        (C >= 0xFF00 && C <= 0xFF0F) || C == 0xFEFF || (C >= 0xFFF0 && C <= 0xFFFF))
        return false;
    if (C >= 0xE000 && C <= 0xF8FF) // private use
        return false;
    return true;
}

// A code point above U+FFFF becomes a surrogate pair: for U+1F600, V = 0xF600, giving 0xD800 + 61
// = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void Utf16(char32_t C, std::vector<uint32_t>& Jednotky) {
    if (C < 0x10000) {
        Jednotky.push_back(C);
    } else {
        const uint32_t V = C - 0x10000;
        Jednotky.push_back(0xD800 + (V >> 10));
        Jednotky.push_back(0xDC00 + (V & 0x3FF));
    }
}

// Runs Horner over UTF-16 units rather than code points, to match Java's hash: "ab" gives 31·97 +
// 98 = 3105. The units are handed back only when Jednotky is given, for VypocetKodu's listing.
uint32_t HornerBezZnamienka(const std::vector<char32_t>& Body, std::vector<uint32_t>* Jednotky) {
    std::vector<uint32_t> J;
    for (const char32_t C : Body)
        Utf16(C, J);
    uint32_t H = 0; // unsigned arithmetic wraps modulo 2³² as Java's int does
    for (const uint32_t U : J)
        H = 31u * H + U;
    if (Jednotky)
        *Jednotky = J;
    return H;
}

} // namespace

// Each lead byte fixes the sequence length and contributes its low bits, and each continuation
// byte adds six more: for "č", bytes C4 8D give 4, then (4 << 6) | 0x0D = 269, U+010D. Lead bytes
// 0x80–0xC1 and above 0xF4 fail at once. On any failure Body keeps the points decoded so far.
bool KodoveBody(const std::string& Slovo, std::vector<char32_t>& Body) {
    Body.clear();
    std::size_t I = 0;
    while (I < Slovo.size()) {
        const auto B0 = static_cast<unsigned char>(Slovo[I]);
        int Dlzka = 0;
        char32_t C = 0;
        if (B0 < 0x80) {
            Dlzka = 1;
            C = B0;
        } else if (B0 >= 0xC2 && B0 <= 0xDF) {
            Dlzka = 2;
            C = B0 & 0x1F;
        } else if (B0 >= 0xE0 && B0 <= 0xEF) {
            Dlzka = 3;
            C = B0 & 0x0F;
        } else if (B0 >= 0xF0 && B0 <= 0xF4) {
            Dlzka = 4;
            C = B0 & 0x07;
        } else {
            return false;
        }
        if (I + static_cast<std::size_t>(Dlzka) > Slovo.size())
            return false;
        for (int K = 1; K < Dlzka; ++K) {
            const auto B = static_cast<unsigned char>(Slovo[I + static_cast<std::size_t>(K)]);
            if ((B & 0xC0) != 0x80)
                return false;
            C = (C << 6) | (B & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((Dlzka == 3 && C < 0x800) || (Dlzka == 4 && (C < 0x10000 || C > 0x10FFFF)) ||
            (C >= 0xD800 && C <= 0xDFFF))
            return false;
        Body.push_back(C);
        I += static_cast<std::size_t>(Dlzka);
    }
    return true;
}

int64_t SucetKodov(const std::vector<char32_t>& Body) {
    int64_t S = 0;
    for (const char32_t C : Body)
        S += C;
    return S;
}

int32_t Horner31(const std::vector<char32_t>& Body) {
    return static_cast<int32_t>(HornerBezZnamienka(Body, nullptr) & 0x7FFFFFFFu);
}

// The sum cannot overflow the 32-bit cast for a valid word: at most 100 code points of at most
// 0x10FFFF sum to about 1.1·10⁸.
int32_t KodSlova(TKodSlova Druh, const std::vector<char32_t>& Body) {
    return Druh == TKodSlova::SucetKodov ? static_cast<int32_t>(SucetKodov(Body)) : Horner31(Body);
}

// Text that is not UTF-8 gives an empty string. The Horner listing shows UTF-16 units, so a
// character above U+FFFF appears as two numbers.
std::string VypocetKodu(TKodSlova Druh, const std::string& Slovo) {
    std::vector<char32_t> Body;
    if (!KodoveBody(Slovo, Body))
        return {};
    if (Druh == TKodSlova::SucetKodov) {
        std::string T = "súčet kódov: ";
        for (std::size_t I = 0; I < Body.size(); ++I)
            T += (I ? " + " : "") + std::to_string(static_cast<uint32_t>(Body[I]));
        return T + " = " + std::to_string(SucetKodov(Body));
    }
    std::vector<uint32_t> J;
    const uint32_t H = HornerBezZnamienka(Body, &J);
    std::string T = "Horner 31: kódy ";
    for (std::size_t I = 0; I < J.size(); ++I)
        T += (I ? ", " : "") + std::to_string(J[I]);
    T += "; h ← (31·h + c) mod 2³² = " + std::to_string(H);
    T += "; bez znamienkového bitu: " + std::to_string(H & 0x7FFFFFFFu);
    return T;
}

bool JeSlovo(const std::string& Slovo) {
    std::vector<char32_t> Body;
    if (!KodoveBody(Slovo, Body) || Body.empty() || Body.size() > NajdlhsieSlovo)
        return false;
    for (const char32_t C : Body)
        if (!JePismenoAleboCislica(C))
            return false;
    return true;
}

// Runs of separators yield no empty tokens, because Ukonci ignores an empty one. Poradie counts
// words and rejected tokens alike. The no-break space is matched as its two UTF-8 bytes, C2 A0,
// and both are skipped. Every other byte, including those of multi-byte characters, is copied into
// the token unchanged.
std::vector<std::string> RozdelSlova(const std::string& Text, std::vector<TChybaSlova>& Chyby) {
    std::vector<std::string> Slova;
    Chyby.clear();
    std::string Token;
    std::size_t Poradie = 0;
    const auto Ukonci = [&] {
        if (Token.empty())
            return;
        ++Poradie;
        if (JeSlovo(Token))
            Slova.push_back(Token);
        else
            Chyby.push_back({Token, Poradie});
        Token.clear();
    };
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char Z = Text[I];
        if (Z == ' ' || Z == '\t' || Z == '\n' || Z == '\r' || Z == ',') {
            Ukonci();
        } else if (static_cast<unsigned char>(Z) == 0xC2 && I + 1 < Text.size() &&
                   static_cast<unsigned char>(Text[I + 1]) == 0xA0) { // no-break space
            Ukonci();
            ++I;
        } else {
            Token += Z;
        }
    }
    Ukonci();
    return Slova;
}

// A word already known returns its number without checks. A new valid word gets the current count
// as its number, which keeps Slova_ and Kody_ indexed by key. An invalid word returns -1 and is
// not recorded.
int32_t TSlovnik::Kluc(const std::string& Slovo) {
    if (const auto It = Cisla_.find(Slovo); It != Cisla_.end())
        return It->second;
    std::vector<char32_t> Body;
    if (!JeSlovo(Slovo) || !KodoveBody(Slovo, Body))
        return -1;
    const auto Kluc = static_cast<int32_t>(Slova_.size());
    Cisla_.emplace(Slovo, Kluc);
    Slova_.push_back(Slovo);
    Kody_.push_back(KodSlova(Druh_, Body));
    return Kluc;
}

int32_t TSlovnik::Najdi(const std::string& Slovo) const {
    const auto It = Cisla_.find(Slovo);
    return It == Cisla_.end() ? -1 : It->second;
}
