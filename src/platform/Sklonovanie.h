// Slovak words after a count, in one place for every text that counts.
//
// Slovak takes one form after 1, another after 2, 3 and 4, and a third after 0 and
// every other number (5, 11, 21, 22, 101…: "22 kľúčov", never "22 kľúče"). After "z"
// (of how many) the count is in the genitive, where 1 has its own form and every other
// number the plural one: "z 1 kroku", "z 2 krokov", "z 5 krokov".
#pragma once

#include <cstdint>
#include <string>

// The word's form after N: Jeden for 1, DvaAzStyri for 2 to 4, PatAViac otherwise.
const char* TvarPoctu(int64_t N, const char* Jeden, const char* DvaAzStyri, const char* PatAViac);

// "N word": "1 tabuľka", "3 tabuľky", "0 tabuliek".
std::string PocetSlovom(int64_t N, const char* Jeden, const char* DvaAzStyri, const char* PatAViac);

// "z N word" in the genitive: "z 1 kroku", "z 12 krokov"; JedenGenitiv is the form
// after 1, ViacGenitiv after every other count.
std::string ZPoctu(int64_t N, const char* JedenGenitiv, const char* ViacGenitiv);
