#include "ui/session/Relacie.h"

#include "platform/Dialogs.h"
#include "ui/main/UnitMain.h"
#include "ui/session/RelaciaSubor.h"
#include "ui/settings/UnitVolby.h"
#include "ui/state/Historia.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <cstdio>

TRelacie* Relacie = nullptr;

namespace {

const QString FilterRelacii = QStringLiteral("Relácie hešovania (*.hesovanie)");

void Varuj(const QString& Text) {
    MessageDlg(Text.toStdString(), mtWarning, {mbOK}, 0);
}

// A shortcut of the whole window that presses Button, as long as it is enabled.
void Skratka(TFormMain& Okno, QPushButton* Button, const QList<QKeySequence>& Klavesy) {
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

void UkazNastavenie(const TNastavenie& N) {
    FormVolby->EditVelkost->setText(QString::number(N.Velkost));
    FormVolby->ComboBoxForma->setCurrentIndex(N.Otvorene ? 1 : 0);
    FormVolby->ComboBoxFunkcia->setCurrentIndex(N.VolbaFunkcie);
    FormVolby->ComboBoxKolizie->setCurrentIndex(N.Kolizie);
    FormVolby->ComboBoxFormaChange(FormVolby->ComboBoxForma);
}

} // namespace

TRelacie::TRelacie(TFormMain& Okno) : QObject(&Okno), Okno_(Okno) {
    setObjectName(QStringLiteral("Relacie"));
    Relacie = this;
    Historia = new THistoria(this);
    QUndoStack* Zasobnik = Historia->Zasobnik();

    Popis(Okno.ButtonSpat, QStringLiteral("Späť"),
          QStringLiteral("Vráti poslednú zmenu tabuľky (Ctrl+Z)"));
    Popis(Okno.ButtonZnova, QStringLiteral("Znova"),
          QStringLiteral("Zopakuje vrátenú zmenu (Ctrl+Shift+Z, Ctrl+Y)"));
    Popis(Okno.ButtonUlozit, QStringLiteral("Uložiť reláciu"),
          QStringLiteral("Uloží tabuľku s jej zmenami do súboru (Ctrl+S)"));
    Popis(Okno.ButtonOtvorit, QStringLiteral("Otvoriť reláciu"),
          QStringLiteral("Otvorí uloženú reláciu hešovania (Ctrl+O)"));

    // Only a started table can be saved.
    Okno.ButtonUlozit->setEnabled(false);
    connect(Historia, &THistoria::Spustene, Okno.ButtonUlozit, &QWidget::setEnabled);
    Okno.ButtonSpat->setEnabled(false);
    Okno.ButtonZnova->setEnabled(false);
    connect(Zasobnik, &QUndoStack::canUndoChanged, Okno.ButtonSpat, &QWidget::setEnabled);
    connect(Zasobnik, &QUndoStack::canRedoChanged, Okno.ButtonZnova, &QWidget::setEnabled);
    connect(Okno.ButtonSpat, &QPushButton::clicked, this, [this] { ButtonSpatClick(); });
    connect(Okno.ButtonZnova, &QPushButton::clicked, this, [this] { ButtonZnovaClick(); });
    connect(Okno.ButtonUlozit, &QPushButton::clicked, this, [this] { ButtonUlozitClick(); });
    connect(Okno.ButtonOtvorit, &QPushButton::clicked, this, [this] { ButtonOtvoritClick(); });

    Skratka(Okno, Okno.ButtonSpat, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Skratka(Okno, Okno.ButtonZnova,
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Skratka(Okno, Okno.ButtonUlozit, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    Skratka(Okno, Okno.ButtonOtvorit, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    Okno.EditCislo->installEventFilter(new TBezUndoPola(this));
}

TRelacie::~TRelacie() {
    if (Relacie == this)
        Relacie = nullptr;
}

void TRelacie::ButtonSpatClick() {
    Historia->Zasobnik()->undo();
}

void TRelacie::ButtonZnovaClick() {
    Historia->Zasobnik()->redo();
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
        QFileDialog::getSaveFileName(&Okno_, QStringLiteral("Uložiť reláciu"), Kam, FilterRelacii);
    if (Cesta.isEmpty())
        return;
    if (QFileInfo(Cesta).suffix().isEmpty())
        Cesta += QString::fromLatin1(PriponaRelacie);
    Uloz(Cesta);
}

void TRelacie::ButtonOtvoritClick() {
    const QString Cesta = QFileDialog::getOpenFileName(&Okno_, QStringLiteral("Otvoriť reláciu"),
                                                       Priecinok(), FilterRelacii);
    if (!Cesta.isEmpty())
        Otvor(Cesta);
}

bool TRelacie::Uloz(const QString& Cesta) {
    if (!Hesovanie)
        return false;
    TRelacia R{NastavenieTabulky(*Hesovanie, Historia->VolbaFunkcie()), Historia->Zmeny()};
    if (R.Zmeny.size() > NajviacZmien) {
        Varuj(QStringLiteral("Relácia má viac ako 100 000 zmien, a taký súbor by sa nedal "
                             "otvoriť; nebola uložená."));
        return false;
    }
    const QByteArray Text = TextRelacie(R);
    const QString Chyba =
        ZapisSubor(Cesta, [&Text](QIODevice& Subor) { return Subor.write(Text) == Text.size(); });
    if (!Chyba.isEmpty()) {
        Varuj(QStringLiteral("Reláciu sa nepodarilo uložiť. ") + Chyba);
        return false;
    }
    Priecinok_ = QFileInfo(Cesta).absolutePath();
    return true;
}

bool TRelacie::Otvor(const QString& Cesta) {
    TRelacia R;
    std::unique_ptr<THesovanie> Tabulka;
    std::vector<TZmena> Kroky;
    TPriebeh Posledny{};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TProblem Problem = NacitajRelaciu(Cesta, R);
    if (!Problem)
        Problem = PripravTabulku(R, Tabulka, &Kroky, &Posledny);
    QApplication::restoreOverrideCursor();
    if (Problem) {
        Varuj(QString::fromStdString(Problem.Sprava) + QStringLiteral("\n\nSúbor: ") +
              QDir::toNativeSeparators(Cesta));
        return false;
    }
    // Everything checked and replayed on the side: only now the current table goes.
    if (Hesovanie)
        UkonciHesovanie();
    const TNastavenie& N = R.Nastavenie;
    SpustiHesovanie(std::move(Tabulka), N.VolbaFunkcie);
    Historia->Nacitaj(Kroky);
    const bool Stopa = !Kroky.empty() && Kroky.back().Druh != TDruhZmeny::Vyprazdnenie;
    Historia->UkazStav(Kroky.size(), Stopa ? &Posledny : nullptr);
    UkazNastavenie(N);
    FormVolby->hide();
    Priecinok_ = QFileInfo(Cesta).absolutePath();
    return true;
}

bool SpracujArgumenty(const QStringList& Argumenty) {
    if (Argumenty.isEmpty())
        return true;
    if (Argumenty.size() > 1 || Argumenty.front().startsWith(QLatin1Char('-'))) {
        std::fputs("hesovanie: použitie: hesovanie [SÚBOR.hesovanie]\n", stderr);
        return false;
    }
    Relacie->Otvor(Argumenty.front());
    return true;
}
