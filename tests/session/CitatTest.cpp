// What a message quotes of a file: short, and with nothing in it that could change how
// the message reads.
#include "session/Citat.h"

#include "session/Relacia.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One quote case: its name, the input text and the expected quote.
struct TRiadok {
    const char* Nazov;
    std::string Text;
    std::string Ocakavany;
};

// Concatenates S N times; N of zero or less gives an empty string.
std::string Krat(const std::string& S, int N) {
    std::string R;
    for (int I = 0; I < N; ++I)
        R += S;
    return R;
}

// A session whose function is Hodnota.
std::string SFunkciou(const std::string& Hodnota) {
    return R"({"format": "hesovanie-relacia", "verzia": 1, "tabulka": {"forma": "zatvorene",
        "velkost": 10, "funkcia": ")" +
           Hodnota + R"(", "kolizie": "linearne"}, "zmeny": []})";
}

} // namespace

TEST(Citat, CutAndEscaped) {
    // At most 40 characters; a longer text keeps 39 and the ellipsis. A multibyte letter counts as
    // one character. Newline, tab, return and backslash become backslash escapes, other controls
    // and direction or format marks become U+XXXX, and bytes that are not valid UTF-8 become \xHH.
    // An escape that would not fit is dropped whole: 36 a's plus a 6-character U+202E make 42, so
    // the quote keeps only the a's, while 33 a's plus one make 39 and fit. A hundred newlines give
    // 19 two-character escapes plus the ellipsis.
    const TRiadok Riadky[] = {
        {"empty", "", ""},
        {"short", "modulo", "modulo"},
        {"exactly 40", Krat("a", 40), Krat("a", 40)},
        {"41 is cut to 39 and the ellipsis", Krat("a", 41), Krat("a", 39) + "…"},
        {"a megabyte", Krat("x", 1 << 20), Krat("x", 39) + "…"},
        {"letters with diacritics count as one", Krat("š", 40), Krat("š", 40)},
        {"and are cut whole", Krat("š", 45), Krat("š", 39) + "…"},
        {"newline", "a\nSúbor: b", "a\\nSúbor: b"},
        {"tab and return", "a\tb\rc", "a\\tb\\rc"},
        {"backslash", "a\\nb", "a\\\\nb"},
        {"right-to-left override", "abc\u202Efdp.exe", "abcU+202Efdp.exe"},
        {"isolates and marks", "\u2066x\u2069\u200F", "U+2066xU+2069U+200F"},
        {"line separator", "a\u2028b", "aU+2028b"},
        {"escape character", "a\x1b[31mb", "aU+001B[31mb"},
        {"delete", "a\x7f", "aU+007F"},
        {"C1 control", "a\u0085b", "aU+0085b"},
        {"byte that is no UTF-8", "a\xff b", "a\\xFF b"},
        {"cut sequence at the end", "a\xc5", "a\\xC5"},
        {"overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
        {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"an escape is not cut in two", Krat("a", 36) + "\u202E" + "bbbb", Krat("a", 36) + "…"},
        {"an escape that fits", Krat("a", 33) + "\u202E", Krat("a", 33) + "U+202E"},
        {"newlines only", Krat("\n", 100), Krat("\\n", 19) + "…"},
    };
    for (const TRiadok& R : Riadky)
        EXPECT_EQ(Citat(R.Text), R.Ocakavany) << R.Nazov;
}

TEST(Citat, LengthNeverOver40) {
    for (const std::string& S : {Krat("\u202E", 50), Krat("ab\n", 30), Krat("\xff", 41)}) {
        const std::string C = Citat(S);
        // Characters shown: every byte that does not continue a UTF-8 sequence.
        std::size_t Znakov = 0;
        for (unsigned char B : C)
            Znakov += (B & 0xC0) != 0x80;
        EXPECT_LE(Znakov, NajdlhsiCitat) << C;
    }
}

TEST(Citat, PathIsEscapedWhole) {
    // BezpecnyText escapes like Citat but does not cut: a 100-character path comes back whole.
    EXPECT_EQ(BezpecnyText("/tmp/a\nSúbor: /etc/\u202Eb.hesovanie"),
              "/tmp/a\\nSúbor: /etc/U+202Eb.hesovanie");
    EXPECT_EQ(BezpecnyText(Krat("/dlhy", 20)), Krat("/dlhy", 20));
}

// The unknown values of a session file, each quoted short and escaped.
TEST(Citat, UnknownValuesInSessionFiles) {
    struct {
        const char* Nazov;
        std::string Subor;
        std::string Sprava;
    } Riadky[] = {
        {"long function", SFunkciou(Krat("x", 100000)),
         "Súbor obsahuje neznámu voľbu „" + Krat("x", 39) + "…“ v položke „funkcia“."},
        {"newline in the function", SFunkciou("a\\nSúbor: /ine"),
         "Súbor obsahuje neznámu voľbu „a\\nSúbor: /ine“ v položke „funkcia“."},
        {"override in the function", SFunkciou("a\\u202Eb"),
         "Súbor obsahuje neznámu voľbu „aU+202Eb“ v položke „funkcia“."},
        {"long form",
         R"({"format": "hesovanie-relacia", "verzia": 1, "tabulka": {"forma": ")" +
             Krat("y", 5000) + R"(", "velkost": 10}, "zmeny": []})",
         "Súbor obsahuje neznámu voľbu „" + Krat("y", 39) + "…“ v položke „forma“."},
        {"long operation",
         R"({"format": "hesovanie-relacia", "verzia": 1, "tabulka": {"forma": "zatvorene",
            "velkost": 10, "funkcia": "delenie", "kolizie": "linearne"},
            "zmeny": [{"operacia": ")" +
             Krat("z", 300) + R"("}]})",
         "Súbor obsahuje neznámu voľbu „" + Krat("z", 39) + "…“ v položke „operacia“."},
    };
    for (const auto& R : Riadky) {
        TRelacia Relacia;
        // Each unknown value is reported as NeznamaVolba, quoted short and escaped within „“,
        // together with the name of its field.
        const TProblem P = CitajTextRelacie(R.Subor, Relacia);
        EXPECT_EQ(P.Chyba, TChyba::NeznamaVolba) << R.Nazov;
        EXPECT_EQ(P.Sprava, R.Sprava) << R.Nazov;
    }
}
