/*
 * Installs an event filter on a line edit. It catches each way that text of several characters can
 * arrive: paste keys, a middle-button selection paste, a drop, an input method's commit, and the
 * context menu's paste. When the text would not fit whole under maxLength, it swallows the event
 * and calls the callback afterwards. The filter is a child of the field, so it goes when the field
 * goes.
 */
#include "ui/widgets/CeleVlozenie.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

class TStraz : public QObject {
public:
    TStraz(QLineEdit* Pole, std::function<void()> Odmietnute)
        : QObject(Pole), Pole_(Pole), Odmietnute_(std::move(Odmietnute)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // A read-only field takes no input, so events pass through unchanged.
        if (Watched != Pole_ || Pole_->isReadOnly())
            return QObject::eventFilter(Watched, Event);
        switch (Event->type()) {
        case QEvent::KeyPress:
            // Returning true swallows the paste so the field never trims it; returning false lets
            // the field paste as usual.
            if (static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Paste))
                return Odmietni(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            break;
        case QEvent::MouseButtonRelease: {
            auto* Mys = static_cast<QMouseEvent*>(Event);
            // The middle-button paste comes on release, and only on platforms with a selection
            // clipboard.
            if (Mys->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection())
                return Odmietni(QGuiApplication::clipboard()->text(QClipboard::Selection));
            break;
        }
        case QEvent::Drop: {
            const QMimeData* Data = static_cast<QDropEvent*>(Event)->mimeData();
            // A refused drop is also ignored, so the drag source sees it as not accepted.
            if (Data && Data->hasText() && Odmietni(Data->text())) {
                Event->ignore();
                return true;
            }
            break;
        }
        case QEvent::InputMethod:
            // A commit of zero or one character passes; a longer one that does not fit is
            // swallowed.
            return Odmietni(static_cast<QInputMethodEvent*>(Event)->commitString());
        case QEvent::ContextMenu:
            // Every context menu is handled here, and the field's own menu never opens.
            Ponuka(static_cast<QContextMenuEvent*>(Event)->globalPos());
            return true;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    // True (and the user told) when Text would not fit whole in place of the selection.
    bool Odmietni(const QString& Text) {
        if (Text.size() <= 1)
            return false; // one character: the field decides, as always
        // Example: maxLength 10 and text "12345" with "23" selected gives room 10 - (5 - 2) = 7.
        // An 11-character "+2147483647" is refused, while 7 characters would pass.
        const qsizetype Miesto =
            Pole_->maxLength() - (Pole_->text().size() - Pole_->selectedText().size());
        if (Text.size() <= Miesto)
            return false;
        // Told after the event, not inside the field's own handling of it.
        QTimer::singleShot(0, this, [this] { Odmietnute_(); });
        return true;
    }

    // The field's own context menu, with its Vložiť going through the same check.
    void Ponuka(const QPoint& Kde) {
        // The menu is held by a QPointer, so the delete after exec does nothing if the menu was
        // destroyed during its nested event loop.
        QPointer<QMenu> Menu = Pole_->createStandardContextMenu();
        // Qt's own Vložiť is the item that shows the paste keys after its caption.
        const QString Klavesy =
            QLatin1Char('\t') +
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* A : Menu->actions())
            if (!Klavesy.trimmed().isEmpty() && A->text().endsWith(Klavesy)) {
                // Dropping every existing connection removes Qt's own paste slot, so only the
                // checked paste runs.
                QObject::disconnect(A, &QAction::triggered, nullptr, nullptr);
                connect(A, &QAction::triggered, this, [this] {
                    const QString Text = QGuiApplication::clipboard()->text();
                    if (!Odmietni(Text))
                        Pole_->paste();
                });
            }
        Menu->exec(Kde);
        delete Menu;
    }

    QLineEdit* Pole_;
    std::function<void()> Odmietnute_;
};

} // namespace

void VkladajLenCele(QLineEdit* Pole, std::function<void()> Odmietnute) {
    Pole->installEventFilter(new TStraz(Pole, std::move(Odmietnute)));
}
