/*
 * The trace window: a heading, an introduction, the list of steps backed by TModelPriebehu,
 * stepping and play controls, copy and save buttons, and the result and fill lines. Zobraz loads a
 * trace and moves to its last step, or plays from the first when the check box asks and the window
 * is visible. Each change of the current row updates the controls and the highlight layer that
 * this window holds on the picture for that step. The layer is held only while the window is
 * visible and the step has frames; hiding, a step without frames or a new picture drops it.
 * Stepping keys reach TStepControls both from the window and, through an event filter, from the
 * list.
 */
#include "ui/trace/UnitPriebeh.h"

#include "picture/PopisTabulky.h"
#include "platform/Dialogs.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/trace/ModelPriebehu.h"
#include "ui/widgets/NoveTlacidlo.h"
#include "ui/widgets/Oznam.h"
#include "ui/widgets/SaveFile.h"
#include "ui/widgets/StepControls.h"
#include "ui/widgets/ToolWindowPlace.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// Labels wrap and let the mouse select text, so a line of the trace can be copied out.
QLabel* NovyPopis(QWidget* Rodic, const char* Meno) {
    auto* L = new QLabel(Rodic);
    L->setObjectName(Meno);
    L->setWordWrap(true);
    L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return L;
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

    // Parented to the window, which thus owns it for its whole life.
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
    // A fixed row height taken from the font spares the view measuring each row of a long trace.
    ListKroky->verticalHeader()->setDefaultSectionSize(ListKroky->fontMetrics().height() + 6);
    ListKroky->horizontalHeader()->setStretchLastSection(true);
    ListKroky->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListKroky->horizontalHeader()->setHighlightSections(false);
    // Column widths from the rows near the top and the bottom, not from every row of a
    // long trace.
    ListKroky->verticalHeader()->setResizeContentsPrecision(64);
    ListKroky->horizontalHeader()->setResizeContentsPrecision(64);
    // The filter lets the stepping keys win over the list's own use of them.
    ListKroky->installEventFilter(this);
    // Every change of the current row, by mouse, keys or ChodNaKrok, refreshes the controls and
    // the highlight.
    connect(ListKroky->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { PoZmeneKroku(); });

    // The controls read the current and last row from the list and go to a step through
    // ChodNaKrok, so each jump is clamped to the shown rows.
    Krokovanie_ =
        new TStepControls(this,
                          {.FirstName = QStringLiteral("Prvý krok"),
                           .FirstTip = QStringLiteral("Prvý krok (Home)"),
                           .PreviousName = QStringLiteral("Predchádzajúci krok"),
                           .PreviousTip = QStringLiteral("Predchádzajúci krok (šípka doľava)"),
                           .NextName = QStringLiteral("Ďalší krok"),
                           .NextTip = QStringLiteral("Ďalší krok (šípka doprava)"),
                           .LastName = QStringLiteral("Posledný krok"),
                           .LastTip = QStringLiteral("Posledný krok: výsledok (End)"),
                           .PlayName = QStringLiteral("Prehrať alebo zastaviť kroky"),
                           .PlayTip = QStringLiteral(
                               "Prehrať kroky jeden po druhom, alebo ich zastaviť (medzerník)")},
                          {.Minimum = 0.25, .Maximum = 2.0, .Step = 0.05, .Seconds = 0.7},
                          {.Current = [this] { return AktualnyKrok(); },
                           .Last = [this] { return PocetKrokov() - 1; },
                           .Playable = [this] { return PocetKrokov() > 0; },
                           .GoTo = [this](int Krok) { ChodNaKrok(Krok); }});
    // Fills this window's TStepWidgets part from the controls just built.
    TStepWidgets::operator=(*Krokovanie_);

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

    connect(ButtonKopirovat, &QPushButton::clicked, this, [this] { Kopiruj(); });
    connect(ButtonUlozit, &QPushButton::clicked, this, [this] {
        const QString Cesta =
            KamUlozit(this, QStringLiteral("Uložiť priebeh"), QDir::home().filePath("priebeh.csv"),
                      {QStringLiteral("Hodnoty oddelené čiarkami (*.csv)")});
        // An empty path means nothing is saved.
        if (!Cesta.isEmpty())
            UlozCsv(Cesta);
    });

    auto* Krokovanie = new QHBoxLayout;
    Krokovanie_->AddTo(*Krokovanie);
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
    // Starts on an empty trace: no list, and with no heading and no rows the copy and save buttons
    // are disabled.
    Vycisti();
}

TFormPriebeh::~TFormPriebeh() = default;

void TFormPriebeh::Zobraz(const TPopisPriebehu& Popis) {
    // Copies the trace and passes it on to the moving overload.
    Zobraz(TPopisPriebehu(Popis));
}

void TFormPriebeh::Zobraz(TPopisPriebehu&& Popis) {
    // Any play of the previous trace stops before its rows are replaced.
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

    // Playing starts only while the window is visible; otherwise the last step, the result, is
    // shown, and with no rows ChodNaKrok(-1) does nothing.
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
    // Drops this window's layer from the old picture before the pointer moves on.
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
    // With 5 rows, a step of 9 goes to row 4 and a step of -1 to row 0.
    Krok = std::clamp(Krok, 0, PocetKrokov() - 1);
    const QModelIndex I = Model_->index(Krok, 0);
    ListKroky->setCurrentIndex(I); // selects the row too, and tells PoZmeneKroku
    ListKroky->scrollTo(I);
}

void TFormPriebeh::Prehraj() {
    Krokovanie_->Start();
}

void TFormPriebeh::Zastav() {
    Krokovanie_->Stop();
}

bool TFormPriebeh::Prehrava() const {
    return Krokovanie_->Playing();
}

void TFormPriebeh::PoZmeneKroku() {
    ObnovOvladanie();
    ObnovZvyraznenie(isVisible());
}

void TFormPriebeh::ObnovOvladanie() {
    Krokovanie_->Update();
    // An emptied trace with only a heading can still be copied or saved.
    const bool MaText = !Model_->Popis().Nadpis.empty() || PocetKrokov() > 0;
    ButtonKopirovat->setEnabled(MaText);
    ButtonUlozit->setEnabled(MaText);
}

void TFormPriebeh::ObnovZvyraznenie(bool Viditelne) {
    if (!Obraz_)
        return;
    const int Krok = AktualnyKrok();
    // Only a visible window with a current row puts a highlight on the picture; a step without
    // frames falls through and drops the layer.
    if (Viditelne && Krok >= 0) {
        TZvyraznenie Z = ZvyraznenieKroku(Model_->Popis(), static_cast<std::size_t>(Krok));
        if (!Z.Ramy.empty()) {
            // The last frame is where the step points, so the picture's cursor goes there.
            const TRam Posledny = Z.Ramy.back();
            MojaVrstva_ = Obraz_->NastavVrstvu(std::move(Z));
            // A screen reader hears the step on the slot it points at.
            Obraz_->Kurzor().UkazKrok(
                MojaVrstva_, Posledny.Pozicia, Posledny.Uzol,
                Q(SlovaKroku(Model_->Popis(), static_cast<std::size_t>(Krok))));
            return;
        }
    }
    // MojaVrstva_ is 0 when no layer is held, so a second drop does nothing.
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
    // The write counts only when every byte went out; a failure is shown with the reason appended
    // to the message.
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

void TFormPriebeh::keyPressEvent(QKeyEvent* Event) {
    // Keys the focused control did not use: the buttons leave arrows, Home and End.
    if (Event->modifiers() == Qt::NoModifier && Krokovanie_->Key(Event->key()))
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
        if (K->modifiers() == Qt::NoModifier && Krokovanie_->Key(K->key()))
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TFormPriebeh::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // A trace loaded while hidden gets its highlight once the window appears.
    ObnovZvyraznenie(true);
}

void TFormPriebeh::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    // A hidden window neither plays on nor leaves its layer on the picture.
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
    // Focus goes to the list, whose filter passes the stepping keys on.
    ListKroky->setFocus();
}
