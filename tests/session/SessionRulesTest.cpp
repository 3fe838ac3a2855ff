// What our session rules add on top of JSON (JSONTestSuite holds the reader to JSON
// itself, tests/session/JsonTest.cpp): a table of texts that must be refused, each with
// the reason it gives, beside a table of texts that must be read, each with what they
// are read as. Keys are whole numbers 0 .. 2^31 - 1 however JSON writes them; texts are
// UTF-8 with no raw control characters; escapes of UTF-16 surrogates are decoded as
// pairs, with the pair's offset, and a surrogate without its partner becomes U+FFFD.
#include "session/Relacia.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Relacia(const std::string& Zmeny, const std::string& Navyse = "",
                    const std::string& Velkost = "10") {
    return R"({"format":"hesovanie-relacia","verzia":1,)" + Navyse +
           R"("tabulka":{"forma":"zatvorene","velkost":)" + Velkost +
           R"(,"funkcia":"delenie","kolizie":"linearne"},"zmeny":[)" + Zmeny + "]}";
}

// A session that adds one key, written as Cislo.
std::string Kluc(const std::string& Cislo) {
    return Relacia(R"({"operacia":"pridat","cislo":)" + Cislo + "}");
}

// A session whose lesson title is the JSON string Retazec (quotes included).
std::string Nazov(const std::string& Retazec) {
    return Relacia(R"({"operacia":"pridat","cislo":5})", R"("nazov":)" + Retazec + ",");
}

struct TOdmietnute {
    const char* Nazov;
    std::string Text;
    TChyba Chyba; // the reason told
};

TEST(SessionRules, theseAreRefusedWithTheirReason) {
    const TOdmietnute Riadky[] = {
        // Keys: what JSON allows but a key is not, and what JSON does not allow at all.
        {"a negative key", Kluc("-1"), TChyba::NeplatneCislo},
        {"a key of a half, written with an exponent", Kluc("5e-1"), TChyba::NeplatneCislo},
        {"a key not whole", Kluc("2.5"), TChyba::NeplatneCislo},
        {"a key of 2^31 by exponent", Kluc("2.147483648e9"), TChyba::NeplatneCislo},
        {"a key of three thousand million", Kluc("3e9"), TChyba::NeplatneCislo},
        {"a key with a leading zero", Kluc("007"), TChyba::NieJeRelacia},
        {"a key of two zeros", Kluc("00"), TChyba::NieJeRelacia},
        {"a negative key with a leading zero", Kluc("-05"), TChyba::NieJeRelacia},
        {"a key with a leading zero and an exponent", Kluc("01e1"), TChyba::NieJeRelacia},
        {"a key starting with a point", Kluc(".5"), TChyba::NieJeRelacia},
        {"a key with an exponent without digits", Kluc("1e+"), TChyba::NieJeRelacia},
        {"a key with a doubled sign", Kluc("--5"), TChyba::NieJeRelacia},
        {"a key with a plus and a minus", Kluc("+-5"), TChyba::NieJeRelacia},
        {"a key in hexadecimal", Kluc("0x10"), TChyba::NieJeRelacia},
        {"a key as Infinity", Kluc("Infinity"), TChyba::NieJeRelacia},
        {"a key as a text", Kluc(R"("5")"), TChyba::ZlyTyp},
        {"a key as true", Kluc("true"), TChyba::ZlyTyp},
        {"a key as null", Kluc("null"), TChyba::ZlyTyp},
        {"a key as a list", Kluc("[5]"), TChyba::ZlyTyp},
        // Sizes.
        {"a size of 0", Relacia("", "", "0"), TChyba::Velkost},
        {"a size of 151", Relacia("", "", "151"), TChyba::Velkost},
        {"a size not whole", Relacia("", "", "10.5"), TChyba::Velkost},
        {"a size with a leading zero", Relacia("", "", "010"), TChyba::NieJeRelacia},
        // Texts: raw control characters, whatever member they are in.
        {"a raw tab inside a text", Nazov("\"a\tb\""), TChyba::NieJeRelacia},
        {"a raw U+0001 inside a text",
         Nazov("\"a\x01"
               "b\""),
         TChyba::NieJeRelacia},
        {"a raw U+001F inside a text", Nazov("\"a\x1F\""), TChyba::NieJeRelacia},
        {"a raw NUL inside a text", Nazov(std::string("\"a\0b\"", 5)), TChyba::NieJeRelacia},
        {"a raw carriage return in a member's name",
         Relacia(R"({"operacia":"pridat","cislo":5})", "\"a\rb\":1,"), TChyba::NieJeRelacia},
        {"a surrogate encoded in UTF-8 (ED A0 80)", Nazov("\"\xED\xA0\x80\""),
         TChyba::NieJeRelacia},
        {"a short escape", Nazov(R"("\u12")"), TChyba::NieJeRelacia},
        {"an escape with a letter beyond f", Nazov(R"("\u00g1")"), TChyba::NieJeRelacia},
        {"an escaped single quote", Nazov(R"("\'")"), TChyba::NieJeRelacia},
        // The operations' own words.
        {"an operation in capitals", Relacia(R"({"operacia":"PRIDAT","cislo":5})"),
         TChyba::NeznamaVolba},
        {"an operation with a space after it", Relacia(R"({"operacia":"pridat ","cislo":5})"),
         TChyba::NeznamaVolba},
    };
    for (const TOdmietnute& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        TRelacia S;
        const TProblem P = CitajTextRelacie(R.Text, S);
        EXPECT_EQ(P.Chyba, R.Chyba) << P.Sprava;
        EXPECT_FALSE(P.Sprava.empty());
    }
}

struct TPrijate {
    const char* Nazov;
    std::string Text;
    int32_t Kluc;      // the key the one change adds
    std::string Titul; // the lesson title read ("" if none is given)
};

TEST(SessionRules, theseAreReadAsTheySay) {
    const TPrijate Riadky[] = {
        {"a plain key", Kluc("5"), 5, ""},
        {"key 0", Kluc("0"), 0, ""},
        {"a negative zero is the key 0", Kluc("-0"), 0, ""},
        {"zero with a point", Kluc("0.0"), 0, ""},
        {"a key with an exponent", Kluc("1E2"), 100, ""},
        {"a key with a point and an exponent", Kluc("2.5e1"), 25, ""},
        {"a key with a negative exponent that is whole", Kluc("1200e-2"), 12, ""},
        {"the largest key", Kluc("2147483647"), 2147483647, ""},
        {"the largest key by exponent", Kluc("2.147483647e9"), 2147483647, ""},
        {"a key with trailing zeros after the point", Kluc("7.000"), 7, ""},
        // Texts.
        {"a surrogate pair: U+1D11E", Nazov(R"("\ud834\udd1e")"), 5, "\xF0\x9D\x84\x9E"},
        {"the first pair of all: U+10000", Nazov(R"("\uD800\uDC00")"), 5, "\xF0\x90\x80\x80"},
        {"the last pair of all: U+10FFFF", Nazov(R"("\uDBFF\uDFFF")"), 5, "\xF4\x8F\xBF\xBF"},
        {"a reversed pair: two replacement characters", Nazov(R"("\udd1e\ud834")"), 5,
         "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a lone high surrogate at the end", Nazov(R"("a\ud834")"), 5, "a\xEF\xBF\xBD"},
        {"a high surrogate before a plain escape", Nazov(R"("\ud834\u0041")"), 5,
         "\xEF\xBF\xBD"
         "A"},
        {"a lone low surrogate", Nazov(R"("\udc00x")"), 5, "\xEF\xBF\xBDx"},
        {"a surrogate pair in UTF-8 as it is", Nazov("\"\xF0\x9D\x84\x9E\""), 5,
         "\xF0\x9D\x84\x9E"},
        {"DEL is no control character to JSON", Nazov("\"a\x7F\""), 5, "a\x7F"},
        {"an escaped line break", Nazov(R"("a\nb")"), 5, "a\nb"},
        {"escapes of two and three bytes", Nazov(R"("\u010d\u20ac")"), 5, "č€"},
    };
    for (const TPrijate& R : Riadky) {
        SCOPED_TRACE(R.Nazov);
        TRelacia S;
        const TProblem P = CitajTextRelacie(R.Text, S);
        ASSERT_EQ(P.Chyba, TChyba::Ziadna) << P.Sprava;
        ASSERT_EQ(S.Zmeny.size(), 1u);
        EXPECT_EQ(S.Zmeny[0].Cislo, R.Kluc);
        EXPECT_EQ(S.Lekcia.Nazov, R.Titul);
    }
}

} // namespace
