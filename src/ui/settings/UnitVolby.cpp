#include "ui/settings/UnitVolby.h"

#include "platform/Dialogs.h"
#include "platform/SysUtils.h"
#include "ui/main/UnitMain.h"
#include "ui/widgets/WindowFont.h"
#include "ui/widgets/WindowFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>

TFormVolby* FormVolby = nullptr;

namespace {

constexpr QSize ClientSize{324, 221};

// A caption that takes the width it needs, at least its place's width.
QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Caption, QRect Place) {
    auto* Label = new QLabel(Caption, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    Place.setWidth(std::max(Place.width(), Label->sizeHint().width()));
    Label->setGeometry(Place);
    return Label;
}

QComboBox* NewList(QWidget* Parent, const char* Name, const QStringList& Items, int Top) {
    auto* List = new QComboBox(Parent);
    List->setObjectName(QString::fromLatin1(Name));
    List->addItems(Items);
    List->setCurrentIndex(0);
    List->setGeometry(136, Top, 129, 21);
    return List;
}

QPushButton* NewButton(QWidget* Parent, const char* Name, const QString& Caption, int Left) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    // Enter must not press a button that has the focus either.
    Button->setAutoDefault(false);
    Button->setDefault(false);
    Button->setGeometry(Left, 188, 75, 25);
    return Button;
}

} // namespace

TFormVolby::TFormVolby(QWidget* Parent)
    // A title bar with only the close box, and a fixed size.
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormVolby"));
    setWindowTitle(QStringLiteral("Nastavenia hešovania"));
    setFont(WindowFont());
    setFixedSize(ClientSize);

    GroupBoxVolby = new QGroupBox(QStringLiteral(" Nastavenia hešovania "), this);
    GroupBoxVolby->setObjectName(QStringLiteral("GroupBoxVolby"));
    GroupBoxVolby->setGeometry(8, 8, 308, 171);

    LabelVelkost =
        NewLabel(GroupBoxVolby, "LabelVelkost", QStringLiteral("Veľkosť poľa:"), {32, 37, 66, 13});
    LabelForma =
        NewLabel(GroupBoxVolby, "LabelForma", QStringLiteral("Forma hešovania:"), {32, 64, 86, 13});
    LabelFunkcia = NewLabel(GroupBoxVolby, "LabelFunkcia", QStringLiteral("Hešovacia funkcia:"),
                            {32, 91, 90, 13});
    LabelKolizie = NewLabel(GroupBoxVolby, "LabelKolizie", QStringLiteral("Riešenie kolízií:"),
                            {32, 118, 71, 13});

    EditVelkost = new QLineEdit(GroupBoxVolby);
    EditVelkost->setObjectName(QStringLiteral("EditVelkost"));
    EditVelkost->setMaxLength(3);
    EditVelkost->setToolTip(QStringLiteral("Veľkosť poľa môže byť 1 až 150"));
    EditVelkost->setGeometry(136, 34, 129, 21);

    ComboBoxForma =
        NewList(GroupBoxVolby, "ComboBoxForma",
                {QStringLiteral("Zatvorené hešovanie"), QStringLiteral("Otvorené hešovanie")}, 61);
    ComboBoxFunkcia = NewList(GroupBoxVolby, "ComboBoxFunkcia",
                              {QStringLiteral("Metóda delenia"), QStringLiteral("Metóda násobenia"),
                               QStringLiteral("Univerzálne hešovanie")},
                              88);
    ComboBoxKolizie = NewList(GroupBoxVolby, "ComboBoxKolizie",
                              {QStringLiteral("Lineárne"), QStringLiteral("Kvadratické"),
                               QStringLiteral("Dvojité hešovanie")},
                              115);

    // Each field is heard by its own caption, not by the group box's title.
    LabelVelkost->setBuddy(EditVelkost);
    LabelForma->setBuddy(ComboBoxForma);
    LabelFunkcia->setBuddy(ComboBoxFunkcia);
    LabelKolizie->setBuddy(ComboBoxKolizie);

    ButtonOk = NewButton(this, "ButtonOk", QStringLiteral("OK"), 160);
    ButtonZavriet = NewButton(this, "ButtonZavriet", QStringLiteral("Zavrieť"), 241);

    // Tab order: the group box's controls first, then the two buttons.
    QWidget* TabOrder[] = {EditVelkost,     ComboBoxForma, ComboBoxFunkcia,
                           ComboBoxKolizie, ButtonOk,      ButtonZavriet};
    for (std::size_t I = 1; I < std::size(TabOrder); ++I)
        setTabOrder(TabOrder[I - 1], TabOrder[I]);

    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(ButtonOk); });
    connect(ButtonZavriet, &QPushButton::clicked, this,
            [this] { ButtonZavrietClick(ButtonZavriet); });
    connect(ComboBoxForma, &QComboBox::currentIndexChanged, this,
            [this] { ComboBoxFormaChange(ComboBoxForma); });

    // A window manager frames the dialog only as it maps it the first time: it is
    // centred again with that frame. No user can have moved it before.
    Frame_ = std::make_unique<TWindowFrame>(this, [this] {
        if (isVisible())
            CenterOverMainWindow();
    });
}

TFormVolby::~TFormVolby() = default;

void TFormVolby::ButtonOkClick(QObject*) {
    const int32_t Velkost = StrToIntDef(EditVelkost->text().toStdString(), -1);
    if (Velkost < 1 || Velkost > 150) {
        MessageDlg("Veľkosť poľa musí byť číslo z intervalu 1 až 150!", mtWarning, {mbOK}, 0);
        return;
    }
    SpustiHesovanie(ComboBoxForma->currentIndex() == 1, Velkost, ComboBoxFunkcia->currentIndex(),
                    ComboBoxKolizie->currentIndex());
    FormMain->activateWindow();
    FormMain->raise();
    close();
}

void TFormVolby::ButtonZavrietClick(QObject*) {
    close();
}

void TFormVolby::UkazNastavenie(bool Otvorene, int32_t Velkost, int32_t Funkcia, int32_t Kolizie) {
    EditVelkost->setText(QString::number(Velkost));
    ComboBoxForma->setCurrentIndex(Otvorene ? 1 : 0);
    ComboBoxFunkcia->setCurrentIndex(Funkcia);
    ComboBoxKolizie->setCurrentIndex(Kolizie);
    ComboBoxFormaChange(ComboBoxForma);
}

void TFormVolby::ComboBoxFormaChange(QObject*) {
    // Open hashing has no probing, so the collision choice does not apply; the list
    // keeps its selection for a later closed table.
    switch (ComboBoxForma->currentIndex()) {
    case 0:
        ComboBoxKolizie->setEnabled(true);
        break;
    case 1:
        ComboBoxKolizie->setEnabled(false);
        break;
    default:
        break;
    }
}

void TFormVolby::showEvent(QShowEvent* Event) {
    Frame_->Follow();
    // Qt asks the window manager for resizing too, whatever the flags: the dialog
    // asks for moving and closing only, and for no resize handles, no minimise and
    // no maximise box. Written before the window is mapped, which is when a window
    // manager reads it.
    Frame_->AskFor(TWindowFrame::FuncMove | TWindowFrame::FuncClose,
                   TWindowFrame::DecorBorder | TWindowFrame::DecorTitle | TWindowFrame::DecorMenu);
    if (!Event->spontaneous())
        CenterOverMainWindow();
    QDialog::showEvent(Event);
}

void TFormVolby::keyPressEvent(QKeyEvent* Event) {
    // QDialog would press a default button on Enter and close on Esc; here neither
    // key does anything.
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        Event->accept();
        return;
    default:
        QDialog::keyPressEvent(Event);
    }
}

// Outer frames centred on each other, but never left of or above the desktop.
void TFormVolby::CenterOverMainWindow() {
    if (!FormMain)
        return;
    const QRect Main = FormMain->OuterGeometry();
    const QSize Outer = size() + Frame_->Size();
    const QScreen* Screen =
        FormMain->screen() ? FormMain->screen() : QGuiApplication::primaryScreen();
    const QPoint Desktop = Screen ? Screen->virtualGeometry().topLeft() : QPoint(0, 0);
    PlaceOuter(this, *Frame_,
               {std::max(Desktop.x(), Main.x() + (Main.width() - Outer.width()) / 2),
                std::max(Desktop.y(), Main.y() + (Main.height() - Outer.height()) / 2)});
}
