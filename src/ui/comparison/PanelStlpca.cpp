#include "ui/comparison/PanelStlpca.h"

#include "ui/comparison/ObrazPorovnania.h"
#include "ui/comparison/StalyPopis.h"
#include "ui/picture/ImageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace {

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

QLabel* NovyPopis(QWidget* Rodic, int Riadky, const QString& Meno, const QString& Rola) {
    auto* L = new TStalyPopis(Riadky, Rodic);
    L->setObjectName(Meno);
    L->setAccessibleDescription(Rola);
    return L;
}

} // namespace

TPanelStlpca::TPanelStlpca(int Cislo, std::function<const THesovanie*()> Zdroj, QWidget* Parent)
    : QGroupBox(QStringLiteral("Stĺpec ") + QString::number(Cislo), Parent),
      Zdroj_(std::move(Zdroj)) {
    setObjectName(Cislom("PanelStlpca", Cislo));
    const QString Kde = QStringLiteral(" stĺpca ") + QString::number(Cislo);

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
                    QStringLiteral("Univerzálne hešovanie")});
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
    SpinBoxM->setRange(1, 150);
    SpinBoxM->setAccessibleName(QStringLiteral("Veľkosť poľa m") + Kde);
    SpinBoxM->setToolTip(QStringLiteral("Veľkosť poľa tohto stĺpca, 1 až 150"));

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
    Obraz->NastavZdrojTabulky(Zdroj_);
    Obraz->installEventFilter(this);

    LabelVysledok =
        NovyPopis(this, 4, Cislom("LabelVysledok", Cislo), QStringLiteral("Výsledok kroku") + Kde);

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
    Rozlozenie->addWidget(Obraz, 1);
    Rozlozenie->addWidget(LabelVysledok);

    const auto Zmena = [this] { emit Zmenene(ZOvladania()); };
    connect(ComboBoxForma, &QComboBox::activated, this, Zmena);
    connect(ComboBoxFunkcia, &QComboBox::activated, this, Zmena);
    connect(ComboBoxKolizie, &QComboBox::activated, this, Zmena);
    connect(CheckBoxVlastneM, &QCheckBox::toggled, this, Zmena);
    connect(SpinBoxM, &QSpinBox::valueChanged, this, [this, Zmena] {
        if (CheckBoxVlastneM->isChecked())
            Zmena();
    });
    connect(ButtonOdobrat, &QPushButton::clicked, this, [this] { emit Odobrat(); });
}

TNastavenieStlpca TPanelStlpca::ZOvladania() const {
    TNastavenieStlpca N;
    N.Otvorene = ComboBoxForma->currentIndex() == 1;
    N.Funkcia = ComboBoxFunkcia->currentIndex();
    N.Kolizie = ComboBoxKolizie->currentIndex();
    N.Velkost = CheckBoxVlastneM->isChecked() ? SpinBoxM->value() : 0;
    return N;
}

void TPanelStlpca::NastavOvladanie(const TStlpec& Stlpec, int32_t SpolocneM, bool MozeOdobrat) {
    const TNastavenieStlpca& N = Stlpec.Nastavenie();
    const QSignalBlocker B1(ComboBoxForma), B2(ComboBoxFunkcia), B3(ComboBoxKolizie),
        B4(CheckBoxVlastneM), B5(SpinBoxM);
    ComboBoxForma->setCurrentIndex(N.Otvorene ? 1 : 0);
    ComboBoxFunkcia->setCurrentIndex(N.Funkcia);
    ComboBoxKolizie->setCurrentIndex(N.Kolizie);
    ComboBoxKolizie->setEnabled(!N.Otvorene); // chaining has no probe sequence to choose
    CheckBoxVlastneM->setChecked(N.Velkost > 0);
    SpinBoxM->setValue(N.Velkost > 0 ? N.Velkost : SpolocneM);
    SpinBoxM->setEnabled(N.Velkost > 0);
    ButtonOdobrat->setEnabled(MozeOdobrat);
    LabelNazov->setText(QString::fromStdString(Stlpec.Nazov()));
}

void TPanelStlpca::UkazKrok(const TKrokStlpca& Krok) {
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
    if (const THesovanie* Tabulka = Zdroj_ ? Zdroj_() : nullptr) {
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
    if (Zapnut == Prezentacia_)
        return;
    Prezentacia_ = Zapnut;
    for (QWidget* W :
         std::initializer_list<QWidget*>{ComboBoxForma, ComboBoxFunkcia, ComboBoxKolizie,
                                         CheckBoxVlastneM, SpinBoxM, ButtonOdobrat})
        W->setVisible(!Zapnut);
    if (Zapnut) {
        PismoNazvu_ = LabelNazov->font();
        PismoVysledku_ = LabelVysledok->font();
        // Larger type wraps into more lines: room for them, so no word is cut.
        if (auto* Nazov = qobject_cast<TStalyPopis*>(LabelNazov))
            Nazov->NastavRiadky(3);
        if (auto* Vysledok = qobject_cast<TStalyPopis*>(LabelVysledok))
            Vysledok->NastavRiadky(6);
        for (QLabel* L : {LabelNazov, LabelVysledok}) {
            QFont F = L->font();
            if (F.pointSizeF() > 0)
                F.setPointSizeF(F.pointSizeF() * Krat);
            else
                F.setPixelSize(qRound(F.pixelSize() * Krat));
            L->setFont(F);
        }
    } else {
        LabelNazov->setFont(PismoNazvu_);
        LabelVysledok->setFont(PismoVysledku_);
        if (auto* Nazov = qobject_cast<TStalyPopis*>(LabelNazov))
            Nazov->NastavRiadky(2);
        if (auto* Vysledok = qobject_cast<TStalyPopis*>(LabelVysledok))
            Vysledok->NastavRiadky(4);
    }
}
