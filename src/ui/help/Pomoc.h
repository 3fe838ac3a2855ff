// The program's help: F1 in any of its windows opens the guide (Pomocník), Shift+F1
// the About window (O programe). One object, owned by the main window, watches the
// keys of the whole application, so no window has to know about it; the two windows
// are created the first time they are asked for and only hidden afterwards.
#pragma once

#include <QObject>

class QWidget;
class TFormOPrograme;
class TFormPomocnik;

class TPomoc : public QObject {
    Q_OBJECT
public:
    // Becomes a child of Okno, which owns the two windows, and watches every key.
    explicit TPomoc(QWidget& Okno);

    TFormPomocnik* UkazPomocnika();
    TFormOPrograme* UkazOPrograme();
    // The windows, or nullptr while they have not been asked for.
    TFormPomocnik* Pomocnik() const { return FormPomocnik; }
    TFormOPrograme* OPrograme() const { return FormOPrograme; }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    QWidget& Okno;
    TFormPomocnik* FormPomocnik = nullptr;
    TFormOPrograme* FormOPrograme = nullptr;
};
