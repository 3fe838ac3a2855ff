#include "ui/main/Prezentacia.h"

#include "hashing/UnitHash.h"
#include "picture/Kontrast.h"
#include "picture/Titulok.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/KurzorObrazka.h"
#include "ui/session/PopisLekcie.h"
#include "ui/state/StavTabulky.h"
#include "ui/trace/UnitPriebeh.h"
#include "ui/widgets/Oznam.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The caption's type: 5 % of the picture's height, so a digit or capital (0.73 of
// the size in DejaVu Sans) stands 3.6 % high, above the 3 % that lecture-room
// guidelines ask of the smallest thing the back row must read.
constexpr double PodielPisma = 0.05;

// A field where Space, the arrows, Home and End edit text.
bool TextovePole(const QWidget* W) {
    if (!W)
        return false;
    if (qobject_cast<const QLineEdit*>(W) || qobject_cast<const QTextEdit*>(W) ||
        qobject_cast<const QPlainTextEdit*>(W) || qobject_cast<const QAbstractSpinBox*>(W))
        return true;
    const auto* Zoznam = qobject_cast<const QComboBox*>(W);
    return Zoznam && Zoznam->isEditable();
}

bool LenModifikator(int Key) {
    return Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt ||
           Key == Qt::Key_Meta || Key == Qt::Key_AltGr || Key == Qt::Key_CapsLock ||
           Key == Qt::Key_unknown;
}

// The program's keys before any widget or shortcut sees them: an application-wide
// filter of its own, so the picture's own filter (the same object's eventFilter)
// never sees an event twice.
class TFilterProgramu : public QObject {
public:
    TFilterProgramu(QObject* Parent, std::function<bool(QObject*, QEvent*)> Filter)
        : QObject(Parent), Filter_(std::move(Filter)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override { return Filter_(Watched, Event); }

private:
    std::function<bool(QObject*, QEvent*)> Filter_;
};

QString Riadky(const std::vector<std::string>& R) {
    QStringList L;
    for (const std::string& S : R)
        L << QString::fromStdString(S);
    return L.join(QLatin1Char('\n'));
}

QLabel* NovyText(QWidget* Rodic, const char* Meno) {
    auto* L = new QLabel(Rodic);
    L->setObjectName(QString::fromLatin1(Meno));
    L->setWordWrap(true);
    L->setTextFormat(Qt::PlainText);
    L->hide();
    return L;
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
    // The key is shown in the menu; the program's filter below takes F5 in every window.
    Akcia_->setShortcut(QKeySequence(Qt::Key_F5));
    Akcia_->setShortcutContext(Qt::WindowShortcut);
    Okno.addAction(Akcia_);
    if (Menu) {
        Menu->addSeparator();
        Menu->addAction(Akcia_);
    }
    connect(Akcia_, &QAction::triggered, this, &TPrezentacia::Prepni);
    qApp->installEventFilter(new TFilterProgramu(
        this, [this](QObject* Watched, QEvent* Event) { return KlavesProgramu(Watched, Event); }));

    // Outside presentation mode: while the picture has the focus.
    Okolie_.Obraz.setFocusPolicy(std::max(Okolie_.Obraz.focusPolicy(), Qt::ClickFocus));
    Obraz_ = &Okolie_.Obraz;
    Obraz_->installEventFilter(this);

    // The band: the lesson, the caption, a message, then the number entry.
    Pas_ = new QWidget(&Okno);
    Pas_->setObjectName(QStringLiteral("PasPrezentacie"));
    Pas_->setAccessibleDescription(QStringLiteral("Popis operácie v prezentácii"));
    Pas_->setAutoFillBackground(true);
    QPalette Biela = Pas_->palette();
    for (QPalette::ColorRole R : {QPalette::Window, QPalette::Base})
        Biela.setColor(R, Qt::white);
    for (QPalette::ColorRole R : {QPalette::WindowText, QPalette::Text})
        Biela.setColor(R, Qt::black);
    Pas_->setPalette(Biela);
    auto* Stlpec = new QVBoxLayout(Pas_);
    Stlpec->setSpacing(0);
    PasLekcia_ = NovyText(Pas_, "PasLekcia");
    PasTitulok_ = NovyText(Pas_, "PasTitulok");
    PasSprava_ = NovyText(Pas_, "PasSprava");
    PasSprava_->setAccessibleDescription(QStringLiteral("Hlásenie"));
    Stlpec->addWidget(PasLekcia_);
    Stlpec->addWidget(PasTitulok_);
    auto* Riadok = new QHBoxLayout;
    // The message on a line of its own, above the entry, wrapped at the band's width.
    Stlpec->addWidget(PasSprava_);
    Riadok->addStretch(1);
    PasPopisCisla_ = new QLabel(QStringLiteral("Číslo:"), Pas_);
    PasPopisCisla_->setObjectName(QStringLiteral("PasPopisCisla"));
    PasCislo_ = new QLineEdit(Pas_);
    PasCislo_->setObjectName(QStringLiteral("PasCislo"));
    PasCislo_->setMaxLength(Okolie_.Cislo.maxLength());
    PasCislo_->setFocusPolicy(Qt::NoFocus);
    PasPopisCisla_->setBuddy(PasCislo_);
    Riadok->addWidget(PasPopisCisla_);
    Riadok->addWidget(PasCislo_);
    for (QPushButton* Povodne : {&Okolie_.Pridat, &Okolie_.Odstranit, &Okolie_.Najst}) {
        auto* T = new QPushButton(Povodne->text(), Pas_);
        T->setObjectName(QStringLiteral("Pas") + Povodne->objectName().mid(6)); // PasPridat…
        T->setAccessibleName(Povodne->text());
        T->setFocusPolicy(Qt::NoFocus); // in the tab chain only while presenting
        Riadok->addWidget(T);
        PasTlacidla_.push_back(T);
        connect(T, &QPushButton::clicked, this, [this, Povodne] { Prikaz(*Povodne); });
    }
    Stlpec->addLayout(Riadok);
    auto* Ciara = new QWidget(Pas_);
    Ciara->setObjectName(QStringLiteral("PasCiara"));
    Ciara->setFixedHeight(2);
    Ciara->setAutoFillBackground(true);
    QPalette Cierna = Ciara->palette();
    Cierna.setColor(QPalette::Window, Qt::black);
    Ciara->setPalette(Cierna);
    Stlpec->addSpacing(4);
    Stlpec->addWidget(Ciara);
    Pas_->hide();
    // Enter in the band's field does what Enter in the window's field does.
    connect(PasCislo_, &QLineEdit::returnPressed, this, [this] { Prikaz(Okolie_.Pridat); });
    connect(PasCislo_, &QLineEdit::textEdited, &Okolie_.Cislo, &QLineEdit::setText);
    connect(&Okolie_.Cislo, &QLineEdit::textChanged, PasCislo_, [this](const QString& T) {
        if (PasCislo_->text() != T)
            PasCislo_->setText(T);
    });

    // The black or white screen.
    Zaclona_ = new QWidget(&Okno);
    Zaclona_->setObjectName(QStringLiteral("Zaclona"));
    Zaclona_->setAccessibleDescription(
        QStringLiteral("Zatemnená obrazovka, ľubovoľný kláves ju skryje"));
    Zaclona_->setAutoFillBackground(true);
    Zaclona_->setFocusPolicy(Qt::NoFocus);
    Zaclona_->hide();
    Zaclona_->installEventFilter(this);

    Lista_ = new TPopisLekcie(&Okno);
    connect(Lista_, &TPopisLekcie::Zavreta, this, [this] {
        ListaZavreta_ = true;
        PolozListu();
    });
    // A command run outside the band ends the lesson's place in it, as one from it does.
    connect(&Okolie_.Stav, &TStavTabulky::ZmenaZaznamenana, this, [this] {
        if (LekciaVPase_ && !Zapnuta_)
            LekciaVPase_ = false;
    });

    Sledovanie_->setInterval(100);
    connect(Sledovanie_, &QTimer::timeout, this, [this] {
        ObnovCiary();
        ObnovZvyraznenie();
        ObnovTitulok();
    });
}

TPrezentacia::~TPrezentacia() {
    // The message handler points here while presenting.
    if (Zapnuta_)
        SetMessageDlgHandler(std::move(PredoslaSprava_));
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
    QWidget& Okno = Okolie_.Okno;
    Zapnuta_ = true;
    Maximalizovane_ = Okno.isMaximized();
    Geometria_ = Okno.geometry();
    Percenta_ = Okolie_.Obraz.Priblizenie();
    Prisposobene_ = Okolie_.Obraz.Prisposobene();
    Fokus_ = QApplication::focusWidget();

    // Everything but the picture (and what holds it) and the band goes away.
    Skryte_.clear();
    for (QWidget* C : Okno.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (C == Pas_ || C == Zaclona_ || C == &Okolie_.Obraz || C->isAncestorOf(&Okolie_.Obraz) ||
            C->isWindow() || C->isHidden())
            continue;
        Skryte_.emplace_back(C);
        C->hide();
    }

    // The short messages go into the band; questions stay boxes.
    PredoslaSprava_ = SetMessageDlgHandler([this](const std::string& Text, TMsgDlgType Typ,
                                                  const TMsgDlgButtons& Tlacidla, int32_t Pomoc) {
        const bool LenOk = Tlacidla.Empty() || Tlacidla == TMsgDlgButtons{mbOK};
        if (Zapnuta_ && LenOk && Typ != mtConfirmation) {
            UkazSpravu(Text);
            return mrOk;
        }
        if (PredoslaSprava_)
            return PredoslaSprava_(Text, Typ, Tlacidla, Pomoc);
        return NeutralResult(Tlacidla);
    });

    // Every new command is stepped through from its first step in front of the class.
    Okolie_.Priebeh()->NastavPrezentaciu(true);
    if (PriPrepnuti_)
        PriPrepnuti_(true);
    Okno.showFullScreen();
    Okno.raise();
    Okno.activateWindow();
    Okolie_.Obraz.Prisposob();
    ObnovCiary();
    PasSprava_->clear();
    PasSprava_->hide();
    PasLekcia_->setText(TextLekcie(Nazov_, Popis_));
    PasLekcia_->setVisible(LekciaVPase_ && !PasLekcia_->text().isEmpty());
    Titulok_.clear();
    PasTitulok_->clear();
    PasCislo_->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* T : PasTlacidla_)
        T->setFocusPolicy(Qt::StrongFocus);
    Pas_->show();
    ObnovTitulok();
    PolozPas();
    if (Fokus_ == &Okolie_.Cislo)
        PasCislo_->setFocus(Qt::OtherFocusReason);
    else if (!Fokus_ || Fokus_->window() == &Okno)
        if (!Fokus_ || !Fokus_->isVisible())
            Okolie_.Obraz.setFocus(Qt::OtherFocusReason);
    // The column hidden under a focused field hands the focus on as Tab would, which
    // would show the slot cursor's frame on the projected table: the class sees no
    // frame until the presenter moves the cursor with a key.
    Okolie_.Obraz.Kurzor().NastavZKlavesnice(false);
    Sledovanie_->start();
}

void TPrezentacia::Vypni() {
    if (!Zapnuta_)
        return;
    QWidget& Okno = Okolie_.Okno;
    const bool VPoli = QApplication::focusWidget() == PasCislo_;
    Zapnuta_ = false;
    Sledovanie_->stop();
    Okolie_.Priebeh()->NastavPrezentaciu(false);
    if (PriPrepnuti_)
        PriPrepnuti_(false);
    if (Zaclona_->isVisible()) {
        Zaclona_->hide();
        Zaclona_->setFocusPolicy(Qt::NoFocus);
    }
    SetMessageDlgHandler(std::move(PredoslaSprava_));
    PredoslaSprava_ = {};
    if (Vrstva_)
        Okolie_.Obraz.ZrusVrstvu(Vrstva_);
    Vrstva_ = 0;
    Pas_->hide();
    PasCislo_->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* T : PasTlacidla_)
        T->setFocusPolicy(Qt::NoFocus);
    Okolie_.Obraz.NastavPas(0, {});
    Okolie_.Obraz.NastavNajmensiuHrubku(1);
    for (const QPointer<QWidget>& C : Skryte_)
        if (C)
            C->show();
    Skryte_.clear();
    if (Maximalizovane_)
        Okno.showMaximized();
    else {
        Okno.showNormal();
        Okno.setGeometry(Geometria_);
    }
    if (Prisposobene_)
        Okolie_.Obraz.Prisposob();
    else
        Okolie_.Obraz.NastavPriblizenie(Percenta_);
    PolozListu();
    QWidget* Spat = Fokus_ && Fokus_->isVisible() && Fokus_->isEnabled() ? Fokus_.data()
                    : VPoli                                              ? &Okolie_.Cislo
                                                                         : nullptr;
    if (Spat) {
        Spat->setFocus(Qt::OtherFocusReason);
        if (Spat->window() != &Okno)
            Spat->window()->activateWindow();
    }
    Fokus_ = nullptr;
}

bool TPrezentacia::Klaves(int Key) {
    if (Okolie_.Stav.PriebehPrazdny())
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

bool TPrezentacia::NasaOkno(const QWidget* Okno) const {
    // A dialog answers its own keys, and so do menus and the comparison window,
    // which presents its own lanes.
    if (!Okno || qobject_cast<const QDialog*>(Okno) || qobject_cast<const QMenu*>(Okno) ||
        Okno->inherits("TFormPorovnanie") || Okno->objectName() == QLatin1String("FormPorovnanie"))
        return false;
    for (const QWidget* W = Okno; W; W = W->parentWidget())
        if (W == &Okolie_.Okno)
            return true;
    return false;
}

bool TPrezentacia::KlavesProgramu(QObject* Watched, QEvent* Event) {
    const QEvent::Type Typ = Event->type();
    if (Typ != QEvent::KeyPress && Typ != QEvent::ShortcutOverride)
        return false;
    auto* Ciel = qobject_cast<QWidget*>(Watched);
    if (!Ciel || QApplication::activeModalWidget() || !NasaOkno(Ciel->window()))
        return false;
    const auto* K = static_cast<QKeyEvent*>(Event);
    const int Key = K->key();
    const Qt::KeyboardModifiers Ine = K->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    std::function<void()> Cin;
    if (Zapnuta_ && Zaclona_->isVisible()) {
        if (!LenModifikator(Key))
            Cin = [this] { Odclon(); };
    } else if (Ine != Qt::NoModifier) {
        return false;
    } else if (Key == Qt::Key_F5) {
        Cin = [this] { Prepni(); };
    } else if (!Zapnuta_) {
        return false;
    } else {
        switch (Key) {
        case Qt::Key_Escape:
            Cin = [this] { Vypni(); };
            break;
        case Qt::Key_B:
        case Qt::Key_Period:
            Cin = [this] { Zaclon(false); };
            break;
        case Qt::Key_W:
        case Qt::Key_Comma:
            Cin = [this] { Zaclon(true); };
            break;
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            Cin = [this, Key] { Klaves(Key); };
            break;
        case Qt::Key_Space:
        case Qt::Key_Right:
        case Qt::Key_Left:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!TextovePole(Ciel))
                Cin = [this, Key] { Klaves(Key); };
            break;
        default:
            break;
        }
    }
    if (!Cin)
        return false;
    // Claimed before any shortcut, so the key comes as a key press, handled here.
    if (Typ == QEvent::ShortcutOverride) {
        Event->accept();
        return true;
    }
    Cin();
    return true;
}

void TPrezentacia::Zaclon(bool Biela) {
    QPalette P = Zaclona_->palette();
    P.setColor(QPalette::Window, Biela ? Qt::white : Qt::black);
    Zaclona_->setPalette(P);
    Zaclona_->setAccessibleDescription(
        Biela ? QStringLiteral("Biela obrazovka, ľubovoľný kláves ju skryje")
              : QStringLiteral("Čierna obrazovka, ľubovoľný kláves ju skryje"));
    Zaclona_->setGeometry(Okolie_.Okno.rect());
    Zaclona_->raise();
    if (!Zaclona_->isVisible())
        PredZaclonou_ = QApplication::focusWidget();
    Zaclona_->setFocusPolicy(Qt::StrongFocus);
    Zaclona_->show();
    Zaclona_->setFocus(Qt::OtherFocusReason);
}

void TPrezentacia::Odclon() {
    Zaclona_->hide();
    Zaclona_->setFocusPolicy(Qt::NoFocus);
    if (PredZaclonou_ && PredZaclonou_->isVisible())
        PredZaclonou_->setFocus(Qt::OtherFocusReason);
    PredZaclonou_ = nullptr;
}

QWidget* TPrezentacia::Zaclona() const {
    return Zaclona_->isVisible() ? Zaclona_ : nullptr;
}

QString TPrezentacia::TextTitulku() const {
    return PasTitulok_->text();
}

QString TPrezentacia::TextSpravy() const {
    return PasSprava_->isHidden() ? QString() : PasSprava_->text();
}

void TPrezentacia::Prikaz(QPushButton& Tlacidlo) {
    // The window's own field and command do the work, so the band can do nothing
    // they would not.
    PasSprava_->clear();
    PasSprava_->hide();
    if (LekciaVPase_) {
        LekciaVPase_ = false;
        PasLekcia_->hide();
    }
    Okolie_.Cislo.setText(PasCislo_->text());
    const QString Zadane = PasCislo_->text().trimmed();
    Prikaz_ = (Tlacidlo.text() + (Zadane.isEmpty() ? QString() : QLatin1Char(' ') + Zadane))
                  .toStdString();
    Tlacidlo.click();
    Prikaz_.clear();
    ObnovTitulok();
    PolozPas();
}

void TPrezentacia::UkazSpravu(const std::string& Text) {
    // Spoken as well: the same refusal twice in a row is news the second time too.
    PasSprava_->show();
    OznamText(PasSprava_, QString::fromStdString(Prikaz_.empty() ? Text : Prikaz_ + ": " + Text));
    PolozPas();
}

void TPrezentacia::UkazLekciu(const std::string& Nazov, const std::string& Popis) {
    Nazov_ = Nazov;
    Popis_ = Popis;
    Lista_->Nastav(Nazov, Popis);
    ListaZavreta_ = false;
    LekciaVPase_ = Lista_->Ma();
    if (Zapnuta_) {
        PasLekcia_->setText(Lista_->Text());
        PasLekcia_->setVisible(LekciaVPase_);
        PolozPas();
    } else
        PolozListu();
}

bool TPrezentacia::eventFilter(QObject* Watched, QEvent* Event) {
    // Compared with the pointer kept, not read from the window: the filter also sees
    // the events of the window's own closing, when its members are gone.
    if (Watched == Obraz_ && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)) {
        if (Zapnuta_)
            PolozPas();
        else
            PolozListu();
    }
    if (Watched == Zaclona_ && Event->type() == QEvent::MouseButtonPress) {
        Odclon();
        return true;
    }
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

void TPrezentacia::PolozPas() {
    if (!Zapnuta_)
        return;
    TImageView& Obraz = Okolie_.Obraz;
    const int Sirka = Obraz.width();
    const int Pismo = std::max(1, static_cast<int>(std::lround(Obraz.height() * PodielPisma)));
    if (Pas_->font().pixelSize() != Pismo) {
        QFont F = Pas_->font();
        F.setPixelSize(Pismo);
        Pas_->setFont(F);
        const int Okraj = std::max(2, Pismo / 3);
        Pas_->layout()->setContentsMargins(Okraj, Okraj / 2, Okraj, 0);
        for (QHBoxLayout* Riadok : Pas_->findChildren<QHBoxLayout*>())
            Riadok->setSpacing(Okraj);
        // A step smaller: the lesson's words (long, read once) and the number entry, which
        // the teacher uses and the class need not read; the room goes to the table.
        QFont Mensie = F;
        Mensie.setPixelSize(std::max(1, Pismo * 3 / 4));
        PasLekcia_->setFont(Mensie);
        PasPopisCisla_->setFont(Mensie);
        PasCislo_->setFont(Mensie);
        for (QPushButton* T : PasTlacidla_)
            T->setFont(Mensie);
        PasCislo_->setFixedWidth(
            QFontMetrics(Mensie).horizontalAdvance(QStringLiteral("0000000000")) + Okraj);
    }
    QLayout* L = Pas_->layout();
    L->activate();
    const int Vyska =
        L->hasHeightForWidth() ? L->totalHeightForWidth(Sirka) : L->totalSizeHint().height();
    const QPoint Kde = Obraz.mapTo(&Okolie_.Okno, QPoint(0, 0));
    Pas_->setGeometry(Kde.x(), Kde.y(), Sirka, Vyska);
    Pas_->raise();
    if (Zaclona_->isVisible())
        Zaclona_->raise();
    if (Vyska != Obraz.VyskaPasu() || Obraz.RiadkyPasu() != Titulok_)
        Obraz.NastavPas(Vyska, Titulok_, Pismo, 0);
}

void TPrezentacia::PolozListu() {
    if (Zapnuta_)
        return;
    TImageView& Obraz = Okolie_.Obraz;
    if (!Lista_->Ma() || ListaZavreta_) {
        // Outside presentation the bar alone keeps a reserve above the picture.
        Lista_->hide();
        if (Obraz.VyskaPasu() > 0)
            Obraz.NastavPas(0, {});
        return;
    }
    QWidget& Okno = Okolie_.Okno;
    const QPoint Kde = Obraz.mapTo(&Okno, QPoint(0, 0));
    const int Sirka = Obraz.width();
    // The bar spans the picture, under the column of controls, its text left of them.
    Lista_->NastavOkrajVpravo(Kde.x() + Sirka - Okolie_.Pridat.geometry().left() + 4);
    Lista_->layout()->activate();
    const int Vyska = Lista_->heightForWidth(Sirka) > 0 ? Lista_->heightForWidth(Sirka)
                                                        : Lista_->sizeHint().height();
    Lista_->setGeometry(Kde.x(), Kde.y(), Sirka, Vyska);
    Lista_->show();
    Lista_->lower();
    QWidget* Drzi = &Obraz;
    while (Drzi->parentWidget() && Drzi->parentWidget() != &Okno)
        Drzi = Drzi->parentWidget();
    Drzi->stackUnder(Lista_);
    if (Obraz.VyskaPasu() != Vyska)
        Obraz.NastavPas(Vyska, {});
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
    // The band's entry acts only while the window's own would.
    PasCislo_->setEnabled(Okolie_.Cislo.isEnabled());
    const QPushButton* Povodne[] = {&Okolie_.Pridat, &Okolie_.Odstranit, &Okolie_.Najst};
    for (std::size_t I = 0; I < PasTlacidla_.size(); ++I)
        PasTlacidla_[I]->setEnabled(Povodne[I]->isEnabled());
    // The last command as the table's state keeps it, at the step the trace window
    // shows, or at its outcome while that window was never built.
    const TStavTabulky& Stav = Okolie_.Stav;
    const TFormPriebeh* FormPriebeh = Okolie_.PriebehAkJe();
    const int Krok = FormPriebeh             ? FormPriebeh->AktualnyKrok()
                     : Stav.PriebehPrazdny() ? -1
                                             : static_cast<int>(Stav.Priebeh().PocetRiadkov()) - 1;
    std::vector<std::string> R = Stav.PriebehPrazdny() && !FormPriebeh
                                     ? std::vector<std::string>{}
                                     : RiadkyTitulku(Stav.Priebeh(), Krok, Hesovanie.get());
    if (R == Titulok_)
        return;
    Titulok_ = std::move(R);
    PasTitulok_->setText(Riadky(Titulok_));
    PasTitulok_->setVisible(!Titulok_.empty());
    PolozPas();
}
