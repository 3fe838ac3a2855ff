// The bar above the picture that shows an opened lesson's title and description
// outside presentation mode, until the user closes it (its "×" button or Esc on it).
// Its text is a label's, so a screen reader reads it; the window that owns the bar
// places it and keeps the picture clear of it (TPrezentacia).
#pragma once

#include <QFrame>
#include <string>

class QLabel;
class QToolButton;

class TPopisLekcie : public QFrame {
    Q_OBJECT
public:
    explicit TPopisLekcie(QWidget* Parent);

    // Shows the lesson; both texts empty hide the bar.
    void Nastav(const std::string& Nazov, const std::string& Popis);
    bool Ma() const { return !Text_.isEmpty(); }
    QString Text() const { return Text_; }
    // The space left free on the right (the window's column of controls).
    void NastavOkrajVpravo(int Pixely);

    // Hidden, its text and button leave the window's tab chain as if they were not there.
    void setVisible(bool Visible) override;

signals:
    void Zavreta(); // the user closed it

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QLabel* Popis_;
    QToolButton* Zavriet_;
    QString Text_;
};

// The lesson as one text: the title on its own line, then the description.
QString TextLekcie(const std::string& Nazov, const std::string& Popis);
