// O programe: the program's name, version, purpose and licence (with its text), and
// the Qt it runs on.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFormOPrograme : public QDialog {
    Q_OBJECT
public:
    explicit TFormOPrograme(QWidget* Owner);

    QLabel* LabelVerzia;
    QLabel* LabelQt;
    QPushButton* ButtonLicencia;
    QPushButton* ButtonOQt;
    QPushButton* ButtonZavriet;
    QPlainTextEdit* TextLicencia;
};
