/*
 * Builds the dialog of a lane's extra options and fills each control from a copy of the lane's
 * configuration; Povol keeps the fields enabled to match the growth, cleanup and key choices. On
 * "Použiť", Precitaj reads the controls into a further copy. Only when every typed fraction parses
 * is that copy stored and the dialog accepted, so after a cancel or a failed read Nastavenie()
 * still returns the values it was given.
 */
#include "ui/comparison/MoznostiStlpca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The growth list's items, in order. The dialog sets the list from static_cast<int>(N.Rast) and
// reads it back through this array, so the array's order must equal the enum's values, seven of
// them (see the clamp to 6).
constexpr TPredvolbaRastu Predvolby[] = {TPredvolbaRastu::BezRastu,       TPredvolbaRastu::Java,
                                         TPredvolbaRastu::CPython,        TPredvolbaRastu::Rust,
                                         TPredvolbaRastu::SedgewickWayne, TPredvolbaRastu::Cpp,
                                         TPredvolbaRastu::Vlastne};

QString Q(const std::string& T) {
    return QString::fromStdString(T);
}

} // namespace

TMoznostiStlpca::TMoznostiStlpca(int Cislo, const TNastavenieStlpca& N, QWidget* Parent)
    : QDialog(Parent), Nastavenie_(N) {
    // Appended to every accessible name so that two lanes' dialogs are told apart, e.g. "Rast
    // tabuľky, stĺpec 2".
    const QString Kde = QStringLiteral(", stĺpec ") + QString::number(Cislo);
    setObjectName(QStringLiteral("DialogMoznostiStlpca"));
    setWindowTitle(QStringLiteral("Možnosti stĺpca ") + QString::number(Cislo));
    auto* Formular = new QFormLayout;
    // Riadok gives a field its object name, its accessible name with the lane, and its tooltip. It
    // then makes a label whose & letter moves focus to the field through setBuddy, and adds the
    // pair as one form row.
    const auto Riadok = [&](QWidget* Pole, const char* Meno, const QString& Popis,
                            const QString& Nazov, const QString& Tip) {
        Pole->setObjectName(QString::fromLatin1(Meno));
        Pole->setAccessibleName(Nazov + Kde);
        Pole->setToolTip(Tip);
        auto* L = new QLabel(Popis, this);
        L->setObjectName(QStringLiteral("Label") + QString::fromLatin1(Meno));
        L->setBuddy(Pole);
        Formular->addRow(L, Pole);
    };

    ComboBoxRast = new QComboBox(this);
    for (const TPredvolbaRastu P : Predvolby)
        ComboBoxRast->addItem(Q(NazovPredvolby(P)));
    Riadok(ComboBoxRast, "ComboBoxRast", QStringLiteral("&Rast tabuľky:"),
           QStringLiteral("Rast tabuľky"),
           QStringLiteral("Po pridaní, keď n / m prekročí hornú hranicu, sa tabuľka postaví "
                          "nanovo väčšia"));
    EditHorna = new QLineEdit(this);
    Riadok(EditHorna, "EditHorna", QStringLiteral("&Horná hranica α >"),
           QStringLiteral("Horná hranica rastu"),
           QStringLiteral("Vlastný rast: zlomok ako 3/4 alebo desatinné číslo ako 0,75"));
    EditDolna = new QLineEdit(this);
    Riadok(EditDolna, "EditDolna", QStringLiteral("&Dolná hranica α <"),
           QStringLiteral("Dolná hranica zmenšenia"),
           QStringLiteral("Vlastný rast: po odstránení, keď n / m klesne pod ňu, sa tabuľka "
                          "zmenší; prázdne pole: nezmenšovať"));
    ComboBoxNovaVelkost = new QComboBox(this);
    ComboBoxNovaVelkost->addItems(
        {QStringLiteral("najmenšie prvočíslo ≥ 2m"), QStringLiteral("2m")});
    Riadok(ComboBoxNovaVelkost, "ComboBoxNovaVelkost", QStringLiteral("&Nová veľkosť:"),
           QStringLiteral("Nová veľkosť pri raste"),
           QStringLiteral("2m ukáže, prečo sa mocniny dvoch a metóda delenia nehodia"));
    // The check box's text starts a condition whose threshold is typed into EditCistenie in the
    // next row.
    CheckBoxCistenie = new QCheckBox(QStringLiteral("pri (n + d) / m >"), this);
    Riadok(CheckBoxCistenie, "CheckBoxCistenie", QStringLiteral("Čistenie &zmazaných:"),
           QStringLiteral("Čistenie zmazaných"),
           QStringLiteral("Po odstránení, keď (n + d) / m prekročí hranicu, sa tabuľka "
                          "postaví nanovo v tej istej veľkosti bez zmazaných miest"));
    EditCistenie = new QLineEdit(this);
    Riadok(EditCistenie, "EditCistenie", QStringLiteral("Hranica či&stenia:"),
           QStringLiteral("Hranica čistenia zmazaných"),
           QStringLiteral("Zlomok ako 1/2 alebo desatinné číslo ako 0,5"));
    ComboBoxOdstranovanie = new QComboBox(this);
    ComboBoxOdstranovanie->addItems(
        {QStringLiteral("zmazané miesta"), QStringLiteral("posun späť")});
    Riadok(ComboBoxOdstranovanie, "ComboBoxOdstranovanie", QStringLiteral("&Odstraňovanie:"),
           QStringLiteral("Odstraňovanie"),
           QStringLiteral("Posun späť (len lineárne skúšanie): nasledujúce kľúče sa posunú na "
                          "uvoľnené miesto, žiadne zmazané miesto neostane"));
    EditC1 = new QLineEdit(this);
    Riadok(EditC1, "EditC1", QStringLiteral("c&₁:"), QStringLiteral("Konštanta c₁"),
           QStringLiteral("Kvadratické skúšanie: posun c₁·i + c₂·i²; zlomky ako 1/2"));
    EditC2 = new QLineEdit(this);
    Riadok(EditC2, "EditC2", QStringLiteral("c₂&:"), QStringLiteral("Konštanta c₂"),
           QStringLiteral("Kvadratické skúšanie: posun c₁·i + c₂·i²; zlomky ako 1/2"));
    ComboBoxKluce = new QComboBox(this);
    ComboBoxKluce->addItems({QStringLiteral("čísla"), QStringLiteral("slová")});
    Riadok(ComboBoxKluce, "ComboBoxKluce", QStringLiteral("&Kľúče:"), QStringLiteral("Kľúče"),
           QStringLiteral("Slová z písmen a číslic; hešuje sa ich kód"));
    ComboBoxKodSlova = new QComboBox(this);
    ComboBoxKodSlova->addItems({QStringLiteral("súčet kódov"), QStringLiteral("Horner 31")});
    Riadok(ComboBoxKodSlova, "ComboBoxKodSlova", QStringLiteral("Kód &slova:"),
           QStringLiteral("Kód slova"),
           QStringLiteral("Súčet kódov znakov, alebo h = Σ cᵢ·31^(n−1−i) mod 2³² ako "
                          "String.hashCode v Jave, bez znamienkového bitu"));

    // Empty until Precitaj fails; word wrap keeps the sentence within the dialog's width.
    LabelChyba = new QLabel(this);
    LabelChyba->setObjectName(QStringLiteral("LabelChyba"));
    LabelChyba->setWordWrap(true);
    LabelChyba->setAccessibleDescription(QStringLiteral("Chyba v možnostiach"));
    ButtonPouzit = new QPushButton(QStringLiteral("&Použiť"), this);
    ButtonPouzit->setObjectName(QStringLiteral("ButtonPouzitMoznosti"));
    ButtonPouzit->setAccessibleName(QStringLiteral("Použiť možnosti") + Kde);
    // Enter presses Použiť, and Zrušiť is kept from taking the default role when it has focus.
    ButtonPouzit->setDefault(true);
    ButtonZrusit = new QPushButton(QStringLiteral("Zrušiť"), this);
    ButtonZrusit->setObjectName(QStringLiteral("ButtonZrusitMoznosti"));
    ButtonZrusit->setAccessibleName(QStringLiteral("Zrušiť možnosti") + Kde);
    ButtonZrusit->setAutoDefault(false);
    auto* Tlacidla = new QHBoxLayout;
    Tlacidla->addStretch(1);
    Tlacidla->addWidget(ButtonPouzit);
    Tlacidla->addWidget(ButtonZrusit);
    auto* Rozlozenie = new QVBoxLayout(this);
    Rozlozenie->addLayout(Formular);
    Rozlozenie->addWidget(LabelChyba);
    Rozlozenie->addLayout(Tlacidla);

    // The lane's values.
    ComboBoxRast->setCurrentIndex(static_cast<int>(N.Rast));
    EditHorna->setText(Q(TextZlomku(N.Horna)));
    // No lower bound shows as an empty field, which Precitaj reads back as no shrinking.
    EditDolna->setText(N.Dolna ? Q(TextZlomku(*N.Dolna)) : QString());
    ComboBoxNovaVelkost->setCurrentIndex(N.NovaVelkost == TNovaVelkost::Dvojnasobok ? 1 : 0);
    CheckBoxCistenie->setChecked(N.Cistenie.has_value());
    // With cleanup off, the field still shows 1/2, so ticking the box starts from a readable
    // threshold.
    EditCistenie->setText(Q(TextZlomku(N.Cistenie.value_or(TZlomok{1, 2}))));
    ComboBoxOdstranovanie->setCurrentIndex(N.Odstranovanie == TOdstranovanie::PosunSpat ? 1 : 0);
    EditC1->setText(Q(TextZlomku(N.C1)));
    EditC2->setText(Q(TextZlomku(N.C2)));
    ComboBoxKluce->setCurrentIndex(N.Slova ? 1 : 0);
    ComboBoxKodSlova->setCurrentIndex(N.KodSlova == TKodSlova::Horner31 ? 1 : 0);
    // Run once before the signals are connected, so the first enabled state matches the loaded
    // values.
    Povol();
    connect(ComboBoxRast, &QComboBox::currentIndexChanged, this, [this] { Povol(); });
    connect(CheckBoxCistenie, &QCheckBox::toggled, this, [this] { Povol(); });
    connect(ComboBoxKluce, &QComboBox::currentIndexChanged, this, [this] { Povol(); });
    connect(ButtonZrusit, &QPushButton::clicked, this, &QDialog::reject);
    // Works on a copy: when Precitaj stops at a bad field, Nastavenie_ keeps its old values and
    // the dialog stays open.
    connect(ButtonPouzit, &QPushButton::clicked, this, [this] {
        TNastavenieStlpca Nove = Nastavenie_;
        if (Precitaj(Nove)) {
            Nastavenie_ = Nove;
            accept();
        }
    });
}

void TMoznostiStlpca::Povol() {
    // The thresholds are editable only for custom growth. The new size needs some growth, since
    // index 0 is BezRastu. The cleanup threshold needs its box ticked, and a word's code needs
    // word keys (index 1).
    const bool Vlastne = ComboBoxRast->currentIndex() == static_cast<int>(TPredvolbaRastu::Vlastne);
    EditHorna->setEnabled(Vlastne);
    EditDolna->setEnabled(Vlastne);
    ComboBoxNovaVelkost->setEnabled(ComboBoxRast->currentIndex() != 0);
    EditCistenie->setEnabled(CheckBoxCistenie->isChecked());
    ComboBoxKodSlova->setEnabled(ComboBoxKluce->currentIndex() == 1);
}

bool TMoznostiStlpca::Precitaj(TNastavenieStlpca& N) {
    // Zlomok parses the trimmed text. On failure it writes one sentence naming the field and
    // quoting the text as typed, moves focus to that field and returns false, so the first bad
    // field ends the read.
    const auto Zlomok = [this](QLineEdit* Pole, const QString& Co, TZlomok& Z) {
        if (PrecitajZlomok(Pole->text().trimmed().toStdString(), Z))
            return true;
        LabelChyba->setText(Co + QStringLiteral(" „") + Pole->text() +
                            QStringLiteral("“ nie je zlomok ani desatinné číslo (napr. 3/4 "
                                           "alebo 0,75)."));
        Pole->setFocus();
        return false;
    };
    // With no current item the index is -1, and the clamp turns it into BezRastu rather than
    // reading before the array.
    N.Rast = Predvolby[std::clamp(ComboBoxRast->currentIndex(), 0, 6)];
    // Only custom growth reads the bound fields; with a preset, N.Horna and N.Dolna keep the
    // values of the copy passed in.
    if (N.Rast == TPredvolbaRastu::Vlastne) {
        if (!Zlomok(EditHorna, QStringLiteral("Horná hranica"), N.Horna))
            return false;
        if (EditDolna->text().trimmed().isEmpty()) {
            N.Dolna.reset();
        } else {
            TZlomok D;
            if (!Zlomok(EditDolna, QStringLiteral("Dolná hranica"), D))
                return false;
            N.Dolna = D;
        }
    }
    N.NovaVelkost = ComboBoxNovaVelkost->currentIndex() == 1 ? TNovaVelkost::Dvojnasobok
                                                             : TNovaVelkost::Prvocislo;
    // Unticked, the threshold field is not read at all, so whatever text it holds cannot block the
    // read.
    if (CheckBoxCistenie->isChecked()) {
        TZlomok C;
        if (!Zlomok(EditCistenie, QStringLiteral("Hranica čistenia"), C))
            return false;
        N.Cistenie = C;
    } else {
        N.Cistenie.reset();
    }
    N.Odstranovanie = ComboBoxOdstranovanie->currentIndex() == 1 ? TOdstranovanie::PosunSpat
                                                                 : TOdstranovanie::ZmazaneMiesta;
    // c₁ and c₂ are read whatever the collision method, so a bad constant stops the dialog even
    // for linear probing. By then N is already partly written, which is why the caller passes a
    // copy.
    if (!Zlomok(EditC1, QStringLiteral("Konštanta c₁"), N.C1) ||
        !Zlomok(EditC2, QStringLiteral("Konštanta c₂"), N.C2))
        return false;
    N.Slova = ComboBoxKluce->currentIndex() == 1;
    N.KodSlova =
        ComboBoxKodSlova->currentIndex() == 1 ? TKodSlova::Horner31 : TKodSlova::SucetKodov;
    // A successful read clears the sentence left by an earlier failure.
    LabelChyba->clear();
    return true;
}
