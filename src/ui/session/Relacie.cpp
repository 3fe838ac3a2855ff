#include "ui/session/Relacie.h"

#include "platform/Dialogs.h"
#include "ui/session/RelaciaSubor.h"
#include "ui/settings/UnitVolby.h"
#include "ui/state/Historia.h"
#include "ui/state/StavTabulky.h"
#include "ui/widgets/SaveFile.h"
#include "ui/widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>
#include <memory>

namespace {

const QString FilterRelacii = QStringLiteral("Relácie hešovania (*.hesovanie)");

void Varuj(const QString& Text) {
    MessageDlg(Text.toStdString(), mtWarning, {mbOK}, 0);
}

// A shortcut of the whole window that presses Button, as long as it is enabled.
void Skratka(QWidget& Okno, QPushButton* Button, const QList<QKeySequence>& Klavesy) {
    auto* Akcia = new QAction(Button->text(), &Okno);
    Akcia->setObjectName(Button->objectName() + QStringLiteral("Skratka"));
    Akcia->setShortcuts(Klavesy);
    Akcia->setShortcutContext(Qt::WindowShortcut);
    Okno.addAction(Akcia);
    QObject::connect(Akcia, &QAction::triggered, Button, [Button] {
        if (Button->isEnabled())
            Button->click();
    });
}

void Popis(QPushButton* Button, const QString& Nazov, const QString& Tip) {
    Button->setAccessibleName(Nazov);
    Button->setToolTip(Tip);
}

// The number field keeps Ctrl+Z and its kin for its own text otherwise; in this window
// they belong to the table.
class TBezUndoPola : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ShortcutOverride) {
            auto* Key = static_cast<QKeyEvent*>(Event);
            if (Key->matches(QKeySequence::Undo) || Key->matches(QKeySequence::Redo) ||
                Key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                Key->keyCombination() ==
                    QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
                return true; // not overridden: the window's shortcut takes it
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// The progress of opening a session, in a dialog over Okno that appears only when
// opening takes more than half a second. Until then the window only repaints and runs
// its timers (a click could start something else on the table being replaced); once
// the dialog is shown it is application-modal, so only its Zrušiť takes input.
TPostup PostupOtvarania(QWidget* Okno) {
    auto Dialog = std::make_shared<QProgressDialog>(Okno);
    Dialog->setObjectName(QStringLiteral("ProgressDialogOtvaranie"));
    Dialog->setWindowTitle(QStringLiteral("Hešovanie"));
    Dialog->setLabelText(QStringLiteral("Otvára sa relácia…"));
    auto* Zrusit = new QPushButton(QStringLiteral("Zrušiť"), Dialog.get());
    Zrusit->setObjectName(QStringLiteral("ButtonZrusit"));
    Zrusit->setAccessibleName(QStringLiteral("Zrušiť otváranie"));
    Dialog->setCancelButton(Zrusit);
    Dialog->setWindowModality(Qt::ApplicationModal);
    Dialog->setAutoClose(true);
    Dialog->setMinimumDuration(500);
    Dialog->setValue(0); // the half second starts now
    return [Dialog](std::size_t Hotovo, std::size_t Spolu) {
        Dialog->setMaximum(static_cast<int>(Spolu));
        Dialog->setValue(static_cast<int>(Hotovo));
        QCoreApplication::processEvents(Dialog->isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        return !Dialog->wasCanceled();
    };
}

} // namespace

TRelacie::TRelacie(TStavTabulky& Stav, const TOvladaniaRelacie& O, QObject* Parent)
    : QObject(Parent), Stav_(Stav), O_(O), Historia_(new THistoria(Stav, this)) {
    setObjectName(QStringLiteral("Relacie"));
    THistoria* Historia = Historia_;
    QWidget& Okno = *O.Okno;
    QUndoStack* Zasobnik = Historia->Zasobnik();
    connect(&Stav, &TStavTabulky::Spustene, Historia,
            [Historia, &Stav] { Historia->Zacni(Stav.VolbaFunkcie()); });
    connect(&Stav, &TStavTabulky::Ukoncene, Historia, &THistoria::Zabudni);
    // Any table started or ended here is no document until it is saved or opened.
    // A new table, or none, is no longer the lesson opened; opening one tells it anew.
    const auto Zabudni = [this] {
        Dokument_.clear();
        if (!Lekcia_.Prazdna()) {
            Lekcia_ = {};
            emit LekciaOtvorena(Lekcia_);
        }
    };
    connect(&Stav, &TStavTabulky::Spustene, this, Zabudni);
    connect(&Stav, &TStavTabulky::Ukoncene, this, Zabudni);
    connect(&Stav, &TStavTabulky::ZmenaZaznamenana, Historia, &THistoria::Zaznamenaj);

    Popis(O.Spat, QStringLiteral("Späť"), QStringLiteral("Vráti poslednú zmenu tabuľky (Ctrl+Z)"));
    Popis(O.Znova, QStringLiteral("Znova"),
          QStringLiteral("Zopakuje vrátenú zmenu (Ctrl+Shift+Z, Ctrl+Y)"));
    Popis(O.Ulozit, QStringLiteral("Uložiť reláciu"),
          QStringLiteral("Uloží tabuľku s jej zmenami do súboru (Ctrl+S)"));
    Popis(O.Otvorit, QStringLiteral("Otvoriť reláciu"),
          QStringLiteral("Otvorí uloženú reláciu hešovania (Ctrl+O)"));

    // Only a started table can be saved.
    O.Ulozit->setEnabled(false);
    connect(Historia, &THistoria::Spustene, O.Ulozit, &QWidget::setEnabled);
    O.Spat->setEnabled(false);
    O.Znova->setEnabled(false);
    connect(Zasobnik, &QUndoStack::canUndoChanged, O.Spat, &QWidget::setEnabled);
    connect(Zasobnik, &QUndoStack::canRedoChanged, O.Znova, &QWidget::setEnabled);
    connect(O.Spat, &QPushButton::clicked, this, [this] { ButtonSpatClick(); });
    connect(O.Znova, &QPushButton::clicked, this, [this] { ButtonZnovaClick(); });
    connect(O.Ulozit, &QPushButton::clicked, this, [this] { ButtonUlozitClick(); });
    connect(O.Otvorit, &QPushButton::clicked, this, [this] { ButtonOtvoritClick(); });

    Skratka(Okno, O.Spat, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Skratka(Okno, O.Znova,
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Skratka(Okno, O.Ulozit, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    Skratka(Okno, O.Otvorit, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    O.Cislo->installEventFilter(new TBezUndoPola(this));
}

TRelacie::~TRelacie() = default;

void TRelacie::ButtonSpatClick() {
    Historia_->Zasobnik()->undo();
}

void TRelacie::ButtonZnovaClick() {
    Historia_->Zasobnik()->redo();
}

QString TRelacie::Priecinok() const {
    return Priecinok_.isEmpty() ? PriecinokPrikladov() : Priecinok_;
}

void TRelacie::ButtonUlozitClick() {
    if (!Hesovanie)
        return;
    // Where the last session came from, unless that is a folder one cannot write to
    // (the installed examples).
    const QString Kam =
        !Priecinok_.isEmpty() && QFileInfo(Priecinok_).isWritable() ? Priecinok_ : QDir::homePath();
    QString Cesta =
        QFileDialog::getSaveFileName(O_.Okno, QStringLiteral("Uložiť reláciu"), Kam, FilterRelacii);
    if (Cesta.isEmpty())
        return;
    if (QFileInfo(Cesta).suffix().isEmpty())
        Cesta += QString::fromLatin1(PriponaRelacie);
    Uloz(Cesta);
}

void TRelacie::ButtonOtvoritClick() {
    const QString Cesta = QFileDialog::getOpenFileName(O_.Okno, QStringLiteral("Otvoriť reláciu"),
                                                       Priecinok(), FilterRelacii);
    if (!Cesta.isEmpty())
        Otvor(Cesta);
}

bool TRelacie::Uloz(const QString& Cesta) {
    if (!Hesovanie)
        return false;
    TRelacia R{NastavenieTabulky(*Hesovanie, Historia_->VolbaFunkcie()), Historia_->Zmeny(),
               Lekcia_};
    if (R.Zmeny.size() > NajviacZmien) {
        Varuj(QStringLiteral("Relácia má viac ako 100 000 zmien, a taký súbor by sa nedal "
                             "otvoriť; nebola uložená."));
        return false;
    }
    const QByteArray Text = TextRelacie(R);
    if (!SaveFileOrWarn(
            Cesta, [&Text](QIODevice& Subor) { return Subor.write(Text) == Text.size(); },
            [](const QString& Dovod) {
                return (QStringLiteral("Reláciu sa nepodarilo uložiť. ") + Dovod).toStdString();
            }))
        return false;
    Priecinok_ = QFileInfo(Cesta).absolutePath();
    Dokument_ = QFileInfo(Cesta).absoluteFilePath();
    Historia_->Zasobnik()->setClean();
    Lekcia_ = R.Lekcia;
    emit LekciaOtvorena(Lekcia_);
    return true;
}

bool TRelacie::MaNeulozeneZmeny() const {
    return Hesovanie && !Dokument_.isEmpty() && !Historia_->Zasobnik()->isClean();
}

bool TRelacie::SmieZahodit() {
    if (!MaNeulozeneZmeny())
        return true;
    switch (MessageDlg("Relácia má neuložené zmeny. Uložiť ich?", mtConfirmation,
                       {mbSave, mbDiscard, mbCancel}, 0)) {
    case mrSave:
        return Uloz(Dokument_); // a failed save has warned, and keeps the table
    case mrDiscard:
        return true;
    default:
        return false;
    }
}

bool TRelacie::Otvor(const QString& Cesta) {
    if (!SmieZahodit())
        return false;
    TRelacia R;
    std::unique_ptr<THesovanie> Tabulka;
    std::vector<TZmena> Kroky;
    TPriebeh Posledny{};
    TProblem Problem;
    {
        TWaitCursor Cakanie;
        Problem = NacitajRelaciu(Cesta, R);
        if (!Problem)
            Problem = PripravTabulku(R, Tabulka, &Kroky, &Posledny, PostupOtvarania(O_.Okno));
    }
    if (Problem.Chyba == TChyba::Zrusene)
        return false; // the user's own choice: nothing to warn about
    if (Problem) {
        Varuj(QString::fromStdString(Problem.Sprava) + QStringLiteral("\n\nSúbor: ") +
              QDir::toNativeSeparators(Cesta));
        return false;
    }
    // Everything checked and replayed on the side: only now the current table goes.
    if (Hesovanie)
        Stav_.Ukonci();
    const TNastavenie& N = R.Nastavenie;
    Stav_.Spusti(std::move(Tabulka), N.VolbaFunkcie);
    Historia_->Nacitaj(Kroky);
    const bool Stopa = !Kroky.empty() && Kroky.back().Druh != TDruhZmeny::Vyprazdnenie;
    Historia_->UkazStav(Kroky.size(), Stopa ? &Posledny : nullptr);
    if (FormVolby) {
        FormVolby->UkazNastavenie(N.Otvorene, N.Velkost, N.VolbaFunkcie, N.Kolizie);
        FormVolby->hide();
    }
    Priecinok_ = QFileInfo(Cesta).absolutePath();
    Dokument_ = QFileInfo(Cesta).absoluteFilePath();
    Historia_->Zasobnik()->setClean();
    Lekcia_ = R.Lekcia;
    emit LekciaOtvorena(Lekcia_);
    return true;
}
