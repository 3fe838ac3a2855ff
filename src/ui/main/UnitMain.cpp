#include "ui/main/UnitMain.h"

#include "hashing/Priebeh.h"
#include "picture/Priblizenie.h"
#include "platform/Dialogs.h"
#include "platform/SysUtils.h"
#include "session/Relacia.h"
#include "ui/analysis/Pohlady.h"
#include "ui/comparison/UnitPorovnanie.h"
#include "ui/experiment/UnitExperiment.h"
#include "ui/main/Prezentacia.h"
#include "ui/main/StatusBar.h"
#include "ui/picture/ImageView.h"
#include "ui/picture/ObrazokMenu.h"
#include "ui/practice/UnitPrecvicovanie.h"
#include "ui/session/Relacie.h"
#include "ui/settings/UnitVolby.h"
#include "ui/state/Historia.h"
#include "ui/trace/UnitPriebeh.h"
#include "ui/widgets/AppIcon.h"
#include "ui/widgets/CeleVlozenie.h"
#include "ui/widgets/ToolWindowPlace.h"
#include "ui/widgets/WindowFont.h"
#include "ui/widgets/WindowFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <initializer_list>
#include <utility>

TFormMain* FormMain = nullptr;

namespace {

// The warning for a number field that holds no number the commands take.
constexpr const char* ZleCislo = "Musíte zadať nezáporné celé číslo.";

// The client size the layout below was made for.
constexpr QSize DesignClient{884, 662};

// The right-hand column: 103 pixels wide, 8 from the client area's right edge.
constexpr int ColumnLeft = 773;
constexpr int ColumnWidth = 103;
constexpr int ButtonHeight = 25;

QString Text(const std::string& Utf8) {
    return QString::fromStdString(Utf8);
}
std::string Text(const QLineEdit* Edit) {
    return Edit->text().toStdString();
}

QPushButton* NewButton(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    return Button;
}

// The status panels that change with every change of the table: the number of
// stored keys and the table's statistic.
void ObnovStatus() {
    const TStatistika Statistika = Hesovanie->DajStatistiku();
    FormMain->StatusBar->SetPanelText(2, Text("Zaplnenosť: " + IntToStr(Hesovanie->Pocet)));
    FormMain->StatusBar->SetPanelText(3,
                                      Text(Statistika.Nazov + ": " + IntToStr(Statistika.Hodnota)));
}

// The controls that work only while hashing is started, in the order they are
// enabled and disabled.
void PovolPrikazy(bool Povolit) {
    const TFormMain& F = *FormMain;
    for (QWidget* Control :
         std::initializer_list<QWidget*>{F.EditCislo, F.ButtonPridat, F.ButtonOdstranit,
                                         F.ButtonNajst, F.ButtonVyprazdnit, F.ButtonPriebeh})
        Control->setEnabled(Povolit);
    F.ButtonPrecvicovanie->setEnabled(Povolit);
}

} // namespace

TFormMain::TFormMain(QWidget* Parent)
    : QWidget(Parent), Stav_(new TStavTabulky(this)), Layout_(DesignClient) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Hešovanie"));
    setWindowIcon(AppIcon());
    setFont(WindowFont());

    // Created from the bottom of the stack up: the label is painted over the
    // drawing, the buttons, the field and the status bar over both.
    Image1 = new TImageView(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Layout_.Add(Image1, QRect(0, 1, 886, 661), akAll);
    Image1->NastavZdrojTabulky([] { return Hesovanie.get(); }); // for highlights over it

    LabelCislo = new QLabel(QStringLiteral("Číslo:"), this);
    LabelCislo->setObjectName(QStringLiteral("LabelCislo"));
    LabelCislo->setAutoFillBackground(true);
    QPalette White = LabelCislo->palette();
    White.setColor(QPalette::Window, Qt::white);
    LabelCislo->setPalette(White);
    // The label sizes itself to its caption, as far as it needs.
    Layout_.Add(LabelCislo, QRect(ColumnLeft, 13, std::max(26, LabelCislo->sizeHint().width()), 13),
                akTop | akRight);

    ButtonVyberHesovanie =
        NewButton(this, "ButtonVyberHesovanie", QStringLiteral("Spustiť hešovanie"));
    Layout_.Add(ButtonVyberHesovanie, QRect(ColumnLeft, 604, ColumnWidth, ButtonHeight),
                akRight | akBottom);
    ButtonZavriet = NewButton(this, "ButtonZavriet", QStringLiteral("Zavrieť"));
    Layout_.Add(ButtonZavriet, QRect(ColumnLeft, 573, ColumnWidth, ButtonHeight),
                akRight | akBottom);

    EditCislo = new QLineEdit(this);
    EditCislo->setObjectName(QStringLiteral("EditCislo"));
    EditCislo->setMaxLength(10);
    EditCislo->installEventFilter(this);
    // A longer number pasted is refused whole, never cut into another number.
    VkladajLenCele(EditCislo, [] { MessageDlg(ZleCislo, mtWarning, {mbOK}, 0); });
    Layout_.Add(EditCislo, QRect(ColumnLeft, 32, ColumnWidth, 21), akTop | akRight);
    LabelCislo->setBuddy(EditCislo); // the field is heard by its caption

    // The number commands, one under another, 31 pixels apart.
    ButtonPridat = NewButton(this, "ButtonPridat", QStringLiteral("Pridať"));
    ButtonOdstranit = NewButton(this, "ButtonOdstranit", QStringLiteral("Odstrániť"));
    ButtonNajst = NewButton(this, "ButtonNajst", QStringLiteral("Nájsť"));
    int Top = 59;
    for (QPushButton* Button : {ButtonPridat, ButtonOdstranit, ButtonNajst}) {
        Layout_.Add(Button, QRect(ColumnLeft, Top, ColumnWidth, ButtonHeight), akTop | akRight);
        Top += 31;
    }

    StatusBar = new TStatusBar({140, 120, 110, 110, 210, 210}, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    Layout_.Add(StatusBar, QRect(0, 640, 884, 22), akLeft | akRight | akBottom);

    ButtonVyprazdnit = NewButton(this, "ButtonVyprazdnit", QStringLiteral("Vyprázdniť pole"));
    Layout_.Add(ButtonVyprazdnit, QRect(ColumnLeft, Top, ColumnWidth, ButtonHeight),
                akTop | akRight);

    ButtonPriebeh = NewButton(this, "ButtonPriebeh", QStringLiteral("Priebeh…"));
    Layout_.Add(ButtonPriebeh, QRect(ColumnLeft, Top + 31, ColumnWidth, ButtonHeight),
                akTop | akRight);

    ButtonPrecvicovanie = NewButton(this, "ButtonPrecvicovanie", QStringLiteral("Precvičovanie…"));
    ButtonPrecvicovanie->setAccessibleName(QStringLiteral("Precvičovanie"));
    ButtonPrecvicovanie->setToolTip(
        QStringLiteral("Predpovedajte každú skúšku operácie, program ju hneď skontroluje"));
    Layout_.Add(ButtonPrecvicovanie, QRect(ColumnLeft, Top + 62, ColumnWidth, ButtonHeight),
                akTop | akRight);

    ButtonExperiment = NewButton(this, "ButtonExperiment", QStringLiteral("Experiment…"));
    ButtonExperiment->setAccessibleName(QStringLiteral("Experiment"));
    ButtonExperiment->setToolTip(
        QStringLiteral("Naplní veľa tabuliek a porovná namerané hľadanie so vzorcami"));
    Layout_.Add(ButtonExperiment, QRect(ColumnLeft, 245, ColumnWidth, ButtonHeight),
                akTop | akRight);

    // Two half-width buttons per row: Späť · Znova, then Uložiť… · Otvoriť….
    ButtonSpat = NewButton(this, "ButtonSpat", QStringLiteral("Späť"));
    ButtonZnova = NewButton(this, "ButtonZnova", QStringLiteral("Znova"));
    ButtonUlozit = NewButton(this, "ButtonUlozit", QStringLiteral("Uložiť…"));
    ButtonOtvorit = NewButton(this, "ButtonOtvorit", QStringLiteral("Otvoriť…"));
    Layout_.Add(ButtonSpat, QRect(ColumnLeft, 276, 50, ButtonHeight), akTop | akRight);
    Layout_.Add(ButtonZnova, QRect(ColumnLeft + 53, 276, 50, ButtonHeight), akTop | akRight);
    Layout_.Add(ButtonUlozit, QRect(ColumnLeft, 307, 50, ButtonHeight), akTop | akRight);
    Layout_.Add(ButtonOtvorit, QRect(ColumnLeft + 53, 307, 50, ButtonHeight), akTop | akRight);

    // The table's state is told first what the window shows; the history, which the
    // session commands own, after it.
    connect(Stav_, &TStavTabulky::Spustene, this, [this] { PoSpusteni(); });
    connect(Stav_, &TStavTabulky::Ukoncene, this, [this] { PoUkonceni(); });
    connect(Stav_, &TStavTabulky::Zmenene, this, [this] { ObnovPoZmene(); });
    Relacie_ = new TRelacie(
        *Stav_, {this, ButtonSpat, ButtonZnova, ButtonUlozit, ButtonOtvorit, EditCislo}, this);
    QMenu* MenuObrazka = (new TObrazokMenu(*Image1))->Menu();
    Prezentacia_ = new TPrezentacia({*this, *Image1, *Stav_, [this] { return FormPriebeh(); },
                                     [this] { return FormPriebehAkJe(); }, *EditCislo,
                                     *ButtonPridat, *ButtonOdstranit, *ButtonNajst},
                                    MenuObrazka);
    Pohlady_ = new TPohlady(*Image1, *EditCislo, *MenuObrazka); // the analysis views
    // In front of a class the removed slots are marked, so a lesson on them can be seen;
    // leaving presentation gives the views back as they were.
    Prezentacia_->PriPrepnuti([this](bool Zapnuta) {
        if (Zapnuta) {
            ZmazaneMimoPrezentacie_ = Pohlady_->Zapnute().Zmazane;
            Pohlady_->Nastav(TPohlad::Zmazane, true);
            // The column and the status bar are hidden: the picture may use their room.
            Image1->NastavVyhradu(0, 0);
        } else {
            Pohlady_->Nastav(TPohlad::Zmazane, ZmazaneMimoPrezentacie_);
            VyhradObrazu();
        }
    });
    connect(Relacie_, &TRelacie::LekciaOtvorena, this,
            [this](const TLekcia& Lekcia) { UkazLekciu(Lekcia); });

    // The zoom row: 30 + 3 + 37 + 3 + 30.
    ButtonZmensit = NewButton(this, "ButtonZmensit", QStringLiteral("−"));
    ButtonZmensit->setAccessibleName(QStringLiteral("Zmenšiť"));
    ButtonZmensit->setToolTip(QStringLiteral("Zmenší obrázok tabuľky (Ctrl+−)"));
    ButtonPriblizenie = NewButton(this, "ButtonPriblizenie", QStringLiteral("100 %"));
    ButtonPriblizenie->setAccessibleName(QStringLiteral("Prispôsobiť"));
    ButtonZvacsit = NewButton(this, "ButtonZvacsit", QStringLiteral("+"));
    ButtonZvacsit->setAccessibleName(QStringLiteral("Zväčšiť"));
    ButtonZvacsit->setToolTip(QStringLiteral("Zväčší obrázok tabuľky (Ctrl++)"));
    Layout_.Add(ButtonZmensit, QRect(ColumnLeft, 338, 30, ButtonHeight), akTop | akRight);
    Layout_.Add(ButtonPriblizenie, QRect(ColumnLeft + 33, 338, 37, ButtonHeight), akTop | akRight);
    Layout_.Add(ButtonZvacsit, QRect(ColumnLeft + 73, 338, 30, ButtonHeight), akTop | akRight);
    connect(ButtonZmensit, &QPushButton::clicked, Image1, &TImageView::Zmensi);
    connect(ButtonZvacsit, &QPushButton::clicked, Image1, &TImageView::Zvacsi);
    connect(ButtonPriblizenie, &QPushButton::clicked, Image1, &TImageView::Prisposob);
    const auto UkazPriblizenie = [this] {
        const QString Z = QStringLiteral("%1 %").arg(Image1->Priblizenie());
        ButtonPriblizenie->setText(Z);
        ButtonPriblizenie->setToolTip(
            (Image1->Prisposobene() ? QStringLiteral("Priblíženie %1, prispôsobené obrázku")
                                    : QStringLiteral("Priblíženie %1; kliknutím sa prispôsobí "
                                                     "obrázku (Ctrl+9)"))
                .arg(Z));
        ButtonPriblizenie->setAccessibleDescription(ButtonPriblizenie->toolTip());
    };
    connect(Image1, &TImageView::PriblizenieZmenene, this, UkazPriblizenie);
    UkazPriblizenie();

    // The comparison plays its own tables; of this window it takes only the history.
    ButtonPorovnanie = NewButton(this, "ButtonPorovnanie", QStringLiteral("Porovnanie…"));
    ButtonPorovnanie->setAccessibleName(QStringLiteral("Porovnanie"));
    ButtonPorovnanie->setToolTip(
        QStringLiteral("Tie isté kľúče v dvoch až štyroch tabuľkách naraz, krok za krokom"));
    Layout_.Add(ButtonPorovnanie, QRect(ColumnLeft, 369, ColumnWidth, ButtonHeight),
                akTop | akRight);
    connect(ButtonPorovnanie, &QPushButton::clicked, this, [this] {
        if (!FormPorovnanie)
            FormPorovnanie = new TFormPorovnanie(
                this, [this] { return Hesovanie ? Historia().Zmeny() : std::vector<TZmena>{}; });
        FormPorovnanie->Ukaz();
    });

    // Tab order; the status bar takes no focus.
    // The picture comes after the number commands: arrow keys read the table there.
    QWidget* TabOrder[] = {
        ButtonVyberHesovanie, ButtonZavriet,       EditCislo,        ButtonPridat,
        ButtonOdstranit,      ButtonNajst,         ButtonVyprazdnit, Image1,
        ButtonPriebeh,        ButtonPrecvicovanie, ButtonExperiment, ButtonSpat,
        ButtonZnova,          ButtonUlozit,        ButtonOtvorit,    ButtonZmensit,
        ButtonPriblizenie,    ButtonZvacsit,       ButtonPorovnanie};
    for (std::size_t I = 1; I < std::size(TabOrder); ++I)
        setTabOrder(TabOrder[I - 1], TabOrder[I]);

    connect(ButtonVyberHesovanie, &QPushButton::clicked, this,
            [this] { ButtonVyberHesovanieClick(ButtonVyberHesovanie); });
    connect(ButtonZavriet, &QPushButton::clicked, this,
            [this] { ButtonZavrietClick(ButtonZavriet); });
    connect(ButtonPridat, &QPushButton::clicked, this, [this] { ButtonPridatClick(ButtonPridat); });
    connect(ButtonOdstranit, &QPushButton::clicked, this,
            [this] { ButtonOdstranitClick(ButtonOdstranit); });
    connect(ButtonNajst, &QPushButton::clicked, this, [this] { ButtonNajstClick(ButtonNajst); });
    connect(ButtonVyprazdnit, &QPushButton::clicked, this,
            [this] { ButtonVyprazdnitClick(ButtonVyprazdnit); });
    connect(ButtonPriebeh, &QPushButton::clicked, this,
            [this] { ButtonPriebehClick(ButtonPriebeh); });
    connect(ButtonPrecvicovanie, &QPushButton::clicked, this,
            [this] { ButtonPrecvicovanieClick(ButtonPrecvicovanie); });
    connect(ButtonExperiment, &QPushButton::clicked, this,
            [this] { ButtonExperimentClick(ButtonExperiment); });

    resize(DesignClient);
    Layout_.Apply(DesignClient);
    // The tool windows open beside the window or over the picture, never over the
    // column, which is anchored to the right edge.
    MarkToolColumn(*this, DesignClient.width() - ColumnLeft);
    VyhradObrazu();
    Frame_ = std::make_unique<TWindowFrame>(this, [this] { FrameChanged(); });
    // Already the size the window opens at (OpenAtSmallestSize, as it is shown): a
    // hidden window gets one resize event when it is shown, so the bitmap is made
    // once, at the size shown, and not first at the design size and then copied.
    resize(MinimumOuterSize - Frame_->Size());
    // The table the program was last closed with, offered above the empty picture.
    Relacie_->PonukniUchovanu();
    Frame_->OnDragEnded([this] {
        const QSize Now = Frame_->ServerSize();
        if (Now.isValid() && Now != Good_ && !Frame_->SizedByState() && !Allows(Now))
            Frame_->RequestSize(Good_);
    });
}

TFormMain::~TFormMain() {
    if (FormMain == this) {
        Stav_->Uvolni();
        FormMain = nullptr;
    }
}

THistoria& TFormMain::Historia() const {
    return Relacie_->Historia();
}

TFormPriebeh* TFormMain::FormPriebeh() {
    if (!Priebeh_) {
        // A window of its own, owned by this one so it never outlives it; its current
        // step is shown on the drawing. It starts with the last trace there was.
        Priebeh_ = new TFormPriebeh(Image1, this);
        if (Stav_->PriebehPrazdny())
            Priebeh_->Vycisti(Stav_->Priebeh().Nadpis);
        else
            Priebeh_->Zobraz(Stav_->Priebeh());
        connect(Stav_, &TStavTabulky::NovyPriebeh, Priebeh_,
                [this](const TPopisPriebehu& Popis) { Priebeh_->Zobraz(Popis); });
        connect(Stav_, &TStavTabulky::PriebehVycisteny, Priebeh_,
                [this](const std::string& Oznam) { Priebeh_->Vycisti(Oznam); });
    }
    return Priebeh_;
}

TFormPrecvicovanie* TFormMain::FormPrecvicovanie() {
    if (!Precvicovanie_)
        Precvicovanie_ = new TFormPrecvicovanie(*Stav_, *Image1, this);
    return Precvicovanie_;
}

TFormExperiment* TFormMain::FormExperiment() {
    if (!Experiment_)
        Experiment_ = new TFormExperiment(this);
    return Experiment_;
}

// ---- Window events -------------------------------------------------------------

void TFormMain::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    Frame_->Follow();
    if (!Event->spontaneous())
        FormShow(this);
}

void TFormMain::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    if (!TakeSize(Event->size()))
        return; // laid out again when the last good size is back
    Layout_.Apply(size());
    FormResize(this);
}

void TFormMain::closeEvent(QCloseEvent* Event) {
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    Event->setAccepted(CanClose);
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == EditCislo && Event->type() == QEvent::KeyPress) {
        auto* KeyEvent = static_cast<QKeyEvent*>(Event);
        int Key = KeyEvent->key();
        EditCisloKeyDown(EditCislo, Key, KeyEvent->modifiers());
    }
    return QWidget::eventFilter(Watched, Event); // the key goes on to the field
}

// ---- Handlers ------------------------------------------------------------------

void TFormMain::FormShow(QObject*) {
    OpenAtSmallestSize();
    UkonciHesovanie();
}

// The proposed outer size is taken whole or refused whole.
void TFormMain::FormCanResize(QObject*, int& NewWidth, int& NewHeight, bool& Resize) {
    Resize = true;
    if (NewWidth < MinimumOuterSize.width() || NewHeight < MinimumOuterSize.height())
        Resize = false;
}

void TFormMain::FormResize(QObject*) {
    Image1->SetBitmapSize(Image1->Width(), Image1->Height());
    if (Hesovanie)
        Hesovanie->Vykresli(*Image1);
}

void TFormMain::FormCloseQuery(QObject*, bool& CanClose) {
    // A document with unsaved changes is saved, let go or kept, as the user says.
    CanClose = Relacie_->SmieZahodit();
    if (CanClose) {
        Relacie_->UchovajTabulku(); // offered at the next start
        Stav_->Uvolni();
    }
}

void TFormMain::ButtonZavrietClick(QObject*) {
    close();
}

void TFormMain::ButtonVyberHesovanieClick(QObject*) {
    if (Hesovanie) {
        if (Relacie_->SmieZahodit())
            UkonciHesovanie();
        return;
    }
    FormVolby->show();
    FormVolby->raise();
    FormVolby->activateWindow();
}

void TFormMain::ButtonPridatClick(QObject*) {
    VykonajPrikaz(TPrikaz::Pridat);
}
void TFormMain::ButtonOdstranitClick(QObject*) {
    VykonajPrikaz(TPrikaz::Odstranit);
}
void TFormMain::ButtonNajstClick(QObject*) {
    VykonajPrikaz(TPrikaz::Najst);
}

void TFormMain::ButtonVyprazdnitClick(QObject*) {
    Stav_->Vyprazdni();
}

void TFormMain::ButtonPriebehClick(QObject*) {
    FormPriebeh()->Ukaz();
}

void TFormMain::ButtonPrecvicovanieClick(QObject*) {
    FormPrecvicovanie()->Ukaz();
}

void TFormMain::ButtonExperimentClick(QObject*) {
    FormExperiment()->Ukaz(Hesovanie.get(), Stav_->VolbaFunkcie());
}

void TFormMain::EditCisloKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    // Enter on either key, whatever Shift or Ctrl, adds the number.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        ButtonPridatClick(EditCislo);
}

// ---- Helpers -------------------------------------------------------------------

void TFormMain::VykonajPrikaz(TPrikaz Prikaz) {
    const TOperacia Operacia = Prikaz == TPrikaz::Pridat      ? TOperacia::Pridanie
                               : Prikaz == TPrikaz::Odstranit ? TOperacia::Odstranenie
                                                              : TOperacia::Hladanie;
    // The field's text is read and parsed once; the number and the text as typed go on.
    const std::string Zadane = Text(EditCislo);
    int32_t Cislo = 0;
    if (!SkontrolujCislo(Zadane, Cislo)) {
        Stav_->OdmietniCislo(Operacia, Zadane);
        return;
    }
    VykonajOperaciu(Operacia, Cislo, Zadane);
}

void TFormMain::VykonajOperaciu(TOperacia Operacia, int32_t Cislo, const std::string& Zadane) {
    Stav_->VykonajZadanuOperaciu(Operacia, Cislo, Zadane);
}

void TFormMain::ObnovPoZmene() {
    if (!Hesovanie)
        return;
    Hesovanie->Vykresli(*Image1);
    ObnovStatus();
    if (Precvicovanie_)
        Precvicovanie_->PoZmeneTabulky();
}

// How the size rule is kept. A window cannot refuse a size on X11: the window
// manager, or any client with a ConfigureRequest, sets it and the window learns of
// it afterwards. A minimum size hint would make the window manager clamp each
// direction on its own (a request for 850 x 800 from 1000 x 800 would give
// 900 x 800), so the window gives no minimum at all. Every new size is put to
// FormCanResize with the frame the window manager announced (TWindowFrame, always
// at least as new as the size); a size it refuses is answered by asking for the
// last size it took, in both directions, and the layout and the drawing wait for
// that size to come back. While the user drags an edge, the window manager takes
// no size from the window (it only answers with the size it has), so the window
// waits: when the drag ends, a window left at a refused size asks again, and a
// refused drag ends at the last good size. Nothing loops: a size is asked for only
// in answer to a refused one, and a window manager that sets the same refused size
// three times in a row (a tiled or constrained placement) gets its way. A maximised
// or full-screen window has the size its state gives it; restoring it brings back
// the last size the rule took.
bool TFormMain::Allows(QSize Client) {
    const QSize Outer = Client + Frame_->Size();
    int NewWidth = Outer.width(), NewHeight = Outer.height();
    bool Resize = true;
    FormCanResize(this, NewWidth, NewHeight, Resize);
    return Resize;
}

bool TFormMain::TakeSize(QSize Client) {
    if (Frame_->SizedByState()) {
        Opening_ = false;
        return true;
    }
    if (!Good_.isValid())
        return true;
    bool Resize = Allows(Client);
    if (!Resize && Frame_->Dragging())
        return false; // asked for again when the drag ends
    if (!Resize) {
        Refusals_ = Client == Refused_ ? Refusals_ + 1 : 1;
        Refused_ = Client;
        Resize = Refusals_ > 3;
    }
    if (Resize) {
        if (Client != Good_) {
            Refusals_ = 0;
            Opening_ = Opening_ && Client == MinimumOuterSize - Frame_->Size();
        }
        Good_ = Client;
        return true;
    }
    resize(Good_);
    return false;
}

// A window manager frames a window only as it maps it, and frames it differently
// while it is maximised. The window that has just opened is given exactly
// 900 x 700 outside, centred, with the frame it now has; any other keeps its
// client size, as the window manager left it.
void TFormMain::FrameChanged() {
    if (!Opening_ || Frame_->SizedByState())
        return;
    OpenAtSmallestSize();
    Opening_ = false;
}

void TFormMain::OpenAtSmallestSize() {
    Opening_ = true;
    Good_ = MinimumOuterSize - Frame_->Size();
    resize(Good_);
    CenterOnScreen();
}

QRect TFormMain::OuterGeometry() const {
    return geometry().marginsAdded(Frame_->Margins());
}

// Centred on the screen's work area, but with the title bar never above or left of it.
void TFormMain::CenterOnScreen() {
    const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    const QRect Area = Screen->availableGeometry();
    const QSize Outer = size() + Frame_->Size();
    PlaceOuter(this, *Frame_,
               {std::max(Area.left(), Area.left() + (Area.width() - Outer.width()) / 2),
                std::max(Area.top(), Area.top() + (Area.height() - Outer.height()) / 2)});
}

// ---- Starting and ending ----------------------------------------------------------

void TFormMain::PoUkonceni() {
    TCanvas& Canvas = Image1->Canvas();
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clWhite;
    Canvas.FillRect({0, 0, Image1->Width(), Image1->Height()});
    ButtonVyberHesovanie->setText(QStringLiteral("Spustiť hešovanie"));
    EditCislo->clear();
    PovolPrikazy(false);
    StatusBar->SetPanelText(0, QStringLiteral("nespustené"));
    for (int I = 1; I < StatusBar->PanelCount(); ++I)
        StatusBar->SetPanelText(I, QString());
    Stav_->VycistiPriebeh();
    if (Precvicovanie_)
        Precvicovanie_->Vycisti();
}

void TFormMain::PoSpusteni() {
    const bool Otvorene = Hesovanie->Otvorene;
    const int32_t Velkost = Hesovanie->Velkost;
    const int32_t Kolizie = Hesovanie->Kolizie;
    const int32_t Funkcia = Stav_->VolbaFunkcie();
    Hesovanie->Vykresli(*Image1);
    ButtonVyberHesovanie->setText(QStringLiteral("Ukončiť hešovanie"));
    EditCislo->clear();
    PovolPrikazy(true);

    if (Otvorene) {
        StatusBar->SetPanelText(0, QStringLiteral("Otvorené hešovanie"));
    } else {
        StatusBar->SetPanelText(0, QStringLiteral("Zatvorené hešovanie"));
        StatusBar->SetPanelText(5, Text("Riešenie kolízií: " + NazovRieseniaKolizii(Kolizie)));
    }
    StatusBar->SetPanelText(1, Text("Veľkosť poľa: " + IntToStr(Velkost)));
    ObnovStatus();
    StatusBar->SetPanelText(4, Text("Hešovanie: " + NazovFunkcie(Funkcia)));

    Stav_->VycistiPriebeh(PopisKonfiguracie(Otvorene, Velkost, Funkcia, Kolizie));
    if (Precvicovanie_)
        Precvicovanie_->Vycisti();
}

// ---- Lessons ---------------------------------------------------------------------

void TFormMain::UkazLekciu(const TLekcia& Lekcia) {
    Prezentacia_->UkazLekciu(Lekcia.Nazov, Lekcia.Popis);
    // The views by the names a lesson file gives them; a name this program does not
    // know is passed over, so a lesson written for a later one still opens here.
    static const std::pair<const char*, TPohlad> Mena[] = {{"zhluky", TPohlad::Zhluky},
                                                           {"dosah", TPohlad::Dosah},
                                                           {"posun", TPohlad::Posun},
                                                           {"dopad", TPohlad::Dopad},
                                                           {"zmazane", TPohlad::Zmazane}};
    for (const std::string& Meno : Lekcia.Pohlady)
        for (const auto& [Nazov, Pohlad] : Mena)
            if (Meno == Nazov)
                Pohlady_->Nastav(Pohlad, true);
    // Presentation keeps its fitted zoom; the lesson's zoom is for the window.
    if (Prezentacia_->Zapnuta())
        return;
    if (Lekcia.Priblizenie == TLekcia::Prisposobit)
        Image1->Prisposob();
    else if (Lekcia.Priblizenie > 0)
        Image1->NastavPriblizenie(
            std::clamp(Lekcia.Priblizenie, NajmensiePriblizenie, NajvacsiePriblizenie));
}

// The picture runs under the button column and the status bar, which stand over it (all
// anchored right and bottom, so the overlap stays as the window grows); the zoomed and
// scrolled drawing keeps clear of both.
void TFormMain::VyhradObrazu() {
    Image1->NastavVyhradu(Image1->geometry().right() + 1 - EditCislo->x() + 4,
                          Image1->geometry().bottom() + 1 - StatusBar->y());
}

// ---- Plain steps shared by the handlers ------------------------------------------

void UkonciHesovanie() {
    FormMain->Stav().Ukonci();
}

void SpustiHesovanie(bool Otvorene, int32_t Velkost, int32_t Funkcia, int32_t Kolizie) {
    SpustiHesovanie(std::make_unique<THesovanie>(Otvorene, Velkost, VyberFunkciu(Funkcia), Kolizie),
                    Funkcia);
}

void SpustiHesovanie(std::unique_ptr<THesovanie> Tabulka, int32_t Funkcia) {
    FormMain->Stav().Spusti(std::move(Tabulka), Funkcia);
}

int32_t VolbaFunkcieTabulky() {
    return FormMain ? FormMain->Stav().VolbaFunkcie() : 0;
}

bool SkontrolujCislo(const std::string& Zadane, int32_t& Cislo) {
    Cislo = StrToIntDef(Zadane, -1);
    if (Cislo < 0) {
        MessageDlg(ZleCislo, mtWarning, {mbOK}, 0);
        return false;
    }
    return true;
}
