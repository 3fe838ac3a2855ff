// Reading a session file's text: what is JSON and what is not, that only the members a
// session has are kept, and that the largest files the program accepts to read (8 MB)
// are judged while holding a few times their size at most, whatever they hold.
#include "session/Relacia.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace {

// Gives the table member that every session built here shares: an open table of size 10. It has no
// trailing comma, so callers put it last or add the comma themselves.
std::string Tabulka() {
    return R"("tabulka":{"forma":"otvorene","velkost":10,"funkcia":"delenie","kolizie":"linearne"})";
}

// Navyse goes between "verzia" and "tabulka", so it must be empty or end with a comma. Zmeny is
// the inside of the changes list, and an empty one gives "zmeny":[].
std::string Relacia(const std::string& Zmeny, const std::string& Navyse = "") {
    return R"({"format":"hesovanie-relacia","verzia":1,)" + Navyse + Tabulka() + R"(,"zmeny":[)" +
           Zmeny + "]}";
}

// Items "Polozka(I)" joined by commas until the whole file is just under 8 MB.
template <typename F> std::string Az8MB(std::size_t Okolie, F Polozka) {
    // Okolie is the room kept for the text that will wrap the items. The result plus at most
    // Okolie bytes therefore stays within NajvacsiSubor.
    std::string S;
    for (std::size_t I = 0;; ++I) {
        // Each item but the first carries its leading comma, so the size check counts the comma
        // too and the result never needs trimming.
        std::string P = I ? "," : "";
        P += Polozka(I);
        // The loop stops before the first item that would overflow, not after it. Items of any
        // length therefore still end just under the bound.
        if (S.size() + P.size() + Okolie > static_cast<std::size_t>(NajvacsiSubor))
            return S;
        S += P;
    }
}

// One large-file case: a name for the trace, a plain function pointer (so only capture-less
// lambdas fit) that builds the text, and the error it must give.
struct TVelkySubor {
    const char* Nazov;
    std::string (*Text)();
    TChyba Chyba;
};

const TVelkySubor VelkeSubory[] = {
    {"a valid session with an unknown member of 8 MB",
     [] {
         // The large unknown member is put before "tabulka" through Navyse. Its one valid change
         // means the only thing the reader may skip is that member.
         const std::string Pred = R"("poznamky":[)";
         return Relacia(R"({"operacia":"pridat","cislo":5})",
                        Pred + Az8MB(400, [](std::size_t I) {
                            // "poznámka" holds a two-byte character, so the skipped text is not
                            // plain ASCII.
                            return R"({"text":"poznámka )" + std::to_string(I) + R"("})";
                        }) + "],");
     },
     TChyba::Ziadna},
    {"an unknown member of 8 MB in a file that is no session",
     [] {
         // With no "format" member, the 8 MB string is the file's whole content. Okolie of 20
         // covers the object, the name and the quotes around it.
         return R"({"ine":")" + Az8MB(20, [](std::size_t) { return std::string("abcdefgh"); }) +
                "\"}";
     },
     TChyba::NieJeRelacia},
    {"4 million numbers as changes",
     [] { return Relacia(Az8MB(200, [](std::size_t I) { return std::to_string(I % 10); })); },
     TChyba::PrilisVelaZmien},
    {"8 MB of valid changes",
     [] {
         // Each change here is well formed. The refusal can only come from their count, read
         // before the whole list is kept.
         return Relacia(Az8MB(200, [](std::size_t I) {
             return R"({"operacia":"pridat","cislo":)" + std::to_string(I) + "}";
         }));
     },
     TChyba::PrilisVelaZmien},
    {"8 MB of empty objects as changes",
     [] { return Relacia(Az8MB(200, [](std::size_t) { return std::string("{}"); })); },
     TChyba::PrilisVelaZmien},
};

TEST(SessionFile, largeFilesAreJudgedInLittleMemory) {
    for (const TVelkySubor& S : VelkeSubory) {
        SCOPED_TRACE(S.Nazov);
        const std::string Text = S.Text();
        // Both bounds together keep each case within 1000 bytes under the limit, so each one tests
        // the largest text accepted.
        ASSERT_LE(Text.size(), static_cast<std::size_t>(NajvacsiSubor));
        ASSERT_GT(Text.size(), static_cast<std::size_t>(NajvacsiSubor) - 1000);
        TRelacia R;
        // Pred is taken once Text already exists. The peak minus Pred is then what reading alone
        // cost, without the text itself.
        const std::size_t Pred = DrzanaPamat();
        ZacniMeratPamat();
        const TProblem P = CitajTextRelacie(Text, R);
        const std::size_t Spicka = NajviacPamate() - Pred;
        EXPECT_EQ(P.Chyba, S.Chyba) << P.Sprava;
        // A document of the whole file held 0.6 GB for the last cases; a few times the
        // text is what keeping one change more than allowed may cost.
        EXPECT_LE(Spicka, 6 * Text.size()) << Spicka / (1024 * 1024) << " MB";
        // Only a report of the peak in KiB; the limit is checked just above.
        std::cout << "[ peak     ] " << S.Nazov << ": " << Spicka / 1024 << " KiB for "
                  << Text.size() / 1024 << " KiB\n";
    }
}

TEST(SessionFile, theMembersOfASessionAreReadAndTheRestForgotten) {
    TRelacia R;
    // Unknown members anywhere, the last of repeated names, escapes and a byte order mark.
    const std::string Text =
        "\xEF\xBB\xBF {\"x\":[1,{\"y\":null}],\"format\":\"hesovanie-relacia\",\"verzia\":1,"
        "\"tabulka\":{\"forma\":\"zatvorene\",\"velkost\":7,\"funkcia\":\"d\\u0065lenie\","
        "\"kolizie\":\"linearne\",\"farba\":\"\\u010dierna \\ud83d\\ude00\"},"
        "\"zmeny\":[{\"operacia\":\"vyprazdnit\"}],"
        "\"zmeny\":[{\"operacia\":\"pridat\",\"cislo\":3,\"kedy\":[]},"
        "{\"operacia\":\"odstranit\",\"cislo\":3e0}]} \n";
    // A TProblem tests true when reading failed, so this asserts the file was read.
    ASSERT_FALSE(CitajTextRelacie(Text, R));
    EXPECT_EQ(R.Nastavenie, (TNastavenie{false, 7, 0, 0, 0}));
    // Of the two "zmeny" members only the later one is kept, so the emptying change is gone. "3e0"
    // reads as key 3, and "kedy" is ignored.
    EXPECT_EQ(R.Zmeny,
              (std::vector<TZmena>{{TDruhZmeny::Pridanie, 3}, {TDruhZmeny::Odstranenie, 3}}));
}

struct TText {
    const char* Nazov;
    std::string Text;
    TChyba Chyba;
};

TEST(SessionFile, textThatIsNoJsonIsNoSession) {
    const std::string Dobre = Relacia(R"({"operacia":"pridat","cislo":5})");
    // 1025 nested lists are refused while 1000 are read, as the rows below expect.
    const std::string Hlboko = std::string(1025, '[') + std::string(1025, ']');
    // Broken JSON gives NieJeRelacia, and a number out of the key range gives NeplatneCislo.
    // 1e-400 underflows to 0, which is a valid key. "zmeny":7 is JSON but the wrong type, so it
    // gives ZlyTyp.
    const TText Texty[] = {
        {"the valid session", Dobre, TChyba::Ziadna},
        {"empty", "", TChyba::NieJeRelacia},
        {"a list", "[]", TChyba::NieJeRelacia},
        {"text after the object", Dobre + "x", TChyba::NieJeRelacia},
        {"two objects", Dobre + Dobre, TChyba::NieJeRelacia},
        {"cut short", Dobre.substr(0, Dobre.size() - 1), TChyba::NieJeRelacia},
        {"a trailing comma", Relacia(R"({"operacia":"pridat","cislo":5},)"), TChyba::NieJeRelacia},
        {"a single-quoted name", "{'format':1}", TChyba::NieJeRelacia},
        {"a line break inside a text", Relacia("", "\"a\":\"x\ny\","), TChyba::NieJeRelacia},
        {"an unknown escape", Relacia("", R"("a":"\x",)"), TChyba::NieJeRelacia},
        {"a byte that is no UTF-8", Relacia("", "\"a\":\"\xFF\","), TChyba::NieJeRelacia},
        {"an overlong UTF-8 form", Relacia("", "\"a\":\"\xC0\xAF\","), TChyba::NieJeRelacia},
        {"a number with a leading zero", Relacia(R"({"operacia":"pridat","cislo":05})"),
         TChyba::NieJeRelacia},
        {"a number ending in a point", Relacia(R"({"operacia":"pridat","cislo":5.})"),
         TChyba::NieJeRelacia},
        {"a plus sign", Relacia(R"({"operacia":"pridat","cislo":+5})"), TChyba::NieJeRelacia},
        {"NaN", Relacia(R"({"operacia":"pridat","cislo":NaN})"), TChyba::NieJeRelacia},
        {"nesting 1025 deep", Relacia("", "\"a\":" + Hlboko + ","), TChyba::NieJeRelacia},
        {"nesting 1000 deep",
         Relacia("", "\"a\":" + std::string(1000, '[') + std::string(1000, ']') + ","),
         TChyba::Ziadna},
        {"a key beyond double", Relacia(R"({"operacia":"pridat","cislo":1e400})"),
         TChyba::NeplatneCislo},
        {"a key below double's least", Relacia(R"({"operacia":"pridat","cislo":1e-400})"),
         TChyba::Ziadna},
        {"a key of 2^31 written long", Relacia(R"({"operacia":"pridat","cislo":2147483648.0})"),
         TChyba::NeplatneCislo},
        {"changes as a number",
         R"({"format":"hesovanie-relacia","verzia":1,)" + Tabulka() + R"(,"zmeny":7})",
         TChyba::ZlyTyp},
    };
    for (const TText& T : Texty) {
        SCOPED_TRACE(T.Nazov);
        // Each text is read into a fresh session so that no case sees another's result.
        TRelacia R;
        EXPECT_EQ(CitajTextRelacie(T.Text, R).Chyba, T.Chyba);
    }
}

} // namespace

// A lesson's members: each read when it is what it should be, each ignored on its own
// when it is not (the file still opens), texts cut at their bound on a character's edge,
// and every lesson written comes back as it was.
struct TLekciaVSubore {
    const char* Nazov;
    std::string Clenovia; // JSON members before "tabulka", each ending with a comma
    TLekcia Ocakavana;
};

TEST(SessionFile, lessonMembersAreReadOrIgnoredOneByOne) {
    // The expected cut keeps NajdlhsiPopisLekcie - 3 letters plus "…", which is three bytes in
    // UTF-8. The cut text is then exactly the bound long.
    const std::string Dlhy(NajdlhsiPopisLekcie + 10, 'a');
    // "č" is two bytes: a cut that would split it falls before it.
    const std::string SCh = std::string(NajdlhsiNazovLekcie - 4, 'x') + "čččč";
    // In the view case the 16 items are "dosah", 3, "", the overlong name, an object and "a" to
    // "k". Only "dosah" and the 11 letters survive, while "l" to "p" fall past item 16. The zoom
    // cases place its range at 25 to 1600, with 0 meaning none.
    const TLekciaVSubore Pripady[] = {
        {"none: as before", "", {}},
        {"every member",
         R"("nazov":"Zhluky","popis":"Pozrite sa.","pohlady":["zhluky","zmazane"],)"
         R"("priblizenie":250,)",
         {"Zhluky", "Pozrite sa.", {"zhluky", "zmazane"}, 250}},
        {"fit", R"("priblizenie":"prisposobit",)", {{}, {}, {}, TLekcia::Prisposobit}},
        {"wrong types ignored",
         R"("nazov":5,"popis":["a"],"pohlady":"zhluky","priblizenie":true,)",
         {}},
        {"zoom below its range", R"("priblizenie":24,)", {}},
        {"zoom at its lower edge", R"("priblizenie":25,)", {{}, {}, {}, 25}},
        {"zoom above its range", R"("priblizenie":1601,)", {}},
        {"zoom not whole", R"("priblizenie":150.5,)", {}},
        {"zoom negative", R"("priblizenie":-1,)", {}},
        {"zoom an unknown word", R"("priblizenie":"velke",)", {}},
        {"view names: texts only, not empty, not too long, of the first 16 items",
         R"("pohlady":["dosah",3,"",")" + std::string(NajdlhsiPohladLekcie + 1, 'p') +
             R"(",{"a":1},"a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p"],)",
         {{}, {}, {"dosah", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, 0}},
        {"a description over its bound is cut",
         R"("popis":")" + Dlhy + R"(",)",
         {{}, std::string(NajdlhsiPopisLekcie - 3, 'a') + "…", {}, 0}},
        {"a title cut before a character it would split",
         R"("nazov":")" + SCh + R"(",)",
         {std::string(NajdlhsiNazovLekcie - 4, 'x') + "…", {}, {}, 0}},
    };
    for (const TLekciaVSubore& P : Pripady) {
        SCOPED_TRACE(P.Nazov);
        TRelacia R;
        // Every case must still open with its one change, however its lesson members fare.
        ASSERT_FALSE(
            CitajTextRelacie(Relacia(R"({"operacia":"pridat","cislo":5})", P.Clenovia), R));
        EXPECT_EQ(R.Lekcia, P.Ocakavana);
        // Whatever a case expects, a kept title or description never exceeds its bound.
        EXPECT_LE(R.Lekcia.Nazov.size(), NajdlhsiNazovLekcie);
        EXPECT_LE(R.Lekcia.Popis.size(), NajdlhsiPopisLekcie);
        EXPECT_EQ(R.Zmeny.size(), 1u);
    }
}

TEST(SessionFile, aLessonWrittenReadsBackTheSame) {
    for (const TLekcia& L : {TLekcia{}, TLekcia{"Názov", "Popis „lekcie“.", {"posun"}, 300},
                             TLekcia{{}, "Len popis", {}, TLekcia::Prisposobit}}) {
        // The session's fields are the setting, the changes and the lesson, so only L differs
        // between rounds.
        TRelacia R{{false, 10, 0, 0, 0}, {{TDruhZmeny::Pridanie, 7}}, L};
        TRelacia Spat;
        // Through the plain writer: the same JSON the file dialog's save writes.
        const TJson J = ZapisRelaciu(R);
        // The session is read back from the written value itself, with no text in between.
        ASSERT_FALSE(CitajRelaciu(J, Spat));
        EXPECT_EQ(Spat, R);
        // The writer leaves out an empty title and a zoom of 0, so those members appear only when
        // set.
        EXPECT_EQ(J.Clen("nazov") != nullptr, !L.Nazov.empty());
        EXPECT_EQ(J.Clen("priblizenie") != nullptr, L.Priblizenie != 0);
    }
}
