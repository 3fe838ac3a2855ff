// What the practice window passes in: answers typed and clicked, read against the question
// asked; codes; whether a task outlives a change of the table; and the frames of the
// answered steps on the table.
#include "practice/OdpovedUlohy.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// 10 slots, division, linear probes, 5 and 15 stored: Pridať 25 asks slot 5, 6 and 7.
struct Zatvorena : testing::Test {
    THesovanie T{false, 10, MetodaDelenia, 0};
    TCvicenie C{1234};
    void SetUp() override {
        // 5 lands in slot 5; 15 also hashes to 5 and moves on to 6, which leaves 7 as the first
        // free slot for 25.
        T.Pridaj(5);
        T.Pridaj(15);
        C.VlastnaUloha(T, TOperacia::Pridanie, 25, false);
    }
};

// Platna is whether the text is read as an answer, Hodnota the value it then gives, and Poznamka
// the note shown, which is empty for a valid answer.
struct TText {
    const char* Nazov;
    std::string Text;
    bool Platna;
    int32_t Hodnota;
    std::string Poznamka;
};

class PracticeSlotText : public Zatvorena, public testing::WithParamInterface<TText> {};

TEST_P(PracticeSlotText, IsASlotOfThisTableOrANote) {
    const TText& P = GetParam();
    const TOdpoved O = OdpovedTextom(C, T, P.Text);
    EXPECT_EQ(O.Platna, P.Platna);
    // The Hodnota of a refused row is never compared.
    if (P.Platna) {
        EXPECT_EQ(O.Hodnota, P.Hodnota);
    }
    EXPECT_EQ(O.Poznamka, P.Poznamka);
}

// Each refusal quotes the text as typed in „“ and then adds this fixed tail. The range 0 to 9
// follows from the table's 10 slots.
const std::string MimoTabulky = " nie je číslo pozície tejto tabuľky (0 až 9).";

INSTANTIATE_TEST_SUITE_P(
    Practice, PracticeSlotText,
    testing::Values(TText{"first_slot", "0", true, 0, ""}, TText{"last_slot", "9", true, 9, ""},
                    TText{"wrong_but_a_slot", "3", true, 3, ""},
                    TText{"hexadecimal", "$7", true, 7, ""},
                    TText{"one_past_the_end", "10", false, 0, "„10“" + MimoTabulky},
                    TText{"negative", "-1", false, 0, "„-1“" + MimoTabulky},
                    TText{"no_number", "päť", false, 0, "„päť“" + MimoTabulky},
                    TText{"empty", "", false, 0, "„“" + MimoTabulky},
                    // Quoted as typed: a placeholder in it is no placeholder.
                    TText{"percent_sign_quoted_as_typed", "%1", false, 0, "„%1“" + MimoTabulky}),
    [](const testing::TestParamInfo<TText>& I) { return std::string(I.param.Nazov); });

// Open hashing, 5 slots: 1, 6 and 11 in the chain of slot 1. Nájsť 16 asks the home slot,
// then its place in that chain (not there).
struct Otvorena : testing::Test {
    THesovanie T{true, 5, MetodaDelenia, 0};
    TCvicenie C{1234};
    void SetUp() override {
        for (int32_t K : {1, 6, 11})
            T.Pridaj(K);
        // 16 mod 5 is 1, so answering slot 1 is right. The asserts stop every row if the next
        // question is not the place in the chain.
        C.VlastnaUloha(T, TOperacia::Hladanie, 16, false);
        ASSERT_TRUE(C.Odpovedz(1).Spravne);
        ASSERT_EQ(C.Uloha().Otazky[C.Aktualna()].Druh, TDruhOtazky::Poradie);
    }
};

class PracticeChainText : public Otvorena, public testing::WithParamInterface<TText> {};

TEST_P(PracticeChainText, IsAPlaceInTheChainOrNotThere) {
    const TText& P = GetParam();
    const TOdpoved O = OdpovedTextom(C, T, P.Text);
    EXPECT_EQ(O.Platna, P.Platna);
    if (P.Platna) {
        EXPECT_EQ(O.Hodnota, P.Hodnota);
    }
    EXPECT_EQ(O.Poznamka, P.Poznamka);
}

// The chain of slot 1 holds three nodes, so the places run from 1 to 4, one past the end included,
// with 0 for not there.
const std::string MimoZoznamu = "Zadajte poradie uzla od 1 po 4, alebo 0 či „nie je“.";

// Every spelling of "nie je", the dash and 0 all read as 0. This includes capitals, the form with
// no space, and the dotted capital İ.
INSTANTIATE_TEST_SUITE_P(
    Practice, PracticeChainText,
    testing::Values(TText{"words", "nie je", true, 0, ""}, TText{"capitals", "NIE JE", true, 0, ""},
                    TText{"no_space", "nieje", true, 0, ""},
                    TText{"dotted_capital_i", "NİE JE", true, 0, ""},
                    TText{"dash", "-", true, 0, ""}, TText{"zero", "0", true, 0, ""},
                    TText{"first_node", "1", true, 1, ""},
                    // One past the chain: where an insertion would append.
                    TText{"one_past_the_chain", "4", true, 4, ""},
                    TText{"two_past_the_chain", "5", false, 0, MimoZoznamu},
                    TText{"other_word", "nie", false, 0, MimoZoznamu},
                    TText{"negative", "-2", false, 0, MimoZoznamu}),
    [](const testing::TestParamInfo<TText>& I) { return std::string(I.param.Nazov); });

TEST(PracticeAnswer, AChoiceIsItsNumberFromOne) {
    // 1 slot holding 1: Pridať 2 is refused, and the question is what happens.
    THesovanie T(false, 1, MetodaDelenia, 0);
    T.Pridaj(1);
    TCvicenie C(1234);
    C.VlastnaUloha(T, TOperacia::Pridanie, 2, false);
    // Each question is answered with its own stored answer until the question about what happens
    // is reached. The assert ends the test instead of looping forever if an answer is not accepted
    // and the question does not advance.
    while (C.Uloha().Otazky[C.Aktualna()].Druh != TDruhOtazky::CoSaStane)
        ASSERT_TRUE(C.Odpovedz(C.Uloha().Otazky[C.Aktualna()].Odpoved).Prijate);
    const std::vector<TVysledok>& M = C.Uloha().Moznosti;
    ASSERT_GE(M.size(), 2u);
    for (std::size_t I = 0; I < M.size(); ++I) {
        // Typing choice I + 1 must give Moznosti[I] as the answer's value.
        const TOdpoved O = OdpovedTextom(C, T, std::to_string(I + 1));
        EXPECT_TRUE(O.Platna);
        EXPECT_EQ(O.Hodnota, static_cast<int32_t>(M[I]));
    }
    const std::string Poznamka = "Vyberte jednu z možností 1 až " + std::to_string(M.size()) + ".";
    // Zero and one past the count both get the note naming the range 1 to the count.
    EXPECT_EQ(OdpovedTextom(C, T, "0").Poznamka, Poznamka);
    EXPECT_EQ(OdpovedTextom(C, T, std::to_string(M.size() + 1)).Poznamka, Poznamka);
    // A click cannot choose.
    const TRozlozenie R(T, 800, 600);
    EXPECT_EQ(OdpovedKliknutim(C, R, R.X(0) + 60, R.Y(0) + 5).Poznamka,
              "Vyberte jednu z možností pod otázkou.");
}

TEST_F(Zatvorena, AClickOnASlotBoxAnswersWithThatSlot) {
    const TRozlozenie R(T, 800, 600);
    for (int32_t Pozicia : {0, 5, 9}) {
        // Left and Top lie inside the box, so a click there answers with that slot.
        const TRect B = R.Policko(Pozicia);
        const TOdpoved O = OdpovedKliknutim(C, R, B.Left, B.Top);
        EXPECT_TRUE(O.Platna) << Pozicia;
        EXPECT_EQ(O.Hodnota, Pozicia);
        // The right and bottom edges are outside the box.
        const TOdpoved Za = OdpovedKliknutim(C, R, B.Right, B.Top);
        // A click on the right edge may belong to the next slot, so it only must not answer with
        // this one.
        EXPECT_TRUE(!Za.Platna || Za.Hodnota != Pozicia);
    }
    const TOdpoved Vedla = OdpovedKliknutim(C, R, 1, 1);
    EXPECT_FALSE(Vedla.Platna);
    EXPECT_EQ(Vedla.Poznamka, "Kliknite priamo na políčko tabuľky.");
}

TEST_F(Otvorena, AClickAnswersWithANodeOfTheHomeSlotsChainOnly) {
    const TRozlozenie R(T, 800, 600);
    // Uzol(1, 2) is the second node of slot 1's chain, and clicking it answers with its place, 2.
    const TRect Druhy = R.Uzol(1, 2);
    const TOdpoved O = OdpovedKliknutim(C, R, Druhy.Left + 1, Druhy.Top + 1);
    EXPECT_TRUE(O.Platna);
    EXPECT_EQ(O.Hodnota, 2);
    const std::string Poznamka = "Kliknite na uzol zoznamu pozície 1, alebo napíšte poradie.";
    // The slot's own box, and a slot with no chain, are no node of the home slot's chain.
    const TRect Policko = R.Policko(1);
    EXPECT_EQ(OdpovedKliknutim(C, R, Policko.Left + 1, Policko.Top + 1).Poznamka, Poznamka);
    const TRect Ine = R.Uzol(2, 1);
    EXPECT_EQ(OdpovedKliknutim(C, R, Ine.Left + 1, Ine.Top + 1).Poznamka, Poznamka);
}

TEST(PracticeAnswer, TheStepOfDoubleHashingIsTypedNotClicked) {
    // With 11 slots, 14 hashes to slot 3, which 3 already holds. The right first answer 3
    // therefore leads to the question asking for the h₂ step.
    THesovanie T(false, 11, MetodaDelenia, 2);
    T.Pridaj(3);
    TCvicenie C(1234);
    C.VlastnaUloha(T, TOperacia::Pridanie, 14, false);
    ASSERT_TRUE(C.Odpovedz(3).Spravne);
    ASSERT_EQ(C.Uloha().Otazky[C.Aktualna()].Druh, TDruhOtazky::Krok2);
    const TRozlozenie R(T, 800, 600);
    EXPECT_EQ(OdpovedKliknutim(C, R, R.X(3) + 60, R.Y(3) + 5).Poznamka,
              "Krok h₂ napíšte ako číslo.");
    // 10 is accepted as a step, but 11, the table size, is refused.
    EXPECT_TRUE(OdpovedTextom(C, T, "10").Platna);
    EXPECT_FALSE(OdpovedTextom(C, T, "11").Platna);
}

TEST(PracticeAnswer, CodesAreFourDigitNumbers) {
    // A code reads as its value only with exactly four digits and no leading zero, so from 1000 to
    // 9999. Anything else gives -1.
    EXPECT_EQ(KodZTextu("1000"), 1000);
    EXPECT_EQ(KodZTextu("9999"), 9999);
    EXPECT_EQ(KodZTextu("0999"), -1);
    EXPECT_EQ(KodZTextu("999"), -1);
    EXPECT_EQ(KodZTextu("10000"), -1);
    EXPECT_EQ(KodZTextu("-1234"), -1);
    EXPECT_EQ(KodZTextu("kód"), -1);
    EXPECT_EQ(KodZTextu(""), -1);
}

TEST_F(Zatvorena, ATaskHoldsWhileItsProbesStayTheSame) {
    const TUloha U = C.Uloha();
    // The task stays valid while every slot its probes read holds what it held when the task was
    // made.
    EXPECT_TRUE(UlohaPlati(U, T));
    T.Pridaj(2); // off the probes of 25
    EXPECT_TRUE(UlohaPlati(U, T));
    // Storing 7 fills the slot 25 would end in, so the probes no longer match and the task no
    // longer holds.
    T.Pridaj(7); // the slot 25 would have taken
    EXPECT_FALSE(UlohaPlati(U, T));
    // Removing 7 does not bring the task back: a removed slot differs from a free one.
    T.Odstran(7); // a removed slot is a probe of its own kind
    EXPECT_FALSE(UlohaPlati(U, T));
}

TEST_F(Zatvorena, FramesFollowTheAnswers) {
    EXPECT_TRUE(VrstvaUlohy(C).Ramy.empty()) << "no frame before the first answer";

    C.Odpovedz(5);
    // The second field of TRam is 0 for a slot's own box and a place in the chain otherwise. A
    // right first answer leaves one current frame labelled with probe number 0.
    TZvyraznenie Z = VrstvaUlohy(C);
    EXPECT_EQ(Z.Ramy, (std::vector<TRam>{{5, 0, TStylRamu::Aktualny}}));
    EXPECT_EQ(Z.Stitok, "i = 0");

    C.Odpovedz(8); // wrong: slot 6 is the next probe
    Z = VrstvaUlohy(C);
    // After the wrong 8, the right probe 5 becomes previous, 8 is marked as the error, and the
    // right next probe 6 is current. The label counts the step and notes the mistake.
    EXPECT_EQ(Z.Ramy, (std::vector<TRam>{{5, 0, TStylRamu::Predosly},
                                         {8, 0, TStylRamu::Chyba},
                                         {6, 0, TStylRamu::Aktualny}}));
    EXPECT_EQ(Z.Stitok, "i = 1 (chyba)");

    C.Odpovedz(7);
    ASSERT_TRUE(C.Hotova());
    Z = VrstvaUlohy(C);
    // Answering 7 finishes the task with four frames, the last of them marking 7 as the slot where
    // 25 was stored.
    ASSERT_EQ(Z.Ramy.size(), 4u);
    EXPECT_EQ(Z.Ramy.back(), (TRam{7, 0, TStylRamu::Ulozene}));
    EXPECT_EQ(Z.Stitok, "uložené");
}

TEST_F(Otvorena, FramesOfAChainEndWithWhatTheSearchFound) {
    C.Odpovedz(2); // wrong: 16 is not in the chain
    ASSERT_TRUE(C.Hotova());
    const TZvyraznenie Z = VrstvaUlohy(C);
    // A wrong place ends the search. The frames show the home slot, the chosen node 2 as the
    // error, then the home slot again marked as not found.
    EXPECT_EQ(Z.Ramy, (std::vector<TRam>{{1, 0, TStylRamu::Predosly},
                                         {1, 2, TStylRamu::Chyba},
                                         {1, 0, TStylRamu::Neuspech}}));
    EXPECT_EQ(Z.Stitok, "nenájdené");
}

} // namespace
