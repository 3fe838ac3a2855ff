// The settings dialog: table size, form of hashing, hash function and collision
// resolution, asked before hashing starts.
//
// The dialog is modeless, created hidden at start-up and only ever hidden and shown
// again, so it keeps the user's last entries for the whole run. It is centred over
// the main window each time it appears. Neither button is a default or cancel
// button: Enter and Esc press nothing and do not close it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TWindowFrame;

class TFormVolby : public QDialog {
    Q_OBJECT
public:
    explicit TFormVolby(QWidget* Parent = nullptr);
    ~TFormVolby() override;

    // Controls, each with its field name as object name.
    QGroupBox* GroupBoxVolby;
    QLabel* LabelVelkost;
    QLabel* LabelForma;
    QLabel* LabelFunkcia;
    QLabel* LabelKolizie;
    QLineEdit* EditVelkost;
    QComboBox* ComboBoxForma;
    QComboBox* ComboBoxFunkcia;
    QComboBox* ComboBoxKolizie;
    QPushButton* ButtonOk;
    QPushButton* ButtonZavriet;

    void ButtonOkClick(QObject* Sender);
    void ButtonZavrietClick(QObject* Sender);
    void ComboBoxFormaChange(QObject* Sender);

    // Fills the controls with a table's configuration (an opened session's), as if
    // the user had chosen it; Funkcia and Kolizie are the lists' choice indices.
    void UkazNastavenie(bool Otvorene, int32_t Velkost, int32_t Funkcia, int32_t Kolizie);

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void CenterOverMainWindow();

    std::unique_ptr<TWindowFrame> Frame_;
};

extern TFormVolby* FormVolby;
