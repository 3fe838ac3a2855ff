/*
 * The practice window builds its widgets and connections once in the constructor. Answers typed in
 * the field, clicked or confirmed on the main window's picture, or picked with a button all reach
 * Potvrd, through Prijmi where they must be read first, and Cvicenie_ judges them. After each
 * change, Zobraz rewrites the labels and which controls are enabled. ObnovVrstvu then puts the
 * task's frames on the picture as a layer whose number is kept, so only that layer is removed
 * later. A finished task runs its operation through Stav_ with Vykonava_ set, so PoZmeneTabulky
 * ignores the change the practice itself makes.
 */
#include "ui/practice/UnitPrecvicovanie.h"

#include "hashing/Rozlozenie.h"
#include "platform/SysUtils.h"
#include "practice/OdpovedUlohy.h"
#include "practice/PrecvicovanieText.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/state/StavTabulky.h"
#include "ui/widgets/Oznam.h"
#include "ui/widgets/ToolWindowPlace.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

namespace {

// fromStdString reads the bytes as UTF-8, so the Slovak texts built in std::string keep their
// accents.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Returns the same pointer typed as T, so a `new` expression can be named and assigned in one
// step. An empty Tip leaves the tooltip unset.
template <class T>
T* Nazvi(T* Ovladac, const char* Meno, const QString& Pristupne, const QString& Tip = {}) {
    Ovladac->setObjectName(QString::fromLatin1(Meno));
    Ovladac->setAccessibleName(Pristupne);
    if (!Tip.isEmpty())
        Ovladac->setToolTip(Tip);
    return Ovladac;
}

// A label that shows content: a screen reader reads its text, so its role goes into
// the description; a fixed name would replace the text.
QLabel* NovyPopis(QWidget* Rodic, const char* Meno, const QString& Uloha) {
    auto* L = new QLabel(Rodic);
    L->setObjectName(QString::fromLatin1(Meno));
    L->setAccessibleDescription(Uloha);
    L->setWordWrap(true);
    L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return L;
}

// The accessible name drops the '&' mnemonic marker, so "Po&užiť kód" is read as "Použiť kód".
QPushButton* NoveTlacidlo(QWidget* Rodic, const char* Meno, const QString& Text,
                          const QString& Tip) {
    auto* B = Nazvi(new QPushButton(Text, Rodic), Meno, QString(Text).remove('&'), Tip);
    B->setAutoDefault(false);
    return B;
}

// The code a freshly created window starts with comes from the clock's tick count at that moment,
// passed through KodZCisla.
int32_t KodZHodin() {
    return KodZCisla(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// Sets a flag for as long as it lives and puts its previous value back, also when
// what runs meanwhile throws.
class TPocasVykonania {
public:
    // The previous value is saved before the flag is set. A nested use therefore restores true,
    // not false, and the flag clears only when the outermost one ends.
    explicit TPocasVykonania(bool& Priznak) : Priznak_(Priznak), Predtym_(Priznak) {
        Priznak_ = true;
    }
    ~TPocasVykonania() { Priznak_ = Predtym_; }
    TPocasVykonania(const TPocasVykonania&) = delete;
    TPocasVykonania& operator=(const TPocasVykonania&) = delete;

private:
    bool& Priznak_;
    bool Predtym_;
};

} // namespace

TFormPrecvicovanie::TFormPrecvicovanie(TStavTabulky& Stav, TImageView& Obraz, QWidget* Parent)
    : QWidget(Parent, Qt::Window), Stav_(Stav), Obraz_(Obraz), Cvicenie_(KodZHodin()) {
    setObjectName("FormPrecvicovanie");
    setWindowTitle(QStringLiteral("Precvičovanie"));
    setAccessibleName(QStringLiteral("Precvičovanie"));
    // Read from the back of a classroom, like the trace window.
    QFont Pismo = font();
    Pismo.setPointSize(12);
    setFont(Pismo);
    QFont Tucne = Pismo;
    Tucne.setBold(true);

    // Created in tab order: first the answer, then the task controls.
    LabelUloha = NovyPopis(this, "LabelUloha", QStringLiteral("Číslo úlohy a kód"));
    LabelZadanie = NovyPopis(this, "LabelZadanie", QStringLiteral("Zadanie"));
    QFont Nadpis = Tucne;
    Nadpis.setPointSize(16);
    LabelZadanie->setFont(Nadpis);
    LabelPoznamkaUlohy = NovyPopis(this, "LabelPoznamkaUlohy", QStringLiteral("Poznámka k úlohe"));

    ListOdpovede = Nazvi(new QListWidget(this), "ListOdpovede", QStringLiteral("Zodpovedané kroky"),
                         QStringLiteral("Kroky, na ktoré ste už odpovedali"));
    ListOdpovede->setSelectionMode(QAbstractItemView::NoSelection);
    ListOdpovede->setWordWrap(true);
    ListOdpovede->setFocusPolicy(Qt::NoFocus);

    LabelOtazka = NovyPopis(this, "LabelOtazka", QStringLiteral("Otázka"));
    LabelOtazka->setFont(Tucne);

    EditOdpoved = Nazvi(new QLineEdit(this), "EditOdpoved", QStringLiteral("Odpoveď"),
                        QStringLiteral("Číslo pozície (alebo možnosti) a Enter; pozíciu môžete "
                                       "aj kliknúť v obrázku tabuľky v hlavnom okne"));
    EditOdpoved->setMaxLength(12);
    EditOdpoved->setPlaceholderText(QStringLiteral("číslo a Enter"));
    ButtonOdpovedat = NoveTlacidlo(this, "ButtonOdpovedat", QStringLiteral("&Odpovedať"),
                                   QStringLiteral("Potvrdí odpoveď z poľa vľavo"));
    ButtonNieJe = NoveTlacidlo(this, "ButtonNieJe", QStringLiteral("Nie je v &zozname"),
                               QStringLiteral("Číslo sa v zozname nenachádza"));
    static const char* const Mena[] = {"ButtonMoznost1", "ButtonMoznost2", "ButtonMoznost3",
                                       "ButtonMoznost4"};
    // The four choice buttons start without text; Zobraz labels them and shows them only for a
    // question that offers choices.
    for (std::size_t I = 0; I < ButtonMoznost.size(); ++I)
        ButtonMoznost[I] = NoveTlacidlo(this, Mena[I], QString(), QString());

    LabelPoznamka = NovyPopis(this, "LabelPoznamka", QStringLiteral("Hodnotenie odpovede"));
    LabelVysledok = NovyPopis(this, "LabelVysledok", QStringLiteral("Výsledok operácie"));
    LabelVysledok->setFont(Tucne);
    LabelSkore = NovyPopis(this, "LabelSkore", QStringLiteral("Skóre"));

    ButtonNovaUloha = NoveTlacidlo(this, "ButtonNovaUloha", QStringLiteral("&Nová úloha"),
                                   QStringLiteral("Ďalšia úloha z postupnosti daného kódu"));
    // The buddy makes Alt+K move the focus into EditKod; the same holds for "Vlastná" and the
    // combo box below.
    auto* LabelKod = new QLabel(QStringLiteral("&Kód:"), this);
    LabelKod->setObjectName("LabelKod");
    EditKod = Nazvi(new QLineEdit(this), "EditKod", QStringLiteral("Kód úloh"),
                    QStringLiteral("Rovnaký kód dá na rovnakej tabuľke rovnaké úlohy "
                                   "(štvorciferné číslo)"));
    EditKod->setMaxLength(4);
    LabelKod->setBuddy(EditKod);
    ButtonKod = NoveTlacidlo(this, "ButtonKod", QStringLiteral("Po&užiť kód"),
                             QStringLiteral("Začne postupnosť úloh daného kódu od prvej úlohy"));
    auto* LabelVlastna = new QLabel(QStringLiteral("&Vlastná:"), this);
    LabelVlastna->setObjectName("LabelVlastna");
    ComboBoxOperacia =
        Nazvi(new QComboBox(this), "ComboBoxOperacia", QStringLiteral("Operácia vlastnej úlohy"));
    // The order of these items must match the Operacie array in VlastnaUloha, which maps the
    // current index to an operation.
    ComboBoxOperacia->addItems(
        {QStringLiteral("Pridať"), QStringLiteral("Odstrániť"), QStringLiteral("Nájsť")});
    LabelVlastna->setBuddy(ComboBoxOperacia);
    EditVlastneCislo =
        Nazvi(new QLineEdit(this), "EditVlastneCislo", QStringLiteral("Číslo vlastnej úlohy"),
              QStringLiteral("Nezáporné celé číslo"));
    EditVlastneCislo->setMaxLength(10);
    ButtonVlastna = NoveTlacidlo(this, "ButtonVlastna", QStringLiteral("Zadať ú&lohu"),
                                 QStringLiteral("Precvičí zvolenú operáciu so zadaným číslom"));
    ButtonZavriet = NoveTlacidlo(this, "ButtonZavriet", QStringLiteral("Zavrieť"),
                                 QStringLiteral("Skryje okno (Esc)"));

    auto* Hlavny = new QVBoxLayout(this);
    Hlavny->addWidget(LabelUloha);
    Hlavny->addWidget(LabelZadanie);
    Hlavny->addWidget(LabelPoznamkaUlohy);
    // Stretch 1 gives the list of answers all the height the window gains when it is enlarged.
    Hlavny->addWidget(ListOdpovede, 1);
    Hlavny->addWidget(LabelOtazka);
    auto* Riadok = new QHBoxLayout;
    Riadok->addWidget(EditOdpoved, 1);
    Riadok->addWidget(ButtonOdpovedat);
    Riadok->addWidget(ButtonNieJe);
    Hlavny->addLayout(Riadok);
    for (QPushButton* B : ButtonMoznost)
        Hlavny->addWidget(B);
    Hlavny->addWidget(LabelPoznamka);
    Hlavny->addWidget(LabelVysledok);
    Hlavny->addWidget(LabelSkore);
    auto* Ciara = new QFrame(this);
    Ciara->setFrameShape(QFrame::HLine);
    Hlavny->addWidget(Ciara);
    auto* Ulohy = new QGridLayout;
    Ulohy->addWidget(ButtonNovaUloha, 0, 0);
    Ulohy->addWidget(LabelKod, 0, 1, Qt::AlignRight);
    Ulohy->addWidget(EditKod, 0, 2);
    Ulohy->addWidget(ButtonKod, 0, 3);
    Ulohy->addWidget(LabelVlastna, 1, 0, Qt::AlignRight);
    Ulohy->addWidget(ComboBoxOperacia, 1, 1);
    Ulohy->addWidget(EditVlastneCislo, 1, 2);
    Ulohy->addWidget(ButtonVlastna, 1, 3);
    Ulohy->addWidget(ButtonZavriet, 2, 3);
    Hlavny->addLayout(Ulohy);

    connect(EditOdpoved, &QLineEdit::returnPressed, this,
            [this] { Odpovedz(EditOdpoved->text()); });
    connect(ButtonOdpovedat, &QPushButton::clicked, this,
            [this] { Odpovedz(EditOdpoved->text()); });
    // "Nie je v zozname" sends 0 as the answer, bypassing the text field.
    connect(ButtonNieJe, &QPushButton::clicked, this, [this] { Potvrd(0); });
    for (std::size_t I = 0; I < ButtonMoznost.size(); ++I)
        connect(ButtonMoznost[I], &QPushButton::clicked, this, [this, I] {
            const TUloha& U = Cvicenie_.Uloha();
            if (I < U.Moznosti.size())
                Potvrd(static_cast<int32_t>(U.Moznosti[I]));
        });
    connect(ButtonNovaUloha, &QPushButton::clicked, this, [this] { NovaUloha(); });
    connect(ButtonKod, &QPushButton::clicked, this, [this] { PouziKod(); });
    connect(EditKod, &QLineEdit::returnPressed, this, [this] { PouziKod(); });
    connect(ButtonVlastna, &QPushButton::clicked, this, [this] { VlastnaUloha(); });
    connect(EditVlastneCislo, &QLineEdit::returnPressed, this, [this] { VlastnaUloha(); });
    connect(ButtonZavriet, &QPushButton::clicked, this, [this] { hide(); });

    // Clicks go to the window even while it is hidden; KliknutieNaObrazok drops them unless the
    // window is visible.
    connect(&Obraz_, &TImageView::Kliknutie, this, &TFormPrecvicovanie::KliknutieNaObrazok);
    // Enter on the picture's slot cursor answers as a click on that box does.
    connect(&Obraz_.Kurzor(), &TKurzorObrazka::Potvrdenie, this,
            &TFormPrecvicovanie::KliknutieNaObrazok);

    resize(640, 620);
    // Called last so the labels, the enabled state and the shown code are right before the first
    // showing.
    Vycisti();
}

TFormPrecvicovanie::~TFormPrecvicovanie() = default;

// ---- Showing -------------------------------------------------------------------

void TFormPrecvicovanie::Ukaz() {
    // First showing: beside the main window's right edge, a little lower than the
    // trace window, where the screen allows. Later showings keep the user's place.
    if (parentWidget())
        PlaceBesideOnce(*this, *parentWidget(), 60, Umiestnene_);
    // ObnovVrstvu must come after show(), because it drops the layer while the window is not
    // visible.
    show();
    raise();
    activateWindow();
    ObnovVrstvu();
    if (Cvicenie_.MaUlohu() && !Cvicenie_.Hotova())
        EditOdpoved->setFocus();
    else
        ButtonNovaUloha->setFocus();
}

void TFormPrecvicovanie::keyPressEvent(QKeyEvent* Event) {
    // Esc hides the window, as in a dialog; the fields pass it on to here.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // Hiding, not closing, keeps the window and its task; hideEvent then removes the
        // highlight.
        hide();
        return;
    }
    QWidget::keyPressEvent(Event);
}

// Only non-spontaneous hides remove the layer: hide() from Esc or "Zavrieť". A hide the window
// system causes, such as minimizing, leaves the highlight on the table.
void TFormPrecvicovanie::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    // The highlight belongs to the window: none is left behind on the table.
    if (!Event->spontaneous())
        ZrusVrstvu();
}

void TFormPrecvicovanie::Vycisti() {
    Cvicenie_.Zrus();
    // Setting the current code again restarts its sequence after the task was dropped.
    Cvicenie_.NastavKod(Cvicenie_.Kod());
    Vlastna_ = false;
    ListOdpovede->clear();
    LabelZadanie->clear();
    LabelPoznamkaUlohy->clear();
    LabelPoznamkaUlohy->hide();
    LabelPoznamka->clear();
    LabelVysledok->clear();
    ZrusVrstvu();
    Zobraz();
}

void TFormPrecvicovanie::PoZmeneTabulky() {
    // While Dokonci carries out the task's own operation, the table change it causes must not drop
    // or alter the task.
    if (Vykonava_ || !Cvicenie_.MaUlohu())
        return;
    if (Cvicenie_.Hotova()) {
        // The frames told about the finished task; the table has moved on since.
        ZrusVrstvu();
        return;
    }
    const TUloha& U = Cvicenie_.Uloha();
    // If the task still holds on the changed table, it continues unchanged and keeps its layer.
    if (Hesovanie && UlohaPlati(U, *Hesovanie))
        return;
    Cvicenie_.Zrus();
    ZrusVrstvu();
    Zobraz();
    Poznamka(QStringLiteral("Tabuľka sa v hlavnom okne zmenila, preto sa úloha zrušila. "
                            "Vyberte novú úlohu."));
}

// ---- Tasks ---------------------------------------------------------------------

void TFormPrecvicovanie::NovaUloha() {
    if (!Hesovanie) {
        Poznamka(QStringLiteral("Najprv spustite hešovanie v hlavnom okne."));
        return;
    }
    Cvicenie_.NovaUloha(*Hesovanie, Stav_.VolbaFunkcie() == 2);
    Vlastna_ = false;
    Zacni();
}

void TFormPrecvicovanie::PouziKod() {
    // KodZTextu gives a negative value for text it does not take, for example an empty field or
    // one outside the allowed range.
    const int32_t Kod = KodZTextu(EditKod->text().trimmed().toStdString());
    if (Kod < 0) {
        Poznamka(QStringLiteral("Kód je štvorciferné číslo od %1 po %2.")
                     .arg(NajmensiKod)
                     .arg(NajvacsiKod));
        return;
    }
    Cvicenie_.NastavKod(Kod);
    // The field is cleared only on success, so a refused code stays there to be corrected.
    EditKod->clear();
    // With no table running, the code is still set, and NovaUloha only shows the note asking to
    // start hashing.
    NovaUloha();
}

void TFormPrecvicovanie::VlastnaUloha() {
    // The default of -1 makes empty or non-numeric text fail the same check as a negative number.
    const int32_t Cislo = StrToIntDef(EditVlastneCislo->text().toStdString(), -1);
    if (Cislo < 0) {
        Poznamka(QStringLiteral("Vlastná úloha potrebuje nezáporné celé číslo."));
        return;
    }
    if (!Hesovanie) {
        Poznamka(QStringLiteral("Najprv spustite hešovanie v hlavnom okne."));
        return;
    }
    static const TOperacia Operacie[] = {TOperacia::Pridanie, TOperacia::Odstranenie,
                                         TOperacia::Hladanie};
    // clamp keeps the index inside the three-element array; an empty combo box reports -1, which
    // becomes 0 (Pridanie).
    Cvicenie_.VlastnaUloha(*Hesovanie, Operacie[std::clamp(ComboBoxOperacia->currentIndex(), 0, 2)],
                           Cislo, Stav_.VolbaFunkcie() == 2);
    Vlastna_ = true;
    Zacni();
}

// Callers have checked Hesovanie before starting a task, so it is dereferenced here without a
// check.
void TFormPrecvicovanie::Zacni() {
    const TUloha& U = Cvicenie_.Uloha();
    ListOdpovede->clear();
    // A new task can already hold answers for the steps the practice gives instead of asking.
    // These are listed first, in the order of their questions.
    for (std::size_t I = 0; I < Cvicenie_.Odpovede().size(); ++I)
        ListOdpovede->addItem(
            Q(TextOdpovede(U, *Hesovanie, Stav_.VolbaFunkcie(), I, Cvicenie_.Odpovede()[I])));
    LabelZadanie->setText(Q(TextZadania(U)));
    LabelPoznamkaUlohy->setText(Q(TextPoznamkyUlohy(U)));
    LabelPoznamkaUlohy->setVisible(!LabelPoznamkaUlohy->text().isEmpty());
    LabelPoznamka->clear();
    LabelVysledok->clear();
    EditOdpoved->clear();
    if (Cvicenie_.Hotova()) // nothing left to ask: only the given home slot
        Dokonci();
    Zobraz();
    ObnovVrstvu();
    if (!Cvicenie_.Hotova())
        EditOdpoved->setFocus();
}

// ---- Answers -------------------------------------------------------------------

void TFormPrecvicovanie::Odpovedz(const QString& Text) {
    if (!Cvicenie_.MaUlohu() || Cvicenie_.Hotova() || !Hesovanie) {
        Poznamka(QStringLiteral("Teraz sa nič nepýta: vyberte novú úlohu."));
        return;
    }
    Prijmi(OdpovedTextom(Cvicenie_, *Hesovanie, Text.trimmed().toStdString()));
}

void TFormPrecvicovanie::KliknutieNaObrazok(int X, int Y) {
    if (!isVisible() || !Hesovanie || !Cvicenie_.MaUlohu() || Cvicenie_.Hotova())
        return;
    // The same layout the drawing used for the picture as it is now, at its zoom.
    const TRozlozenie R(*Hesovanie, Obraz_.SirkaRozlozenia(), Obraz_.VyskaRozlozenia());
    Prijmi(OdpovedKliknutim(Cvicenie_, R, X, Y));
}

void TFormPrecvicovanie::Prijmi(const TOdpoved& Odpoved) {
    if (Odpoved.Platna)
        Potvrd(Odpoved.Hodnota);
    else
        Poznamka(Q(Odpoved.Poznamka));
}

void TFormPrecvicovanie::Potvrd(int32_t Hodnota) {
    if (!Cvicenie_.MaUlohu() || Cvicenie_.Hotova() || !Hesovanie)
        return;
    // An answer Cvicenie_ does not take, for example a number outside the choices, changes nothing
    // and gets no feedback.
    const THodnotenie H = Cvicenie_.Odpovedz(Hodnota);
    if (!H.Prijate)
        return;
    const TUloha& U = Cvicenie_.Uloha();
    // H.Otazka is the index of the question just answered; its list line and the correct answer
    // are worded for that index.
    const std::size_t I = static_cast<std::size_t>(H.Otazka);
    ListOdpovede->addItem(Q(TextOdpovede(U, *Hesovanie, Stav_.VolbaFunkcie(), I, Hodnota)));
    // The given steps that follow (none today) are listed too.
    for (std::size_t J = I + 1; J < Cvicenie_.Odpovede().size(); ++J)
        ListOdpovede->addItem(
            Q(TextOdpovede(U, *Hesovanie, Stav_.VolbaFunkcie(), J, Cvicenie_.Odpovede()[J])));
    ListOdpovede->scrollToBottom();
    EditOdpoved->clear();
    // A wrong answer is still recorded and listed; the note adds the correct value next to
    // "Chyba.".
    OznamText(LabelPoznamka, H.Spravne
                                 ? QStringLiteral("Správne.")
                                 : QStringLiteral("Chyba. Správne je ") +
                                       Q(TextSpravnej(U, *Hesovanie, Stav_.VolbaFunkcie(), I)));
    // Dokonci runs before Zobraz and ObnovVrstvu, so both already see the table after the
    // operation.
    if (Cvicenie_.Hotova())
        Dokonci();
    Zobraz();
    ObnovVrstvu();
}

void TFormPrecvicovanie::Dokonci() {
    // U is a copy, and Vysledok is worded before the operation runs, so the result text describes
    // the task on the table as it was before the operation ran.
    const TUloha U = Cvicenie_.Uloha();
    const std::string Vysledok = TextVysledku(U, *Hesovanie, Stav_.VolbaFunkcie());
    // Through the main window's commands, as if the number had been typed there.
    {
        // The inner scope ends Vykonava_ as soon as the operation returns, also if it throws.
        const TPocasVykonania Vykonava(Vykonava_);
        Stav_.VykonajZadanuOperaciu(U.Operacia, U.Cislo, IntToStr(U.Cislo));
    }
    OznamText(LabelVysledok, Q(Vysledok));
    ButtonNovaUloha->setFocus();
}

void TFormPrecvicovanie::Zobraz() {
    // Pyta is true only while a question is open. It decides the enabled state of the answer field
    // and button and whether O points at a question.
    const bool Tabulka = Hesovanie != nullptr;
    const bool Pyta = Tabulka && Cvicenie_.MaUlohu() && !Cvicenie_.Hotova();
    LabelUloha->setText(Cvicenie_.MaUlohu()
                            ? Q(TextCislaUlohy(Cvicenie_.Poradie(), Cvicenie_.Kod(), Vlastna_))
                            : QStringLiteral("Kód %1").arg(Cvicenie_.Kod()));
    if (!Tabulka)
        LabelOtazka->setText(QStringLiteral("Spustite hešovanie v hlavnom okne."));
    else if (!Cvicenie_.MaUlohu())
        LabelOtazka->setText(QStringLiteral("Vyberte novú úlohu alebo zadajte vlastnú."));
    else if (Cvicenie_.Hotova())
        LabelOtazka->setText(QStringLiteral("Úloha je hotová."));
    else
        LabelOtazka->setText(Q(TextOtazky(Cvicenie_.Uloha(), Cvicenie_.Aktualna())));

    // O is null whenever nothing is asked, so the checks below hide both the "Nie je v zozname"
    // button and the choice buttons.
    const TOtazka* O = Pyta ? &Cvicenie_.Uloha().Otazky[Cvicenie_.Aktualna()] : nullptr;
    EditOdpoved->setEnabled(Pyta);
    ButtonOdpovedat->setEnabled(Pyta);
    ButtonNieJe->setVisible(O && O->Druh == TDruhOtazky::Poradie);
    const bool Vyber = O && O->Druh == TDruhOtazky::CoSaStane;
    for (std::size_t I = 0; I < ButtonMoznost.size(); ++I) {
        const std::vector<TVysledok>& Moznosti = Cvicenie_.Uloha().Moznosti;
        // Only the first four choices can get a button; the rest are left hidden.
        const bool Je = Vyber && I < Moznosti.size();
        ButtonMoznost[I]->setVisible(Je);
        if (Je) {
            // "&1. " to "&4. " make Alt+1 to Alt+4 press the choices. The accessible name is set
            // again without the '&', because the text changes with each question.
            const QString Text = QStringLiteral("&%1. ").arg(I + 1) + Q(TextMoznosti(Moznosti[I]));
            ButtonMoznost[I]->setText(Text);
            ButtonMoznost[I]->setAccessibleName(QString(Text).remove('&'));
        }
    }
    ButtonNovaUloha->setEnabled(Tabulka);
    ButtonKod->setEnabled(Tabulka);
    ButtonVlastna->setEnabled(Tabulka);
    LabelSkore->setText(Q(TextSkore(Cvicenie_.Skore())));
}

void TFormPrecvicovanie::Poznamka(const QString& Text) {
    OznamText(LabelPoznamka, Text);
}

// ---- The highlight on the main window's picture ----------------------------------

void TFormPrecvicovanie::ObnovVrstvu() {
    // The layer exists only while the window is visible, a table runs and there is a task; in any
    // other case an earlier layer is removed.
    if (!isVisible() || !Hesovanie || !Cvicenie_.MaUlohu()) {
        ZrusVrstvu();
        return;
    }
    TZvyraznenie Z = VrstvaUlohy(Cvicenie_);
    if (Z.Ramy.empty()) {
        ZrusVrstvu();
        return;
    }
    // The last frame is copied before Z is moved into the picture, because Z is not used after the
    // move.
    const TRam Posledny = Z.Ramy.back();
    CisloVrstvy_ = Obraz_.NastavVrstvu(std::move(Z));
    MaVrstvu_ = true;
    // The answer shown is heard on its slot, in the words of the list of answers.
    const QListWidgetItem* Riadok = ListOdpovede->item(ListOdpovede->count() - 1);
    Obraz_.Kurzor().UkazKrok(CisloVrstvy_, Posledny.Pozicia, Posledny.Uzol,
                             Riadok ? Riadok->text() : QString());
}

// After this call MaVrstvu_ is always false, so a second call does nothing.
void TFormPrecvicovanie::ZrusVrstvu() {
    // Only our own layer: one the trace window set since stays.
    if (MaVrstvu_)
        Obraz_.ZrusVrstvu(CisloVrstvy_);
    MaVrstvu_ = false;
}
