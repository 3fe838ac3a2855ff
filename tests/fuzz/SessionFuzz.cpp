// libFuzzer: any bytes as the text of a session file, on the path the program takes to
// open one. The text is read and checked as a session; a refused one must name its
// problem and leave the session untouched. An accepted one must survive being written
// back and read again unchanged, and its table is built by replaying its changes; the
// changes that replay reports as effective, carried out one by one on a fresh table of
// the same configuration, must each change it and give the same content. No message box
// may appear on the way: opening a file never warns from inside the engine.
#include "platform/Dialogs.h"
#include "session/Relacia.h"
#include "session/Zmeny.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Chyba(const char* Co) {
    std::fprintf(stderr, "session fuzz: %s\n", Co);
    std::abort();
}

void Over(bool Podmienka, const char* Co) {
    if (!Podmienka)
        Chyba(Co);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetMessageDlgHandler(
        [](const std::string&, TMsgDlgType, const TMsgDlgButtons&, int32_t) -> int {
            Chyba("a message box appeared while a session was opened");
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    TRelacia Relacia;
    if (const TProblem P = CitajTextRelacie(Text, Relacia)) {
        Over(!P.Sprava.empty(), "a refusal without a sentence");
        Over(Relacia == TRelacia{}, "a refused file changed the session");
        return 0;
    }

    TRelacia Znova;
    Over(!CitajRelaciu(ZapisRelaciu(Relacia), Znova), "a written session is refused");
    Over(Znova == Relacia, "a written session reads back different");

    std::unique_ptr<THesovanie> Tabulka;
    std::vector<TZmena> Kroky;
    TPriebeh Posledny;
    if (const TProblem P = PripravTabulku(Relacia, Tabulka, &Kroky, &Posledny)) {
        Over(P.Chyba == TChyba::Odmietnuta && !P.Sprava.empty(), "replay failed without reason");
        Over(!Tabulka, "a refused replay handed over a table");
        return 0;
    }
    Over(Tabulka != nullptr, "replay handed over no table");
    Over(Kroky.size() <= Relacia.Zmeny.size(), "more effective changes than changes");

    const TNastavenie& N = Relacia.Nastavenie;
    THesovanie Kontrola(N.Otvorene, N.Velkost, FunkciaNastavenia(N), N.Kolizie);
    Over(Prehraj(Kontrola, Kroky.data(), Kroky.size()) == Kroky.size(),
         "an effective change does not change a fresh table");
    Over(Kontrola.Obsah() == Tabulka->Obsah(), "replay and the changes one by one differ");

    Obnov(Kontrola, Kroky.data(), Kroky.size(), nullptr);
    Over(Kontrola.Obsah() == Tabulka->Obsah(), "restoring the changes gives another table");
    return 0;
}
