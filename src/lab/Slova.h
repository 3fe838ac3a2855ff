// Words as keys: the two hash codes a lane can give a word, reading a typed list of
// words, and the dictionary that gives every distinct word of a lane its own key.
//
// A table stores keys as non-negative integers. A word lane stores the word's number
// in its dictionary (0, 1, 2, ... in the order the words were first seen), so two
// different words with the same code are still two keys, and the same word is always
// the same key; the hash function is applied to the word's code, never to its number.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class TKodSlova { SucetKodov, Horner31 };

// The word's characters as Unicode code points; false for text that is not UTF-8.
bool KodoveBody(const std::string& Slovo, std::vector<char32_t>& Body);

// "súčet kódov": the sum of the code points.
int64_t SucetKodov(const std::vector<char32_t>& Body);
// "Horner 31": h = Σ cᵢ·31^(n−1−i) modulo 2³² as Java's String.hashCode (which sums
// UTF-16 units: a code point above U+FFFF counts as its two surrogates), then the sign
// bit cleared, so the code is in 0 … 2³¹ − 1.
int32_t Horner31(const std::vector<char32_t>& Body);

// The code of a valid word under the chosen rule, and its computation in words:
// "súčet kódov: 104 + 101 + … = 960", "Horner 31: ((104·31 + 101)·31 + …) mod 2³² …".
int32_t KodSlova(TKodSlova Druh, const std::vector<char32_t>& Body);
std::string VypocetKodu(TKodSlova Druh, const std::string& Slovo);

// Longest word a lane takes, in characters: its sum of codes stays far below 2³¹.
constexpr std::size_t NajdlhsieSlovo = 100;

struct TChybaSlova {
    std::string Slovo;   // the token as typed
    std::size_t Poradie; // its place among the tokens, from 1
};

// Words separated by spaces or commas; a word is letters and digits (any script,
// Slovak letters included; decided per code point: ASCII letters and digits and every
// code point from U+00C0 up that is not a space or punctuation we know).
// Tokens that are not words go to Chyby.
std::vector<std::string> RozdelSlova(const std::string& Text, std::vector<TChybaSlova>& Chyby);
bool JeSlovo(const std::string& Slovo);

class TSlovnik {
public:
    explicit TSlovnik(TKodSlova Druh = TKodSlova::Horner31) : Druh_(Druh) {}
    TKodSlova Druh() const { return Druh_; }
    // The key of a word, giving it the next number when it is new; -1 when it is not a
    // valid word.
    int32_t Kluc(const std::string& Slovo);
    // The key of a word already seen, or -1.
    int32_t Najdi(const std::string& Slovo) const;
    const std::string& Slovo(int32_t Kluc) const { return Slova_[static_cast<std::size_t>(Kluc)]; }
    int32_t Kod(int32_t Kluc) const { return Kody_[static_cast<std::size_t>(Kluc)]; }
    int32_t Pocet() const { return static_cast<int32_t>(Slova_.size()); }

private:
    TKodSlova Druh_;
    std::map<std::string, int32_t> Cisla_;
    std::vector<std::string> Slova_;
    std::vector<int32_t> Kody_;
};
