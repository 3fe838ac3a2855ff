/*
 * Builds the five view actions from the Popisy table and keeps their on/off state in Pohlady_. A
 * toggled action writes its flag through Pole and calls Obnov, which hands the views and the Dosah
 * source to the picture and emits Zmenene; typing in the number field and clicking a slot call
 * Obnov too. The picture's TabulkaNakreslena enables or resets the actions, and TFormPohlady is
 * built on the first UkazOkno and refreshed on Zmenene while visible.
 */
#include "ui/analysis/Pohlady.h"

#include "hashing/Rozlozenie.h"
#include "platform/SysUtils.h"
#include "ui/analysis/UnitPohlady.h"
#include "ui/picture/ImageView.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace {

struct TPopisPohladu {
    const char* Meno;
    const char* Text;
    const char* Tip;
    Qt::Key Klaves;
};

// Order matters: an entry's index is the one Pole maps and the cast in Akcia uses, and the
// constructor reads Popisy[0] to Popisy[4] for the five actions.
const TPopisPohladu Popisy[] = {
    {"ActionZhluky", "Zhluky",
     "Vyznačí súvislé úseky obsadených miest (pri otvorenom hešovaní dĺžky zoznamov)", Qt::Key_1},
    {"ActionDosah", "Dosah postupnosti",
     "Očísluje miesta, na ktoré sa postupnosť skúšok čísla v poli (alebo kliknutej pozície) "
     "dostane, a vyšrafuje tie, na ktoré nikdy",
     Qt::Key_2},
    {"ActionPosun", "Posun kľúčov",
     "Pri každom kľúči ukáže jeho domovskú pozíciu a počet skúšok, ktoré jeho nájdenie stojí",
     Qt::Key_3},
    {"ActionDopad", "Kam padne ďalší kľúč",
     "Pri každom voľnom mieste ukáže, aký podiel nových kľúčov by na ňom skončil", Qt::Key_4},
    {"ActionZmazane", "Zmazané miesta",
     "Preškrtne miesta, z ktorých bol kľúč odstránený: obrázok ich kreslí ako prázdne, no "
     "hľadanie nimi prejde ďalej",
     Qt::Key_5},
};

bool& Pole(TPohladyAnalyzy& P, std::size_t I) {
    // Index 4 and anything above map to Zmazane.
    return I == 0 ? P.Zhluky : I == 1 ? P.Dosah : I == 2 ? P.Posun : I == 3 ? P.Dopad : P.Zmazane;
}

} // namespace

TPohlady::TPohlady(TImageView& Obrazok, QLineEdit& Pole, QMenu& Menu)
    : QObject(&Obrazok), Obrazok_(Obrazok), Pole_(Pole) {
    setObjectName(QStringLiteral("Pohlady"));
    Menu.addSeparator();
    QMenu* Zobrazit = Menu.addMenu(QStringLiteral("Zobraziť"));
    Zobrazit->setObjectName(QStringLiteral("MenuZobrazit"));
    for (std::size_t I = 0; I < Akcie_.size(); ++I) {
        const TPopisPohladu& D = Popisy[I];
        QAction* A = Zobrazit->addAction(QString::fromUtf8(D.Text));
        A->setObjectName(QString::fromLatin1(D.Meno));
        A->setToolTip(QString::fromUtf8(D.Tip));
        A->setCheckable(true);
        A->setEnabled(false); // until a table is drawn
        // Alt plus the digit; added to the picture's window with WindowShortcut, it fires there
        // without the menu being open.
        A->setShortcut(QKeySequence(Qt::ALT | D.Klaves));
        A->setShortcutContext(Qt::WindowShortcut);
        Obrazok.window()->addAction(A);
        connect(A, &QAction::toggled, this, [this, I](bool Zapnut) {
            ::Pole(Pohlady_, I) = Zapnut;
            Obnov();
        });
        Akcie_[I] = A;
    }
    Zobrazit->addSeparator();
    AkciaOkna_ = Zobrazit->addAction(QStringLiteral("Pohľady na tabuľku…"));
    AkciaOkna_->setObjectName(QStringLiteral("ActionPohlady"));
    AkciaOkna_->setToolTip(
        QStringLiteral("Okno so zapínaním pohľadov a ich číslami vypísanými ako text"));
    connect(AkciaOkna_, &QAction::triggered, this, &TPohlady::UkazOkno);

    connect(&Obrazok, &TImageView::TabulkaNakreslena, this, &TPohlady::PoKresleni);
    // A step before the last shown or left: the picture counts the table as shown, and
    // the text follows it, so neither tells the command's outcome ahead of its step.
    connect(&Obrazok, &TImageView::ZobrazenaZmenena, this, &TPohlady::Zmenene);
    connect(&Obrazok, &TImageView::Kliknutie, this, &TPohlady::Kliknutie);
    // Each edit of the number field moves the Dosah source at once.
    connect(&Pole, &QLineEdit::textChanged, this, &TPohlady::Obnov);
}

TZdrojDosahu TPohlady::Zdroj() const {
    // Text that is not a number, or a negative one, gives -1 and falls back to the clicked slot;
    // no click, or a slot outside the current table's size, leaves the source empty.
    const int32_t Cislo = StrToIntDef(Pole_.text().toStdString(), -1);
    if (Cislo >= 0)
        return TZdrojDosahu::ZKluca(Cislo);
    const THesovanie* T = Obrazok_.Tabulka();
    return T && Kliknute_ >= 0 && Kliknute_ < T->Velkost ? TZdrojDosahu::ZMiesta(Kliknute_)
                                                         : TZdrojDosahu{};
}

void TPohlady::Nastav(TPohlad Pohlad, bool Zapnut) {
    // Goes through the action, so the flag, the picture and the window's check box change as for a
    // click; if the state already matches, no toggled signal fires and nothing changes.
    Akcia(Pohlad)->setChecked(Zapnut);
}

void TPohlady::Obnov() {
    Obrazok_.NastavAnalyzu(Pohlady_, Zdroj());
    emit Zmenene();
}

void TPohlady::PoKresleni() {
    const bool Tabulka = Obrazok_.Tabulka() != nullptr;
    if (!Tabulka) {
        // Hashing ended: every view goes off and the click is forgotten.
        Kliknute_ = -1;
        // Unchecking runs each checked action's toggled handler, so the picture drops every view.
        for (QAction* A : Akcie_)
            A->setChecked(false);
    }
    for (QAction* A : Akcie_)
        A->setEnabled(Tabulka);
    emit Zmenene(); // the picture computes its numbers again by itself
}

void TPohlady::Kliknutie(int X, int Y) {
    const THesovanie* T = Obrazok_.Tabulka();
    // Clicks do nothing without a table or for open hashing.
    if (!T || T->Otvorene)
        return;
    const int32_t Pozicia =
        TRozlozenie(*T, Obrazok_.SirkaRozlozenia(), Obrazok_.VyskaRozlozenia()).PolickoNaBode(X, Y);
    // A point outside every slot, or the same slot again, recomputes nothing.
    if (Pozicia < 0 || Pozicia == Kliknute_)
        return;
    Kliknute_ = Pozicia;
    Obnov();
}

std::vector<std::string> TPohlady::Riadky() const {
    // Checked in this order: no table first, then no view on, then the picture's computed numbers.
    if (!Obrazok_.Tabulka())
        return {"Hešovanie nie je spustené: pohľady potrebujú tabuľku."};
    if (Pohlady_.Ziadny())
        return {"Žiadny pohľad nie je zapnutý."};
    return TextAnalyzy(Obrazok_.Analyza());
}

void TPohlady::UkazOkno() {
    // Created once, so the refresh connection is made once; it refills the list only while the
    // window is visible, and each showing refills it below.
    if (!Okno_) {
        Okno_ = new TFormPohlady(Akcie_, Obrazok_.window());
        connect(this, &TPohlady::Zmenene, Okno_, [this] {
            if (Okno_->isVisible())
                Okno_->NastavRiadky(Riadky());
        });
    }
    Okno_->NastavRiadky(Riadky());
    Okno_->Ukaz();
}
