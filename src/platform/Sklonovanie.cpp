/*
 * Picks Slovak count forms by plain value tests: TvarPoctu chooses the word, PocetSlovom and
 * ZPoctu put the number in front, and a negative count takes the form for every other number.
 */
#include "platform/Sklonovanie.h"

const char* TvarPoctu(int64_t N, const char* Jeden, const char* DvaAzStyri, const char* PatAViac) {
    if (N == 1)
        return Jeden;
    if (N >= 2 && N <= 4)
        return DvaAzStyri;
    return PatAViac;
}

std::string PocetSlovom(int64_t N, const char* Jeden, const char* DvaAzStyri,
                        const char* PatAViac) {
    return std::to_string(N) + " " + TvarPoctu(N, Jeden, DvaAzStyri, PatAViac);
}

std::string ZPoctu(int64_t N, const char* JedenGenitiv, const char* ViacGenitiv) {
    return "z " + std::to_string(N) + " " + (N == 1 ? JedenGenitiv : ViacGenitiv);
}
