#include "ui/trace/UnitPriebeh.h"

#include "hashing/PopisTabulky.h"
#include "platform/Dialogs.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/trace/ModelPriebehu.h"
#include "ui/widgets/Oznam.h"
#include "ui/widgets/SaveFile.h"
#include "ui/widgets/ToolWindowPlace.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

QLabel* NovyPopis(QWidget* Rodic, const char* Meno) {
    auto* L = new QLabel(Rodic);
    L->setObjectName(Meno);
    L->setWordWrap(true);
    L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return L;
}

QPushButton* NoveTlacidlo(QWidget* Rodic, const char* Meno, const QString& Text,
                          const QString& Nazov, const QString& Tip) {
    auto* B = new QPushButton(Text, Rodic);
    B->setObjectName(Meno);
    B->setAccessibleName(Nazov);
    B->setToolTip(Tip);
    B->setAutoDefault(false);
    return B;
}

// A media symbol as text where the window's font has it, otherwise the style's icon.
void Symbol(QPushButton* B, char32_t Znak, QStyle::StandardPixmap Ikona) {
    const QString Text = QString::fromUcs4(&Znak, 1);
    if (QFontMetrics(B->font()).inFontUcs4(static_cast<uint>(Znak))) {
        B->setText(Text);
    } else {
        B->setText({});
        B->setIcon(B->style()->standardIcon(Ikona));
    }
}

} // namespace

TFormPriebeh::TFormPriebeh(TImageView* Obraz, QWidget* Parent)
    : QWidget(Parent, Qt::Window), Obraz_(Obraz) {
    setObjectName("FormPriebeh");
    setWindowTitle(QStringLiteral("Priebeh operácie"));
    // Read from the back of a classroom: larger than the main window's 8 points.
    QFont Pismo = font();
    Pismo.setPointSize(12);
    setFont(Pismo);

    LabelNadpis = NovyPopis(this, "LabelNadpis");
    QFont Tucne = Pismo;
    Tucne.setBold(true);
    Tucne.setPointSize(14);
    LabelNadpis->setFont(Tucne);
    LabelUvod = NovyPopis(this, "LabelUvod");

    Model_ = new TModelPriebehu(this);
    // A table view: unlike a tree it does not lay every row out, so a trace of a
    // hundred thousand steps loads as fast as a short one.
    ListKroky = new QTableView(this);
    ListKroky->setObjectName("ListKroky");
    ListKroky->setAccessibleName(QStringLiteral("Kroky operácie"));
    ListKroky->setModel(Model_);
    ListKroky->setShowGrid(false);
    ListKroky->setWordWrap(false);
    ListKroky->setSelectionMode(QAbstractItemView::SingleSelection);
    ListKroky->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListKroky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListKroky->setTabKeyNavigation(false);
    ListKroky->verticalHeader()->hide();
    ListKroky->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListKroky->verticalHeader()->setDefaultSectionSize(ListKroky->fontMetrics().height() + 6);
    ListKroky->horizontalHeader()->setStretchLastSection(true);
    ListKroky->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListKroky->horizontalHeader()->setHighlightSections(false);
    // Column widths from the rows near the top and the bottom, not from every row of a
    // long trace.
    ListKroky->verticalHeader()->setResizeContentsPrecision(64);
    ListKroky->horizontalHeader()->setResizeContentsPrecision(64);
    ListKroky->installEventFilter(this);
    connect(ListKroky->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { PoZmeneKroku(); });

    ButtonPrvy = NoveTlacidlo(this, "ButtonPrvy", {}, QStringLiteral("Prvý krok"),
                              QStringLiteral("Prvý krok (Home)"));
    Symbol(ButtonPrvy, U'\u23EE', QStyle::SP_MediaSkipBackward);
    ButtonPredosly = NoveTlacidlo(this, "ButtonPredosly", {}, QStringLiteral("Predchádzajúci krok"),
                                  QStringLiteral("Predchádzajúci krok (šípka doľava)"));
    Symbol(ButtonPredosly, U'\u25C0', QStyle::SP_MediaSeekBackward);
    ButtonDalsi = NoveTlacidlo(this, "ButtonDalsi", {}, QStringLiteral("Ďalší krok"),
                               QStringLiteral("Ďalší krok (šípka doprava)"));
    Symbol(ButtonDalsi, U'\u25B6', QStyle::SP_MediaSeekForward);
    ButtonPosledny = NoveTlacidlo(this, "ButtonPosledny", {}, QStringLiteral("Posledný krok"),
                                  QStringLiteral("Posledný krok: výsledok (End)"));
    Symbol(ButtonPosledny, U'\u23ED', QStyle::SP_MediaSkipForward);
    ButtonPrehrat = NoveTlacidlo(this, "ButtonPrehrat", QStringLiteral("Prehrať"),
                                 QStringLiteral("Prehrať alebo zastaviť kroky"),
                                 QStringLiteral("Prehrať kroky jeden po druhom, alebo ich "
                                                "zastaviť (medzerník)"));

    auto* LabelRychlost = new QLabel(QStringLiteral("&Rýchlosť:"), this);
    LabelRychlost->setObjectName("LabelRychlost");
    SpinBoxRychlost = new QDoubleSpinBox(this);
    SpinBoxRychlost->setObjectName("SpinBoxRychlost");
    SpinBoxRychlost->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    SpinBoxRychlost->setRange(0.25, 2.0);
    SpinBoxRychlost->setSingleStep(0.05);
    SpinBoxRychlost->setDecimals(2);
    SpinBoxRychlost->setSuffix(QStringLiteral(" s"));
    SpinBoxRychlost->setValue(0.7);
    SpinBoxRychlost->setAccessibleName(QStringLiteral("Čas jedného kroku pri prehrávaní"));
    SpinBoxRychlost->setToolTip(QStringLiteral("Koľko sekúnd trvá jeden krok pri prehrávaní"));
    LabelRychlost->setBuddy(SpinBoxRychlost);

    CheckBoxPrehravat = new QCheckBox(QStringLiteral("Prehrávať po každom &príkaze"), this);
    CheckBoxPrehravat->setObjectName("CheckBoxPrehravat");
    CheckBoxPrehravat->setAccessibleName(QStringLiteral("Prehrávať po každom príkaze"));
    CheckBoxPrehravat->setToolTip(
        QStringLiteral("Po každom príkaze prehrať kroky od prvého, namiesto ukázania výsledku"));

    ButtonKopirovat = NoveTlacidlo(this, "ButtonKopirovat", QStringLiteral("&Kopírovať"),
                                   QStringLiteral("Kopírovať priebeh"),
                                   QStringLiteral("Skopírovať celý priebeh ako text do schránky"));
    ButtonUlozit = NoveTlacidlo(this, "ButtonUlozit", QStringLiteral("&Uložiť…"),
                                QStringLiteral("Uložiť priebeh"),
                                QStringLiteral("Uložiť celý priebeh do súboru CSV"));

    LabelVysledok = NovyPopis(this, "LabelVysledok");
    LabelVysledok->setFont(Tucne);
    LabelNaplnenie = NovyPopis(this, "LabelNaplnenie");

    TimerPrehravanie = new QTimer(this);
    TimerPrehravanie->setObjectName("TimerPrehravanie");
    TimerPrehravanie->setInterval(700);
    connect(TimerPrehravanie, &QTimer::timeout, this, [this] { DalsiKrokPrehravania(); });
    connect(SpinBoxRychlost, &QDoubleSpinBox::valueChanged, this, [this](double Sekundy) {
        TimerPrehravanie->setInterval(static_cast<int>(Sekundy * 1000 + 0.5));
    });

    connect(ButtonPrvy, &QPushButton::clicked, this, [this] { ChodNaKrok(0); });
    connect(ButtonPredosly, &QPushButton::clicked, this,
            [this] { ChodNaKrok(AktualnyKrok() - 1); });
    connect(ButtonDalsi, &QPushButton::clicked, this, [this] { ChodNaKrok(AktualnyKrok() + 1); });
    connect(ButtonPosledny, &QPushButton::clicked, this, [this] { ChodNaKrok(PocetKrokov() - 1); });
    connect(ButtonPrehrat, &QPushButton::clicked, this, [this] {
        if (Prehrava())
            Zastav();
        else
            Prehraj();
    });
    connect(ButtonKopirovat, &QPushButton::clicked, this, [this] { Kopiruj(); });
    connect(ButtonUlozit, &QPushButton::clicked, this, [this] {
        const QString Cesta = QFileDialog::getSaveFileName(
            this, QStringLiteral("Uložiť priebeh"), QDir::home().filePath("priebeh.csv"),
            QStringLiteral("Hodnoty oddelené čiarkami (*.csv)"));
        if (!Cesta.isEmpty())
            UlozCsv(Cesta);
    });

    // The four step buttons alike, whether they show a symbol or an icon.
    for (QPushButton* B : {ButtonPrvy, ButtonPredosly, ButtonDalsi, ButtonPosledny})
        B->setFixedWidth(B->fontMetrics().height() * 3);

    auto* Krokovanie = new QHBoxLayout;
    for (QWidget* W : std::initializer_list<QWidget*>{ButtonPrvy, ButtonPredosly, ButtonDalsi,
                                                      ButtonPosledny, ButtonPrehrat})
        Krokovanie->addWidget(W);
    Krokovanie->addSpacing(12);
    Krokovanie->addWidget(LabelRychlost);
    Krokovanie->addWidget(SpinBoxRychlost);
    Krokovanie->addStretch(1);
    auto* Dalsie = new QHBoxLayout;
    Dalsie->addWidget(CheckBoxPrehravat);
    Dalsie->addStretch(1);
    Dalsie->addWidget(ButtonKopirovat);
    Dalsie->addWidget(ButtonUlozit);

    auto* Rozlozenie = new QVBoxLayout(this);
    Rozlozenie->addWidget(LabelNadpis);
    Rozlozenie->addWidget(LabelUvod);
    Rozlozenie->addWidget(ListKroky, 1);
    Rozlozenie->addLayout(Krokovanie);
    Rozlozenie->addLayout(Dalsie);
    Rozlozenie->addWidget(LabelVysledok);
    Rozlozenie->addWidget(LabelNaplnenie);

    resize(760, 600);
    Vycisti();
}

TFormPriebeh::~TFormPriebeh() = default;

void TFormPriebeh::Zobraz(const TPopisPriebehu& Popis) {
    Zobraz(TPopisPriebehu(Popis));
}

void TFormPriebeh::Zobraz(TPopisPriebehu&& Popis) {
    Zastav();
    LabelNadpis->setText(Q(Popis.Nadpis));
    QStringList Uvod;
    for (const std::string& Riadok : Popis.Uvod)
        Uvod << Q(Riadok);
    LabelUvod->setText(Uvod.join('\n'));
    LabelUvod->setVisible(!Uvod.isEmpty());
    OznamText(LabelVysledok, Q(Popis.Vysledok)); // heard after every command
    LabelNaplnenie->setText(Q(Popis.Naplnenie));
    LabelNaplnenie->setVisible(!Popis.Naplnenie.empty());

    const bool MaStlpce = !Popis.Stlpce.empty();
    // Open hashing has no slot formula: hide that column rather than leave it blank.
    const bool BezVypoctu = Popis.Stlpce.size() > 1 && Popis.Stlpce[1].empty();
    Model_->Nastav(std::move(Popis));
    ListKroky->setVisible(MaStlpce);
    ListKroky->setColumnHidden(1, BezVypoctu);
    // Columns as wide as their texts plus a gap, so the numbers do not run together.
    for (int Stlpec = 0; Stlpec + 1 < Model_->columnCount(); ++Stlpec) {
        ListKroky->resizeColumnToContents(Stlpec);
        ListKroky->setColumnWidth(Stlpec, ListKroky->columnWidth(Stlpec) + 24);
    }

    if (PocetKrokov() > 0 && CheckBoxPrehravat->isChecked() && isVisible()) {
        ChodNaKrok(0);
        Prehraj();
    } else {
        ChodNaKrok(PocetKrokov() - 1);
    }
    ObnovOvladanie();
    ObnovZvyraznenie(isVisible());
}

void TFormPriebeh::Vycisti(const std::string& Oznam) {
    TPopisPriebehu Prazdny;
    Prazdny.Nadpis = Oznam;
    Zobraz(std::move(Prazdny));
    LabelUvod->hide();
    ListKroky->hide();
}

const TPopisPriebehu& TFormPriebeh::Popis() const {
    return Model_->Popis();
}

void TFormPriebeh::PripojObraz(TImageView* Obraz) {
    ObnovZvyraznenie(false);
    Obraz_ = Obraz;
    ObnovZvyraznenie(isVisible());
}

int TFormPriebeh::AktualnyKrok() const {
    const QModelIndex I = ListKroky->currentIndex();
    return I.isValid() ? I.row() : -1;
}

int TFormPriebeh::PocetKrokov() const {
    return Model_->rowCount();
}

void TFormPriebeh::ChodNaKrok(int Krok) {
    if (PocetKrokov() == 0)
        return;
    Krok = std::clamp(Krok, 0, PocetKrokov() - 1);
    const QModelIndex I = Model_->index(Krok, 0);
    ListKroky->setCurrentIndex(I); // selects the row too, and tells PoZmeneKroku
    ListKroky->scrollTo(I);
}

void TFormPriebeh::Prehraj() {
    if (PocetKrokov() == 0)
        return;
    // Played to its end, it starts again from the first step.
    if (AktualnyKrok() < 0 || AktualnyKrok() == PocetKrokov() - 1)
        ChodNaKrok(0);
    TimerPrehravanie->start();
    ObnovOvladanie();
}

void TFormPriebeh::Zastav() {
    TimerPrehravanie->stop();
    ObnovOvladanie();
}

bool TFormPriebeh::Prehrava() const {
    return TimerPrehravanie->isActive();
}

void TFormPriebeh::DalsiKrokPrehravania() {
    ChodNaKrok(AktualnyKrok() + 1);
    if (AktualnyKrok() >= PocetKrokov() - 1)
        Zastav();
}

void TFormPriebeh::PoZmeneKroku() {
    ObnovOvladanie();
    ObnovZvyraznenie(isVisible());
}

void TFormPriebeh::ObnovOvladanie() {
    const int Krok = AktualnyKrok(), Pocet = PocetKrokov();
    ButtonPrvy->setEnabled(Krok > 0);
    ButtonPredosly->setEnabled(Krok > 0);
    ButtonDalsi->setEnabled(Krok >= 0 && Krok + 1 < Pocet);
    ButtonPosledny->setEnabled(Krok >= 0 && Krok + 1 < Pocet);
    ButtonPrehrat->setEnabled(Pocet > 0);
    ButtonPrehrat->setText(Prehrava() ? QStringLiteral("Zastaviť") : QStringLiteral("Prehrať"));
    const bool MaText = !Model_->Popis().Nadpis.empty() || Pocet > 0;
    ButtonKopirovat->setEnabled(MaText);
    ButtonUlozit->setEnabled(MaText);
}

void TFormPriebeh::ObnovZvyraznenie(bool Viditelne) {
    if (!Obraz_)
        return;
    const int Krok = AktualnyKrok();
    if (Viditelne && Krok >= 0) {
        TZvyraznenie Z = ZvyraznenieKroku(Model_->Popis(), static_cast<std::size_t>(Krok));
        if (!Z.Ramy.empty()) {
            const TRam Posledny = Z.Ramy.back();
            MojaVrstva_ = Obraz_->NastavVrstvu(std::move(Z));
            // A screen reader hears the step on the slot it points at.
            Obraz_->Kurzor().UkazKrok(
                MojaVrstva_, Posledny.Pozicia, Posledny.Uzol,
                Q(SlovaKroku(Model_->Popis(), static_cast<std::size_t>(Krok))));
            return;
        }
    }
    if (MojaVrstva_) {
        Obraz_->ZrusVrstvu(MojaVrstva_);
        MojaVrstva_ = 0;
    }
}

void TFormPriebeh::Kopiruj() {
    QGuiApplication::clipboard()->setText(Q(TextPriebehu(Model_->Popis())));
}

bool TFormPriebeh::UlozCsv(const QString& Cesta) {
    const std::string Text = CsvPriebehu(Model_->Popis());
    return SaveFileOrWarn(
        Cesta,
        [&Text](QIODevice& Subor) {
            return Subor.write(Text.data(), static_cast<qint64>(Text.size())) ==
                   static_cast<qint64>(Text.size());
        },
        [](const QString& Dovod) {
            return (QStringLiteral("Priebeh sa nepodarilo uložiť. ") + Dovod).toStdString();
        });
}

bool TFormPriebeh::Klavesa(int Key) {
    switch (Key) {
    case Qt::Key_Space:
        ButtonPrehrat->click();
        return true;
    case Qt::Key_Left:
        ChodNaKrok(AktualnyKrok() - 1);
        return true;
    case Qt::Key_Right:
        ChodNaKrok(AktualnyKrok() + 1);
        return true;
    case Qt::Key_Home:
        ChodNaKrok(0);
        return true;
    case Qt::Key_End:
        ChodNaKrok(PocetKrokov() - 1);
        return true;
    default:
        return false;
    }
}

void TFormPriebeh::keyPressEvent(QKeyEvent* Event) {
    // Keys the focused control did not use: the buttons leave arrows, Home and End.
    if (Event->modifiers() == Qt::NoModifier && Klavesa(Event->key()))
        return;
    // Esc puts the window away, as with other tool windows; it is only hidden.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TFormPriebeh::eventFilter(QObject* Watched, QEvent* Event) {
    // In the list, Space would select and Left and Right would scroll sideways.
    if (Watched == ListKroky && Event->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(Event);
        if (K->modifiers() == Qt::NoModifier && Klavesa(K->key()))
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TFormPriebeh::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    ObnovZvyraznenie(true);
}

void TFormPriebeh::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    Zastav();
    ObnovZvyraznenie(false);
}

void TFormPriebeh::Ukaz() {
    // First showing: beside the main window's right edge where the screen allows,
    // otherwise over it. Later showings keep wherever the user put it.
    if (parentWidget())
        PlaceBesideOnce(*this, *parentWidget(), 0, Umiestnene_);
    show();
    raise();
    activateWindow();
    ListKroky->setFocus();
}
