// libFuzzer: any bytes as the text of a session file, on the path the program takes to
// open one. The text is read and checked as a session; a refused one must name its
// problem and leave the session untouched. An accepted one must survive being written
// back and read again unchanged, and its table is built by replaying its changes; the
// changes that replay reports as effective, carried out one by one on a table of the same
// configuration holding the session's starting content (a fresh one without), must each
// change it and give the same content. The undo records of those changes go back to the
// starting content exactly; folding the older half of them into a starting content gives
// a session that is written, read back (its content passing every check) and replays to
// the same table. No message box may appear on the way: opening a file never warns from
// inside the engine.
#include "platform/Dialogs.h"
#include "session/HistoriaZmien.h"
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
    const TObsah Cerstvy = Kontrola.Obsah();
    const TObsah& Zaciatok = Relacia.Zaciatok ? *Relacia.Zaciatok : Cerstvy;
    Kontrola.NastavObsah(Zaciatok);
    Over(Kontrola.Obsah() == Zaciatok, "the starting content is not what the table takes");
    Over(Prehraj(Kontrola, Kroky.data(), Kroky.size()) == Kroky.size(),
         "an effective change does not change the starting table");
    Over(Kontrola.Obsah() == Tabulka->Obsah(), "replay and the changes one by one differ");

    if (!Relacia.Zaciatok) {
        Obnov(Kontrola, Kroky.data(), Kroky.size(), nullptr);
        Over(Kontrola.Obsah() == Tabulka->Obsah(), "restoring the changes gives another table");
    }

    THistoriaZmien Historia;
    Historia.Nacitaj(Kontrola, Kroky, &Zaciatok);
    Historia.Ukaz(Kontrola, 0, nullptr);
    Over(Kontrola.Obsah() == Zaciatok, "undo does not stop at the starting content");
    Historia.Ukaz(Kontrola, Kroky.size(), nullptr);
    Over(Kontrola.Obsah() == Tabulka->Obsah(), "redo does not reach the table");

    TRelacia Zlozena{N, Kroky, {}, Relacia.Zaciatok};
    ZlozStarsieZmeny(
        Zlozena, [&Historia](std::size_t Pocet) { return Historia.ObsahPo(Pocet); },
        Kroky.size() / 2);
    TRelacia Precitana;
    Over(!CitajRelaciu(ZapisRelaciu(Zlozena), Precitana), "a folded session is refused");
    Over(Precitana == Zlozena, "a folded session reads back different");
    std::unique_ptr<THesovanie> Znovu;
    Over(!PripravTabulku(Precitana, Znovu), "a folded session does not replay");
    Over(Znovu->Obsah() == Tabulka->Obsah(), "a folded session replays to another table");
    return 0;
}
