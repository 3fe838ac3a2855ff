#include "ui/experiment/UnitExperiment.h"

#include "picture/Priblizenie.h"
#include "platform/Dialogs.h"
#include "platform/Sklonovanie.h"
#include "ui/experiment/ExperimentChart.h"
#include "ui/experiment/TabulkaHodnot.h"
#include "ui/widgets/Oznam.h"
#include "ui/widgets/SaveFile.h"
#include "ui/widgets/ToolWindowPlace.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <random>

namespace {

template <class T>
T* Nazvany(T* Control, const char* Meno, const QString& Popis, const QString& Tip = {}) {
    Control->setObjectName(QString::fromLatin1(Meno));
    Control->setAccessibleName(Popis);
    if (!Tip.isEmpty())
        Control->setToolTip(Tip);
    return Control;
}

// A label that shows content is heard by its text: its role goes into the description.
QLabel* NovyPopis(QWidget* Rodic, const char* Meno, const QString& Uloha, const QString& Tip = {}) {
    auto* L = new QLabel(Rodic);
    L->setObjectName(QString::fromLatin1(Meno));
    L->setAccessibleDescription(Uloha);
    if (!Tip.isEmpty())
        L->setToolTip(Tip);
    return L;
}

QComboBox* Zoznam(QWidget* Rodic, const char* Meno, const QString& Popis,
                  const QStringList& Polozky) {
    auto* Z = Nazvany(new QComboBox(Rodic), Meno, Popis);
    Z->addItems(Polozky);
    return Z;
}

QPushButton* Tlacidlo(QWidget* Rodic, const char* Meno, const QString& Text, const QString& Tip) {
    auto* B = Nazvany(new QPushButton(Text, Rodic), Meno, QString(Text).remove(QChar(0x2026)), Tip);
    B->setAutoDefault(false);
    return B;
}

QString CisloSk(double X, int Miesta) {
    return QLocale(QLocale::Slovak, QLocale::Slovakia).toString(X, 'f', Miesta);
}

// "0,05 až 0,95 po 0,05": the grid of load factors of a form.
QString PopisNaplneni(bool Otvorene) {
    const std::vector<double> A = PredvoleneNaplnenia(Otvorene);
    return CisloSk(A.front(), 2) + QStringLiteral(" až ") + CisloSk(A.back(), 2) +
           QStringLiteral(" po ") + CisloSk(A[1] - A[0], 2);
}

uint64_t NoveZrno() {
    std::random_device Zdroj;
    return std::uniform_int_distribution<uint64_t>(1, 999999999)(Zdroj);
}

// One warning for a file that could not be written. The system's reason would come in
// English, so the warning says in Slovak what usually lies behind it.
// The warning of a file that could not be written, the same whatever the reason.
std::function<std::string(const QString&)> Varovanie(const QString& Subor) {
    return [Subor](const QString&) {
        return ("Súbor „" + Subor +
                "“ sa nepodarilo zapísať. Skontrolujte, či priečinok existuje, či doň môžete "
                "zapisovať a či je na disku miesto.")
            .toStdString();
    };
}

} // namespace

TFormExperiment::TFormExperiment(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    qRegisterMetaType<TVysledokPtr>("TVysledokPtr");
    setObjectName(QStringLiteral("FormExperiment"));
    setWindowTitle(QStringLiteral("Experiment"));

    // ---- Settings
    ComboBoxForma =
        Zoznam(this, "ComboBoxForma", QStringLiteral("Forma hešovania"),
               {QStringLiteral("Zatvorené hešovanie"), QStringLiteral("Otvorené hešovanie")});
    ComboBoxFunkcia = Zoznam(this, "ComboBoxFunkcia", QStringLiteral("Hešovacia funkcia"),
                             {QStringLiteral("Metóda delenia"), QStringLiteral("Metóda násobenia"),
                              QStringLiteral("Univerzálne hešovanie")});
    ComboBoxFunkcia->setToolTip(QStringLiteral("Pri univerzálnom hešovaní sa pre každú tabuľku "
                                               "zvlášť vyžrebuje jedna zo štyroch funkcií."));
    ComboBoxKolizie = Zoznam(this, "ComboBoxKolizie", QStringLiteral("Riešenie kolízií"),
                             {QStringLiteral("Lineárne"), QStringLiteral("Kvadratické"),
                              QStringLiteral("Dvojité hešovanie")});
    SpinBoxVelkost = Nazvany(new QSpinBox(this), "SpinBoxVelkost", QStringLiteral("Veľkosť poľa m"),
                             QStringLiteral("Počet miest tabuľky, 1 až 150"));
    SpinBoxVelkost->setRange(1, 150);
    SpinBoxVelkost->setValue(13);
    ComboBoxKluce = Zoznam(this, "ComboBoxKluce", QStringLiteral("Kľúče"),
                           {QStringLiteral("náhodné"), QStringLiteral("po sebe idúce 1, 2, 3, …"),
                            QStringLiteral("násobky m")});
    ComboBoxKluce->setToolTip(QStringLiteral(
        "Násobky m sú najhorší prípad metódy delenia: všetky majú domovské miesto 0."));
    SpinBoxTabulky =
        Nazvany(new QSpinBox(this), "SpinBoxTabulky", QStringLiteral("Počet tabuliek na bod"),
                QStringLiteral("Koľko nových tabuliek sa naplní pre každé naplnenie α"));
    SpinBoxTabulky->setRange(1, 100000);
    SpinBoxTabulky->setSingleStep(100);
    SpinBoxTabulky->setValue(1000);
    LabelNaplnenia = NovyPopis(this, "LabelNaplnenia", QStringLiteral("Naplnenia α"),
                               QStringLiteral("n = α · m zaokrúhlené; rovnaké n dáva jeden bod"));
    EditZrno = Nazvany(new QLineEdit(this), "EditZrno", QStringLiteral("Zrno náhody"),
                       QStringLiteral("Rovnaké zrno a nastavenia dávajú rovnaké čísla"));
    EditZrno->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,18}")), EditZrno));
    EditZrno->setText(QString::number(NoveZrno()));
    ButtonNoveZrno = Tlacidlo(this, "ButtonNoveZrno", QStringLiteral("Nové zrno"),
                              QStringLiteral("Vyžrebuje nové zrno náhody"));

    auto* Volby = new QFormLayout;
    Volby->addRow(QStringLiteral("&Forma:"), ComboBoxForma);
    Volby->addRow(QStringLiteral("&Funkcia:"), ComboBoxFunkcia);
    Volby->addRow(QStringLiteral("&Riešenie kolízií:"), ComboBoxKolizie);
    Volby->addRow(QStringLiteral("&Veľkosť m:"), SpinBoxVelkost);
    Volby->addRow(QStringLiteral("&Kľúče:"), ComboBoxKluce);
    Volby->addRow(QStringLiteral("&Tabuliek na bod:"), SpinBoxTabulky);
    Volby->addRow(QStringLiteral("Naplnenia α:"), LabelNaplnenia);
    auto* Zrno = new QHBoxLayout;
    Zrno->addWidget(EditZrno, 1);
    Zrno->addWidget(ButtonNoveZrno);
    Volby->addRow(QStringLiteral("Zrno:"), Zrno);

    ButtonSpustit = Tlacidlo(this, "ButtonSpustit", QStringLiteral("Spustiť"),
                             QStringLiteral("Naplní tabuľky a nakreslí grafy"));
    ButtonZrusit = Tlacidlo(this, "ButtonZrusit", QStringLiteral("Zrušiť"),
                            QStringLiteral("Zastaví výpočet; nič z neho sa nezachová"));
    ProgressBarPostup =
        Nazvany(new QProgressBar(this), "ProgressBarPostup", QStringLiteral("Postup výpočtu"));
    ProgressBarPostup->setRange(0, 1000);
    ProgressBarPostup->setValue(0);
    ProgressBarPostup->setFormat(QStringLiteral("%p %"));
    LabelStav = NovyPopis(this, "LabelStav", QStringLiteral("Stav"));
    LabelStav->setWordWrap(true);

    LabelVysvetlenie = NovyPopis(this, "LabelVysvetlenie", QStringLiteral("Čo sa počíta"));
    LabelVysvetlenie->setWordWrap(true);
    LabelVysvetlenie->setText(QStringLiteral(
        "<p><b>Úspešné hľadanie:</b> koľko miest (pri otvorenom hešovaní uzlov) prezrie Nájsť "
        "pre uložené číslo, priemer cez všetky čísla tabuľky; pri zatvorenom hešovaní je to "
        "1 + počet kolízií / zaplnenosť.</p>"
        "<p><b>Neúspešné hľadanie:</b> koľko miest prezrie Nájsť pre číslo, ktoré v tabuľke nie "
        "je, až po prázdne miesto vrátane neho (pri otvorenom hešovaní všetky uzly zoznamu), "
        "priemer z m takých hľadaní v každej tabuľke.</p>"
        "<p><b>Najdlhší zhluk:</b> najdlhší rad obsadených miest za sebou, aj cez koniec poľa; "
        "pri otvorenom hešovaní najdlhší zoznam.</p>"
        "<p><b>Odmietnuté vloženia:</b> podiel čísel, pre ktoré postupnosť skúšok nenašla voľné "
        "miesto; také číslo sa preskočí.</p>"
        "<p>Každý bod je priemer z nových tabuliek naplnených n = α · m číslami v náhodnom "
        "poradí; pás ukazuje 10. až 90. percentil tabuliek. Počty sú tie isté, aké ukazuje okno "
        "Priebeh operácie.</p>"));

    auto* Lavy = new QVBoxLayout;
    Lavy->addLayout(Volby);
    auto* Spustenie = new QHBoxLayout;
    Spustenie->addWidget(ButtonSpustit);
    Spustenie->addWidget(ButtonZrusit);
    Lavy->addLayout(Spustenie);
    Lavy->addWidget(ProgressBarPostup);
    Lavy->addWidget(LabelStav);
    Lavy->addWidget(LabelVysvetlenie, 1);

    // ---- Charts
    ChartViewNaklady = Nazvany(new TExperimentChart(this), "ChartViewNaklady",
                               QStringLiteral("Graf ceny hľadania"));
    ChartViewZhluky = Nazvany(new TExperimentChart(this), "ChartViewZhluky",
                              QStringLiteral("Graf zhlukov a odmietnutí"));
    TabGrafy = Nazvany(new QTabWidget(this), "TabGrafy", QStringLiteral("Grafy"));
    TabGrafy->addTab(ChartViewNaklady, QStringLiteral("Cena hľadania"));
    TabGrafy->addTab(ChartViewZhluky, QStringLiteral("Zhluky a odmietnutia"));
    ModelHodnot_ = new TModelHodnot(this);
    TabGrafy->addTab(NovaTabulkaHodnot(this, ModelHodnot_), QStringLiteral("Hodnoty"));

    ButtonUlozitGraf = Tlacidlo(this, "ButtonUlozitGraf", QStringLiteral("Uložiť graf…"),
                                QStringLiteral("Uloží zobrazený graf ako obrázok PNG alebo SVG"));
    ButtonUlozitUdaje = Tlacidlo(this, "ButtonUlozitUdaje", QStringLiteral("Uložiť údaje…"),
                                 QStringLiteral("Uloží namerané čísla do súboru CSV"));
    ButtonZavriet = Tlacidlo(this, "ButtonZavriet", QStringLiteral("Zavrieť"),
                             QStringLiteral("Skryje okno; nastavenia aj grafy zostanú"));
    auto* Ukladanie = new QHBoxLayout;
    Ukladanie->addWidget(ButtonUlozitGraf);
    Ukladanie->addWidget(ButtonUlozitUdaje);
    Ukladanie->addStretch(1);
    Ukladanie->addWidget(ButtonZavriet);
    auto* Pravy = new QVBoxLayout;
    Pravy->addWidget(TabGrafy, 1);
    Pravy->addLayout(Ukladanie);

    // The settings and the explanations in a column of their own, the rest for the charts.
    auto* LavyStlpec = new QWidget(this);
    LavyStlpec->setLayout(Lavy);
    LavyStlpec->setFixedWidth(380);
    Lavy->setContentsMargins(0, 0, 0, 0);
    auto* Hlavne = new QHBoxLayout(this);
    Hlavne->addWidget(LavyStlpec, 0);
    Hlavne->addLayout(Pravy, 1);

    QWidget* Poradie[] = {ComboBoxForma,     ComboBoxFunkcia, ComboBoxKolizie, SpinBoxVelkost,
                          ComboBoxKluce,     SpinBoxTabulky,  EditZrno,        ButtonNoveZrno,
                          ButtonSpustit,     ButtonZrusit,    TabGrafy,        ButtonUlozitGraf,
                          ButtonUlozitUdaje, ButtonZavriet};
    for (std::size_t I = 1; I < std::size(Poradie); ++I)
        setTabOrder(Poradie[I - 1], Poradie[I]);

    connect(ButtonSpustit, &QPushButton::clicked, this,
            [this] { ButtonSpustitClick(ButtonSpustit); });
    connect(ButtonZrusit, &QPushButton::clicked, this, [this] { ButtonZrusitClick(ButtonZrusit); });
    connect(ButtonUlozitGraf, &QPushButton::clicked, this,
            [this] { ButtonUlozitGrafClick(ButtonUlozitGraf); });
    connect(ButtonUlozitUdaje, &QPushButton::clicked, this,
            [this] { ButtonUlozitUdajeClick(ButtonUlozitUdaje); });
    connect(ButtonNoveZrno, &QPushButton::clicked, this,
            [this] { ButtonNoveZrnoClick(ButtonNoveZrno); });
    connect(ButtonZavriet, &QPushButton::clicked, this, &QWidget::close);
    connect(ComboBoxForma, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxFormaChange(ComboBoxForma); });
    connect(this, &TFormExperiment::PostupExperimentu, this, &TFormExperiment::PrevezmiPostup,
            Qt::QueuedConnection);
    connect(this, &TFormExperiment::KoniecExperimentu, this, &TFormExperiment::PrevezmiVysledok,
            Qt::QueuedConnection);

    // ---- Zoom of both charts, with the main picture's keys
    const auto Priblizenie = [this](auto Nove) {
        for (TExperimentChart* Graf : {ChartViewNaklady, ChartViewZhluky})
            Graf->NastavPriblizenie(Nove(Graf));
    };
    const auto Skratka = [this](const char* Meno, QList<QKeySequence> Klavesy, auto Akcia) {
        auto* A = new QAction(this);
        A->setObjectName(QString::fromLatin1(Meno));
        A->setShortcuts(Klavesy);
        A->setShortcutContext(Qt::WindowShortcut);
        addAction(A);
        connect(A, &QAction::triggered, this, Akcia);
    };
    Skratka("ActionZvacsitGraf",
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            [Priblizenie] {
                Priblizenie([](TExperimentChart* G) { return DalsiStupen(G->Priblizenie(), 1); });
            });
    Skratka("ActionZmensitGraf", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [Priblizenie] {
        Priblizenie([](TExperimentChart* G) { return DalsiStupen(G->Priblizenie(), -1); });
    });
    Skratka("ActionPovodnaVelkostGrafu", {QKeySequence(Qt::CTRL | Qt::Key_0)},
            [Priblizenie] { Priblizenie([](TExperimentChart*) { return 100; }); });
    Skratka("ActionPrisposobitGraf", {QKeySequence(Qt::CTRL | Qt::Key_9)}, [this, Priblizenie] {
        // The chart shown, or the first one while the values' table is shown.
        const auto* Zobrazeny = qobject_cast<TExperimentChart*>(TabGrafy->currentWidget());
        if (!Zobrazeny)
            Zobrazeny = ChartViewNaklady;
        const int Percenta = Zobrazeny->PrisposobenePriblizenie();
        Priblizenie([Percenta](TExperimentChart*) { return Percenta; });
    });
    for (TExperimentChart* Graf : {ChartViewNaklady, ChartViewZhluky})
        connect(Graf, &TExperimentChart::PriblizenieZiadane, this, [Priblizenie](int Smer) {
            Priblizenie(
                [Smer](TExperimentChart* G) { return DalsiStupen(G->Priblizenie(), Smer); });
        });

    ComboBoxFormaChange(ComboBoxForma);
    NastavBeh(false);
    ZobrazVysledok();
    resize(1100, 680);
}

TFormExperiment::~TFormExperiment() {
    ZastavVypocet();
}

void TFormExperiment::Ukaz(const THesovanie* Aktualna, int32_t VolbaFunkcie) {
    if (Aktualna && !Bezi()) {
        const std::array<int32_t, 4> Konfiguracia{Aktualna->Otvorene ? 1 : 0, Aktualna->Velkost,
                                                  VolbaFunkcie, Aktualna->Kolizie};
        if (Konfiguracia != VidenaTabulka_) {
            VidenaTabulka_ = Konfiguracia;
            ComboBoxForma->setCurrentIndex(Konfiguracia[0]);
            SpinBoxVelkost->setValue(Konfiguracia[1]);
            ComboBoxFunkcia->setCurrentIndex(Konfiguracia[2]);
            ComboBoxKolizie->setCurrentIndex(Konfiguracia[3]);
        }
    }
    // First showing: beside the main window where the screen has room, else over
    // its picture; later showings keep wherever the user put it.
    if (parentWidget())
        PlaceBesideOnce(*this, *parentWidget(), 0, Umiestnene_);
    show();
    raise();
    activateWindow();
}

void TFormExperiment::keyPressEvent(QKeyEvent* Event) {
    // Esc puts the window away like the other tool windows; a running experiment goes on.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(Event);
}

TNastaveniaExperimentu TFormExperiment::Nastavenia() const {
    TNastaveniaExperimentu N;
    N.Otvorene = ComboBoxForma->currentIndex() == 1;
    N.Funkcia = ComboBoxFunkcia->currentIndex();
    N.Kolizie = ComboBoxKolizie->currentIndex();
    N.Velkost = SpinBoxVelkost->value();
    N.Kluce = static_cast<TKluce>(ComboBoxKluce->currentIndex());
    N.TabuliekNaBod = SpinBoxTabulky->value();
    N.Naplnenia = PredvoleneNaplnenia(N.Otvorene);
    N.Zrno = EditZrno->text().toULongLong();
    return N;
}

void TFormExperiment::ComboBoxFormaChange(QObject*) {
    const bool Otvorene = ComboBoxForma->currentIndex() == 1;
    ComboBoxKolizie->setEnabled(!Otvorene && !Bezi());
    LabelNaplnenia->setText(PopisNaplneni(Otvorene));
}

void TFormExperiment::ButtonNoveZrnoClick(QObject*) {
    EditZrno->setText(QString::number(NoveZrno()));
}

void TFormExperiment::ButtonSpustitClick(QObject*) {
    if (Bezi())
        return;
    if (EditZrno->text().isEmpty())
        ButtonNoveZrnoClick(ButtonNoveZrno);
    const TNastaveniaExperimentu N = Nastavenia();
    Vysledok_.reset();
    ZobrazVysledok();
    Zrusit_ = false;
    const quint64 Beh = ++Beh_;
    NastavBeh(true);
    LabelStav->setText(QStringLiteral("Počíta sa…"));
    // The thread gets its own copy of the settings and talks back only by signals.
    Vlakno_ = std::thread([this, N, Beh] {
        TRiadenieExperimentu R;
        R.Zrusit = &Zrusit_;
        R.Postup = [this, Beh](int64_t Hotove, int64_t Celkom) {
            emit PostupExperimentu(Beh,
                                   static_cast<int>(Hotove * 1000 / std::max<int64_t>(Celkom, 1)));
        };
        std::optional<TVysledokExperimentu> V = VykonajExperiment(N, R);
        emit KoniecExperimentu(Beh, V ? std::make_shared<const TVysledokExperimentu>(std::move(*V))
                                      : TVysledokPtr());
    });
}

void TFormExperiment::ButtonZrusitClick(QObject*) {
    if (!Bezi())
        return;
    ZastavVypocet();
    NastavBeh(false);
    ProgressBarPostup->setValue(0);
    OznamText(LabelStav, QStringLiteral("Zrušené; nič z výpočtu sa nezachovalo."));
}

void TFormExperiment::ZastavVypocet() {
    if (!Vlakno_.joinable())
        return;
    Zrusit_ = true;
    // The workers look at the flag after every few tables, so this wait is short.
    Vlakno_.join();
    ++Beh_; // whatever the stopped run still has on its way is no longer wanted
}

void TFormExperiment::PrevezmiPostup(quint64 Beh, int Promile) {
    if (Beh == Beh_ && Bezi())
        ProgressBarPostup->setValue(Promile);
}

void TFormExperiment::PrevezmiVysledok(quint64 Beh, TVysledokPtr Vysledok) {
    if (Beh != Beh_)
        return;
    if (Vlakno_.joinable())
        Vlakno_.join(); // it has sent its last word and is ending
    NastavBeh(false);
    Vysledok_ = std::move(Vysledok);
    ProgressBarPostup->setValue(Vysledok_ ? 1000 : 0);
    OznamText(LabelStav, Vysledok_ ? QStringLiteral("Hotovo: %1.")
                                         .arg(QString::fromStdString(PocetSlovom(
                                             static_cast<int64_t>(Vysledok_->Body.size()) *
                                                 Vysledok_->Nastavenia.TabuliekNaBod,
                                             "tabuľka", "tabuľky", "tabuliek")))
                                   : QStringLiteral("Zrušené; nič z výpočtu sa nezachovalo."));
    ZobrazVysledok();
}

void TFormExperiment::NastavBeh(bool Bezi) {
    for (QWidget* W : std::initializer_list<QWidget*>{ComboBoxForma, ComboBoxFunkcia,
                                                      SpinBoxVelkost, ComboBoxKluce, SpinBoxTabulky,
                                                      EditZrno, ButtonNoveZrno, ButtonSpustit})
        W->setEnabled(!Bezi);
    ComboBoxKolizie->setEnabled(!Bezi && ComboBoxForma->currentIndex() == 0);
    ButtonZrusit->setEnabled(Bezi);
    ButtonUlozitGraf->setEnabled(!Bezi && Vysledok_);
    ButtonUlozitUdaje->setEnabled(!Bezi && Vysledok_);
}

void TFormExperiment::ZobrazVysledok() {
    ChartViewNaklady->Nastav(GrafNakladov(Vysledok_.get()));
    ChartViewZhluky->Nastav(GrafZhlukov(Vysledok_.get()));
    ModelHodnot_->Nastav(Vysledok_.get());
    ButtonUlozitGraf->setEnabled(!Bezi() && Vysledok_);
    ButtonUlozitUdaje->setEnabled(!Bezi() && Vysledok_);
}

bool TFormExperiment::UlozGraf(const QString& Subor) {
    // The tab shown may be the table of values: then the first chart is saved.
    const auto* Graf = dynamic_cast<const TExperimentChart*>(TabGrafy->currentWidget());
    if (!Graf)
        Graf = ChartViewNaklady;
    const QSize Velkost = Graf->size();
    const bool Svg = Subor.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return SaveFileOrWarn(
        Subor,
        [&](QIODevice& Subor_) {
            if (Svg) {
                QSvgGenerator Generator;
                Generator.setOutputDevice(&Subor_);
                Generator.setSize(Velkost);
                Generator.setViewBox(QRect(QPoint(0, 0), Velkost));
                Generator.setTitle(windowTitle());
                // Text the size it has on the screen (the generator assumes 72 dpi).
                Generator.setResolution(Graf->logicalDpiX());
                QPainter Maliar(&Generator);
                Graf->Nakresli(Maliar, QRect(QPoint(0, 0), Velkost));
                Maliar.end();
                return true;
            }
            const qreal Mierka = 2; // sharp enough for a handout
            QImage Obraz(Velkost * Mierka, QImage::Format_ARGB32_Premultiplied);
            Obraz.setDevicePixelRatio(Mierka);
            Obraz.fill(Qt::white);
            QPainter Maliar(&Obraz);
            Graf->Nakresli(Maliar, QRect(QPoint(0, 0), Velkost));
            Maliar.end();
            return Obraz.save(&Subor_, "PNG");
        },
        Varovanie(Subor));
}

bool TFormExperiment::UlozUdaje(const QString& Subor) {
    if (!Vysledok_)
        return false;
    const std::string Text = CsvVysledku(*Vysledok_);
    return SaveFileOrWarn(
        Subor,
        [&Text](QIODevice& Subor_) {
            return Subor_.write(Text.data(), static_cast<qint64>(Text.size())) ==
                   static_cast<qint64>(Text.size());
        },
        Varovanie(Subor));
}

void TFormExperiment::ButtonUlozitGrafClick(QObject*) {
    const QString Subor =
        KamUlozit(this, QStringLiteral("Uložiť graf"), QStringLiteral("experiment.png"),
                  {QStringLiteral("Obrázok PNG (*.png)"), QStringLiteral("Obrázok SVG (*.svg)")});
    if (!Subor.isEmpty())
        UlozGraf(Subor);
}

void TFormExperiment::ButtonUlozitUdajeClick(QObject*) {
    const QString Subor =
        KamUlozit(this, QStringLiteral("Uložiť údaje"), QStringLiteral("experiment.csv"),
                  {QStringLiteral("Údaje CSV (*.csv)")});
    if (!Subor.isEmpty())
        UlozUdaje(Subor);
}
