/*
 * Ties the table's state to its undo history and to session files. Signals of TStavTabulky drive
 * THistoria and keep the remembered document and lesson in step, so a table ended and brought back
 * by Späť gets both back. The four buttons and their window shortcuts call Uloz and Otvor, which
 * write and read through RelaciaSubor. Nahraj reads and replays a file completely before it ends
 * the current table. UchovajTabulku and PonukniUchovanu keep the last table across program starts
 * through PoslednaTabulka.
 */
#include "ui/session/Relacie.h"

#include "platform/Dialogs.h"
#include "session/Citat.h"
#include "ui/session/PoslednaTabulka.h"
#include "ui/session/RelaciaSubor.h"
#include "ui/settings/UnitVolby.h"
#include "ui/state/Historia.h"
#include "ui/state/StavTabulky.h"
#include "ui/widgets/PostupPrace.h"
#include "ui/widgets/SaveFile.h"
#include "ui/widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <memory>

namespace {

// One filter, given to both the save and the open dialog.
const QString FilterRelacii = QStringLiteral("Relácie hešovania (*.hesovanie)");

void Varuj(const QString& Text) {
    MessageDlg(Text.toStdString(), mtWarning, {mbOK}, 0);
}

// A shortcut of the whole window that presses Button, as long as it is enabled.
void Skratka(QWidget& Okno, QPushButton* Button, const QList<QKeySequence>& Klavesy) {
    // Parented to the window, so the action lives as long as the window does; WindowShortcut makes
    // the keys work from any widget in it.
    auto* Akcia = new QAction(Button->text(), &Okno);
    // Named after its button: a button named X gets the action XSkratka.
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
    // Returning true swallows the ShortcutOverride, so the line edit never claims these keys and
    // the window's shortcut receives them as a shortcut.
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

// The progress of opening a session (widgets/PostupPrace.h).
TPostup PostupOtvarania(QWidget* Okno) {
    // The window parents the progress; the four strings are the progress's name, title, text and
    // cancel label.
    return PostupPrace(Okno,
                       {QStringLiteral("ProgressDialogOtvaranie"), QStringLiteral("Hešovanie"),
                        QStringLiteral("Otvára sa relácia…"), QStringLiteral("Zrušiť otváranie")});
}

} // namespace

// The history is a child of this object, so it is destroyed with it.
TRelacie::TRelacie(TStavTabulky& Stav, const TOvladaniaRelacie& O, QObject* Parent)
    : QObject(Parent), Stav_(Stav), O_(O), Historia_(new THistoria(Stav, this)) {
    setObjectName(QStringLiteral("Relacie"));
    THistoria* Historia = Historia_;
    QWidget& Okno = *O.Okno;
    QUndoStack* Zasobnik = Historia->Zasobnik();
    // Each start begins the history afresh with the table's hash function choice.
    connect(&Stav, &TStavTabulky::Spustene, Historia,
            [Historia, &Stav] { Historia->Zacni(Stav.VolbaFunkcie()); });
    connect(&Stav, &TStavTabulky::Ukoncene, Historia, &THistoria::PoUkonceni);
    // Any table started or ended here is no document until it is saved or opened; an
    // ended table that Späť brings back is the document it was, with its lesson.
    // A new table, or none, is no longer the lesson opened; opening one tells it anew.
    const auto ZabudniLekciu = [this] {
        // Emits only when a lesson was set, so listeners hear of clearing once, not on every start
        // or end.
        if (!Lekcia_.Prazdna()) {
            Lekcia_ = {};
            emit LekciaOtvorena(Lekcia_);
        }
    };
    connect(&Stav, &TStavTabulky::Spustene, this, [this, ZabudniLekciu] {
        Dokument_.clear();
        ZabudniLekciu();
    });
    connect(&Stav, &TStavTabulky::Ukoncene, this, [this, ZabudniLekciu] {
        // Saved before clearing, so the Vratena handler can restore exactly this document and
        // lesson.
        UkoncenyDokument_ = Dokument_;
        UkoncenaLekcia_ = Lekcia_;
        Dokument_.clear();
        ZabudniLekciu();
    });
    connect(Historia, &THistoria::Vratena, this, [this] {
        Dokument_ = UkoncenyDokument_;
        Lekcia_ = UkoncenaLekcia_;
    });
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
    // Uložiť follows the history's started state rather than the table state directly.
    connect(Historia, &THistoria::Spustene, O.Ulozit, &QWidget::setEnabled);
    // Both stay disabled until the stack first reports it can undo or redo.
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
    // The filter is owned by this object; it only intercepts the number field's undo and redo
    // keys.
    O.Cislo->installEventFilter(new TBezUndoPola(this));
}

TRelacie::~TRelacie() = default;

void TRelacie::ButtonSpatClick() {
    Historia_->Zasobnik()->undo();
}

void TRelacie::ButtonZnovaClick() {
    Historia_->Zasobnik()->redo();
}

// Before anything was opened or saved, dialogs start in the examples folder or home.
QString TRelacie::Priecinok() const {
    return Priecinok_.isEmpty() ? PriecinokPrikladov() : Priecinok_;
}

void TRelacie::ButtonUlozitClick() {
    // Without a current table there is nothing to save.
    if (!Hesovanie)
        return;
    // Where the last session came from, unless that is a folder one cannot write to
    // (the installed examples).
    const QString Kam =
        !Priecinok_.isEmpty() && QFileInfo(Priecinok_).isWritable() ? Priecinok_ : QDir::homePath();
    const QString Cesta =
        KamUlozit(O_.Okno, QStringLiteral("Uložiť reláciu"), Kam, {FilterRelacii});
    if (!Cesta.isEmpty())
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
    // Set to how many old changes the history folded into the starting content.
    std::size_t Zlozene = 0;
    TRelacia R = Historia_->Relacia(*Hesovanie, &Zlozene);
    R.Lekcia = Lekcia_;
    const QByteArray Text = TextRelacie(R);
    // Checked before writing, so no file is ever written that NacitajRelaciu would refuse as too
    // large.
    if (Text.size() > NajvacsiSubor) {
        Varuj(QStringLiteral("Relácia by mala viac ako 8 MB, a taký súbor by sa nedal otvoriť; "
                             "nebola uložená."));
        return false;
    }
    if (!SaveFileOrWarn(
            Cesta, [&Text](QIODevice& Subor) { return Subor.write(Text) == Text.size(); },
            [](const QString& Dovod) {
                return (QStringLiteral("Reláciu sa nepodarilo uložiť. ") + Dovod).toStdString();
            }))
        return false;
    // Reached only after a complete write: a failed save leaves folder, document and clean state
    // as they were.
    Priecinok_ = QFileInfo(Cesta).absolutePath();
    Dokument_ = QFileInfo(Cesta).absoluteFilePath();
    Historia_->Zasobnik()->setClean();
    Lekcia_ = R.Lekcia;
    emit LekciaOtvorena(Lekcia_);
    // Told as a save's warning is, through the message seam: a box on the desktop, a
    // line in presentation mode's band.
    if (Zlozene > 0)
        MessageDlg("Relácia má viac ako 100 000 zmien, preto sa jej staršie zmeny uložili ako "
                   "začiatočný obsah tabuľky a po otvorení sa Späť vráti najďalej k nemu.",
                   mtInformation, {mbOK}, 0);
    return true;
}

void TRelacie::UchovajTabulku() const {
    // Prefers the current table; otherwise the ended one the history still holds; with neither,
    // nothing is kept and any older kept file stays.
    const THesovanie* Tabulka = Hesovanie ? Hesovanie.get() : Historia_->UkoncenaTabulka();
    if (Tabulka)
        ::UchovajTabulku(Historia_->Relacia(*Tabulka));
}

void TRelacie::PonukniUchovanu() {
    const QDateTime Kedy = KedyUchovana();
    if (!Kedy.isValid())
        return;
    // A child of the window placed at its top-left corner, not in a layout.
    auto* Ponuka = new QWidget(O_.Okno);
    Ponuka->setObjectName(QStringLiteral("PonukaObnovenia"));
    auto* Riadok = new QHBoxLayout(Ponuka);
    Riadok->setContentsMargins(0, 0, 0, 0);
    auto* Obnovit = new QPushButton(QStringLiteral("Obnoviť tabuľku z %1")
                                        .arg(Kedy.toString(QStringLiteral("d. M. yyyy H:mm"))),
                                    Ponuka);
    Obnovit->setObjectName(QStringLiteral("ButtonObnovitTabulku"));
    Obnovit->setAccessibleName(Obnovit->text());
    Obnovit->setToolTip(QStringLiteral("Vráti tabuľku, s ktorou sa program naposledy zatvoril, "
                                       "s celou jej históriou"));
    auto* Zahodit = new QPushButton(QStringLiteral("Zahodiť"), Ponuka);
    Zahodit->setObjectName(QStringLiteral("ButtonZahoditTabulku"));
    Zahodit->setAccessibleName(QStringLiteral("Zahodiť uchovanú tabuľku"));
    Zahodit->setToolTip(QStringLiteral("Uchovanú tabuľku už neponúkať"));
    Riadok->addWidget(Obnovit);
    Riadok->addWidget(Zahodit);
    Ponuka->move(8, 8);
    Ponuka->adjustSize();
    // Remembered so Skry deletes it at most once, whichever button is pressed.
    Ponuka_ = Ponuka;
    const auto Skry = [this] {
        if (Ponuka_)
            Ponuka_->deleteLater();
        Ponuka_ = nullptr;
    };
    connect(Obnovit, &QPushButton::clicked, this, [this, Skry] {
        // Restored as no document, with the restore-specific warning; on failure the kept file and
        // the offer both stay.
        if (Nahraj(CestaPoslednejTabulky(), false)) {
            ZahodUchovanuTabulku(); // the current table now; kept anew when the program closes
            Skry();
        }
    });
    connect(Zahodit, &QPushButton::clicked, this, [Skry] {
        ZahodUchovanuTabulku();
        Skry();
    });
    // Only in the not-started state; back when hashing ends, until it is taken or let go.
    connect(&Stav_, &TStavTabulky::Spustene, Ponuka, &QWidget::hide);
    connect(&Stav_, &TStavTabulky::Ukoncene, Ponuka, &QWidget::show);
    // Shown at once only when no table is running.
    Ponuka->setVisible(!Hesovanie);
}

bool TRelacie::MaNeulozeneZmeny() const {
    // A table never saved or opened has an empty Dokument_ and never counts as unsaved.
    return Hesovanie && !Dokument_.isEmpty() && !Historia_->Zasobnik()->isClean();
}

bool TRelacie::SmieZahodit() {
    if (!MaNeulozeneZmeny())
        return true;
    switch (MessageDlg("Relácia má neuložené zmeny. Uložiť ich?", mtConfirmation,
                       {mbSave, mbDiscard, mbCancel}, 0)) {
    case mrSave:
        // Dokument_ is never empty here, since MaNeulozeneZmeny required it.
        return Uloz(Dokument_); // a failed save has warned, and keeps the table
    case mrDiscard:
        return true;
    default:
        return false;
    }
}

bool TRelacie::Otvor(const QString& Cesta) {
    return Nahraj(Cesta, true);
}

bool TRelacie::Nahraj(const QString& Cesta, bool AkoDokument) {
    // Asked before anything is read, so a refusal leaves everything untouched.
    if (!SmieZahodit())
        return false;
    TRelacia R;
    std::unique_ptr<THesovanie> Tabulka;
    std::vector<TZmena> Kroky;
    TPriebeh Posledny{};
    TProblem Problem;
    {
        // The wait cursor ends with this block, before any warning is shown.
        TWaitCursor Cakanie;
        Problem = NacitajRelaciu(Cesta, R);
        // The table is prepared and the steps replayed only when the file was read and checked
        // without a problem.
        if (!Problem)
            Problem = PripravTabulku(R, Tabulka, &Kroky, &Posledny, PostupOtvarania(O_.Okno));
    }
    // Cancelling is tested before any other problem, so it never produces a warning.
    if (Problem.Chyba == TChyba::Zrusene)
        return false; // the user's own choice: nothing to warn about
    if (Problem) {
        // An opened file names its path in the warning; a restored kept table says only that
        // restoring failed.
        if (AkoDokument)
            Varuj(QString::fromStdString(Problem.Sprava) + QStringLiteral("\n\nSúbor: ") +
                  QString::fromStdString(
                      BezpecnyText(QDir::toNativeSeparators(Cesta).toStdString())));
        else
            Varuj(QStringLiteral("Uchovanú tabuľku sa nepodarilo obnoviť. ") +
                  QString::fromStdString(Problem.Sprava));
        return false;
    }
    // Everything checked and replayed on the side: only now the current table goes.
    if (Hesovanie)
        Stav_.Ukonci();
    const TNastavenie& N = R.Nastavenie;
    // Ending emits Ukoncene and starting emits Spustene, which clear Dokument_ and the lesson;
    // that is why both are set again further down.
    Stav_.Spusti(std::move(Tabulka), N.VolbaFunkcie);
    // Loaded after Spusti, whose Spustene signal has the history begin anew.
    Historia_->Nacitaj(Kroky, R.Zaciatok ? &*R.Zaciatok : nullptr);
    // The last step's state is shown only when there are steps and the last did not empty the
    // table; with no steps, null is passed.
    const bool Stopa = !Kroky.empty() && Kroky.back().Druh != TDruhZmeny::Vyprazdnenie;
    Historia_->UkazStav(Kroky.size(), Stopa ? &Posledny : nullptr);
    // The settings form may not exist; when it does, it shows the loaded settings and is hidden.
    if (FormVolby) {
        FormVolby->UkazNastavenie(N.Otvorene, N.Velkost, N.VolbaFunkcie, N.Kolizie);
        FormVolby->hide();
    }
    if (AkoDokument) {
        Priecinok_ = QFileInfo(Cesta).absolutePath();
        Dokument_ = QFileInfo(Cesta).absoluteFilePath();
    }
    // Clean at the loaded step, so SmieZahodit asks nothing until the table changes.
    Historia_->Zasobnik()->setClean();
    Lekcia_ = R.Lekcia;
    emit LekciaOtvorena(Lekcia_);
    return true;
}
