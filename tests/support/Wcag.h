// WCAG 2.1 relative luminance and contrast ratio, worked out here on their own so the
// tests of derived colours never lean on the program's own arithmetic (Kontrast.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wcag {

// One sRGB channel, 0 .. 255, as linear light.
inline double Linear(int Channel) {
    const double C = Channel / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

inline double Luminance(int R, int G, int B) {
    return 0.2126 * Linear(R) + 0.7152 * Linear(G) + 0.0722 * Linear(B);
}

// 0xRRGGBB.
inline double Luminance(std::uint32_t Rgb) {
    return Luminance(static_cast<int>((Rgb >> 16) & 0xFF), static_cast<int>((Rgb >> 8) & 0xFF),
                     static_cast<int>(Rgb & 0xFF));
}

inline double Ratio(double La, double Lb) {
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

inline double Ratio(std::uint32_t A, std::uint32_t B) {
    return Ratio(Luminance(A), Luminance(B));
}

} // namespace wcag
