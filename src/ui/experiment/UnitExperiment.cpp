/*
 * The experiment window: a fixed-width settings column beside tabs with two charts and a table of
 * values. It runs one workload at a time on a background std::thread. Filling tables goes from
 * ButtonSpustitClick through VykonajExperiment and KoniecExperimentu to PrevezmiVysledok; removal,
 * growth and collision runs go from SpustiPokus through KoniecPokusu to PrevezmiPokus. The thread
 * reaches the window only through queued signals tagged with the run number Beh_, and each
 * receiver drops a signal whose number is no longer current. Each workload keeps its own result,
 * and ZobrazVysledok, MaVysledok and CsvZobrazeneho pick the one for the workload chosen now, so
 * switching workloads keeps earlier results for showing and saving.
 */
#include "ui/experiment/UnitExperiment.h"

#include "experiment/GrafyLab.h"
#include "lab/PriebehLab.h"
#include "lab/Zlomok.h"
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
#include <QDoubleSpinBox>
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
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

// Returns the same pointer with its own type T, so a call can wrap a fresh `new` and be assigned
// straight to a typed member. The tooltip is set only for a non-empty tip, so a tip given earlier
// is not wiped.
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
    // Unlike Nazvany, no accessible name is set, so a screen reader reads the label's current text
    // as its name and gives its role only as the description.
    auto* L = new QLabel(Rodic);
    L->setObjectName(QString::fromLatin1(Meno));
    L->setAccessibleDescription(Uloha);
    if (!Tip.isEmpty())
        L->setToolTip(Tip);
    return L;
}

QComboBox* Zoznam(QWidget* Rodic, const char* Meno, const QString& Popis,
                  const QStringList& Polozky) {
    // Items are added in the order given, and the handlers read the choice only by currentIndex().
    // For ComboBoxForma, for example, index 1 means open hashing, so reordering a list changes
    // what every reader of it means.
    auto* Z = Nazvany(new QComboBox(Rodic), Meno, Popis);
    Z->addItems(Polozky);
    return Z;
}

QPushButton* Tlacidlo(QWidget* Rodic, const char* Meno, const QString& Text, const QString& Tip) {
    // The accessible name is the button text without any U+2026 ellipsis, so "Uložiť graf…" is
    // read as "Uložiť graf". Without auto-default, focusing a button does not make it the one that
    // Enter presses.
    auto* B = Nazvany(new QPushButton(Text, Rodic), Meno, QString(Text).remove(QChar(0x2026)), Tip);
    B->setAutoDefault(false);
    return B;
}

QString CisloSk(double X, int Miesta) {
    // Slovak locale, so the decimal separator is a comma, with exactly Miesta digits after it:
    // CisloSk(0.05, 2) gives "0,05".
    return QLocale(QLocale::Slovak, QLocale::Slovakia).toString(X, 'f', Miesta);
}

// "0,05 až 0,95 po 0,05": the grid of load factors of a form.
QString PopisNaplneni(bool Otvorene) {
    // The step is taken as the difference of the first two grid values, so the preset grid must
    // hold at least two values, and the text is right only for an evenly spaced grid. For 0.05,
    // 0.10, …, 0.95 it gives "0,05 až 0,95 po 0,05".
    const std::vector<double> A = PredvoleneNaplnenia(Otvorene);
    return CisloSk(A.front(), 2) + QStringLiteral(" až ") + CisloSk(A.back(), 2) +
           QStringLiteral(" po ") + CisloSk(A[1] - A[0], 2);
}

uint64_t NoveZrno() {
    // A fresh seed from std::random_device, between 1 and 999 999 999. It has at most nine digits,
    // so it always passes the 1-to-18-digit validator of EditZrno, and it is never 0.
    std::random_device Zdroj;
    return std::uniform_int_distribution<uint64_t>(1, 999999999)(Zdroj);
}

// One warning for a file that could not be written. The system's reason would come in
// English, so the warning says in Slovak what usually lies behind it.
// The warning of a file that could not be written, the same whatever the reason.
std::function<std::string(const QString&)> Varovanie(const QString& Subor) {
    // The closure holds its own copy of the file name, so it still has it when SaveFileOrWarn
    // calls it after this function has returned. toStdString turns the Slovak text into UTF-8.
    return [Subor](const QString&) {
        return ("Súbor „" + Subor +
                "“ sa nepodarilo zapísať. Skontrolujte, či priečinok existuje, či doň môžete "
                "zapisovať a či je na disku miesto.")
            .toStdString();
    };
}

// What the workload counts, in a few sentences, with the source of every formula.
QString VysvetleniePokusu(TPokus P) {
    // Picks the rich-text explanation shown in LabelVysvetlenie for a workload. Pridavanie breaks
    // out of the switch, so it gets the text after the switch, as does any value the cases do not
    // list.
    switch (P) {
    case TPokus::Odstranovanie:
        return QStringLiteral(
            "<p><b>Pridávanie a odstraňovanie:</b> tabuľka sa naplní na n = α · m kľúčov, potom "
            "sa v každom kole odstráni náhodný uložený kľúč a vloží nový. Po každých k kolách sa "
            "zmeria úspešné a neúspešné hľadanie; tri druhy dostanú tie isté kľúče.</p>"
            "<p><b>Zmazané miesta</b> zostanú ako značky, hľadanie cez ne prechádza; <b>posun "
            "späť</b> (len lineárne; Knuth, algoritmus R) značky nenechá; <b>čistenie</b> "
            "prehešuje tabuľku, keď (n + d) / m prekročí hranicu.</p>"
            "<p>Vzorec pri α: lineárne a kvadratické skúšanie podľa Knutha (TAOCP 3, § 6.4), "
            "dvojité ako rovnomerné hešovanie (CLRS, 3. vyd., vety 11.6 a 11.8).</p>");
    case TPokus::Rast:
        return QStringLiteral(
            "<p><b>Rastúca tabuľka:</b> vloží sa N náhodných kľúčov; keď n / m prekročí hranicu "
            "predvoľby, tabuľka sa prehešuje na novú veľkosť. Cena vloženia obsahuje aj "
            "preloženia, preto graf pri prehešovaní vyskočí. Amortizovaná cena po i vloženiach "
            "je súčet ich cien deleno i.</p>"
            "<p><b>Hranica</b> (lineárne skúšanie, rast aspoň na 2m): U(a) + 2·U(a/2), a je "
            "horná hranica α, U(α) = ½(1 + 1/(1 − α)²) je cena vloženia (Knuth, TAOCP 3, "
            "§ 6.4), 2 sú preloženia na vloženie pri zdvojnásobovaní (CLRS, 3. vyd., kap. "
            "17.4). Pre iné skúšanie a reťazce vzorec neuvádzame (—).</p>");
    case TPokus::Kolizia:
        return QStringLiteral(
            "<p><b>Pravdepodobnosť kolízie:</b> 100 000-krát sa vyžrebuje h(k) = ((a·k + b) mod "
            "p) mod m, p = 2 147 483 647, a od 1 po p − 1, b od 0 po p − 1, a spočíta sa, pri "
            "koľkých majú kľúče x a y to isté miesto.</p>"
            "<p>Pre rôzne kľúče je to najviac 1/m (CLRS, 3. vyd., veta 11.5). Presne: (a, b) "
            "prejde na miesta (r, s), r ≠ s, jedna k jednej, teda počet dvojíc r ≠ s s rovnakým "
            "zvyškom mod m deleno p(p − 1).</p>");
    case TPokus::Pridavanie:
        break;
    }
    // The fill-only explanation, shown at start-up and whenever the workload combo is on "len
    // pridávanie".
    return QStringLiteral(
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
        "Priebeh operácie.</p>"
        "<p><b>Rozptyl</b> jedného hľadania je v tabuľke Hodnoty, pri ňom vzorec, kde je "
        "známy: úspešné lineárne 1/(3(1 − α)³) − 1/(4(1 − α)²) − 1/12 (Knuth, TAOCP 3, "
        "§ 6.4), neúspešné dvojité α/(1 − α)² (rovnomerné hešovanie, geometrické rozdelenie), "
        "zreťazenie α/2 + α²/12 a α (Poissonovo rozdelenie); inde —. <b>Robin Hood</b> "
        "(Celis, 1986) má priemer úspešného ako lineárne skúšanie, iný vzorec —. "
        "<b>Kukučie</b> (Pagh a Rodler, 2001), m miest v každej z dvoch tabuliek: neúspešné "
        "vždy 2, úspešné najviac 2, vzorec —.</p>");
}

} // namespace

// The Qt::Window flag makes the form a top-level window of its own, even though it has a parent.
// The constructor ends by calling the change handlers once, because no signal fires for the
// initial values.
TFormExperiment::TFormExperiment(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    // The pointer types are registered by name so they can be copied through the queued
    // connections made below. Without registration, a queued signal carrying them could not be
    // delivered.
    qRegisterMetaType<TVysledokPtr>("TVysledokPtr");
    qRegisterMetaType<TPokusPtr>("TPokusPtr");
    setObjectName(QStringLiteral("FormExperiment"));
    setWindowTitle(QStringLiteral("Experiment"));

    // ---- Settings
    ComboBoxForma =
        Zoznam(this, "ComboBoxForma", QStringLiteral("Forma hešovania"),
               {QStringLiteral("Zatvorené hešovanie"), QStringLiteral("Otvorené hešovanie")});
    // N.Funkcia is this combo's index, so the item order must match what the lab code expects.
    ComboBoxFunkcia = Zoznam(this, "ComboBoxFunkcia", QStringLiteral("Hešovacia funkcia"),
                             {QStringLiteral("Metóda delenia"), QStringLiteral("Metóda násobenia"),
                              QStringLiteral("Univerzálne hešovanie")});
    // Set separately because Zoznam takes no tooltip.
    ComboBoxFunkcia->setToolTip(QStringLiteral("Pri univerzálnom hešovaní sa pre každú tabuľku "
                                               "zvlášť vyžrebuje jedna zo štyroch funkcií."));
    // Indices 3 and 4 (Robin Hood, cuckoo) are treated apart: Nastavenia maps them to 0 for open
    // hashing, and ComboBoxPokusChange disables them for every workload except filling.
    ComboBoxKolizie = Zoznam(this, "ComboBoxKolizie", QStringLiteral("Riešenie kolízií"),
                             {QStringLiteral("Lineárne"), QStringLiteral("Kvadratické"),
                              QStringLiteral("Dvojité hešovanie"), QStringLiteral("Robin Hood"),
                              QStringLiteral("Kukučie hešovanie")});
    // The range 1 to 150 holds for filling only; ComboBoxPokusChange raises the maximum for the
    // other workloads and rewrites this tooltip.
    SpinBoxVelkost = Nazvany(new QSpinBox(this), "SpinBoxVelkost", QStringLiteral("Veľkosť poľa m"),
                             QStringLiteral("Počet miest tabuľky, 1 až 150"));
    SpinBoxVelkost->setRange(1, 150);
    SpinBoxVelkost->setValue(13);
    // Nastavenia casts this index to TKluce, so the items must stay in the enum's order.
    ComboBoxKluce = Zoznam(this, "ComboBoxKluce", QStringLiteral("Kľúče"),
                           {QStringLiteral("náhodné"), QStringLiteral("po sebe idúce 1, 2, 3, …"),
                            QStringLiteral("násobky m")});
    ComboBoxKluce->setToolTip(QStringLiteral(
        "Násobky m sú najhorší prípad metódy delenia: všetky majú domovské miesto 0."));
    SpinBoxTabulky =
        Nazvany(new QSpinBox(this), "SpinBoxTabulky", QStringLiteral("Počet tabuliek na bod"),
                QStringLiteral("Koľko nových tabuliek sa naplní pre každé naplnenie α"));
    // From 1 to 100 000 fresh tables per point. The value also sets N.Tabulky for removal and
    // growth runs.
    SpinBoxTabulky->setRange(1, 100000);
    SpinBoxTabulky->setSingleStep(100);
    SpinBoxTabulky->setValue(1000);
    // Its text comes from ComboBoxFormaChange, because the grid depends on the form.
    LabelNaplnenia = NovyPopis(this, "LabelNaplnenia", QStringLiteral("Naplnenia α"),
                               QStringLiteral("n = α · m zaokrúhlené; rovnaké n dáva jeden bod"));
    EditZrno = Nazvany(new QLineEdit(this), "EditZrno", QStringLiteral("Zrno náhody"),
                       QStringLiteral("Rovnaké zrno a nastavenia dávajú rovnaké čísla"));
    // The validator allows 1 to 18 digits, so any accepted seed is below 10^18 and fits
    // toULongLong. The field can still be left empty; ButtonSpustitClick then draws a new seed.
    EditZrno->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,18}")), EditZrno));
    EditZrno->setText(QString::number(NoveZrno()));
    ButtonNoveZrno = Tlacidlo(this, "ButtonNoveZrno", QStringLiteral("Nové zrno"),
                              QStringLiteral("Vyžrebuje nové zrno náhody"));

    // Kept in Volby_ so ComboBoxPokusChange can hide the LabelNaplnenia row. The '&' in each label
    // marks a mnemonic that moves focus to that row's field.
    auto* Volby = new QFormLayout;
    Volby_ = Volby;
    Volby->addRow(QStringLiteral("&Forma:"), ComboBoxForma);
    Volby->addRow(QStringLiteral("&Funkcia:"), ComboBoxFunkcia);
    Volby->addRow(QStringLiteral("&Riešenie kolízií:"), ComboBoxKolizie);
    Volby->addRow(QStringLiteral("&Veľkosť m:"), SpinBoxVelkost);
    Volby->addRow(QStringLiteral("&Kľúče:"), ComboBoxKluce);
    Volby->addRow(QStringLiteral("&Tabuliek na bod:"), SpinBoxTabulky);
    // No mnemonic here: the row holds a label, not a field to focus.
    Volby->addRow(QStringLiteral("Naplnenia α:"), LabelNaplnenia);
    auto* Zrno = new QHBoxLayout;
    Zrno->addWidget(EditZrno, 1);
    Zrno->addWidget(ButtonNoveZrno);
    Volby->addRow(QStringLiteral("Zrno:"), Zrno);

    // ---- The workload and the options that only it uses
    ComboBoxPokus =
        Zoznam(this, "ComboBoxPokus", QStringLiteral("Pokus"),
               {QStringLiteral("len pridávanie"), QStringLiteral("pridávanie a odstraňovanie"),
                QStringLiteral("rastúca tabuľka"), QStringLiteral("pravdepodobnosť kolízie")});
    // Read by NastaveniaOdstranovania as the load factor the table reaches before the first round.
    SpinBoxNaplnenie =
        Nazvany(new QDoubleSpinBox(this), "SpinBoxNaplnenie", QStringLiteral("Naplniť na α"),
                QStringLiteral("Na koľko sa tabuľka naplní pred prvým kolom"));
    // Slovak locale, so the box shows and accepts a decimal comma, like the other numbers in the
    // window.
    SpinBoxNaplnenie->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    SpinBoxNaplnenie->setRange(0.05, 0.95);
    SpinBoxNaplnenie->setSingleStep(0.05);
    SpinBoxNaplnenie->setDecimals(2);
    SpinBoxNaplnenie->setValue(0.5);
    SpinBoxKola = Nazvany(new QSpinBox(this), "SpinBoxKola", QStringLiteral("Počet kôl"),
                          QStringLiteral("Kolo: odstráni sa náhodný uložený kľúč a vloží nový"));
    // Up to a million rounds; with SpinBoxBlok as k, a measurement is taken after every k rounds.
    SpinBoxKola->setRange(1, 1000000);
    SpinBoxKola->setSingleStep(500);
    SpinBoxKola->setValue(1000);
    SpinBoxBlok =
        Nazvany(new QSpinBox(this), "SpinBoxBlok", QStringLiteral("Merať po každých k kolách"),
                QStringLiteral("Po koľkých kolách sa zmeria cena hľadania"));
    SpinBoxBlok->setRange(1, 1000000);
    SpinBoxBlok->setSingleStep(50);
    SpinBoxBlok->setValue(25);
    // Free text, checked only when a run starts: PrecitajZlomok in NastaveniaOdstranovania accepts
    // "7/10" or "0,7", and a bad entry stops the start with a message in LabelStav.
    EditCistenie = Nazvany(new QLineEdit(QStringLiteral("0,7"), this), "EditCistenie",
                           QStringLiteral("Čistiť pri (n + d) / m väčšom ako"),
                           QStringLiteral("Zlomok ako 7/10 alebo desatinné číslo 0,7; najviac 1"));
    // Its items and their data come from NaplnPredvolbyRastu. NastaveniaRastu reads the item data,
    // not the index, as the preset.
    ComboBoxRast = Nazvany(new QComboBox(this), "ComboBoxRast", QStringLiteral("Rast tabuľky"));
    // Index 1 means doubling; any other index means the smallest prime ≥ 2m.
    ComboBoxNovaVelkost =
        Zoznam(this, "ComboBoxNovaVelkost", QStringLiteral("Nová veľkosť"),
               {QStringLiteral("najmenšie prvočíslo ≥ 2m"), QStringLiteral("2m")});
    SpinBoxVlozenia =
        Nazvany(new QSpinBox(this), "SpinBoxVlozenia", QStringLiteral("Počet vložení N"),
                QStringLiteral("Koľko náhodných kľúčov sa vloží do rastúcej tabuľky"));
    SpinBoxVlozenia->setRange(1, 100000);
    SpinBoxVlozenia->setSingleStep(500);
    SpinBoxVlozenia->setValue(1000);
    // Each key field accepts only 1 to 10 digits. Ten digits can still exceed 2 147 483 646, so
    // SpustiPokus checks the range again against PrvocisloRodiny.
    const auto Kluc = [this](const char* Meno, const QString& Popis, const QString& Text) {
        auto* E = Nazvany(new QLineEdit(Text, this), Meno, Popis,
                          QStringLiteral("Celé číslo od 0 do 2 147 483 646"));
        E->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), E));
        return E;
    };
    EditKluc1 = Kluc("EditKluc1", QStringLiteral("Kľúč x"), QStringLiteral("5"));
    EditKluc2 = Kluc("EditKluc2", QStringLiteral("Kľúč y"), QStringLiteral("18"));
    // Last in the column and in the tab order, after everything the window had before.
    auto* VolbyPokusu = new QFormLayout;
    // Kept in VolbyPokusu_ so ComboBoxPokusChange can show only the rows of the chosen workload.
    VolbyPokusu_ = VolbyPokusu;
    VolbyPokusu->addRow(QStringLiteral("&Pokus:"), ComboBoxPokus);
    VolbyPokusu->addRow(QStringLiteral("&Naplniť na α:"), SpinBoxNaplnenie);
    VolbyPokusu->addRow(QStringLiteral("Ko&lá:"), SpinBoxKola);
    VolbyPokusu->addRow(QStringLiteral("&Merať po kolách:"), SpinBoxBlok);
    VolbyPokusu->addRow(QStringLiteral("Č&istiť pri (n + d) / m >"), EditCistenie);
    VolbyPokusu->addRow(QStringLiteral("R&ast:"), ComboBoxRast);
    VolbyPokusu->addRow(QStringLiteral("N&ová veľkosť:"), ComboBoxNovaVelkost);
    VolbyPokusu->addRow(QStringLiteral("Počet vlož&ení N:"), SpinBoxVlozenia);
    VolbyPokusu->addRow(QStringLiteral("Kľúč &x:"), EditKluc1);
    VolbyPokusu->addRow(QStringLiteral("Kľúč &y:"), EditKluc2);

    // Spustiť and Zrušiť are enabled in turn by NastavBeh, so at any moment only one of them can
    // be pressed.
    ButtonSpustit = Tlacidlo(this, "ButtonSpustit", QStringLiteral("Spustiť"),
                             QStringLiteral("Naplní tabuľky a nakreslí grafy"));
    ButtonZrusit = Tlacidlo(this, "ButtonZrusit", QStringLiteral("Zrušiť"),
                            QStringLiteral("Zastaví výpočet; nič z neho sa nezachová"));
    ProgressBarPostup =
        Nazvany(new QProgressBar(this), "ProgressBarPostup", QStringLiteral("Postup výpočtu"));
    // The range is per mille, matching the Hotove * 1000 / Celkom sent by the worker. The format
    // "%p %" shows it as a whole percent, 250 giving "25 %".
    ProgressBarPostup->setRange(0, 1000);
    ProgressBarPostup->setValue(0);
    ProgressBarPostup->setFormat(QStringLiteral("%p %"));
    LabelStav = NovyPopis(this, "LabelStav", QStringLiteral("Stav"));
    LabelStav->setWordWrap(true);

    // The explanation text is replaced by ComboBoxPokusChange for each workload.
    LabelVysvetlenie = NovyPopis(this, "LabelVysvetlenie", QStringLiteral("Čo sa počíta"));
    LabelVysvetlenie->setWordWrap(true);
    LabelVysvetlenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelVysvetlenie->setText(VysvetleniePokusu(TPokus::Pridavanie));

    // The left column, top to bottom: settings, Spustiť and Zrušiť, progress, status, the
    // scrolling explanation (the only part that stretches), then the workload options.
    auto* Lavy = new QVBoxLayout;
    Lavy->addLayout(Volby);
    auto* Spustenie = new QHBoxLayout;
    Spustenie->addWidget(ButtonSpustit);
    Spustenie->addWidget(ButtonZrusit);
    Lavy->addLayout(Spustenie);
    Lavy->addWidget(ProgressBarPostup);
    Lavy->addWidget(LabelStav);
    // The explanation scrolls where the column is too short for it; it is the last Tab
    // stop of the window, and the arrow keys scroll it.
    auto* Posuv =
        Nazvany(new QScrollArea(this), "ScrollAreaVysvetlenie", QStringLiteral("Vysvetlenie"));
    // The label resizes with the area; with the horizontal bar off, long text wraps instead of
    // scrolling sideways.
    Posuv->setWidgetResizable(true);
    Posuv->setFrameShape(QFrame::NoFrame);
    Posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // StrongFocus makes the area take focus by Tab and by click, which lets the arrow keys scroll
    // it.
    Posuv->setFocusPolicy(Qt::StrongFocus);
    Posuv->setWidget(LabelVysvetlenie);
    // The viewport is painted in the window colour, so the unframed area does not stand out from
    // the column.
    Posuv->viewport()->setBackgroundRole(QPalette::Window);
    Lavy->addWidget(Posuv, 1);
    Lavy->addLayout(VolbyPokusu);

    // ---- Charts
    ChartViewNaklady = Nazvany(new TExperimentChart(this), "ChartViewNaklady",
                               QStringLiteral("Graf ceny hľadania"));
    // Together with ChartViewNaklady, this chart is resized by the zoom shortcuts below, always to
    // the same zoom.
    ChartViewZhluky = Nazvany(new TExperimentChart(this), "ChartViewZhluky",
                              QStringLiteral("Graf zhlukov a odmietnutí"));
    TabGrafy = Nazvany(new QTabWidget(this), "TabGrafy", QStringLiteral("Grafy"));
    TabGrafy->addTab(ChartViewNaklady, QStringLiteral("Cena hľadania"));
    TabGrafy->addTab(ChartViewZhluky, QStringLiteral("Zhluky a odmietnutia"));
    // The model is owned by the window as its Qt parent. ZobrazVysledok refills it each time the
    // charts change.
    ModelHodnot_ = new TModelHodnot(this);
    // The third tab is a table view, not a TExperimentChart, so the fit-zoom shortcut and UlozGraf
    // fall back to the first chart when it is shown.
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
    // The stretch pushes Zavrieť to the right edge, away from the two save buttons.
    Ukladanie->addWidget(ButtonZavriet);
    auto* Pravy = new QVBoxLayout;
    Pravy->addWidget(TabGrafy, 1);
    Pravy->addLayout(Ukladanie);

    // The settings and the explanations in a column of their own, the rest for the charts.
    auto* LavyStlpec = new QWidget(this);
    // With a fixed width of 380, resizing the window gives all extra width to the charts, and
    // Lavy's zero margins keep the column flush.
    LavyStlpec->setLayout(Lavy);
    LavyStlpec->setFixedWidth(380);
    Lavy->setContentsMargins(0, 0, 0, 0);
    auto* Hlavne = new QHBoxLayout(this);
    Hlavne->addWidget(LavyStlpec, 0);
    Hlavne->addLayout(Pravy, 1);

    // The Tab order: shared settings, run buttons, the tabs and the save buttons first, then the
    // workload options and the explanation last, so they follow everything the window had before
    // them.
    QWidget* Poradie[] = {ComboBoxForma,
                          ComboBoxFunkcia,
                          ComboBoxKolizie,
                          SpinBoxVelkost,
                          ComboBoxKluce,
                          SpinBoxTabulky,
                          EditZrno,
                          ButtonNoveZrno,
                          ButtonSpustit,
                          ButtonZrusit,
                          TabGrafy,
                          ButtonUlozitGraf,
                          ButtonUlozitUdaje,
                          ButtonZavriet,
                          ComboBoxPokus,
                          SpinBoxNaplnenie,
                          SpinBoxKola,
                          SpinBoxBlok,
                          EditCistenie,
                          ComboBoxRast,
                          ComboBoxNovaVelkost,
                          SpinBoxVlozenia,
                          EditKluc1,
                          EditKluc2,
                          Posuv};
    // Links each widget to the next: 25 widgets give 24 calls, so the chain runs from
    // ComboBoxForma to Posuv in the order listed.
    for (std::size_t I = 1; I < std::size(Poradie); ++I)
        setTabOrder(Poradie[I - 1], Poradie[I]);

    // Each lambda passes its button as the sender argument; the handlers ignore it.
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
    connect(ComboBoxPokus, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxPokusChange(ComboBoxPokus); });
    // The three signals are emitted on the worker thread. A queued connection delivers them
    // through the window's event loop, so the slots run on the window's thread, where the widgets
    // may be touched.
    connect(this, &TFormExperiment::KoniecPokusu, this, &TFormExperiment::PrevezmiPokus,
            Qt::QueuedConnection);
    connect(this, &TFormExperiment::PostupExperimentu, this, &TFormExperiment::PrevezmiPostup,
            Qt::QueuedConnection);
    connect(this, &TFormExperiment::KoniecExperimentu, this, &TFormExperiment::PrevezmiVysledok,
            Qt::QueuedConnection);

    // ---- Zoom of both charts, with the main picture's keys
    const auto Priblizenie = [this](auto Nove) {
        // Applies one rule to both charts, each getting the zoom computed from its own current
        // value, so they stay in step once set together.
        for (TExperimentChart* Graf : {ChartViewNaklady, ChartViewZhluky})
            Graf->NastavPriblizenie(Nove(Graf));
    };
    const auto Skratka = [this](const char* Meno, QList<QKeySequence> Klavesy, auto Akcia) {
        // Added to the window with Qt::WindowShortcut context, so the keys work while any child of
        // this window has focus.
        auto* A = new QAction(this);
        A->setObjectName(QString::fromLatin1(Meno));
        A->setShortcuts(Klavesy);
        A->setShortcutContext(Qt::WindowShortcut);
        addAction(A);
        connect(A, &QAction::triggered, this, Akcia);
    };
    // Ctrl+= as well as Ctrl++: on many keyboards '+' needs Shift, and '=' is the same key without
    // it.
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
        // The fit is computed for one chart only and then given unchanged to both, so the two
        // charts never differ in zoom.
        const int Percenta = Zobrazeny->PrisposobenePriblizenie();
        Priblizenie([Percenta](TExperimentChart*) { return Percenta; });
    });
    for (TExperimentChart* Graf : {ChartViewNaklady, ChartViewZhluky})
        connect(Graf, &TExperimentChart::PriblizenieZiadane, this, [Priblizenie](int Smer) {
            Priblizenie(
                [Smer](TExperimentChart* G) { return DalsiStupen(G->Priblizenie(), Smer); });
        });

    // Brings the dependent state in line with the initial choices: the load-factor text and growth
    // presets, the visible rows and tab names, the enabled states, and empty charts, since there
    // is no result yet.
    ComboBoxFormaChange(ComboBoxForma);
    ComboBoxPokusChange(ComboBoxPokus);
    NastavBeh(false);
    ZobrazVysledok();
    // The default size; Ukaz then places the window beside the main one the first time.
    resize(1100, 680);
}

TFormExperiment::~TFormExperiment() {
    // The worker's lambda uses this, Zrusit_ and the signals, so it must be stopped and joined
    // before any member is destroyed.
    ZastavVypocet();
}

void TFormExperiment::Ukaz(const THesovanie* Aktualna, int32_t VolbaFunkcie) {
    // Copies the main window's table into the settings only when no run is on and the table
    // differs from the last one copied. Choices made here therefore survive reopening the window
    // for the same table. Example: an open table of 13 slots with function 2 and collisions 0
    // gives {1, 13, 2, 0}.
    if (Aktualna && !Bezi()) {
        const std::array<int32_t, 4> Konfiguracia{Aktualna->Otvorene ? 1 : 0, Aktualna->Velkost,
                                                  VolbaFunkcie, Aktualna->Kolizie};
        if (Konfiguracia != VidenaTabulka_) {
            VidenaTabulka_ = Konfiguracia;
            // A changed index emits currentIndexChanged, so ComboBoxFormaChange runs at once and
            // refreshes the presets and enabled states.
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
    // show() alone would not bring back a window that is hidden behind others; raise and
    // activateWindow put it on top and give it focus.
    show();
    raise();
    activateWindow();
}

void TFormExperiment::keyPressEvent(QKeyEvent* Event) {
    // Esc puts the window away like the other tool windows; a running experiment goes on.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // Only plain Esc hides the window; the worker and its queued signals carry on, and the
        // result shows when the window comes back.
        hide();
        return;
    }
    // Every other key goes on to QWidget, so standard handling is kept.
    QWidget::keyPressEvent(Event);
}

TNastaveniaExperimentu TFormExperiment::Nastavenia() const {
    // Builds the filling run's settings from the controls. ButtonSpustitClick copies the result
    // into the worker thread by value.
    TNastaveniaExperimentu N;
    N.Otvorene = ComboBoxForma->currentIndex() == 1;
    N.Funkcia = ComboBoxFunkcia->currentIndex();
    // Robin Hood and cuckoo hashing are closed hashing: with chains they mean nothing.
    N.Kolizie = ComboBoxKolizie->currentIndex();
    // Example: open hashing with Robin Hood (index 3) gives N.Kolizie = 0, linear, which is still
    // harmless for chains.
    if (N.Otvorene && N.Kolizie >= 3)
        N.Kolizie = 0;
    N.Velkost = SpinBoxVelkost->value();
    N.Kluce = static_cast<TKluce>(ComboBoxKluce->currentIndex());
    N.TabuliekNaBod = SpinBoxTabulky->value();
    // The load factors are always the form's preset grid; the window offers no way to choose them.
    N.Naplnenia = PredvoleneNaplnenia(N.Otvorene);
    // An empty field would give 0, but ButtonSpustitClick draws a new seed before this is read.
    N.Zrno = EditZrno->text().toULongLong();
    return N;
}

void TFormExperiment::ComboBoxFormaChange(QObject*) {
    // The enabled states are set again, because ComboBoxKolizie is usable only with closed
    // hashing.
    const bool Otvorene = ComboBoxForma->currentIndex() == 1;
    LabelNaplnenia->setText(PopisNaplneni(Otvorene));
    NaplnPredvolbyRastu();
    NastavBeh(Bezi());
}

void TFormExperiment::NaplnPredvolbyRastu() {
    // The presets the form allows, the one chosen kept where it still is one.
    const QVariant Pred = ComboBoxRast->currentData();
    ComboBoxRast->clear();
    for (const TPredvolbaRastu P : PredvolbyFormy(ComboBoxForma->currentIndex() == 1))
        ComboBoxRast->addItem(QString::fromStdString(NazovPredvolby(P)), static_cast<int>(P));
    const int I = ComboBoxRast->findData(Pred);
    ComboBoxRast->setCurrentIndex(I >= 0 ? I : 0);
}

TPokus TFormExperiment::Pokus() const {
    // The clamp keeps the cast within the four workloads. For example, index -1 from an empty
    // combo maps to Pridavanie.
    return static_cast<TPokus>(std::clamp(ComboBoxPokus->currentIndex(), 0, 3));
}

void TFormExperiment::ComboBoxPokusChange(QObject*) {
    const TPokus P = Pokus();
    // Removal rounds need closed hashing: the form says so rather than showing another.
    if (P == TPokus::Odstranovanie)
        ComboBoxForma->setCurrentIndex(0);
    // Only filling uses the preset load-factor grid, so only it shows that row.
    Volby_->setRowVisible(LabelNaplnenia, P == TPokus::Pridavanie);
    const auto Riadok = [this](QWidget* W, bool Viditelny) {
        VolbyPokusu_->setRowVisible(W, Viditelny);
    };
    for (QWidget* W :
         std::initializer_list<QWidget*>{SpinBoxNaplnenie, SpinBoxKola, SpinBoxBlok, EditCistenie})
        Riadok(W, P == TPokus::Odstranovanie);
    for (QWidget* W :
         std::initializer_list<QWidget*>{ComboBoxRast, ComboBoxNovaVelkost, SpinBoxVlozenia})
        Riadok(W, P == TPokus::Rast);
    for (QWidget* W : std::initializer_list<QWidget*>{EditKluc1, EditKluc2})
        Riadok(W, P == TPokus::Kolizia);
    // Robin Hood and cuckoo hashing are measured only filling tables.
    if (auto* Model = qobject_cast<QStandardItemModel*>(ComboBoxKolizie->model())) {
        // Disables the Robin Hood and cuckoo items in the list, and moves a current choice of them
        // back to linear, so no other workload starts with them.
        for (int I = 3; I < Model->rowCount(); ++I)
            Model->item(I)->setEnabled(P == TPokus::Pridavanie);
        if (P != TPokus::Pridavanie && ComboBoxKolizie->currentIndex() >= 3)
            ComboBoxKolizie->setCurrentIndex(0);
    }
    // The program's own tables hold at most 150 slots; the lab's more.
    SpinBoxVelkost->setMaximum(P == TPokus::Pridavanie ? 150
                               : P == TPokus::Kolizia  ? 1000000
                                                       : 1000);
    // Reads maximum() after it was set, so the tooltip gives the current upper bound.
    SpinBoxVelkost->setToolTip(
        P == TPokus::Rast
            ? QStringLiteral("Počiatočná veľkosť rastúcej tabuľky, 1 až 1 000")
            : QStringLiteral("Počet miest tabuľky, 1 až %1").arg(SpinBoxVelkost->maximum()));
    // What each tab shows.
    static const char* const Karty[][2] = {
        {"Cena hľadania", "Zhluky a odmietnutia"},
        {"Neúspešné hľadanie", "Úspešné hľadanie"},
        {"Cena vloženia", "Veľkosť m"},
        {"Podiel kolízií", ""},
    };
    const auto I = static_cast<std::size_t>(P);
    TabGrafy->setTabText(0, QString::fromUtf8(Karty[I][0]));
    TabGrafy->setTabText(1, QString::fromUtf8(Karty[I][1]));
    TabGrafy->setTabVisible(1, P != TPokus::Kolizia);
    // The accessible name follows the tab text, so a screen reader names what the chart shows for
    // this workload.
    ChartViewNaklady->setAccessibleName(QStringLiteral("Graf: ") + QString::fromUtf8(Karty[I][0]));
    ChartViewZhluky->setAccessibleName(
        P == TPokus::Pridavanie ? QStringLiteral("Graf zhlukov a odmietnutí")
                                : QStringLiteral("Graf: ") + QString::fromUtf8(Karty[I][1]));
    LabelVysvetlenie->setText(VysvetleniePokusu(P));
    // The enabled states and the charts depend on the workload, so both are refreshed.
    // ZobrazVysledok shows this workload's stored result, if any.
    NastavBeh(Bezi());
    ZobrazVysledok();
}

void TFormExperiment::ButtonNoveZrnoClick(QObject*) {
    // Replaces the seed with a fresh random one. Equal seed and settings repeat the same numbers.
    EditZrno->setText(QString::number(NoveZrno()));
}

void TFormExperiment::ButtonSpustitClick(QObject*) {
    // A second press during a run does nothing; the button is also disabled then.
    if (Bezi())
        return;
    if (EditZrno->text().isEmpty())
        ButtonNoveZrnoClick(ButtonNoveZrno);
    // The other workloads validate their settings and start their own thread in SpustiPokus.
    if (Pokus() != TPokus::Pridavanie) {
        SpustiPokus();
        return;
    }
    const TNastaveniaExperimentu N = Nastavenia();
    // The old filling result is dropped before the run, so its charts vanish and the save buttons
    // are disabled until the new one comes.
    Vysledok_.reset();
    ZobrazVysledok();
    Zrusit_ = false;
    // The new number marks this run's signals; PrevezmiPostup and PrevezmiVysledok drop any with
    // an older one.
    const quint64 Beh = ++Beh_;
    NastavBeh(true);
    LabelStav->setText(QStringLiteral("Počíta sa…"));
    // The thread gets its own copy of the settings and talks back only by signals.
    Vlakno_ = std::thread([this, N, Beh] {
        TRiadenieExperimentu R;
        R.Zrusit = &Zrusit_;
        R.Postup = [this, Beh](int64_t Hotove, int64_t Celkom) {
            // Progress as per mille: 250 of 1000 units gives 250. The max with 1 keeps a total of
            // 0 from dividing by zero.
            emit PostupExperimentu(Beh,
                                   static_cast<int>(Hotove * 1000 / std::max<int64_t>(Celkom, 1)));
        };
        std::optional<TVysledokExperimentu> V = VykonajExperiment(N, R);
        // An empty optional means the run was cancelled, and it is sent as a null pointer that
        // PrevezmiVysledok reports as "Zrušené".
        emit KoniecExperimentu(Beh, V ? std::make_shared<const TVysledokExperimentu>(std::move(*V))
                                      : TVysledokPtr());
    });
}

void TFormExperiment::ButtonZrusitClick(QObject*) {
    // Does nothing when no run is on; the button is enabled only during a run.
    if (!Bezi())
        return;
    ZastavVypocet();
    NastavBeh(false);
    // The bar is reset, because nothing of the cancelled run is kept.
    ProgressBarPostup->setValue(0);
    OznamText(LabelStav, QStringLiteral("Zrušené; nič z výpočtu sa nezachovalo."));
}

void TFormExperiment::ZastavVypocet() {
    // Safe to call with no thread, for example from the destructor after a finished run that
    // PrevezmiVysledok has already joined.
    if (!Vlakno_.joinable())
        return;
    // The flag must be set before the join, or the wait would last until the whole computation
    // ends.
    Zrusit_ = true;
    // The workers look at the flag after every few tables, so this wait is short.
    Vlakno_.join();
    ++Beh_; // whatever the stopped run still has on its way is no longer wanted
}

void TFormExperiment::PrevezmiPostup(quint64 Beh, int Promile) {
    // Ignores progress from an earlier, cancelled run and progress that arrives after the run has
    // ended.
    if (Beh == Beh_ && Bezi())
        ProgressBarPostup->setValue(Promile);
}

void TFormExperiment::PrevezmiVysledok(quint64 Beh, TVysledokPtr Vysledok) {
    // A result from a run that ZastavVypocet already stopped carries an old number and is dropped.
    if (Beh != Beh_)
        return;
    if (Vlakno_.joinable())
        Vlakno_.join(); // it has sent its last word and is ending
    NastavBeh(false);
    Vysledok_ = std::move(Vysledok);
    // A full bar for a result; an empty bar and a cancellation message for null.
    ProgressBarPostup->setValue(Vysledok_ ? 1000 : 0);
    // The count of tables is the number of points times the tables per point: 10 points with 1000
    // tables each give 10 000. The three noun forms go to PocetSlovom for the right Slovak ending.
    OznamText(LabelStav, Vysledok_ ? QStringLiteral("Hotovo: %1.")
                                         .arg(QString::fromStdString(PocetSlovom(
                                             static_cast<int64_t>(Vysledok_->Body.size()) *
                                                 Vysledok_->Nastavenia.TabuliekNaBod,
                                             "tabuľka", "tabuľky", "tabuliek")))
                                   : QStringLiteral("Zrušené; nič z výpočtu sa nezachovalo."));
    ZobrazVysledok();
}

void TFormExperiment::NastavBeh(bool Bezi) {
    // Switches between running and idle: the inputs and Spustiť are off while running, Zrušiť only
    // then. The workload combo is among the disabled controls, so the workload cannot change
    // during a run.
    const TPokus P = Pokus();
    for (QWidget* W : std::initializer_list<QWidget*>{
             SpinBoxVelkost, EditZrno, ButtonNoveZrno, ButtonSpustit, ComboBoxPokus,
             SpinBoxNaplnenie, SpinBoxKola, SpinBoxBlok, EditCistenie, ComboBoxRast,
             ComboBoxNovaVelkost, SpinBoxVlozenia, EditKluc1, EditKluc2})
        W->setEnabled(!Bezi);
    // Each workload uses only some of the shared settings: the others rest.
    ComboBoxForma->setEnabled(!Bezi && (P == TPokus::Pridavanie || P == TPokus::Rast));
    ComboBoxFunkcia->setEnabled(!Bezi && P != TPokus::Kolizia);
    ComboBoxKluce->setEnabled(!Bezi && P == TPokus::Pridavanie);
    SpinBoxTabulky->setEnabled(!Bezi && P != TPokus::Kolizia);
    // Collision handling applies only to closed hashing (form index 0), and the collision workload
    // does not use it.
    ComboBoxKolizie->setEnabled(!Bezi && P != TPokus::Kolizia &&
                                ComboBoxForma->currentIndex() == 0);
    ButtonZrusit->setEnabled(Bezi);
    // Saving needs a result of the workload shown now, not just any stored result.
    ButtonUlozitGraf->setEnabled(!Bezi && MaVysledok());
    ButtonUlozitUdaje->setEnabled(!Bezi && MaVysledok());
}

const TVysledokOdstranovania* TFormExperiment::VysledokOdstranovania() const {
    // Returns a pointer into the shared result, or null when there is no result or the result
    // lacks this workload's part.
    return Odstranovanie_ && Odstranovanie_->Odstranovanie ? &*Odstranovanie_->Odstranovanie
                                                           : nullptr;
}
const TVysledokRastu* TFormExperiment::VysledokRastu() const {
    return Rast_ && Rast_->Rast ? &*Rast_->Rast : nullptr;
}
const TVysledokKolizie* TFormExperiment::VysledokKolizie() const {
    return Kolizia_ && Kolizia_->Kolizia ? &*Kolizia_->Kolizia : nullptr;
}

bool TFormExperiment::MaVysledok() const {
    // Decides by the workload chosen now, so switching workloads turns the save buttons on or off
    // as ZobrazVysledok is called.
    switch (Pokus()) {
    case TPokus::Pridavanie:
        return Vysledok_ != nullptr;
    case TPokus::Odstranovanie:
        return VysledokOdstranovania() != nullptr;
    case TPokus::Rast:
        return VysledokRastu() != nullptr;
    case TPokus::Kolizia:
        return VysledokKolizie() != nullptr;
    }
    return false;
}

std::string TFormExperiment::CsvZobrazeneho() const {
    // An empty string stands for "nothing to show or save"; UlozUdaje stops on it.
    switch (Pokus()) {
    case TPokus::Pridavanie:
        return Vysledok_ ? CsvVysledku(*Vysledok_) : std::string();
    case TPokus::Odstranovanie:
        return VysledokOdstranovania() ? CsvOdstranovania(*VysledokOdstranovania()) : std::string();
    case TPokus::Rast:
        return VysledokRastu() ? CsvRastu(*VysledokRastu()) : std::string();
    case TPokus::Kolizia:
        return VysledokKolizie() ? CsvKolizie(*VysledokKolizie()) : std::string();
    }
    return {};
}

void TFormExperiment::ZobrazVysledok() {
    switch (Pokus()) {
    case TPokus::Pridavanie:
        // With no result the Graf functions get a null pointer, which the charts and the table
        // then show as empty.
        ChartViewNaklady->Nastav(GrafNakladov(Vysledok_.get()));
        ChartViewZhluky->Nastav(GrafZhlukov(Vysledok_.get()));
        ModelHodnot_->Nastav(Vysledok_.get());
        break;
    case TPokus::Odstranovanie:
        ChartViewNaklady->Nastav(GrafOdstranovania(VysledokOdstranovania(), true));
        ChartViewZhluky->Nastav(GrafOdstranovania(VysledokOdstranovania(), false));
        // The removal CSV becomes the table; rows are named "kolo " plus the field of column 0.
        ModelHodnot_->NastavCsv(CsvZobrazeneho(), QStringLiteral("kolo "));
        break;
    case TPokus::Rast:
        ChartViewNaklady->Nastav(GrafRastu(VysledokRastu()));
        ChartViewZhluky->Nastav(GrafVelkostiRastu(VysledokRastu()));
        ModelHodnot_->NastavCsv(CsvZobrazeneho(), QStringLiteral("vloženie "));
        break;
    case TPokus::Kolizia:
        ChartViewNaklady->Nastav(GrafKolizie(VysledokKolizie()));
        // The second chart is cleared, since its tab is hidden for this workload.
        ChartViewZhluky->Nastav(TGraf{});
        // Rows are named from column 2 of the collision CSV, after "m = ".
        ModelHodnot_->NastavCsv(CsvZobrazeneho(), QStringLiteral("m = "), 2);
        break;
    }
    ButtonUlozitGraf->setEnabled(!Bezi() && MaVysledok());
    ButtonUlozitUdaje->setEnabled(!Bezi() && MaVysledok());
}

std::optional<TNastaveniaOdstranovania>
TFormExperiment::NastaveniaOdstranovania(std::string& Chyba) const {
    // Removal settings carry no form: ComboBoxPokusChange keeps closed hashing for this workload.
    TNastaveniaOdstranovania N;
    N.Funkcia = ComboBoxFunkcia->currentIndex();
    N.Kolizie = ComboBoxKolizie->currentIndex();
    N.Velkost = SpinBoxVelkost->value();
    N.Naplnenie = SpinBoxNaplnenie->value();
    N.Kola = SpinBoxKola->value();
    N.Blok = SpinBoxBlok->value();
    N.Tabulky = SpinBoxTabulky->value();
    N.Zrno = EditZrno->text().toULongLong();
    // The field is trimmed first, so spaces around "7/10" do not make it fail.
    if (!PrecitajZlomok(EditCistenie->text().trimmed().toStdString(), N.Cistenie)) {
        Chyba = "Hranica čistenia musí byť zlomok ako 7/10 alebo číslo ako 0,7.";
        return std::nullopt;
    }
    // ChybaOdstranovania may reject a combination of otherwise valid values; its text goes back
    // through Chyba.
    if (const auto C = ChybaOdstranovania(N)) {
        Chyba = *C;
        return std::nullopt;
    }
    return N;
}

std::optional<TNastaveniaRastu> TFormExperiment::NastaveniaRastu(std::string& Chyba) const {
    TNastaveniaRastu N;
    N.Otvorene = ComboBoxForma->currentIndex() == 1;
    N.Funkcia = ComboBoxFunkcia->currentIndex();
    N.Kolizie = ComboBoxKolizie->currentIndex();
    N.Velkost = SpinBoxVelkost->value();
    // The preset is read from the item data stored by NaplnPredvolbyRastu.
    N.Predvolba = static_cast<TPredvolbaRastu>(ComboBoxRast->currentData().toInt());
    N.NovaVelkost = ComboBoxNovaVelkost->currentIndex() == 1 ? TNovaVelkost::Dvojnasobok
                                                             : TNovaVelkost::Prvocislo;
    N.Pocet = SpinBoxVlozenia->value();
    N.Tabulky = SpinBoxTabulky->value();
    N.Zrno = EditZrno->text().toULongLong();
    // A rejected combination returns no settings and sets Chyba, which SpustiPokus then shows.
    if (const auto C = ChybaRastu(N)) {
        Chyba = *C;
        return std::nullopt;
    }
    return N;
}

void TFormExperiment::SpustiPokus() {
    // Only one of No and Nr is filled, by the workload; the collision keys stay -1 unless the
    // collision branch reads them.
    const TPokus P = Pokus();
    std::string Chyba;
    std::optional<TNastaveniaOdstranovania> No;
    std::optional<TNastaveniaRastu> Nr;
    int64_t K1 = -1, K2 = -1;
    if (P == TPokus::Odstranovanie)
        No = NastaveniaOdstranovania(Chyba);
    else if (P == TPokus::Rast)
        Nr = NastaveniaRastu(Chyba);
    else {
        bool Dobre1 = false, Dobre2 = false;
        K1 = EditKluc1->text().toLongLong(&Dobre1);
        K2 = EditKluc2->text().toLongLong(&Dobre2);
        // Keys must be parsable, non-negative and below PrvocisloRodiny. The validator alone lets,
        // for example, 9 999 999 999 through.
        if (!Dobre1 || !Dobre2 || K1 < 0 || K2 < 0 || K1 >= PrvocisloRodiny ||
            K2 >= PrvocisloRodiny)
            Chyba = "Kľúče x a y musia byť celé čísla od 0 do 2 147 483 646.";
    }
    // On any error nothing is cleared and no thread is started; only the message is shown.
    if (!Chyba.empty()) {
        OznamText(LabelStav, QString::fromStdString(Chyba));
        return;
    }
    (P == TPokus::Odstranovanie ? Odstranovanie_ : P == TPokus::Rast ? Rast_ : Kolizia_).reset();
    ZobrazVysledok();
    Zrusit_ = false;
    const quint64 Beh = ++Beh_;
    // Bezi_ records which workload this run belongs to. PrevezmiPokus and TextVysledkuPokusu use
    // it to file and describe the result.
    Bezi_ = P;
    NastavBeh(true);
    LabelStav->setText(QStringLiteral("Počíta sa…"));
    // The size and seed are read here for the collision run, which takes no settings struct.
    const int32_t M = SpinBoxVelkost->value();
    const uint64_t Zrno = EditZrno->text().toULongLong();
    // The thread gets its own copies of the settings and talks back only by signals.
    Vlakno_ = std::thread([this, Beh, No, Nr, K1, K2, M, Zrno] {
        TRiadenieExperimentu R;
        R.Zrusit = &Zrusit_;
        R.Postup = [this, Beh](int64_t Hotove, int64_t Celkom) {
            emit PostupExperimentu(Beh,
                                   static_cast<int>(Hotove * 1000 / std::max<int64_t>(Celkom, 1)));
        };
        auto V = std::make_shared<TVysledokPokusu>();
        bool Hotovo = true;
        // The filled optional picks the work; if neither is filled, the run is the collision one.
        if (No) {
            V->Odstranovanie = VykonajOdstranovanie(*No, R);
            Hotovo = V->Odstranovanie.has_value();
        } else if (Nr) {
            V->Rast = VykonajRast(*Nr, R);
            Hotovo = V->Rast.has_value();
        } else {
            // Always 100 000 drawn functions. This call gets no TRiadenieExperimentu, so it sends
            // no progress and does not check the cancel flag, and Hotovo stays true.
            V->Kolizia = ZmerajKolizie(K1, K2, M, 100000, Zrno);
        }
        // A cancelled removal or growth run sends a null pointer.
        emit KoniecPokusu(Beh, Hotovo ? TPokusPtr(std::move(V)) : TPokusPtr());
    });
}

void TFormExperiment::PrevezmiPokus(quint64 Beh, TPokusPtr Vysledok) {
    // Drops a result whose run was stopped or superseded, like PrevezmiVysledok.
    if (Beh != Beh_)
        return;
    if (Vlakno_.joinable())
        Vlakno_.join();
    (Bezi_ == TPokus::Odstranovanie ? Odstranovanie_
     : Bezi_ == TPokus::Rast        ? Rast_
                                    : Kolizia_) = Vysledok;
    NastavBeh(false);
    ProgressBarPostup->setValue(Vysledok ? 1000 : 0);
    // The summary is built from the stored result, so it is written after the assignment above.
    OznamText(LabelStav, Vysledok ? TextVysledkuPokusu()
                                  : QStringLiteral("Zrušené; nič z výpočtu sa nezachovalo."));
    ZobrazVysledok();
}

QString TFormExperiment::TextVysledkuPokusu() const {
    const auto C = [](double X, int Miesta) {
        // Non-finite numbers, such as a formula beyond its domain, are shown as "—".
        return std::isfinite(X) ? CisloSk(X, Miesta) : QStringLiteral("—");
    };
    if (Bezi_ == TPokus::Odstranovanie && VysledokOdstranovania()) {
        const TVysledokOdstranovania& V = *VysledokOdstranovania();
        // The status line reports the last measurement point, after the final round.
        const TBodOdstranovania& B = V.Body.back();
        QString T = QStringLiteral("Hotovo, n = %1. Neúspešné hľadanie po %2 kolách:")
                        .arg(V.Pocet)
                        .arg(QString::fromStdString(STisickami(B.Kolo)));
        // Reports only the kinds DruhPlati accepts for these settings, each as its name and mean
        // cost.
        for (std::size_t D = 0; D < DruhovOdstranovania; ++D)
            if (DruhPlati(V.Nastavenia, static_cast<TDruhOdstranovania>(D)))
                T +=
                    QStringLiteral(" %1 %2;")
                        .arg(QString::fromStdString(NazovDruhu(static_cast<TDruhOdstranovania>(D))))
                        .arg(C(B.Neuspesne[D], 2));
        // The formula is taken at α = n / m; for example, n = 50 and m = 100 give α = 0.5.
        T += QStringLiteral(" vzorec %1.")
                 .arg(C(AsymptotickyNeuspesne(ModelMetody(false, V.Nastavenia.Kolizie),
                                              static_cast<double>(V.Pocet) / V.Nastavenia.Velkost),
                        2));
        return T;
    }
    if (Bezi_ == TPokus::Rast && VysledokRastu()) {
        const TVysledokRastu& V = *VysledokRastu();
        return QStringLiteral("Hotovo: amortizovaná cena po %1 vloženiach %2, horná hranica %3; "
                              "%4 prehešovaní na tabuľku.")
            .arg(QString::fromStdString(STisickami(V.Nastavenia.Pocet)))
            .arg(C(V.Body.back().Amortizovana, 2))
            .arg(C(HranicaAmortizovanej(V.Nastavenia), 2))
            .arg(C(V.Prehesovania, 1));
    }
    // Fractions are shown as percents with three decimals: 0.0769 becomes "7,690 %".
    if (Bezi_ == TPokus::Kolizia && VysledokKolizie()) {
        const TVysledokKolizie& V = *VysledokKolizie();
        return QStringLiteral(
                   "Kolízia pri %1 zo %2 funkcií (%3 %); presne %4 %, hranica 1/m = %5 %.")
            .arg(QString::fromStdString(STisickami(V.Kolizie)))
            .arg(QString::fromStdString(STisickami(V.Pokusy)))
            .arg(C(100 * V.Podiel, 3))
            .arg(C(100 * V.Presne, 3))
            .arg(C(100 * V.Hranica, 3));
    }
    return {};
}

bool TFormExperiment::UlozGraf(const QString& Subor) {
    // The tab shown may be the table of values: then the first chart is saved.
    const auto* Graf = dynamic_cast<const TExperimentChart*>(TabGrafy->currentWidget());
    if (!Graf)
        Graf = ChartViewNaklady;
    const QSize Velkost = Graf->size();
    // The format is chosen by extension, case-insensitively; any name not ending in ".svg" is
    // written as PNG.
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
            // Twice the pixels, with device pixel ratio 2, so Nakresli paints in the same logical
            // rectangle: an 800 × 500 chart becomes a 1600 × 1000 image.
            QImage Obraz(Velkost * Mierka, QImage::Format_ARGB32_Premultiplied);
            Obraz.setDevicePixelRatio(Mierka);
            // The image starts with undefined pixels; white gives the chart a plain background.
            Obraz.fill(Qt::white);
            QPainter Maliar(&Obraz);
            Graf->Nakresli(Maliar, QRect(QPoint(0, 0), Velkost));
            Maliar.end();
            return Obraz.save(&Subor_, "PNG");
        },
        Varovanie(Subor));
}

bool TFormExperiment::UlozUdaje(const QString& Subor) {
    // With no result for the shown workload, returns false at once, writing no file and showing no
    // warning.
    const std::string Text = CsvZobrazeneho();
    if (Text.empty())
        return false;
    return SaveFileOrWarn(
        Subor,
        [&Text](QIODevice& Subor_) {
            // True only if every byte was written; a short write counts as a failure.
            return Subor_.write(Text.data(), static_cast<qint64>(Text.size())) ==
                   static_cast<qint64>(Text.size());
        },
        Varovanie(Subor));
}

void TFormExperiment::ButtonUlozitGrafClick(QObject*) {
    const QString Subor =
        KamUlozit(this, QStringLiteral("Uložiť graf"), QStringLiteral("experiment.png"),
                  {QStringLiteral("Obrázok PNG (*.png)"), QStringLiteral("Obrázok SVG (*.svg)")});
    // An empty name means the save dialog was cancelled, and nothing is saved.
    if (!Subor.isEmpty())
        UlozGraf(Subor);
}

void TFormExperiment::ButtonUlozitUdajeClick(QObject*) {
    const QString Subor =
        KamUlozit(this, QStringLiteral("Uložiť údaje"), QStringLiteral("experiment.csv"),
                  {QStringLiteral("Údaje CSV (*.csv)")});
    // An empty name means the save dialog was cancelled, and nothing is saved.
    if (!Subor.isEmpty())
        UlozUdaje(Subor);
}
