/*
 * A window that plays one shared list of steps through up to four lanes side by side, each lane
 * with its own settings, beside a table of figures for every lane. Every settings control changes
 * Porovnanie_ and calls ObnovVsetko, which shows or hides the panels and then calls ObnovKrok.
 * ObnovKrok redraws each lane's step, refills the figures model, sizes the table and rewrites the
 * position and step labels. The list comes from typed text, the main window's history or a seeded
 * draw, and each path ends in NastavKroky. Moves go through the step controls into ChodNa, and the
 * arrow keys reach the step controls through keyPressEvent and an event filter. A zoom change in
 * one lane is copied to the others, with ZoomSa_ stopping the copies from re-entering.
 */
#include "ui/comparison/UnitPorovnanie.h"

#include "platform/Sklonovanie.h"
#include "ui/comparison/ModelCisel.h"
#include "ui/comparison/ObrazPorovnania.h"
#include "ui/comparison/PanelStlpca.h"
#include "ui/comparison/PlochaLab.h"
#include "ui/comparison/StalyPopis.h"
#include "ui/picture/ImageView.h"
#include "ui/widgets/NoveTlacidlo.h"
#include "ui/widgets/PostupPrace.h"
#include "ui/widgets/SaveFile.h"
#include "ui/widgets/StepControls.h"
#include "ui/widgets/ToolWindowPlace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Writes one of the comparison's files; whatever stopped it, the warning names what was
// being saved (Co: "Údaje", "Obrázok") and where, and says what to check.
bool UlozSubor(const QString& Cesta, const std::function<bool(QIODevice&)>& Zapis,
               const std::string& Co) {
    // The message builder ignores the path it is handed and uses Cesta, captured by reference,
    // which outlives the call.
    return SaveFileOrWarn(Cesta, Zapis, [&](const QString&) {
        return Co + " sa nepodarilo uložiť do súboru „" +
               QDir::toNativeSeparators(Cesta).toStdString() +
               "“. Skontrolujte, či priečinok existuje a dá sa doň zapisovať.";
    });
}

// A caption and the input it names (its buddy, which the screen reader reads with it).
QLabel* Popisok(QWidget* Rodic, const char* Meno, const QString& Text, QWidget* Pole) {
    // The buddy makes the caption's & letter move the focus to Pole. For example, Alt+V on
    // "&Veľkosť m:" focuses the size box.
    auto* L = new QLabel(Text, Rodic);
    L->setObjectName(Meno);
    L->setBuddy(Pole);
    return L;
}

QSpinBox* NoveCislo(QWidget* Rodic, const char* Meno, int Od, int Do, int Hodnota,
                    const QString& Nazov, const QString& Tip) {
    // The range is set before the value because QSpinBox starts at 0 … 99 and would clamp an
    // initial m of, say, 120 down to 99.
    auto* S = new QSpinBox(Rodic);
    S->setObjectName(Meno);
    S->setRange(Od, Do);
    S->setValue(Hodnota);
    S->setAccessibleName(Nazov);
    S->setToolTip(Tip);
    return S;
}

// A fixed line count keeps per-step text changes from laying the window out again. The description
// tells a screen reader what the label is for.
TStalyPopis* NovyObsah(QWidget* Rodic, int Riadky, const char* Meno, const QString& Rola) {
    auto* L = new TStalyPopis(Riadky, Rodic);
    L->setObjectName(Meno);
    L->setAccessibleDescription(Rola);
    return L;
}

// The progress of a long move or of reading a long list, as opening a session shows it.
TPostup PostupPorovnania(QWidget* Okno, const QString& Text) {
    // Callers pass the returned TPostup to long work. A default TPostup{} is used when no dialog
    // is wanted.
    return PostupPrace(Okno, {QStringLiteral("ProgressDialogPorovnanie"),
                              QStringLiteral("Porovnanie"), Text, QStringLiteral("Zrušiť prácu")});
}

// Steps still to play past which a move asks for the progress dialog: below this a
// move takes a small fraction of a second.
constexpr std::size_t DlhyPohyb = 20000;

// The steps shown around the current one: enough to see where the list goes next
// without laying out a list of a hundred thousand.
constexpr std::size_t Okolie = 12;
// At most this many of the list's notes are shown, one per line. The rest are summed into a single
// closing line.
constexpr std::size_t ZobrazenePoznamky = 5;

} // namespace

// Qt::Window makes this a separate top-level window even with a parent; Ukaz uses the parent only
// for placement. ZmenyHlavneho may be empty, which ZHlavnehoOkna checks.
TFormPorovnanie::TFormPorovnanie(QWidget* Parent, TZdrojZmien ZmenyHlavneho)
    : QWidget(Parent, Qt::Window), Porovnanie_(1), ZmenyHlavneho_(std::move(ZmenyHlavneho)) {
    setObjectName("FormPorovnanie");
    setWindowTitle(QStringLiteral("Porovnanie"));
    // The child controls inherit this 10-point font. Tucne below is a bold copy of it.
    QFont Pismo = font();
    Pismo.setPointSize(10);
    setFont(Pismo);

    // ---- The lanes' shared settings
    SpinBoxVelkost = NoveCislo(this, "SpinBoxVelkost", 1, 150, Porovnanie_.Velkost(),
                               QStringLiteral("Spoločná veľkosť poľa m"),
                               QStringLiteral("Veľkosť poľa všetkých stĺpcov bez vlastného m"));
    auto* LabelVelkost =
        Popisok(this, "LabelVelkost", QStringLiteral("&Veľkosť m:"), SpinBoxVelkost);
    ButtonPridatStlpec =
        NoveTlacidlo(this, "ButtonPridatStlpec", QStringLiteral("Pridať &stĺpec"),
                     QStringLiteral("Pridať stĺpec"),
                     QStringLiteral("Pridať ďalší stĺpec s nastavením posledného (najviac štyri)"));
    ButtonMetody = NoveTlacidlo(
        this, "ButtonMetody", QStringLiteral("&Lineárne · kvadratické · dvojité"),
        QStringLiteral("Lineárne, kvadratické a dvojité hešovanie"),
        QStringLiteral("Tri stĺpce so spoločným m a funkciou prvého stĺpca, každý s inou "
                       "metódou riešenia kolízií"));
    ButtonFunkcie = NoveTlacidlo(
        this, "ButtonFunkcie", QStringLiteral("D&elenie · násobenie · univerzálne"),
        QStringLiteral("Delenie, násobenie a univerzálne hešovanie"),
        QStringLiteral("Tri stĺpce so spoločným m a formou a metódou prvého stĺpca, každý s "
                       "inou hešovacou funkciou"));
    LabelRozneM = NovyObsah(this, 1, "LabelRozneM", QStringLiteral("Upozornenie na rôzne m"));

    // ---- The list of steps
    EditKluce = new QLineEdit(this);
    EditKluce->setObjectName("EditKluce");
    // The length limit grows with the most steps a list may have, allowing 12 characters per step.
    EditKluce->setMaxLength(static_cast<int>(NajviacKrokov) * 12);
    EditKluce->setAccessibleName(QStringLiteral("Zoznam krokov"));
    EditKluce->setToolTip(QStringLiteral(
        "Kľúče oddelené medzerami: 5 pridá, +5 pridá, -5 odstráni, ?5 hľadá, ! vyprázdni pole"));
    EditKluce->setPlaceholderText(QStringLiteral("napr. 5 18 31 44 57 alebo +5 -18 ?31"));
    auto* LabelKluce = Popisok(this, "LabelKluce", QStringLiteral("&Kľúče:"), EditKluce);
    ButtonPouzit = NoveTlacidlo(
        this, "ButtonPouzit", QStringLiteral("&Použiť"), QStringLiteral("Použiť napísaný zoznam"),
        QStringLiteral("Prehrať napísaný zoznam do všetkých stĺpcov (Enter)"));
    ButtonZHlavneho =
        NoveTlacidlo(this, "ButtonZHlavneho", QStringLiteral("Z &hlavného okna"),
                     QStringLiteral("Zoznam z hlavného okna"),
                     QStringLiteral("Zmeny tabuľky v hlavnom okne, v poradí, v akom boli urobené"));
    // The top of the range is the largest int a QSpinBox can hold. NahodnyZoznam widens the value
    // to uint64_t.
    SpinBoxZrno =
        NoveCislo(this, "SpinBoxZrno", 0, 2147483647, 1, QStringLiteral("Zrno náhodného zoznamu"),
                  QStringLiteral("To isté zrno dá vždy ten istý zoznam"));
    auto* LabelZrno = Popisok(this, "LabelZrno", QStringLiteral("&Zrno:"), SpinBoxZrno);
    // The random list's length is capped by the same NajviacKrokov that limits a typed list.
    SpinBoxPocet = NoveCislo(this, "SpinBoxPocet", 1, static_cast<int>(NajviacKrokov), 10,
                             QStringLiteral("Počet náhodných kľúčov"),
                             QStringLiteral("Koľko krokov má náhodný zoznam"));
    auto* LabelPocet = Popisok(this, "LabelPocet", QStringLiteral("Po&čet:"), SpinBoxPocet);
    SpinBoxOd = NoveCislo(this, "SpinBoxOd", 0, 999999, 0, QStringLiteral("Najmenší náhodný kľúč"),
                          QStringLiteral("Náhodné kľúče sú od tohto čísla"));
    auto* LabelOd = Popisok(this, "LabelOd", QStringLiteral("O&d:"), SpinBoxOd);
    SpinBoxDo = NoveCislo(this, "SpinBoxDo", 0, 999999, 99, QStringLiteral("Najväčší náhodný kľúč"),
                          QStringLiteral("Náhodné kľúče sú po toto číslo vrátane"));
    auto* LabelDo = Popisok(this, "LabelDo", QStringLiteral("D&o:"), SpinBoxDo);
    ButtonNahodne = NoveTlacidlo(
        this, "ButtonNahodne", QStringLiteral("&Náhodné"), QStringLiteral("Náhodný zoznam"),
        QStringLiteral("Vylosovať zoznam kľúčov zo zrna, počtu a rozsahu"));
    LabelPoznamky =
        NovyObsah(this, 1, "LabelPoznamky", QStringLiteral("Poznámky k zoznamu krokov"));
    LabelPozicia = NovyObsah(this, 1, "LabelPozicia", QStringLiteral("Poloha v zozname krokov"));
    QFont Tucne = Pismo;
    Tucne.setBold(true);
    LabelPozicia->setFont(Tucne);
    LabelKroky =
        NovyObsah(this, 1, "LabelKroky",
                  QStringLiteral("Zoznam krokov, posledný urobený v hranatých zátvorkách"));

    // ---- Stepping, as in the trace window
    Krokovanie_ = new TStepControls(
        this,
        {.FirstName = QStringLiteral("Na začiatok"),
         .FirstTip = QStringLiteral("Na začiatok zoznamu (Home)"),
         .PreviousName = QStringLiteral("Predchádzajúci krok"),
         .PreviousTip = QStringLiteral("Krok späť (šípka doľava)"),
         .NextName = QStringLiteral("Ďalší krok"),
         .NextTip = QStringLiteral("Ďalší krok vo všetkých stĺpcoch (šípka doprava)"),
         .LastName = QStringLiteral("Na koniec"),
         .LastTip = QStringLiteral("Na koniec zoznamu (End)"),
         .PlayName = QStringLiteral("Prehrať alebo zastaviť"),
         .PlayTip =
             QStringLiteral("Prehrávať kroky jeden po druhom, alebo ich zastaviť (medzerník)")},
        {.Minimum = 0.1, .Maximum = 3.0, .Step = 0.1, .Seconds = 0.8},
        // Position 0 is the start, before the first step; the last is the list's end.
        {.Current = [this] { return static_cast<int>(Porovnanie_.Pozicia()); },
         .Last = [this] { return static_cast<int>(Porovnanie_.Koniec()); },
         .Playable = [this] { return Porovnanie_.Koniec() > 0; },
         .GoTo = [this](int Pozicia) { ChodNa(static_cast<std::size_t>(std::max(Pozicia, 0))); }});
    // The form's own TStepWidgets part is assigned from the step controls' part. The controls read
    // the position through the callbacks above and move through GoTo, which clamps a negative
    // position to 0 before the size_t cast.
    TStepWidgets::operator=(*Krokovanie_);

    // ---- The lanes: four panels made once, those beyond the comparison's lanes hidden
    for (std::size_t I = 0; I < Panely.size(); ++I) {
        // The table lambda runs each time the panel asks, so it follows later changes in the lane
        // count. It yields a table only for an existing lane of the program's rules.
        Panely[I] = new TPanelStlpca(
            static_cast<int>(I) + 1,
            [this, I]() -> const THesovanie* {
                // Only a lane of the program's rules has a table Vykresli draws.
                return I < Porovnanie_.PocetStlpcov() && Porovnanie_.Stlpec(I).Povodny()
                           ? &Porovnanie_.Stlpec(I).Tabulka()
                           : nullptr;
            },
            this);
        // Panels are tied to an index, not to a lane. After any change, and especially after
        // OdoberStlpec, ObnovVsetko refills every visible panel from whichever lane is now at its
        // index.
        connect(Panely[I], &TPanelStlpca::Zmenene, this, [this, I](TNastavenieStlpca N) {
            Porovnanie_.NastavStlpec(I, N);
            ObnovVsetko();
        });
        connect(Panely[I], &TPanelStlpca::NoveAB, this, [this, I] {
            Porovnanie_.NoveAB(I);
            ObnovVsetko();
        });
        connect(Panely[I], &TPanelStlpca::Odobrat, this, [this, I] {
            Porovnanie_.OdoberStlpec(I);
            ObnovVsetko();
        });
    }

    // ---- The numbers
    Model_ = new TModelCisel(this);
    // Editing is off and only one cell can be selected. Tab leaves the table instead of walking
    // its cells.
    TableCisla = new QTableView(this);
    TableCisla->setObjectName("TableCisla");
    TableCisla->setAccessibleName(QStringLiteral("Čísla stĺpcov"));
    TableCisla->setModel(Model_);
    TableCisla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableCisla->setSelectionMode(QAbstractItemView::SingleSelection);
    TableCisla->setTabKeyNavigation(false);
    TableCisla->setWordWrap(false);
    TableCisla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TableCisla->horizontalHeader()->setHighlightSections(false);
    TableCisla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font height plus 6. ObnovKrok multiplies this by the row count to give
    // the table exactly the height of its rows, since both scroll bars are off.
    TableCisla->verticalHeader()->setDefaultSectionSize(TableCisla->fontMetrics().height() + 6);
    TableCisla->verticalHeader()->setHighlightSections(false);
    TableCisla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableCisla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Through the filter, keys such as the space still step while the table has focus, and the
    // arrows, Home and End stay with the cell cursor.
    TableCisla->installEventFilter(this);
    ButtonKopirovat = NoveTlacidlo(this, "ButtonKopirovat", QStringLiteral("Kopírova&ť"),
                                   QStringLiteral("Kopírovať čísla"),
                                   QStringLiteral("Skopírovať tabuľku čísel do schránky, "
                                                  "stĺpce oddelené tabulátormi"));
    ButtonUlozitUdaje = NoveTlacidlo(this, "ButtonUlozitUdaje", QStringLiteral("&Uložiť údaje…"),
                                     QStringLiteral("Uložiť údaje"),
                                     QStringLiteral("Uložiť tabuľku čísel do súboru CSV"));
    ButtonUlozitObrazok = NoveTlacidlo(
        this, "ButtonUlozitObrazok", QStringLiteral("Uložiť o&brázok…"),
        QStringLiteral("Uložiť obrázok"),
        QStringLiteral("Uložiť všetky stĺpce s tabuľkou čísel ako obrázok PNG alebo SVG"));

    // ---- Layout, in the order Tab goes through it
    auto* Nastavenia = new QHBoxLayout;
    Nastavenia->addWidget(LabelVelkost);
    Nastavenia->addWidget(SpinBoxVelkost);
    Nastavenia->addSpacing(12);
    Nastavenia->addWidget(ButtonPridatStlpec);
    Nastavenia->addWidget(ButtonMetody);
    Nastavenia->addWidget(ButtonFunkcie);
    Nastavenia->addStretch(1);
    auto* Zoznam = new QHBoxLayout;
    Zoznam->addWidget(LabelKluce);
    Zoznam->addWidget(EditKluce, 1);
    Zoznam->addWidget(ButtonPouzit);
    Zoznam->addWidget(ButtonZHlavneho);
    auto* Nahoda = new QHBoxLayout;
    for (QWidget* W :
         std::initializer_list<QWidget*>{LabelZrno, SpinBoxZrno, LabelPocet, SpinBoxPocet, LabelOd,
                                         SpinBoxOd, LabelDo, SpinBoxDo, ButtonNahodne})
        Nahoda->addWidget(W);
    Nahoda->addStretch(1);
    auto* Krokovanie = new QHBoxLayout;
    // AddTo places the step controls' own widgets in this row. The position label takes the
    // remaining width.
    Krokovanie_->AddTo(*Krokovanie);
    Krokovanie->addSpacing(12);
    Krokovanie->addWidget(LabelPozicia, 1);
    auto* Stlpce = new QHBoxLayout;
    // Each lane gets an equal share of the width. Hidden panels take no room in the box layout.
    for (TPanelStlpca* P : Panely)
        Stlpce->addWidget(P, 1);
    auto* Export = new QHBoxLayout;
    Export->addStretch(1);
    Export->addWidget(ButtonKopirovat);
    Export->addWidget(ButtonUlozitUdaje);
    Export->addWidget(ButtonUlozitObrazok);

    // Everything in a scroll area: on a low screen (1280 x 720) the window is made
    // lower than its content and scrolls inside instead of running past the screen.
    auto* Posuvanie = new QScrollArea(this);
    Posuvanie->setObjectName(QStringLiteral("ScrollAreaPorovnanie"));
    // With no frame and no focus, the scroll area is invisible to Tab. Its inner widget follows
    // the viewport until it would go below the layout's minimum size.
    Posuvanie->setFrameShape(QFrame::NoFrame);
    Posuvanie->setWidgetResizable(true);
    Posuvanie->setFocusPolicy(Qt::NoFocus);
    auto* Obsah = new QWidget(Posuvanie);
    Obsah->setObjectName(QStringLiteral("ObsahPorovnania"));
    // With zero margins the scroll area fills the whole window.
    auto* Okno = new QVBoxLayout(this);
    Okno->setContentsMargins(0, 0, 0, 0);
    Okno->addWidget(Posuvanie);
    auto* Rozlozenie = new QVBoxLayout(Obsah);
    // Never squeezed below what its lanes need (a lab lane's picture, steps, trace and
    // chart): the scroll area scrolls instead, and no control is laid over another.
    Rozlozenie->setSizeConstraint(QLayout::SetMinimumSize);
    Rozlozenie->addLayout(Nastavenia);
    Rozlozenie->addWidget(LabelRozneM);
    Rozlozenie->addLayout(Zoznam);
    Rozlozenie->addLayout(Nahoda);
    Rozlozenie->addWidget(LabelPoznamky);
    Rozlozenie->addLayout(Krokovanie);
    Rozlozenie->addWidget(LabelKroky);
    Rozlozenie->addLayout(Stlpce, 1);
    Rozlozenie->addWidget(TableCisla);
    Rozlozenie->addLayout(Export);
    // Adding the layouts above reparented every widget in them to Obsah. Prezentuj relies on this
    // when it hides Obsah's direct children.
    Posuvanie->setWidget(Obsah);

    // ---- Zoom of the lanes and the presentation, with the main window's keys
    const auto Skratka = [this](const char* Meno, QList<QKeySequence> Klavesy, auto Akcia) {
        // An action's shortcut works only once the action is added to a widget. WindowShortcut
        // makes it fire whatever child of this window has focus, but not in the main window.
        auto* A = new QAction(this);
        A->setObjectName(QString::fromLatin1(Meno));
        A->setShortcuts(Klavesy);
        A->setShortcutContext(Qt::WindowShortcut);
        addAction(A);
        connect(A, &QAction::triggered, this, Akcia);
    };
    // Ctrl+= is accepted too, since on many layouts it is the + key without Shift.
    Skratka("ActionZvacsitStlpce",
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            [this] { ZvacsiStlpce(); });
    Skratka("ActionZmensitStlpce", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
            [this] { ZmensiStlpce(); });
    Skratka("ActionPovodnaVelkostStlpcov", {QKeySequence(Qt::CTRL | Qt::Key_0)},
            [this] { NastavPriblizenieStlpcov(100); });
    Skratka("ActionPrisposobitStlpce", {QKeySequence(Qt::CTRL | Qt::Key_9)},
            [this] { PrisposobStlpce(); });
    Skratka("ActionPrezentaciaPorovnania", {QKeySequence(Qt::Key_F5)},
            [this] { Prezentuj(!Prezentuje()); });
    // Ctrl + wheel over one lane zooms that lane's view: the others follow it.
    for (TPanelStlpca* P : Panely)
        connect(P->Obraz, &TImageView::PriblizenieZmenene, this, [this, P] {
            // Setting the other lanes' zoom makes them emit this same signal. The flag makes those
            // nested calls return at once, so only the lane the user zoomed is copied.
            if (ZoomSa_)
                return;
            ZoomSa_ = true;
            for (TPanelStlpca* Iny : Panely)
                if (Iny != P) {
                    // A lane that is fitted to its view makes the others fit their own views,
                    // rather than copy its percentage.
                    if (P->Obraz->Prisposobene())
                        Iny->Obraz->Prisposob();
                    else
                        Iny->Obraz->NastavPriblizenie(P->Obraz->Priblizenie());
                }
            // The lab lanes' pictures take the same zoom.
            for (TPanelStlpca* Iny : Panely)
                Iny->Plocha->NastavPriblizenie(P->Obraz->Priblizenie() / 100.0);
            // Each lab picture takes the same zoom as a factor, for example 150 % becomes 1.5,
            // which NastavPriblizenie keeps within 0.25 … 4. This also covers the lane that was
            // zoomed.
            ZoomSa_ = false;
        });

    // ---- What the controls do
    connect(SpinBoxVelkost, &QSpinBox::valueChanged, this, [this](int M) {
        // Every change to a shared setting is followed by ObnovVsetko, because it may change what
        // any lane shows.
        Porovnanie_.NastavVelkost(M);
        ObnovVsetko();
    });
    connect(ButtonPridatStlpec, &QPushButton::clicked, this, [this] {
        Porovnanie_.PridajStlpec();
        ObnovVsetko();
    });
    connect(ButtonMetody, &QPushButton::clicked, this, [this] {
        Porovnanie_.RychlaVolbaMetod();
        ObnovVsetko();
    });
    connect(ButtonFunkcie, &QPushButton::clicked, this, [this] {
        Porovnanie_.RychlaVolbaFunkcii();
        ObnovVsetko();
    });
    // The button and Enter in the field apply the same text. The text is parsed only at this
    // point.
    connect(ButtonPouzit, &QPushButton::clicked, this, [this] { PouziZoznam(EditKluce->text()); });
    connect(EditKluce, &QLineEdit::returnPressed, this, [this] { PouziZoznam(EditKluce->text()); });
    connect(ButtonZHlavneho, &QPushButton::clicked, this, [this] { ZHlavnehoOkna(); });
    connect(ButtonNahodne, &QPushButton::clicked, this, [this] { NahodnyZoznam(); });
    connect(ButtonKopirovat, &QPushButton::clicked, this, [this] { Kopiruj(); });
    connect(ButtonUlozitUdaje, &QPushButton::clicked, this, [this] {
        const QString Cesta = KamUlozit(this, QStringLiteral("Uložiť údaje porovnania"),
                                        QDir::home().filePath(QStringLiteral("porovnanie.csv")),
                                        {QStringLiteral("Hodnoty oddelené čiarkami (*.csv)")});
        // An empty path means no file was chosen, and nothing is written.
        if (!Cesta.isEmpty())
            UlozUdaje(Cesta);
    });
    connect(ButtonUlozitObrazok, &QPushButton::clicked, this, [this] {
        const QString Cesta = KamUlozit(
            this, QStringLiteral("Uložiť obrázok porovnania"),
            QDir::home().filePath(QStringLiteral("porovnanie.png")),
            {QStringLiteral("Obrázok PNG (*.png)"), QStringLiteral("Obrázok SVG (*.svg)")});
        if (!Cesta.isEmpty())
            UlozObrazok(Cesta);
    });

    // A focused button would take Left and Right to move the focus; here they step.
    for (QPushButton* B : findChildren<QPushButton*>())
        B->installEventFilter(this);

    // ObnovVsetko fills every control from the initial Porovnanie_ before the window is first
    // shown.
    resize(1180, 940);
    ObnovVsetko();
}

TFormPorovnanie::~TFormPorovnanie() = default;

// ---- The list -------------------------------------------------------------------

void TFormPorovnanie::NastavKroky(std::vector<TKrok> Kroky) {
    // Playing stops before the list is replaced. ObnovKrok is enough afterwards, because the
    // lanes' settings have not changed.
    Zastav();
    Porovnanie_.NastavKroky(std::move(Kroky));
    ObnovKrok();
}

void TFormPorovnanie::PouziZoznam(const QString& Text) {
    // Read only now, when applied: typing in the field costs nothing but the typing.
    TRozborZoznamu Rozbor;
    {
        // The block frees the UTF-8 copy before the steps are used. A text over 200000 bytes is
        // read with a cancellable progress dialog.
        const std::string Text8 = Text.toStdString();
        Rozbor = RozoberZoznam(
            Text8, Text8.size() > 200000
                       ? PostupPorovnania(this, QStringLiteral("Číta sa zoznam krokov…"))
                       : TPostup{});
    }
    if (Rozbor.Zrusene)
        return; // the user's own choice: the list and the lanes stay as they were
    QStringList Poznamky;
    for (std::size_t I = 0; I < Rozbor.Poznamky.size() && I < ZobrazenePoznamky; ++I)
        Poznamky << Q(Rozbor.Poznamky[I].Text);
    // Notes beyond the shown ones plus Rozbor.DalsiePoznamky. For example, 8 notes and 3 more give
    // 8 − 5 + 3 = 6 in the closing line, while 2 notes and 0 more give none.
    const std::size_t Dalsie = Rozbor.Poznamky.size() -
                               std::min(Rozbor.Poznamky.size(), ZobrazenePoznamky) +
                               Rozbor.DalsiePoznamky;
    if (Dalsie > 0)
        Poznamky << QStringLiteral("… a ďalšie vynechané položky: %1").arg(Dalsie);
    // The label keeps room for at least one line and is hidden when no note is left.
    LabelPoznamky->NastavRiadky(std::max<int>(1, Poznamky.size()));
    LabelPoznamky->setText(Poznamky.join(QLatin1Char('\n')));
    LabelPoznamky->setVisible(!Poznamky.isEmpty());
    NastavKroky(std::move(Rozbor.Kroky));
}

void TFormPorovnanie::ZHlavnehoOkna() {
    // A missing source counts as no changes. An empty result keeps the current list and says so,
    // instead of replacing it.
    std::vector<TKrok> Kroky =
        KrokyZHistorie(ZmenyHlavneho_ ? ZmenyHlavneho_() : std::vector<TZmena>{});
    if (Kroky.empty()) {
        LabelPoznamky->NastavRiadky(1);
        LabelPoznamky->setText(QStringLiteral(
            "Tabuľka v hlavnom okne zatiaľ nemá žiadne zmeny: zoznam zostáva, ako bol."));
        LabelPoznamky->show();
        return;
    }
    LabelPoznamky->clear();
    LabelPoznamky->hide();
    // The field is rewritten with the list's text, so it can be edited or applied again with
    // Použiť.
    EditKluce->setText(Q(TextZoznamu(Kroky)));
    NastavKroky(std::move(Kroky));
}

void TFormPorovnanie::NahodnyZoznam() {
    TNastavenieNahody N;
    N.Pocet = SpinBoxPocet->value();
    N.Od = SpinBoxOd->value();
    N.Do = SpinBoxDo->value();
    N.Zrno = static_cast<uint64_t>(SpinBoxZrno->value());
    // The :: reaches the free function of the same name rather than this member. The same seed,
    // count and range always give the same list.
    std::vector<TKrok> Kroky = ::NahodnyZoznam(N);
    LabelPoznamky->clear();
    LabelPoznamky->hide();
    EditKluce->setText(Q(TextZoznamu(Kroky)));
    NastavKroky(std::move(Kroky));
}

// ---- Stepping -------------------------------------------------------------------

void TFormPorovnanie::ChodNa(std::size_t Pozicia) {
    // The most steps any lane still has to play to reach Pozicia; a lane already at or past it
    // counts 0. For example, lanes at 100 and 30000 with a target of 50000 give 49900, which is
    // over DlhyPohyb, so the dialog is shown.
    std::size_t Nezahrane = 0;
    for (std::size_t I = 0; I < Porovnanie_.PocetStlpcov(); ++I) {
        const std::size_t Z = Porovnanie_.Stlpec(I).Zahrane();
        Nezahrane = std::max(Nezahrane, Pozicia > Z ? Pozicia - Z : 0);
    }
    if (Nezahrane > DlhyPohyb) {
        // A cancelled move leaves every lane where it was; the play timer stops too.
        if (!Porovnanie_.ChodNa(Pozicia,
                                PostupPorovnania(this, QStringLiteral("Prehrávajú sa kroky…"))))
            Zastav();
    } else {
        Porovnanie_.ChodNa(Pozicia);
    }
    // The lanes are redrawn even after a cancel, so the window shows where they actually stand.
    ObnovKrok();
}

void TFormPorovnanie::Prehraj() {
    Krokovanie_->Start();
}

void TFormPorovnanie::Zastav() {
    Krokovanie_->Stop();
}

bool TFormPorovnanie::Prehrava() const {
    return Krokovanie_->Playing();
}

// ---- Showing --------------------------------------------------------------------

void TFormPorovnanie::ObnovVsetko() {
    // Panels past the lane count are hidden. The third argument is false when there are only
    // NajmenejStlpcov lanes.
    const std::size_t Pocet = Porovnanie_.PocetStlpcov();
    for (std::size_t I = 0; I < Panely.size(); ++I) {
        Panely[I]->setVisible(I < Pocet);
        if (I < Pocet)
            Panely[I]->NastavOvladanie(Porovnanie_.Stlpec(I), Porovnanie_.Velkost(),
                                       Pocet > NajmenejStlpcov);
    }
    // At NajviacStlpcov lanes the add button is disabled.
    ButtonPridatStlpec->setEnabled(Pocet < NajviacStlpcov);
    LabelRozneM->setText(Porovnanie_.RozneVelkosti()
                             ? QStringLiteral("Stĺpce majú rôzne m: pri tom istom počte kľúčov "
                                              "majú rôzne α, ich čísla nie sú priamo porovnateľné.")
                             : QString());
    // The warning is shown only when the lanes' m differ.
    LabelRozneM->setVisible(Porovnanie_.RozneVelkosti());
    ObnovKrok();
}

void TFormPorovnanie::ObnovKrok() {
    // A lane of the program's rules shows its current step. Any other lane is given the whole list
    // through UkazLab.
    for (std::size_t I = 0; I < Porovnanie_.PocetStlpcov(); ++I) {
        if (Porovnanie_.Stlpec(I).Povodny())
            Panely[I]->UkazKrok(KrokStlpca(Porovnanie_, I));
        else
            Panely[I]->UkazLab(Porovnanie_.Stlpec(I), Porovnanie_.Kroky());
    }
    Model_->Nastav(Porovnanie_.TabulkaCisel());
    // Every figure in sight, without a scroll bar: the lanes give up the room.
    const int Vyska = TableCisla->horizontalHeader()->sizeHint().height() +
                      Model_->rowCount() * TableCisla->verticalHeader()->defaultSectionSize() +
                      2 * TableCisla->frameWidth();
    // The height is set only when it changes, so an ordinary step causes no new layout.
    if (TableCisla->height() != Vyska)
        TableCisla->setFixedHeight(Vyska);

    const std::size_t Pozicia = Porovnanie_.Pozicia(), Koniec = Porovnanie_.Koniec();
    const std::vector<TKrok>& Kroky = Porovnanie_.Kroky();
    // Pozicia counts the steps already played, so the step just played is Kroky[Pozicia − 1].
    if (Koniec == 0)
        LabelPozicia->setText(QStringLiteral("Zoznam krokov je prázdny."));
    else if (Pozicia == 0)
        LabelPozicia->setText(QStringLiteral("Začiatok: urobených 0 %1")
                                  .arg(Q(ZPoctu(static_cast<int64_t>(Koniec), "kroku", "krokov"))));
    else
        LabelPozicia->setText(QStringLiteral("Krok %1 z %2: %3")
                                  .arg(Pozicia)
                                  .arg(Koniec)
                                  .arg(Q(TextKroku(Kroky[Pozicia - 1]))));
    // The steps around the current one; the one just played in brackets.
    const std::size_t Od = Pozicia > Okolie ? Pozicia - Okolie : 0;
    // Up to Okolie steps on each side. For example, Pozicia 30 of 100 lists steps 19 … 42 with
    // step 30 in brackets and "…" at both ends.
    const std::size_t Do = std::min(Koniec, Pozicia + Okolie);
    QStringList Casti;
    if (Od > 0)
        Casti << QStringLiteral("…");
    // At the start no step has been played, so empty brackets stand for the current place.
    if (Pozicia == 0 && Koniec > 0)
        Casti << QStringLiteral("[]");
    for (std::size_t I = Od; I < Do; ++I) {
        const QString T = Q(TextKroku(Kroky[I]));
        Casti << (I + 1 == Pozicia ? QLatin1Char('[') + T + QLatin1Char(']') : T);
    }
    if (Do < Koniec)
        Casti << QStringLiteral("…");
    LabelKroky->setText(Casti.join(QLatin1Char(' ')));
    LabelKroky->setVisible(Koniec > 0);
    // The step controls are updated to the new position and list end.
    Krokovanie_->Update();
}

// ---- Export ---------------------------------------------------------------------

void TFormPorovnanie::Kopiruj() {
    QGuiApplication::clipboard()->setText(Q(TextTabulky(Porovnanie_.TabulkaCisel())));
}

bool TFormPorovnanie::UlozUdaje(const QString& Cesta) {
    // Text is captured by reference and lives through the write. A short write returns false,
    // which UlozSubor reports.
    const std::string Text = CsvTabulky(Porovnanie_.TabulkaCisel());
    return UlozSubor(
        Cesta,
        [&](QIODevice& Subor) {
            return Subor.write(Text.data(), static_cast<qint64>(Text.size())) ==
                   static_cast<qint64>(Text.size());
        },
        "Údaje");
}

QSize TFormPorovnanie::VelkostStlpcaObrazu() const {
    // As large as the lanes are on screen, so the picture shows what the class saw.
    const QSize Obraz = Panely[0]->Obraz->size();
    // Lanes smaller than 240 × 160 on screen give a 300 × 400 lane instead. For example, 200 × 500
    // falls back because its width is under 240.
    return Obraz.width() >= 240 && Obraz.height() >= 160 ? Obraz : QSize(300, 400);
}

bool TFormPorovnanie::UlozObrazok(const QString& Cesta) {
    const QSize Stlpec = VelkostStlpcaObrazu();
    const QSize Celok = VelkostObrazuPorovnania(Porovnanie_, Stlpec);
    // The extension is checked without regard to case. Any other extension is written as PNG.
    if (Cesta.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return UlozSubor(
            Cesta,
            [&](QIODevice& Subor) {
                QSvgGenerator Svg;
                Svg.setOutputDevice(&Subor);
                // The view box equals the size at 96 dpi, so the drawing uses the same pixel
                // coordinates as the PNG.
                Svg.setSize(Celok);
                Svg.setViewBox(QRect(QPoint(0, 0), Celok));
                Svg.setResolution(96);
                Svg.setTitle(QStringLiteral("Porovnanie"));
                QPainter P;
                // A painter that cannot start makes the write fail, and the warning is shown.
                if (!P.begin(&Svg))
                    return false;
                NakresliPorovnanie(P, Porovnanie_, Stlpec);
                return P.end();
            },
            "Obrázok");
    // The painter's block ends before the image is saved, so the painting is complete when it is
    // written.
    QImage Obraz(Celok, QImage::Format_RGB32);
    {
        QPainter P(&Obraz);
        NakresliPorovnanie(P, Porovnanie_, Stlpec);
    }
    return UlozSubor(
        Cesta, [&](QIODevice& Subor) { return Obraz.save(&Subor, "PNG"); }, "Obrázok");
}

// ---- Keys and showing -----------------------------------------------------------

void TFormPorovnanie::ZvacsiStlpce() {
    // The other lanes follow through the first lane's PriblizenieZmenene handler.
    Panely[0]->Obraz->Zvacsi(); // the others follow
}

void TFormPorovnanie::ZmensiStlpce() {
    Panely[0]->Obraz->Zmensi();
}

void TFormPorovnanie::NastavPriblizenieStlpcov(int Percenta) {
    for (TPanelStlpca* P : Panely)
        P->Obraz->NastavPriblizenie(Percenta);
}

void TFormPorovnanie::PrisposobStlpce() {
    for (TPanelStlpca* P : Panely)
        P->Obraz->Prisposob();
}

void TFormPorovnanie::Prezentuj(bool Zapnut) {
    // Asking for the mode already in force does nothing, and so does turning it on while the
    // window is hidden.
    if (Zapnut == Prezentacia_.Zapnuta || (Zapnut && !isVisible()))
        return;
    TPrezentacia& Pr = Prezentacia_;
    auto* Obsah = findChild<QWidget*>(QStringLiteral("ObsahPorovnania"));
    if (Zapnut) {
        Pr.Zapnuta = true;
        // Geometry, window state, zoom and fit are saved here and restored when the mode ends.
        Pr.Miesto = geometry();
        Pr.Stav = windowState();
        Pr.Priblizenie = Panely[0]->Obraz->Priblizenie();
        Pr.Prisposobene = Panely[0]->Obraz->Prisposobene();
        Pr.Skryte.clear();
        // Everything but the lanes goes: the settings, the list, the stepping row, the
        // numbers and the export buttons.
        for (QWidget* W : Obsah->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool Stlpec = std::find(Panely.begin(), Panely.end(), W) != Panely.end();
            if (!Stlpec && !W->isHidden()) {
                W->hide();
                Pr.Skryte.push_back(W);
            }
        }
        for (TPanelStlpca* P : Panely)
            P->NastavPrezentaciu(true);
        // The keys step the lanes whatever had the focus; the window takes it.
        setFocusPolicy(Qt::StrongFocus);
        // With the other controls hidden, the window takes the focus itself so the keys reach
        // keyPressEvent. Fitting comes after full screen so the lanes fit the new size.
        showFullScreen();
        setFocus();
        PrisposobStlpce();
    } else {
        for (QWidget* W : Pr.Skryte)
            W->show();
        Pr.Skryte.clear();
        for (TPanelStlpca* P : Panely)
            P->NastavPrezentaciu(false);
        setWindowState(Pr.Stav);
        // The saved geometry is put back only for a normal window, since a maximized or
        // full-screen state sets its own.
        if (!(Pr.Stav & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            setGeometry(Pr.Miesto);
        if (Pr.Prisposobene)
            PrisposobStlpce();
        else
            NastavPriblizenieStlpcov(Pr.Priblizenie);
        // The window stops taking focus again, so Tab skips it.
        setFocusPolicy(Qt::NoFocus);
        Pr.Zapnuta = false;
        if (ButtonDalsi->isEnabled())
            ButtonDalsi->setFocus();
        else
            EditKluce->setFocus();
    }
}

void TFormPorovnanie::keyPressEvent(QKeyEvent* Event) {
    // Keys the focused control left unused: buttons leave arrows, Home and End. The
    // numbers table leaves an arrow at its edge, which must not step there either.
    const int K = Event->key();
    const bool Pohyb = K == Qt::Key_Left || K == Qt::Key_Right || K == Qt::Key_Up ||
                       K == Qt::Key_Down || K == Qt::Key_Home || K == Qt::Key_End;
    // Movement keys are swallowed while the figures table has focus, so an arrow at the table's
    // edge does not step.
    if (Pohyb && TableCisla->hasFocus()) {
        Event->accept();
        return;
    }
    // Key returns whether the step controls used the key.
    if (Event->modifiers() == Qt::NoModifier && Krokovanie_->Key(K))
        return;
    // Escape first leaves the presentation and closes the window only when no presentation is
    // running.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        if (Prezentuje())
            Prezentuj(false);
        else
            close(); // only hidden
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TFormPorovnanie::eventFilter(QObject* Watched, QEvent* Event) {
    // A button would move the focus with the arrows; they step instead. In the numbers
    // table the arrows, Home and End move the cell cursor, so every lane's figures can
    // be read from the keyboard; the table's other keys (the space) still step.
    if (Event->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(Event);
        const bool Sipka = K->key() == Qt::Key_Left || K->key() == Qt::Key_Right;
        const bool Pohyb = Sipka || K->key() == Qt::Key_Up || K->key() == Qt::Key_Down ||
                           K->key() == Qt::Key_Home || K->key() == Qt::Key_End;
        // In the figures table every key but movement may step. On a button only Left and Right
        // step, and other keys go on to the button.
        const bool Stupa = Watched == TableCisla ? !Pohyb : Sipka;
        // Returning true consumes the key, so the button or table never sees it.
        if (K->modifiers() == Qt::NoModifier && Stupa && Krokovanie_->Key(K->key()))
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TFormPorovnanie::hideEvent(QHideEvent* Event) {
    // A hidden window stops playing. Minimizing keeps the presentation, and any other hiding ends
    // it.
    QWidget::hideEvent(Event);
    Zastav();
    if (Prezentuje() && !isMinimized())
        Prezentuj(false);
}

void TFormPorovnanie::Ukaz() {
    // First showing: beside the main window where the screen has room, else over
    // its picture, never past the screen's edges; later showings keep the user's place.
    if (parentWidget())
        PlaceBesideOnce(*this, *parentWidget(), 0, Umiestnene_);
    show();
    raise();
    activateWindow();
    // Focus goes to the next-step button, or to the list field when there is nothing to step.
    if (ButtonDalsi->isEnabled())
        ButtonDalsi->setFocus();
    else
        EditKluce->setFocus();
}
