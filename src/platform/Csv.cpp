/*
 * Builds a CSV document in one string. Each field call first writes a comma unless it opens the
 * row, and KoniecRiadku resets that, so fields go in row order.
 */
#include "platform/Csv.h"

#include <charconv>
#include <cmath>

void TCsv::Oddel() {
    if (!ZaciatokRiadku_)
        Text_ += ',';
    ZaciatokRiadku_ = false;
}

TCsv& TCsv::Pole(std::string_view Text) {
    Oddel();
    if (Text.find_first_of(",\"\r\n") == std::string_view::npos) {
        Text_ += Text;
        return *this;
    }
    Text_ += '"';
    for (const char C : Text) {
        if (C == '"')
            Text_ += '"';
        Text_ += C;
    }
    Text_ += '"';
    return *this;
}

TCsv& TCsv::Cislo(double X) {
    Oddel();
    // Oddel has already run, so a NaN or an infinity still leaves its empty slot and the later
    // columns stay aligned.
    if (!std::isfinite(X))
        return *this;
    char Buf[64];
    const auto [Koniec, Chyba] = std::to_chars(Buf, Buf + sizeof Buf, X);
    if (Chyba == std::errc())
        Text_.append(Buf, Koniec);
    return *this;
}

TCsv& TCsv::KoniecRiadku() {
    Text_ += "\r\n";
    ZaciatokRiadku_ = true;
    return *this;
}
