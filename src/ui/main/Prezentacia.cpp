#include "ui/main/Prezentacia.h"

#include "hashing/UnitHash.h"
#include "picture/Kontrast.h"
#include "picture/Titulok.h"
#include "ui/picture/ImageView.h"
#include "ui/state/StavTabulky.h"
#include "ui/trace/UnitPriebeh.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The caption's type: 5 % of the picture's height, so a digit or capital (0.73 of
// the size in DejaVu Sans) stands 3.6 % high, above the 3 % that lecture-room
// guidelines ask of the smallest thing the back row must read.
constexpr double PodielPisma = 0.05;

bool VTextovomPoli() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
}

} // namespace

TPrezentacia::TPrezentacia(TOkolie Okolie, QMenu* Menu)
    : QObject(&Okolie.Okno), Okolie_(std::move(Okolie)),
      Akcia_(new QAction(QStringLiteral("Prezentácia"), this)), Sledovanie_(new QTimer(this)) {
    QWidget& Okno = Okolie_.Okno;
    setObjectName(QStringLiteral("Prezentacia"));
    Akcia_->setObjectName(QStringLiteral("ActionPrezentacia"));
    Akcia_->setToolTip(
        QStringLiteral("Celá obrazovka s veľkou tabuľkou a popisom pre triedu (F5, Esc ukončí)"));
    Akcia_->setShortcut(QKeySequence(Qt::Key_F5));
    Akcia_->setShortcutContext(Qt::WindowShortcut);
    Okno.addAction(Akcia_);
    if (Menu) {
        Menu->addSeparator();
        Menu->addAction(Akcia_);
    }
    connect(Akcia_, &QAction::triggered, this, &TPrezentacia::Prepni);

    auto* Koniec = new QShortcut(QKeySequence(Qt::Key_Escape), &Okno);
    Koniec->setObjectName(QStringLiteral("SkratkaKoniecPrezentacie"));
    // Only while presenting: otherwise Esc belongs to the tool windows, which share
    // the main window's shortcuts.
    Koniec->setEnabled(false);
    Koniec->setProperty("krokovanie", true);
    connect(Koniec, &QShortcut::activated, this, &TPrezentacia::Vypni);

    // The stepping keys, as shortcuts of the window while presenting, so a focused
    // button does not take Space for a click.
    for (int Key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_PageUp,
                    Qt::Key_Home, Qt::Key_End}) {
        auto* S = new QShortcut(QKeySequence(Key), &Okno);
        S->setEnabled(false);
        S->setProperty("krokovanie", true);
        connect(S, &QShortcut::activated, this, [this, Key] { Klaves(Key); });
    }
    // Outside presentation mode: while the picture has the focus.
    Okolie_.Obraz.setFocusPolicy(std::max(Okolie_.Obraz.focusPolicy(), Qt::ClickFocus));
    Obraz_ = &Okolie_.Obraz;
    Obraz_->installEventFilter(this);

    Sledovanie_->setInterval(100);
    connect(Sledovanie_, &QTimer::timeout, this, [this] {
        ObnovCiary();
        ObnovZvyraznenie();
        ObnovTitulok();
    });
}

void TPrezentacia::Prepni() {
    if (Zapnuta_)
        Vypni();
    else
        Zapni();
}

void TPrezentacia::Zapni() {
    if (Zapnuta_)
        return;
    Zapnuta_ = true;
    Maximalizovane_ = Okolie_.Okno.isMaximized();
    Geometria_ = Okolie_.Okno.geometry();
    Percenta_ = Okolie_.Obraz.Priblizenie();
    Prisposobene_ = Okolie_.Obraz.Prisposobene();
    for (QShortcut* S : Okolie_.Okno.findChildren<QShortcut*>())
        if (S->property("krokovanie").toBool())
            S->setEnabled(true);
    // Every new command is stepped through from its first step in front of the class.
    Okolie_.Priebeh()->NastavPrezentaciu(true);
    Okolie_.Okno.showFullScreen();
    Okolie_.Obraz.Prisposob();
    ObnovCiary();
    Titulok_.clear();
    ObnovTitulok();
    Sledovanie_->start();
}

void TPrezentacia::Vypni() {
    if (!Zapnuta_)
        return;
    Zapnuta_ = false;
    Sledovanie_->stop();
    Okolie_.Priebeh()->NastavPrezentaciu(false);
    for (QShortcut* S : Okolie_.Okno.findChildren<QShortcut*>())
        if (S->property("krokovanie").toBool())
            S->setEnabled(false);
    if (Vrstva_)
        Okolie_.Obraz.ZrusVrstvu(Vrstva_);
    Vrstva_ = 0;
    Okolie_.Obraz.NastavPas(0, {});
    Okolie_.Obraz.NastavNajmensiuHrubku(1);
    if (Maximalizovane_)
        Okolie_.Okno.showMaximized();
    else {
        Okolie_.Okno.showNormal();
        Okolie_.Okno.setGeometry(Geometria_);
    }
    if (Prisposobene_)
        Okolie_.Obraz.Prisposob();
    else
        Okolie_.Obraz.NastavPriblizenie(Percenta_);
}

bool TPrezentacia::Klaves(int Key) {
    if (VTextovomPoli() || Okolie_.Stav.PriebehPrazdny())
        return false;
    // The steps are the trace window's, built the first time a key steps.
    TFormPriebeh* FormPriebeh = Okolie_.Priebeh();
    const int Pocet = FormPriebeh->PocetKrokov();
    if (Pocet <= 0)
        return false;
    const int Teraz = FormPriebeh->AktualnyKrok();
    switch (Key) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        FormPriebeh->ChodNaKrok(Teraz + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        FormPriebeh->ChodNaKrok(std::max(0, Teraz - 1));
        break;
    case Qt::Key_Home:
        FormPriebeh->ChodNaKrok(0);
        break;
    case Qt::Key_End:
        FormPriebeh->ChodNaKrok(Pocet - 1);
        break;
    default:
        return false;
    }
    if (Zapnuta_) {
        ObnovZvyraznenie();
        ObnovTitulok();
    }
    return true;
}

bool TPrezentacia::eventFilter(QObject* Watched, QEvent* Event) {
    // Compared with the pointer kept, not read from the window: the filter also sees
    // the events of the window's own closing, when its members are gone.
    // Outside presentation the focused picture shares the keys with its slot cursor,
    // which keeps Up/Down, PageUp/PageDown, Home/End and, along a chain, Left/Right:
    // Space and, in closed hashing, Left/Right step the trace there.
    if (Watched == Obraz_ && Event->type() == QEvent::KeyPress && !Zapnuta_) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        const bool Sipka = Key == Qt::Key_Left || Key == Qt::Key_Right;
        if ((Key == Qt::Key_Space || (Sipka && Hesovanie && !Hesovanie->Otvorene)) && Klaves(Key))
            return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TPrezentacia::ObnovCiary() {
    // The contrast colours bring lines of their own width on the projector; the
    // option may be switched while presenting.
    Okolie_.Obraz.NastavNajmensiuHrubku(KontrastneFarby() ? PaletaObrazka(true).SirkaCiary : 1);
}

void TPrezentacia::ObnovZvyraznenie() {
    TImageView& Obraz = Okolie_.Obraz;
    const TFormPriebeh* FormPriebeh = Okolie_.PriebehAkJe();
    if (!FormPriebeh || FormPriebeh->isVisible() || FormPriebeh->AktualnyKrok() < 0 || !Hesovanie) {
        if (Vrstva_)
            Obraz.ZrusVrstvu(Vrstva_);
        Vrstva_ = 0;
        return;
    }
    TZvyraznenie Z = ZvyraznenieKroku(FormPriebeh->Popis(),
                                      static_cast<std::size_t>(FormPriebeh->AktualnyKrok()));
    if (Vrstva_ && Obraz.CisloVrstvy() == Vrstva_ && Obraz.Vrstva() && *Obraz.Vrstva() == Z)
        return;
    if (Obraz.MaVrstvu() && Obraz.CisloVrstvy() != Vrstva_)
        return; // someone else's highlight (a practice answer) stays
    Vrstva_ = Obraz.NastavVrstvu(std::move(Z));
}

void TPrezentacia::ObnovTitulok() {
    if (!Zapnuta_)
        return;
    // The last command as the table's state keeps it, at the step the trace window
    // shows, or at its outcome while that window was never built.
    const TStavTabulky& Stav = Okolie_.Stav;
    const TFormPriebeh* FormPriebeh = Okolie_.PriebehAkJe();
    const int Krok = FormPriebeh             ? FormPriebeh->AktualnyKrok()
                     : Stav.PriebehPrazdny() ? -1
                                             : static_cast<int>(Stav.Priebeh().PocetRiadkov()) - 1;
    std::vector<std::string> Riadky = Stav.PriebehPrazdny() && !FormPriebeh
                                          ? std::vector<std::string>{}
                                          : RiadkyTitulku(Stav.Priebeh(), Krok, Hesovanie.get());
    TImageView& Obraz = Okolie_.Obraz;
    const int Pismo = std::max(1, static_cast<int>(std::lround(Obraz.height() * PodielPisma)));
    const int Vyska = Riadky.empty() ? 0 : static_cast<int>(Riadky.size()) * Pismo * 5 / 4 + 2;
    if (Riadky == Titulok_ && Vyska == Obraz.VyskaPasu())
        return;
    Titulok_ = Riadky;
    // The text stops short of the right-hand column of controls.
    const int Vpravo = Obraz.width() - Okolie_.PravyStlpec.geometry().left() + 8;
    Obraz.NastavPas(Vyska, std::move(Riadky), Pismo, Vpravo);
}
