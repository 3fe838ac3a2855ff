// The frame a window manager puts around a top-level window, followed as it changes.
//
// Qt tells a window nothing when its frame changes: it reads the frame when asked,
// and a window that asks at the wrong moment (before the window manager has framed
// it, or between the frame and the size of a maximise) works with the wrong one. On
// X11 the window manager announces every frame in the window's _NET_FRAME_EXTENTS
// property. This watcher sees the property's changes among the X events, in their
// order, before Qt passes on any geometry that follows them, reads the new frame
// and calls back at once. Where no frame is announced (offscreen, Wayland, X11
// without a window manager) the frame is what Qt reports, which is none on X11.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <functional>

class QWidget;

class TWindowFrame : public QAbstractNativeEventFilter {
public:
    // Changed runs whenever the window manager gives Window a different frame.
    TWindowFrame(QWidget* Window, std::function<void()> Changed);
    ~TWindowFrame() override;
    TWindowFrame(const TWindowFrame&) = delete;
    TWindowFrame& operator=(const TWindowFrame&) = delete;

    // Starts following the native window, once it exists (from the window's
    // showEvent); reads the frame it has now.
    void Follow();

    QMargins Margins() const;
    // What the frame adds to the client size.
    QSize Size() const;
    // True while the window is maximised (in either direction) or full screen: its
    // size is then the one its state gives it. On X11 this is read from the
    // window's _NET_WM_STATE in the same order as the frame, since Qt's own
    // window state comes later than the geometry that goes with it.
    bool SizedByState() const;

    // Motif hints of the window: the functions the window manager should offer and
    // the decorations it should draw (the MWM_FUNC_ and MWM_DECOR_ bits). On X11
    // only; written before the window is mapped, so call it from showEvent.
    void AskFor(uint32_t Functions, uint32_t Decorations);

    // Ended runs when the window manager lets go of the keyboard it took for the
    // user's drag of the window's edge or corner (the window gets its focus back
    // from the grab): while it drags, it takes no size from the window itself.
    void OnDragEnded(std::function<void()> Ended) { DragEnded_ = std::move(Ended); }
    // True from the window manager's grab to its end.
    bool Dragging() const { return Dragging_; }
    // The client size the X server has now, which Qt may not have heard of yet
    // (an invalid size where there is no X server), and a request for another one
    // that goes to the window manager even when Qt believes the window has it.
    QSize ServerSize() const;
    void RequestSize(QSize Client);

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

    static constexpr uint32_t FuncMove = 4, FuncClose = 32;
    static constexpr uint32_t DecorBorder = 2, DecorTitle = 8, DecorMenu = 16;

private:
    bool ReadExtents();
    void ReadState();

    QWidget* Window_;
    std::function<void()> Changed_;
    std::function<void()> DragEnded_;
    bool Dragging_ = false;
    uint32_t Native_ = 0;     // the X window followed, 0 before Follow
    bool Announced_ = false;  // the window manager has announced a frame
    QMargins Extents_;        // the frame it announced last
    bool StateKnown_ = false; // _NET_WM_STATE has been read
    bool SizedByState_ = false;
};

// Puts the outer top-left corner of Window, its frame's, at Outer. The client area
// is placed, with the frame that Frame follows: Qt's own move() adds the frame it
// knew last, which may be none yet.
void PlaceOuter(QWidget* Window, const TWindowFrame& Frame, QPoint Outer);
