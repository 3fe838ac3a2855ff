// A drawn table as an accessible table, for screen readers: the widget is the table,
// every cell an interface of its own. What the cells read, where they lie and which one
// has the focus comes from a source the picture gives; this unit only speaks Qt's
// accessibility protocol, the same way for every picture.
//
// Cells are registered with QAccessible and kept by their QAccessible::Id, so nothing
// holds a pointer that the accessibility layer may have deleted. They are made on first
// request and live until the source says the table has another shape; within one shape
// a cell keeps its place and reads the current words, so a screen reader can hold on to
// it across changes.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

class QWidget;

// What a picture tells about its table. Asked only while the widget lives.
class TZdrojTabulky {
public:
    virtual ~TZdrojTabulky() = default;

    virtual int Riadky() const = 0;
    virtual int Stlpce() const = 0;
    // True when the table has another shape than at the last call (the first call
    // included): the cells made for the old one go.
    virtual bool NovaPodoba() = 0;
    // The table's name; Zakladny is what the widget itself would say.
    virtual QString NazovTabulky(const QString& Zakladny) const { return Zakladny; }
    // Column's header (any number; the source checks it) and a row's header (a row
    // within the table).
    virtual QString PopisStlpca(int Stlpec) const = 0;
    virtual QString PopisRiadka(int Riadok) const = 0;
    // A cell's text (a cell within the table), and the words of the focused cell.
    virtual QString TextBunky(int Riadok, int Stlpec) const = 0;
    virtual QString PopisFokusu() const = 0;
    // Where the cell is drawn, in the widget's coordinates, and what of the widget shows
    // the table (a cell outside it is off the screen).
    virtual QRect MiestoBunky(int Riadok, int Stlpec) const = 0;
    virtual QRect Vidno() const = 0;
    // The cell with the focus; false when none has it.
    virtual bool Fokus(int& Riadok, int& Stlpec) const = 0;
    // The cell at a point on the screen; false when none is there.
    virtual bool BunkaNaBode(int X, int Y, int& Riadok, int& Stlpec) const = 0;
};

class TPristupnaTabulka : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TPristupnaTabulka(QWidget* Widget, std::unique_ptr<TZdrojTabulky> Zdroj);
    ~TPristupnaTabulka() override;

    int Riadky() const;
    int Stlpce() const;
    bool Vnutri(int Riadok, int Stlpec) const;
    // The focused cell as a row and column, or false.
    bool Fokus(int& Riadok, int& Stlpec) const;
    // Drops the cells when the source's table has another shape; true when it did.
    bool Over();
    // The source and the widget, while the widget lives.
    const TZdrojTabulky* Zdroj() const;
    QWidget* Widget() const { return Widget_; }

    // ---- QAccessibleInterface
    QString text(QAccessible::Text Druh) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Dieta) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType Druh) override;

    // ---- QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Riadok, int Stlpec) const override;
    int columnCount() const override { return Stlpce(); }
    int rowCount() const override { return Riadky(); }
    QString columnDescription(int Stlpec) const override;
    QString rowDescription(int Riadok) const override;
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* Udalost) override;

    // The cell's interface, made and registered on first request.
    QAccessibleInterface* Bunka(int Riadok, int Stlpec) const;

private:
    void ZrusBunky();

    QPointer<QWidget> Widget_;
    std::unique_ptr<TZdrojTabulky> Zdroj_;
    QHash<int, QAccessible::Id> Bunky_; // row * 4 + column
};

// The widget's table interface, if it has this one. Made also while no screen reader
// listens: the cells of a replaced table must go even if nobody hears that they went.
TPristupnaTabulka* PristupnaTabulka(QWidget& Widget);
// The table changed: drops the cells of another shape and tells the accessibility layer
// (a reset then, changed data otherwise).
void OznamZmenuPristupnejTabulky(QWidget& Widget);
// The focused cell moved: tells the accessibility layer.
void OznamFokusPristupnejTabulky(QWidget& Widget);
