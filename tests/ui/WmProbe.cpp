// Reads windows from outside, as the X server and the window manager see them, for
// the window-manager test: faster than a chain of xprop and xwininfo calls, so the
// test can poll a window until it has settled.
//
//   wm_probe outer WINDOW      the outer rectangle "x y width height": the client's
//                              place on the screen and the frame the window manager
//                              declares in _NET_FRAME_EXTENTS
//   wm_probe settled WINDOW    the same, once it has not changed for 300 ms (at most
//                              10 s; exit status 1 if it never settles)
//   wm_probe client WINDOW     the client area's "width height"
//   wm_probe find PID TYPE     the viewable top-level client windows of process PID
//                              whose _NET_WM_WINDOW_TYPE is TYPE (NORMAL, DIALOG)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* C = nullptr;
xcb_window_t Root = 0;

xcb_atom_t Atom(const char* Name) {
    auto* R = xcb_intern_atom_reply(
        C, xcb_intern_atom(C, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr);
    const xcb_atom_t A = R ? R->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(R);
    return A;
}

std::vector<uint32_t> Property(xcb_window_t W, xcb_atom_t Name, xcb_atom_t Type) {
    std::vector<uint32_t> Values;
    auto* R = xcb_get_property_reply(C, xcb_get_property(C, 0, W, Name, Type, 0, 64), nullptr);
    if (R && R->format == 32) {
        const auto* V = static_cast<const uint32_t*>(xcb_get_property_value(R));
        Values.assign(V, V + xcb_get_property_value_length(R) / 4);
    }
    std::free(R);
    return Values;
}

struct TRect {
    int X, Y, W, H;
    bool operator==(const TRect&) const = default;
};

std::optional<TRect> Client(xcb_window_t W) {
    auto* G = xcb_get_geometry_reply(C, xcb_get_geometry(C, W), nullptr);
    if (!G)
        return std::nullopt;
    auto* T =
        xcb_translate_coordinates_reply(C, xcb_translate_coordinates(C, W, Root, 0, 0), nullptr);
    std::optional<TRect> Result;
    if (T)
        Result = TRect{T->dst_x, T->dst_y, G->width, G->height};
    std::free(G);
    std::free(T);
    return Result;
}

std::optional<TRect> Outer(xcb_window_t W) {
    std::optional<TRect> R = Client(W);
    const std::vector<uint32_t> E = Property(W, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (R && E.size() == 4) { // left, right, top, bottom
        R->X -= int(E[0]);
        R->Y -= int(E[2]);
        R->W += int(E[0] + E[1]);
        R->H += int(E[2] + E[3]);
    }
    return R;
}

void Print(const TRect& R) {
    std::printf("%d %d %d %d\n", R.X, R.Y, R.W, R.H);
}

int Settled(xcb_window_t W) {
    using namespace std::chrono;
    const auto End = steady_clock::now() + seconds(10);
    std::optional<TRect> Last = Outer(W);
    auto Since = steady_clock::now();
    while (steady_clock::now() < End) {
        std::this_thread::sleep_for(milliseconds(20));
        const std::optional<TRect> Now = Outer(W);
        if (Now != Last) {
            Last = Now;
            Since = steady_clock::now();
        } else if (Now && steady_clock::now() - Since >= milliseconds(300)) {
            Print(*Now);
            return 0;
        }
    }
    if (Last)
        Print(*Last);
    return 1;
}

// The client windows below the root: the root's children and, one level down, what
// a reparenting window manager put into its frames.
void Find(long Pid, const std::string& Type) {
    const xcb_atom_t PidAtom = Atom("_NET_WM_PID"), TypeAtom = Atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t Wanted = Atom(("_NET_WM_WINDOW_TYPE_" + Type).c_str());
    std::vector<xcb_window_t> Todo{Root};
    for (int Depth = 0; Depth < 3; ++Depth) {
        std::vector<xcb_window_t> Next;
        for (xcb_window_t Parent : Todo) {
            auto* T = xcb_query_tree_reply(C, xcb_query_tree(C, Parent), nullptr);
            if (!T)
                continue;
            const xcb_window_t* Kids = xcb_query_tree_children(T);
            for (int I = 0; I < xcb_query_tree_children_length(T); ++I) {
                const xcb_window_t W = Kids[I];
                Next.push_back(W);
                const std::vector<uint32_t> P = Property(W, PidAtom, XCB_ATOM_CARDINAL);
                if (P.size() != 1 || long(P[0]) != Pid)
                    continue;
                auto* A =
                    xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, W), nullptr);
                const bool Viewable = A && A->map_state == XCB_MAP_STATE_VIEWABLE;
                std::free(A);
                const std::vector<uint32_t> Types = Property(W, TypeAtom, XCB_ATOM_ATOM);
                if (Viewable && !Types.empty() && Types[0] == Wanted)
                    std::printf("%u\n", W);
            }
            std::free(T);
        }
        Todo = std::move(Next);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: wm_probe outer|settled|client WINDOW | find PID TYPE\n", stderr);
        return 2;
    }
    C = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(C)) {
        std::fputs("wm_probe: cannot open the display\n", stderr);
        return 2;
    }
    Root = xcb_setup_roots_iterator(xcb_get_setup(C)).data->root;
    const std::string Command = argv[1];
    int Status = 0;
    if (Command == "find" && argc == 4) {
        Find(std::strtol(argv[2], nullptr, 10), argv[3]);
    } else {
        const auto W = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        if (Command == "settled") {
            Status = Settled(W);
        } else if (const std::optional<TRect> R = Command == "client" ? Client(W) : Outer(W)) {
            if (Command == "client")
                std::printf("%d %d\n", R->W, R->H);
            else
                Print(*R);
        } else {
            Status = 1;
        }
    }
    xcb_disconnect(C);
    return Status;
}
