/*
 * Builds one lane's panel in the comparison and keeps it in step with the lane. A program lane's
 * table is drawn into Obraz from Zdroj_, with the step's highlight as a layer over it. A lab lane
 * is shown in Plocha, where its operation can be walked step by step with the arrows while the
 * words and trace text follow KrokOperacie_. User edits go out as Zmenene carrying the whole
 * configuration built by ZOvladania. NastavOvladanie writes a lane's state back without emitting,
 * and NastavPrezentaciu hides the controls and enlarges the words.
 */
#include "ui/comparison/PanelStlpca.h"

#include "ui/comparison/GrafCien.h"
#include "ui/comparison/MoznostiStlpca.h"
#include "ui/comparison/ObrazPorovnania.h"
#include "ui/comparison/PlochaLab.h"
#include "ui/comparison/StalyPopis.h"
#include "ui/picture/ImageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace {

// The lane's number is appended to the object name, e.g. "SpinBoxM" and 3 give "SpinBoxM3", so
// each lane's controls keep distinct names.
QString Cislom(const char* Meno, int Cislo) {
    return QString::fromLatin1(Meno) + QString::number(Cislo);
}

QComboBox* NovyZoznam(QWidget* Rodic, const char* Meno, int Cislo, const QString& Nazov,
                      const QStringList& Polozky) {
    auto* C = new QComboBox(Rodic);
    C->setObjectName(Cislom(Meno, Cislo));
    C->setAccessibleName(Nazov + QStringLiteral(", stĺpec ") + QString::number(Cislo));
    C->setToolTip(Nazov);
    C->addItems(Polozky);
    return C;
}

// A TStalyPopis sized for Riadky lines; the accessible description tells what the label holds.
QLabel* NovyPopis(QWidget* Rodic, int Riadky, const QString& Meno, const QString& Rola) {
    auto* L = new TStalyPopis(Riadky, Rodic);
    L->setObjectName(Meno);
    L->setAccessibleDescription(Rola);
    return L;
}

QPushButton* NoveTlacidloStlpca(QWidget* Rodic, const char* Meno, int Cislo, const QString& Text,
                                const QString& Nazov, const QString& Tip) {
    auto* B = new QPushButton(Text, Rodic);
    B->setObjectName(Cislom(Meno, Cislo));
    B->setAccessibleName(Nazov + QStringLiteral(", stĺpec ") + QString::number(Cislo));
    B->setToolTip(Tip);
    // Kept from taking the default-button role, like the other lane buttons.
    B->setAutoDefault(false);
    return B;
}

// The scheme list's order is TSchema's.
constexpr TSchema Schemy[] = {TSchema::Povodna, TSchema::Uzavreta, TSchema::RobinHood,
                              TSchema::Retazce, TSchema::Kukucka};

// Whether a lane has costs worth charting: any growth, a cleanup threshold, or the cuckoo scheme.
bool MaGraf(const TNastavenieStlpca& N) {
    return N.Rast != TPredvolbaRastu::BezRastu || N.Cistenie || N.Schema == TSchema::Kukucka;
}

} // namespace

// What a lab lane shows for its current operation, rebuilt as a whole by UkazLab; Ciele holds one
// entry per step of Priebeh.
struct TPanelStlpca::TLabUkaz {
    std::optional<TPriebehLab> Priebeh;
    TPopisLab Popis;
    TObsahLab Obsah; // the table after the operation
    TTextKluca TextKluca;
    std::vector<int32_t> Ciele; // per step: a cuckoo eviction's target, else -1
};

// Defaulted where TLabUkaz is a complete type, which the unique_ptr needs in order to delete it.
TPanelStlpca::~TPanelStlpca() = default;

TPanelStlpca::TPanelStlpca(int Cislo, std::function<const THesovanie*()> Zdroj, QWidget* Parent)
    : QGroupBox(QStringLiteral("Stĺpec ") + QString::number(Cislo), Parent),
      Zdroj_(std::move(Zdroj)), Cislo_(Cislo), LabUkaz_(std::make_unique<TLabUkaz>()) {
    setObjectName(Cislom("PanelStlpca", Cislo));
    const QString Kde = QStringLiteral(" stĺpca ") + QString::number(Cislo);

    // Two lines: the lane's name, and below it the lane's error sentence when there is one.
    LabelNazov =
        NovyPopis(this, 2, Cislom("LabelNazov", Cislo), QStringLiteral("Nastavenie") + Kde);
    QFont Tucne = LabelNazov->font();
    Tucne.setBold(true);
    LabelNazov->setFont(Tucne);

    ComboBoxForma =
        NovyZoznam(this, "ComboBoxForma", Cislo, QStringLiteral("Forma hešovania"),
                   {QStringLiteral("Zatvorené hešovanie"), QStringLiteral("Otvorené hešovanie")});
    ComboBoxFunkcia =
        NovyZoznam(this, "ComboBoxFunkcia", Cislo, QStringLiteral("Hešovacia funkcia"),
                   {QStringLiteral("Metóda delenia"), QStringLiteral("Metóda násobenia"),
                    QStringLiteral("Univerzálne hešovanie"),
                    QStringLiteral("Univerzálna rodina ((a·k + b) mod p) mod m")});
    ComboBoxKolizie = NovyZoznam(this, "ComboBoxKolizie", Cislo, QStringLiteral("Riešenie kolízií"),
                                 {QStringLiteral("Lineárne"), QStringLiteral("Kvadratické"),
                                  QStringLiteral("Dvojité hešovanie")});

    CheckBoxVlastneM = new QCheckBox(QStringLiteral("Vlastné m:"), this);
    CheckBoxVlastneM->setObjectName(Cislom("CheckBoxVlastneM", Cislo));
    CheckBoxVlastneM->setAccessibleName(QStringLiteral("Vlastné m") + Kde);
    CheckBoxVlastneM->setToolTip(
        QStringLiteral("Tento stĺpec má vlastnú veľkosť poľa namiesto spoločnej"));
    SpinBoxM = new QSpinBox(this);
    SpinBoxM->setObjectName(Cislom("SpinBoxM", Cislo));
    // A starting range only; NastavOvladanie sets each lane's own maximum.
    SpinBoxM->setRange(1, 150);
    SpinBoxM->setAccessibleName(QStringLiteral("Veľkosť poľa m") + Kde);
    SpinBoxM->setToolTip(
        QStringLiteral("Veľkosť poľa tohto stĺpca, 1 až 150 (stĺpec laboratória 1 až 1 000)"));

    ButtonOdobrat = new QPushButton(QStringLiteral("Odobrať"), this);
    ButtonOdobrat->setObjectName(Cislom("ButtonOdobrat", Cislo));
    ButtonOdobrat->setAccessibleName(QStringLiteral("Odobrať stĺpec ") + QString::number(Cislo));
    ButtonOdobrat->setToolTip(QStringLiteral("Odobrať tento stĺpec z porovnania"));
    ButtonOdobrat->setAutoDefault(false);

    Obraz = new TImageView(this);
    Obraz->setObjectName(Cislom("Obraz", Cislo));
    // The lanes are stepped from the window's own keys; their pictures take no Tab
    // stop (a screen reader still reads each as a table).
    Obraz->setFocusPolicy(Qt::NoFocus);
    Obraz->setAccessibleName(QStringLiteral("Tabuľka") + Kde);
    Obraz->setMinimumSize(240, 160);
    Obraz->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The picture reads the lane's table from the same source the panel redraws from.
    Obraz->NastavZdrojTabulky(Zdroj_);
    // Lets the panel see the picture's resizes and redraw the table for the new size.
    Obraz->installEventFilter(this);

    LabelVysledok =
        NovyPopis(this, 4, Cislom("LabelVysledok", Cislo), QStringLiteral("Výsledok kroku") + Kde);

    // ---- The lab's options, after the program's controls in the tab order
    ComboBoxSchema =
        NovyZoznam(this, "ComboBoxSchema", Cislo, QStringLiteral("Schéma"),
                   {QStringLiteral("pôvodné pravidlá"), QStringLiteral("uzavreté (laboratórium)"),
                    QStringLiteral("Robin Hood"), QStringLiteral("reťazce (laboratórium)"),
                    QStringLiteral("kukučie hešovanie")});
    ComboBoxSchema->setToolTip(
        QStringLiteral("Pôvodné pravidlá programu, alebo tabuľka laboratória: rast, čistenie, "
                       "posun späť, Robin Hood, reťazce, kukučie hešovanie, slová"));
    ButtonMoznosti = NoveTlacidloStlpca(
        this, "ButtonMoznosti", Cislo, QStringLiteral("Možnosti…"),
        QStringLiteral("Možnosti stĺpca"),
        QStringLiteral("Rast tabuľky, čistenie zmazaných, odstraňovanie, c₁ a c₂, kľúče"));
    ButtonNoveAB = NoveTlacidloStlpca(this, "ButtonNoveAB", Cislo, QStringLiteral("Nové a, b"),
                                      QStringLiteral("Nové a, b"),
                                      QStringLiteral("Vylosovať nové a a b univerzálnej rodiny"));

    Plocha = new TPlochaLab(this);
    Plocha->setObjectName(Cislom("Plocha", Cislo));
    Plocha->setAccessibleName(QStringLiteral("Tabuľka") + Kde);
    Plocha->setMinimumSize(240, 160);
    Plocha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Plocha and Obraz take the same place in the layout, and NastavOvladanie shows exactly one of
    // them.
    Plocha->hide();
    ButtonKrokSpat = NoveTlacidloStlpca(this, "ButtonKrokSpat", Cislo, QStringLiteral("◀"),
                                        QStringLiteral("Predchádzajúci krok operácie"),
                                        QStringLiteral("Krok späť v rámci tejto operácie"));
    LabelKrokOperacie = NovyPopis(this, 1, Cislom("LabelKrokOperacie", Cislo),
                                  QStringLiteral("Krok operácie") + Kde);
    LabelKrokOperacie->setAlignment(Qt::AlignCenter);
    ButtonKrokDalej = NoveTlacidloStlpca(this, "ButtonKrokDalej", Cislo, QStringLiteral("▶"),
                                         QStringLiteral("Ďalší krok operácie"),
                                         QStringLiteral("Krok ďalej v rámci tejto operácie"));
    TextPriebeh = new QPlainTextEdit(this);
    TextPriebeh->setObjectName(Cislom("TextPriebeh", Cislo));
    TextPriebeh->setReadOnly(true);
    TextPriebeh->setAccessibleName(QStringLiteral("Priebeh operácie") + Kde);
    TextPriebeh->setTabChangesFocus(true);
    TextPriebeh->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Room for four lines of text plus 10 pixels.
    TextPriebeh->setFixedHeight(TextPriebeh->fontMetrics().lineSpacing() * 4 + 10);
    CheckBoxGraf = new QCheckBox(QStringLiteral("Graf cien"), this);
    CheckBoxGraf->setObjectName(Cislom("CheckBoxGraf", Cislo));
    CheckBoxGraf->setAccessibleName(QStringLiteral("Graf cien") + Kde);
    CheckBoxGraf->setToolTip(QStringLiteral("Cena každej operácie a amortizovaná cena"));
    Graf = new TGrafCien(this);
    Graf->setObjectName(Cislom("Graf", Cislo));
    Graf->setAccessibleName(QStringLiteral("Graf cien operácií") + Kde);
    // A lane's chart is a strip under its table, not a full experiment chart.
    Graf->setMinimumSize(200, 130);
    Graf->setMaximumHeight(160);
    Graf->hide();

    auto* Velkost = new QHBoxLayout;
    Velkost->addWidget(CheckBoxVlastneM);
    Velkost->addWidget(SpinBoxM);
    Velkost->addStretch(1);
    Velkost->addWidget(ButtonOdobrat);
    auto* Rozlozenie = new QVBoxLayout(this);
    Rozlozenie->addWidget(LabelNazov);
    Rozlozenie->addWidget(ComboBoxForma);
    Rozlozenie->addWidget(ComboBoxFunkcia);
    Rozlozenie->addWidget(ComboBoxKolizie);
    Rozlozenie->addLayout(Velkost);
    auto* Lab = new QHBoxLayout;
    Lab->addWidget(ComboBoxSchema, 1);
    Lab->addWidget(ButtonMoznosti);
    Lab->addWidget(ButtonNoveAB);
    Rozlozenie->addLayout(Lab);
    Rozlozenie->addWidget(Obraz, 1);
    Rozlozenie->addWidget(Plocha, 1);
    auto* KrokyOperacie = new QHBoxLayout;
    KrokyOperacie->addWidget(ButtonKrokSpat);
    KrokyOperacie->addWidget(LabelKrokOperacie, 1);
    KrokyOperacie->addWidget(ButtonKrokDalej);
    Rozlozenie->addLayout(KrokyOperacie);
    Rozlozenie->addWidget(LabelVysledok);
    Rozlozenie->addWidget(TextPriebeh);
    Rozlozenie->addWidget(CheckBoxGraf);
    Rozlozenie->addWidget(Graf);
    // The step row, the trace text and the chart box start hidden; NastavOvladanie shows them for
    // a lab lane.
    for (QWidget* W : std::initializer_list<QWidget*>{ButtonKrokSpat, LabelKrokOperacie,
                                                      ButtonKrokDalej, TextPriebeh, CheckBoxGraf})
        W->hide();

    // Any edit sends the whole configuration read from every control, not only the value that
    // changed.
    const auto Zmena = [this] { emit Zmenene(ZOvladania()); };
    // activated fires only on the user's choice, so setting the lists in NastavOvladanie sends
    // nothing.
    connect(ComboBoxForma, &QComboBox::activated, this, Zmena);
    connect(ComboBoxFunkcia, &QComboBox::activated, this, Zmena);
    connect(ComboBoxKolizie, &QComboBox::activated, this, Zmena);
    connect(CheckBoxVlastneM, &QCheckBox::toggled, this, Zmena);
    // The spin box counts only while custom m is on; otherwise it just shows the shared m, and
    // changing it sends nothing.
    connect(SpinBoxM, &QSpinBox::valueChanged, this, [this, Zmena] {
        if (CheckBoxVlastneM->isChecked())
            Zmena();
    });
    connect(ButtonOdobrat, &QPushButton::clicked, this, [this] { emit Odobrat(); });
    connect(ComboBoxSchema, &QComboBox::activated, this, Zmena);
    connect(ButtonMoznosti, &QPushButton::clicked, this, [this] { OtvorMoznosti(); });
    connect(ButtonNoveAB, &QPushButton::clicked, this, [this] { emit NoveAB(); });
    // Back stops at the first step; the forward button is clamped in UkazKrokOperacie.
    connect(ButtonKrokSpat, &QPushButton::clicked, this, [this] {
        if (KrokOperacie_ > 0)
            UkazKrokOperacie(KrokOperacie_ - 1);
    });
    connect(ButtonKrokDalej, &QPushButton::clicked, this,
            [this] { UkazKrokOperacie(KrokOperacie_ + 1); });
    connect(CheckBoxGraf, &QCheckBox::toggled, this,
            [this](bool Zapnute) { Graf->setVisible(Zapnute && Lab_ && !Prezentacia_); });
}

// A window-modal dialog that deletes itself on closing. It starts from ZOvladania, so control
// changes not yet sent are included, and on accept the lane receives the dialog's configuration.
void TPanelStlpca::OtvorMoznosti() {
    auto* D = new TMoznostiStlpca(Cislo_, ZOvladania(), this);
    D->setAttribute(Qt::WA_DeleteOnClose);
    D->setWindowModality(Qt::WindowModal);
    connect(D, &QDialog::accepted, this, [this, D] { emit Zmenene(D->Nastavenie()); });
    D->open();
}

TNastavenieStlpca TPanelStlpca::ZOvladania() const {
    TNastavenieStlpca N = Nastavenie_; // the options of the dialog stay as they were
    N.Otvorene = ComboBoxForma->currentIndex() == 1;
    N.Funkcia = ComboBoxFunkcia->currentIndex();
    N.Kolizie = ComboBoxKolizie->currentIndex();
    // 0 stands for the shared m.
    N.Velkost = CheckBoxVlastneM->isChecked() ? SpinBoxM->value() : 0;
    // An index of -1 is clamped to the first scheme.
    N.Schema = Schemy[std::clamp(ComboBoxSchema->currentIndex(), 0, 4)];
    // Robin Hood probes linearly whatever the lane had chosen before.
    if (N.Schema == TSchema::RobinHood)
        N.Kolizie = 0;
    return N;
}

void TPanelStlpca::NastavOvladanie(const TStlpec& Stlpec, int32_t SpolocneM, bool MozeOdobrat) {
    const TNastavenieStlpca& N = Stlpec.Nastavenie();
    // Blocked because toggled and valueChanged also fire on changes made from code, and Zmenene
    // would then echo the lane's own configuration back.
    const QSignalBlocker B1(ComboBoxForma), B2(ComboBoxFunkcia), B3(ComboBoxKolizie),
        B4(CheckBoxVlastneM), B5(SpinBoxM);
    const QSignalBlocker B6(ComboBoxSchema), B7(CheckBoxGraf);
    // A lane that newly grows, cleans up or cycles shows its costs' chart at once.
    if (MaGraf(N) && (!MaGraf(Nastavenie_) || N.Schema != Nastavenie_.Schema))
        CheckBoxGraf->setChecked(true);
    Nastavenie_ = N;
    // A lane counts as lab when its configuration is one, or when the lane itself is not the
    // program's.
    Lab_ = JeLab(N) || !Stlpec.Povodny();
    ComboBoxForma->setCurrentIndex(N.Otvorene ? 1 : 0);
    ComboBoxFunkcia->setCurrentIndex(N.Funkcia);
    ComboBoxKolizie->setCurrentIndex(N.Kolizie);
    ComboBoxSchema->setCurrentIndex(static_cast<int>(N.Schema));
    // The scheme decides what else there is to choose: chaining has no probe sequence,
    // Robin Hood probes linearly, cuckoo has its own two functions.
    const bool Povodna = N.Schema == TSchema::Povodna;
    ComboBoxForma->setEnabled(Povodna);
    // Under the program's rules, collisions are chosen only for closed hashing; in the lab, only
    // the closed scheme has a choice.
    ComboBoxKolizie->setEnabled(Povodna ? !N.Otvorene : N.Schema == TSchema::Uzavreta);
    ComboBoxFunkcia->setEnabled(N.Schema != TSchema::Kukucka);
    ButtonNoveAB->setVisible(N.Funkcia == FunkciaRodina && N.Schema != TSchema::Kukucka);
    // The range is set before the value, since a value above the old maximum would otherwise be
    // cut down to it.
    SpinBoxM->setRange(1, NajvacsiaVelkost(N));
    CheckBoxVlastneM->setChecked(N.Velkost > 0);
    // With custom m off, the box shows the shared m, greyed out.
    SpinBoxM->setValue(N.Velkost > 0 ? N.Velkost : SpolocneM);
    SpinBoxM->setEnabled(N.Velkost > 0);
    ButtonOdobrat->setEnabled(MozeOdobrat);
    QString Nazov = QString::fromStdString(Stlpec.Nazov());
    if (Stlpec.Chyba())
        Nazov += QStringLiteral("\n") + QString::fromStdString(*Stlpec.Chyba());
    LabelNazov->setText(Nazov);
    // The program's lanes keep their picture exactly; a lab lane shows its own.
    Obraz->setVisible(!Lab_);
    Plocha->setVisible(Lab_);
    // The step row and trace text are for lab lanes only, and they stay hidden while presenting.
    for (QWidget* W : std::initializer_list<QWidget*>{ButtonKrokSpat, LabelKrokOperacie,
                                                      ButtonKrokDalej, TextPriebeh})
        W->setVisible(Lab_ && !Prezentacia_);
    CheckBoxGraf->setVisible(Lab_ && !Prezentacia_);
    Graf->setVisible(Lab_ && !Prezentacia_ && CheckBoxGraf->isChecked());
}

std::size_t TPanelStlpca::PocetKrokovOperacie() const {
    // Zero when the operation left no trace to step through.
    return LabUkaz_->Priebeh ? LabUkaz_->Priebeh->Kroky.size() : 0;
}

void TPanelStlpca::UkazLab(const TStlpec& S, const std::vector<TKrok>& Kroky) {
    TLabUkaz& U = *LabUkaz_;
    // Everything is reset, so nothing from the previous operation lingers.
    U = TLabUkaz{};
    U.Popis = PopisLab(S, Kroky);
    // A growing lane's m changes as it plays: its name with it.
    QString Nazov = QString::fromStdString(S.Nazov());
    if (S.Chyba())
        Nazov += QStringLiteral("\n") + QString::fromStdString(*S.Chyba());
    LabelNazov->setText(Nazov);
    if (const TTabulkaLab* T = S.Lab()) {
        U.Obsah = T->Obsah();
        // The words as they read now, copied: the lane may be replaced before a repaint.
        auto Slovnik = std::make_shared<TSlovnik>(T->Slovnik());
        const bool Slova = T->Nastavenie().Slova;
        // Shows the word for a key that indexes the copied dictionary when the lane uses words,
        // and the number itself otherwise. For example, key 5 with three words shows "5".
        U.TextKluca = [Slovnik, Slova](int32_t Kluc) {
            return Slova && Kluc >= 0 && Kluc < Slovnik->Pocet() ? Slovnik->Slovo(Kluc)
                                                                 : std::to_string(Kluc);
        };
        // Stepping needs a trace with Pred and at least one step; Ciele gets one target per step,
        // -1 where there is no eviction.
        if (const TPriebehLab* P = S.PriebehLab(); P && P->Pred && !P->Kroky.empty()) {
            U.Priebeh = *P;
            for (const TKrokLab& K : P->Kroky)
                U.Ciele.push_back(K.Akcia == TAkciaLab::Vyhodenie && K.Obsah >= 0
                                      ? CielVyhodeniaLab(K, T->Kod(K.Obsah))
                                      : -1);
        }
        Graf->Ukaz(S.Ceny(), S.Prehesovania());
    } else {
        U.TextKluca = [](int32_t Kluc) { return std::to_string(Kluc); };
        Graf->Ukaz({}, {});
    }
    // Starts at the last step, so the lane first shows the operation's outcome; 0 when there is no
    // trace.
    KrokOperacie_ = U.Priebeh ? U.Priebeh->Kroky.size() - 1 : 0;
    UkazLabKrok();
}

void TPanelStlpca::UkazKrokOperacie(std::size_t Krok) {
    if (PocetKrokovOperacie() == 0)
        return;
    // Clamped, so pressing forward at the last step stays on it. For example, with 4 steps a
    // request for step 7 shows step 3, the last.
    KrokOperacie_ = std::min(Krok, PocetKrokovOperacie() - 1);
    UkazLabKrok();
}

void TPanelStlpca::UkazLabKrok() {
    const TLabUkaz& U = *LabUkaz_;
    const std::size_t Pocet = PocetKrokovOperacie();
    QString Slova = QString::fromStdString(U.Popis.Nadpis);
    if (Pocet > 0) {
        const TPriebehLab& P = *U.Priebeh;
        const TKrokLab& K = P.Kroky[KrokOperacie_];
        // The area shows the state after this step, with the step and its eviction target marked.
        Plocha->Ukaz(StavPoKroku(P, KrokOperacie_), U.TextKluca, K, U.Ciele[KrokOperacie_]);
        LabelKrokOperacie->setText(
            QStringLiteral("krok %1 z %2").arg(KrokOperacie_ + 1).arg(Pocet));
        Slova += QStringLiteral(" · krok %1: ").arg(KrokOperacie_ + 1) +
                 QString::fromStdString(U.Popis.Kroky[KrokOperacie_]);
    } else {
        Plocha->Ukaz(U.Obsah, U.TextKluca, std::nullopt);
        LabelKrokOperacie->setText(QStringLiteral("žiadny krok operácie"));
    }
    // While an earlier step is shown, the outcome is not told yet.
    if (Pocet == 0 || KrokOperacie_ + 1 == Pocet) {
        if (!Slova.isEmpty())
            Slova += QLatin1Char('\n');
        Slova += QString::fromStdString(U.Popis.Vysledok);
    }
    LabelVysledok->setText(Slova);
    ButtonKrokSpat->setEnabled(Pocet > 0 && KrokOperacie_ > 0);
    ButtonKrokDalej->setEnabled(Pocet > 0 && KrokOperacie_ + 1 < Pocet);
    // Index 0 is passed even when there are no steps.
    TextPriebeh->setPlainText(QString::fromStdString(U.Popis.Text(KrokOperacie_)));
}

// For a program lane: redraws the table, then lays the step's highlight over it or clears the
// layer. Vrstva_ 0 means no layer.
void TPanelStlpca::UkazKrok(const TKrokStlpca& Krok) {
    // Redrawn first, so the highlight lies over the table as it is now.
    Prekresli();
    if (Krok.Zvyraznenie.Ramy.empty()) {
        Obraz->ZrusVrstvu();
        Vrstva_ = 0;
    } else {
        Vrstva_ = Obraz->NastavVrstvu(Krok.Zvyraznenie);
    }
    QString Text = QString::fromStdString(Krok.Nadpis);
    if (!Text.isEmpty())
        Text += QLatin1Char('\n');
    LabelVysledok->setText(Text + QString::fromStdString(Krok.Vysledok));
}

void TPanelStlpca::Prekresli() {
    // With no source, or no table from it, the picture is left as it was.
    if (const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr) {
        // The bitmap is sized to the widget before drawing, because the table lays itself out for
        // the picture's size.
        Obraz->SetBitmapSize(Obraz->width(), Obraz->height());
        Tabulka->Vykresli(*Obraz);
    }
}

bool TPanelStlpca::eventFilter(QObject* Watched, QEvent* Event) {
    // The table is laid out for the picture's size: a new size draws it anew.
    if (Watched == Obraz && Event->type() == QEvent::Resize)
        Prekresli();
    return QGroupBox::eventFilter(Watched, Event);
}

void TPanelStlpca::NastavPrezentaciu(bool Zapnut, double Krat) {
    // The early return stops a second switch-on from saving the already enlarged fonts as the ones
    // to restore.
    if (Zapnut == Prezentacia_)
        return;
    Prezentacia_ = Zapnut;
    for (QWidget* W : std::initializer_list<QWidget*>{
             ComboBoxForma, ComboBoxFunkcia, ComboBoxKolizie, CheckBoxVlastneM, SpinBoxM,
             ButtonOdobrat, ComboBoxSchema, ButtonMoznosti})
        W->setVisible(!Zapnut);
    // The same rule as in NastavOvladanie, now also hidden while presenting.
    ButtonNoveAB->setVisible(!Zapnut && Nastavenie_.Funkcia == FunkciaRodina &&
                             Nastavenie_.Schema != TSchema::Kukucka);
    // The lab lane keeps its picture, its steps' row and words; the trace text and the
    // chart make room.
    for (QWidget* W : std::initializer_list<QWidget*>{TextPriebeh, CheckBoxGraf})
        W->setVisible(!Zapnut && Lab_);
    Graf->setVisible(!Zapnut && Lab_ && CheckBoxGraf->isChecked());
    if (Zapnut) {
        // The fonts are saved before enlarging and restored when presentation ends.
        PismoNazvu_ = LabelNazov->font();
        PismoVysledku_ = LabelVysledok->font();
        // Larger type wraps into more lines: room for them, so no word is cut.
        if (auto* Nazov = qobject_cast<TStalyPopis*>(LabelNazov))
            Nazov->NastavRiadky(3);
        if (auto* Vysledok = qobject_cast<TStalyPopis*>(LabelVysledok))
            Vysledok->NastavRiadky(6);
        for (QLabel* L : {LabelNazov, LabelVysledok}) {
            QFont F = L->font();
            // pointSizeF is -1 for a font set in pixels, so the size that defines the font is the
            // one scaled. For example, at Krat 1.5 9 pt becomes 13.5 pt and 12 px becomes 18 px.
            if (F.pointSizeF() > 0)
                F.setPointSizeF(F.pointSizeF() * Krat);
            else
                F.setPixelSize(qRound(F.pixelSize() * Krat));
            L->setFont(F);
        }
    } else {
        LabelNazov->setFont(PismoNazvu_);
        LabelVysledok->setFont(PismoVysledku_);
        // Back to the two and four lines the labels were created with.
        if (auto* Nazov = qobject_cast<TStalyPopis*>(LabelNazov))
            Nazov->NastavRiadky(2);
        if (auto* Vysledok = qobject_cast<TStalyPopis*>(LabelVysledok))
            Vysledok->NastavRiadky(4);
    }
}
