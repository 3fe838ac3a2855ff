// Pomocník: the guide, data/pomocnik.html from the program's resources, with its
// table of contents at the top and a link to the About window.
#pragma once

#include <QUrl>
#include <QWidget>

class QKeyEvent;
class QPushButton;
class QTextBrowser;

class TFormPomocnik : public QWidget {
    Q_OBJECT
public:
    explicit TFormPomocnik(QWidget* Owner);

    // Follows a link of the guide: a place in it, the About window, or a page outside.
    void OtvorOdkaz(const QUrl& Odkaz);

    QTextBrowser* BrowserPomocnik;
    QPushButton* ButtonObsah;
    QPushButton* ButtonOPrograme;

signals:
    void OProgrameZiadane();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};
