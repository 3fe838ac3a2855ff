/*
 * Follows a top-level widget's X11 frame extents and its maximise or full-screen state through a
 * native xcb event filter, and writes Motif hints and raw resize requests to the server. Follow
 * records the native window, installs the filter and reads both properties once. Each later
 * PropertyNotify on that window re-reads the matching property, and only a changed frame reaches
 * Changed_. Focus events in grab mode mark a drag's start and end. Until X11 values are known, or
 * without HES_HAVE_XCB, Margins and SizedByState answer from Qt's own geometry and window state.
 */
#include "ui/widgets/WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef HES_HAVE_XCB
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace {

#ifdef HES_HAVE_XCB
// Null without a QGuiApplication or off the xcb platform, which makes every X11 path below a
// no-op.
xcb_connection_t* Connection() {
    auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return X11 ? X11->connection() : nullptr;
}

// Blocks on the reply. A failed request yields XCB_ATOM_NONE, and the reply is freed with free,
// which accepts null.
xcb_atom_t Atom(xcb_connection_t* C, const char* Name) {
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
        C, xcb_intern_atom(C, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(Reply);
    return Result;
}

// The atoms this watcher reads, interned once per run.
struct TAtoms {
    explicit TAtoms(xcb_connection_t* C)
        : FrameExtents(Atom(C, "_NET_FRAME_EXTENTS")), State(Atom(C, "_NET_WM_STATE")),
          MaximizedVert(Atom(C, "_NET_WM_STATE_MAXIMIZED_VERT")),
          MaximizedHorz(Atom(C, "_NET_WM_STATE_MAXIMIZED_HORZ")),
          Fullscreen(Atom(C, "_NET_WM_STATE_FULLSCREEN")), MotifHints(Atom(C, "_MOTIF_WM_HINTS")) {}
    xcb_atom_t FrameExtents, State, MaximizedVert, MaximizedHorz, Fullscreen, MotifHints;
};
// Interned on the first call with that call's connection; the argument is ignored on later calls.
const TAtoms& Atoms(xcb_connection_t* C) {
    static const TAtoms A(C);
    return A;
}
#endif

} // namespace

TWindowFrame::TWindowFrame(QWidget* Window, std::function<void()> Changed)
    : Window_(Window), Changed_(std::move(Changed)) {}

// Removes the filter only if Follow installed it and the application object still exists.
TWindowFrame::~TWindowFrame() {
    if (Native_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TWindowFrame::Follow() {
#ifdef HES_HAVE_XCB
    if (Native_ || !Connection())
        return;
    Native_ = static_cast<uint32_t>(Window_->winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Both properties are read now because the window manager may have set them before the filter
    // existed.
    ReadExtents();
    ReadState();
#endif
}

QMargins TWindowFrame::Margins() const {
    if (Announced_)
        return Extents_;
    // Example: outer corners 0,0 and 809,629 around inner 4,24 and 804,624 give margins 4, 24, 5,
    // 5, so Size is 9 by 29.
    const QRect Outer = Window_->frameGeometry(), Inner = Window_->geometry();
    return {Inner.left() - Outer.left(), Inner.top() - Outer.top(), Outer.right() - Inner.right(),
            Outer.bottom() - Inner.bottom()};
}

bool TWindowFrame::SizedByState() const {
    if (StateKnown_)
        return SizedByState_;
    return Window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QSize TWindowFrame::Size() const {
    const QMargins M = Margins();
    return {M.left() + M.right(), M.top() + M.bottom()};
}

// Reads _NET_FRAME_EXTENTS (left, right, top, bottom); true when it changed.
bool TWindowFrame::ReadExtents() {
#ifdef HES_HAVE_XCB
    xcb_connection_t* C = Connection();
    if (!C || !Native_)
        return false;
    xcb_get_property_reply_t* Reply = xcb_get_property_reply(
        C, xcb_get_property(C, 0, Native_, Atoms(C).FrameExtents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    bool Known = false;
    QMargins Extents;
    // Anything but four 32-bit values, a deleted property included, means no announcement and zero
    // margins.
    if (Reply && Reply->format == 32 && xcb_get_property_value_length(Reply) == 16) {
        const auto* V = static_cast<const uint32_t*>(xcb_get_property_value(Reply));
        // QMargins takes left, top, right, bottom: the property 2, 2, 20, 3 becomes left 2, top
        // 20, right 2, bottom 3.
        Extents = QMargins(int(V[0]), int(V[2]), int(V[1]), int(V[3]));
        Known = true;
    }
    std::free(Reply);
    if (Known == Announced_ && Extents == Extents_)
        return false;
    Announced_ = Known;
    Extents_ = Extents;
    return true;
#else
    return false;
#endif
}

void TWindowFrame::ReadState() {
#ifdef HES_HAVE_XCB
    xcb_connection_t* C = Connection();
    if (!C || !Native_)
        return;
    const TAtoms& A = Atoms(C);
    xcb_get_property_reply_t* Reply = xcb_get_property_reply(
        C, xcb_get_property(C, 0, Native_, A.State, XCB_ATOM_ATOM, 0, 64), nullptr);
    // Either maximise direction or full screen sets the flag. A missing property leaves it false
    // yet still marks the state known, which ends the fallback to Qt.
    SizedByState_ = false;
    if (Reply && Reply->format == 32) {
        const auto* V = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply));
        const int N = xcb_get_property_value_length(Reply) / 4;
        for (int I = 0; I < N; ++I)
            if (V[I] == A.MaximizedVert || V[I] == A.MaximizedHorz || V[I] == A.Fullscreen)
                SizedByState_ = true;
    }
    StateKnown_ = true;
    std::free(Reply);
#endif
}

QSize TWindowFrame::ServerSize() const {
#ifdef HES_HAVE_XCB
    xcb_connection_t* C = Connection();
    if (!C || !Native_)
        return {};
    xcb_get_geometry_reply_t* G = xcb_get_geometry_reply(C, xcb_get_geometry(C, Native_), nullptr);
    const QSize Size = G ? QSize(G->width, G->height) : QSize();
    std::free(G);
    return Size;
#else
    return {};
#endif
}

void TWindowFrame::RequestSize(QSize Client) {
#ifdef HES_HAVE_XCB
    xcb_connection_t* C = Connection();
    if (!C || !Native_)
        return;
    const uint32_t Values[] = {uint32_t(Client.width()), uint32_t(Client.height())};
    xcb_configure_window(C, Native_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, Values);
    xcb_flush(C);
#else
    (void)Client;
#endif
}

bool TWindowFrame::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
#ifdef HES_HAVE_XCB
    if (EventType != "xcb_generic_event_t")
        return false;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks events sent with SendEvent; masking it treats them like real ones.
    const int Type = Event->response_type & 0x7f;
    if (Type == XCB_FOCUS_IN || Type == XCB_FOCUS_OUT) {
        const auto* Focus = static_cast<const xcb_focus_in_event_t*>(Message);
        if (Focus->event != Native_)
            return false;
        // A focus-out with mode Grab starts a drag. Only a later focus-in with mode Ungrab ends
        // it, and DragEnded_ then runs once.
        if (Type == XCB_FOCUS_OUT && Focus->mode == XCB_NOTIFY_MODE_GRAB) {
            Dragging_ = true;
        } else if (Type == XCB_FOCUS_IN && Focus->mode == XCB_NOTIFY_MODE_UNGRAB && Dragging_) {
            Dragging_ = false;
            if (DragEnded_)
                DragEnded_();
        }
        return false;
    }
    if ((Event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* Property = static_cast<const xcb_property_notify_event_t*>(Message);
    if (Property->window != Native_)
        return false;
    const TAtoms& A = Atoms(Connection());
    // State changes never call Changed_. Frame announcements call it only when ReadExtents finds a
    // difference.
    if (Property->atom == A.State)
        ReadState();
    else if (Property->atom == A.FrameExtents && ReadExtents() && Changed_)
        Changed_();
#else
    (void)EventType;
    (void)Message;
#endif
    return false; // Qt goes on handling every event
}

void TWindowFrame::AskFor(uint32_t Functions, uint32_t Decorations) {
#ifdef HES_HAVE_XCB
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    const xcb_atom_t Hints = Atoms(C).MotifHints;
    constexpr uint32_t HasFunctions = 1, HasDecorations = 2;
    // flags, functions, decorations, input mode, status
    const uint32_t Value[5] = {HasFunctions | HasDecorations, Functions, Decorations, 0, 0};
    // Uses winId() rather than Native_, so it works before Follow. The property's type is the
    // hints atom itself, and flag bits 1 and 2 validate the next two fields.
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, static_cast<uint32_t>(Window_->winId()), Hints,
                        Hints, 32, 5, Value);
    xcb_flush(C);
#else
    (void)Functions;
    (void)Decorations;
#endif
}

void PlaceOuter(QWidget* Window, const TWindowFrame& Frame, QPoint Outer) {
    const QMargins M = Frame.Margins();
    // setGeometry places the client area, so the frame's left and top are added: Outer 100,50 with
    // margins 4,24 puts the client at 104,74.
    Window->setGeometry(QRect(Outer + QPoint(M.left(), M.top()), Window->size()));
}
