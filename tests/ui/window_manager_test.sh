#!/usr/bin/env bash
# The program under a real X server and a real window manager: its own Xvfb on a
# free display and openbox, the real program, and every check made from outside
# with the X tools, as a user's desktop sees the windows.
#
#   window_manager_test.sh PROGRAM WM_PROBE [STARTS]     (STARTS defaults to 30)
#
# WM_PROBE is the small X client beside this script (WmProbe.cpp) that reads the
# windows' geometry.
#
# Checked: the main window opens at 900 x 700 outside, centred on the work area,
# on every start, and the settings dialog opens centred over it; a size proposed
# by another client or by dragging a corner, below 900 x 700 in either direction,
# leaves the window as it was, any other is taken; maximising and restoring gives back the size before; the dialog is
# centred again after the main window has moved; the dialog asks the window
# manager for move and close only and is offered neither resize nor maximise; its
# close box hides it and the program goes on. Presentation mode: F5 fills the screen
# (full-screen state, outer rectangle the whole screen), and Esc or F5 again gives
# back the outer rectangle before exactly, from a normal and from a maximised window.
# Tool windows, on screens of 1280 x 720 and 1920 x 1080: each opens wholly inside the
# work area, title bar included, and never over the main window's button column.
set -uo pipefail
export LC_ALL=C # window titles are not looked at: windows are found by process and class

program=$(realpath "$1")
probe=$(realpath "$2")
starts=${3:-30}
failures=0
here=$(dirname "$(realpath "$0")")
# shellcheck source=xvfb_common.sh
source "$here/xvfb_common.sh"

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in Xvfb openbox xdotool xprop xdpyinfo; do
    command -v "$tool" >/dev/null || die "$tool is not installed (scripts/setup installs it)"
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A data folder of its own: no table kept by the user's program is offered here, and
# none kept here reaches the user.
export XDG_DATA_HOME=$work/data

# ---- A display of our own: the first free number from :140 on --------------------
start_xvfb 140 199
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
        xprop -root _NET_WORKAREA | grep -q '= [0-9]'
}
wait_for 10 wm_ready || die "openbox did not start on $DISPLAY"
echo "display $DISPLAY, window manager openbox"

read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA |
    sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
[ -n "${area_h:-}" ] || die "the window manager gives no work area"

# ---- Reading windows from outside ---------------------------------------------------

outer() { "$probe" outer "$1"; }
# Prints the outer rectangle of window $1 once it has stayed the same for 300 ms.
settled() { "$probe" settled "$1"; }
client_size() { "$probe" client "$1"; }

one_window() { # pid type: waits at most 10 seconds for it and prints its id
    local w end=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$end" ]; do
        w=$("$probe" find "$1" "$2" | head -n1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

start_program() {
    "$program" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    main=$(one_window "$app" NORMAL) || die "the main window did not appear within 10 s"
}
stop_program() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    unset 'pids[-1]'
}

# Clicks a point of window $1 given in its client coordinates.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# The start/end button, the lowest one in the right-hand column.
toggle() {
    local w h
    read -r w h <<<"$(client_size "$main")"
    click "$main" $((w - 60)) $((h - 46))
}
show_dialog() {
    toggle
    dialog=$(one_window "$app" DIALOG) || { fail "the settings dialog did not appear"; return 1; }
}
# Checks that the dialog's outer rectangle is centred on the main window's.
dialog_centred() { # what
    local mx my mw mh dx dy dw dh ex ey
    read -r mx my mw mh <<<"$(settled "$main")"
    read -r dx dy dw dh <<<"$(settled "$dialog")"
    ex=$((mx + (mw - dw) / 2)) ey=$((my + (mh - dh) / 2))
    ((ex < area_x)) && ex=$area_x
    ((ey < area_y)) && ey=$area_y
    [ "$dx $dy" = "$ex $ey" ] ||
        fail "$1: dialog ${dw}x$dh at $dx,$dy, centred would be $ex,$ey (main ${mw}x$mh at $mx,$my)"
}

# ---- The desktop knows the windows by the desktop entry's name -----------------------
start_program
xprop -id "$main" WM_CLASS | grep -q '= "hesovanie", "hesovanie"$' ||
    fail "WM_CLASS is $(xprop -id "$main" WM_CLASS), expected hesovanie, hesovanie"
stop_program

# ---- Every start: 900 x 700 outside, centred, and the dialog centred over it -------
centre_x=$((area_x + (area_w - 900) / 2)) centre_y=$((area_y + (area_h - 700) / 2))
for ((i = 1; i <= starts; i++)); do
    start_program
    got=$(settled "$main") || fail "start $i: the main window did not settle"
    [ "$got" = "$centre_x $centre_y 900 700" ] ||
        fail "start $i: main window outside (x y w h) $got, expected $centre_x $centre_y 900 700"
    show_dialog && dialog_centred "start $i"
    stop_program
done
echo "checked $starts starts"

# ---- Sizes proposed from outside ----------------------------------------------------
start_program
read -r _ _ ow oh <<<"$(settled "$main")"
read -r cw ch <<<"$(client_size "$main")"
fw=$((ow - cw)) fh=$((oh - ch)) # the frame's share of the outer size

# propose OUTER-W OUTER-H EXPECTED-W EXPECTED-H: asks for an outer size as any other
# client may, with a ConfigureRequest, and checks the outer size that results.
propose() {
    local got
    xdotool windowsize "$main" $(($1 - fw)) $(($2 - fh))
    sleep 0.2
    got=$(settled "$main" | cut -d' ' -f3-)
    [ "$got" = "$3 $4" ] || fail "asked for $1 x $2 outside: got ${got/ / x }, expected $3 x $4"
}
propose 1000 800 1000 800 # larger: taken
propose 850 800 1000 800  # too narrow: refused as a whole
propose 700 500 1000 800  # too small both ways: refused, not clamped to 900 x 700
propose 1000 699 1000 800 # one pixel too low
propose 899 750 1000 800  # one pixel too narrow
propose 900 700 900 700   # the smallest size: taken
propose 1200 699 900 700  # refused from the smallest size too
propose 950 720 950 720

# ---- Dragging a corner (openbox's Alt + right-button drag): the same rule ------------
dragged() { # dx dy expected-w expected-h
    local x y w h px py got
    read -r x y w h <<<"$(outer "$main")"
    px=$((x + w - 40)) py=$((y + h - 40))
    xdotool mousemove "$px" "$py" sleep 0.1 keydown alt mousedown 3 sleep 0.1 \
        mousemove $((px + $1 / 2)) $((py + $2 / 2)) sleep 0.2 \
        mousemove $((px + $1)) $((py + $2)) sleep 0.3 mouseup 3 keyup alt
    sleep 0.3
    got=$(settled "$main" | cut -d' ' -f3-)
    [ "$got" = "$3 $4" ] || fail "dragged the corner by $1, $2: outside ${got/ / x }, expected $3 x $4"
}
propose 1000 800 1000 800
dragged -150 -50 1000 800 # too narrow where the drag ends: refused whole
dragged -30 -20 970 780
dragged -20 -100 970 780  # too low
dragged 50 40 1020 820

# ---- Maximise, then restore: back to the size before, at the same place -----------
# A double click on the title bar is openbox's maximise and restore.
title_click() {
    local x y w h t
    read -r x y w h <<<"$(outer "$main")"
    t=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | cut -d, -f3)
    xdotool mousemove $((x + w / 2)) $((y + ${t:-20} / 2)) click --repeat 2 --delay 80 1
}
maximised() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
for size in "900 700" "1000 800"; do
    read -r w h <<<"$size"
    propose "$w" "$h" "$w" "$h"
    before=$(settled "$main")
    title_click
    if wait_for 5 maximised; then
        got=$(settled "$main")
        [ "$got" = "$area_x $area_y $area_w $area_h" ] ||
            fail "maximised from $w x $h: outside $got, expected the work area $area_x $area_y $area_w $area_h"
        sleep 0.6 # openbox's double-click time must pass
        title_click
        wait_for 5 bash -c "! xprop -id $main _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
            fail "the window could not be restored"
        got=$(settled "$main")
        [ "$got" = "$before" ] || fail "restored from maximised: outside $got, expected $before"
    else
        fail "the title bar's double click did not maximise the window"
    fi
    sleep 0.6
done

# ---- Presentation: F5 to full screen, Esc or F5 back to the outer geometry before ----
read -r screen_w screen_h < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
fullscreen() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# present KEY WHAT: F5 and then KEY (Escape or F5) in the active main window, which
# must fill the screen in between and be back where it was after; WHAT says from where.
present() {
    local before got
    before=$(settled "$main")
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    sleep 0.2
    xdotool key F5
    if ! wait_for 5 fullscreen; then
        fail "presentation $2: F5 did not put the window in full screen"
        return
    fi
    got=$(settled "$main")
    [ "$got" = "0 0 $screen_w $screen_h" ] ||
        fail "presentation $2: outside $got in full screen, expected the screen 0 0 $screen_w $screen_h"
    xdotool key "$1"
    if ! wait_for 5 bash -c "! xprop -id $main _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN"; then
        fail "presentation $2: $1 did not leave full screen"
        return
    fi
    got=$(settled "$main")
    [ "$got" = "$before" ] || fail "presentation $2, left by $1: outside $got, expected $before"
}
xdotool windowmove "$main" 60 50
propose 1000 800 1000 800
present Escape "from 1000 x 800"
present F5 "from 1000 x 800"
xdotool windowmove "$main" 141 97
propose 900 700 900 700
present Escape "from the smallest size, moved"
title_click
if wait_for 5 maximised; then
    present Escape "from maximised"
    maximised || fail "presentation from maximised: the window is no longer maximised"
    sleep 0.6
    title_click
    wait_for 5 bash -c "! xprop -id $main _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
        fail "the window could not be restored after presentation"
else
    fail "the title bar's double click did not maximise the window"
fi
sleep 0.6

# ---- The dialog: centred after a move, its hints, its close box ----------------------
xdotool windowmove "$main" 37 41
sleep 0.3
settled "$main" >/dev/null
show_dialog && dialog_centred "after the main window moved"

if [ -n "${dialog:-}" ]; then
    # Motif hints: flags functions and decorations; functions move (4) and close (32)
    # only; decorations without resize handles (4), minimise (32) or maximise (64).
    read -r flags functions decorations < <(xprop -id "$dialog" _MOTIF_WM_HINTS |
        sed -n 's/.*= \([^,]*\), \([^,]*\), \([^,]*\),.*/\1 \2 \3/p')
    if [ -z "${decorations:-}" ]; then
        fail "the dialog sets no _MOTIF_WM_HINTS"
    else
        ((flags & 3)) || fail "_MOTIF_WM_HINTS flags $flags do not cover functions and decorations"
        ((functions == 0x24)) || fail "_MOTIF_WM_HINTS functions $functions, expected move and close (0x24)"
        ((decorations & 0x64)) && fail "_MOTIF_WM_HINTS decorations $decorations ask for resizing, minimise or maximise"
    fi
    actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
    for a in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        grep -q "_NET_WM_ACTION_$a" <<<"$actions" && fail "the dialog is offered _NET_WM_ACTION_$a"
    done
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the dialog is offered no close action"

    # The close box, the rightmost button of openbox's title bar, only hides it.
    read -r dx dy dw _ <<<"$(outer "$dialog")"
    xdotool mousemove $((dx + dw - 10)) $((dy + 10)) click 1
    dialog_hidden() { [ -z "$("$probe" find "$app" DIALOG)" ]; }
    wait_for 5 dialog_hidden || fail "the dialog's close box did not hide it"
    kill -0 "$app" 2>/dev/null || fail "closing the dialog ended the program"
    # Shown again: centred again.
    show_dialog && dialog_centred "second showing"
fi
stop_program

# ---- Tool windows on a lecture room's screens ---------------------------------------
# Each tool window opens wholly inside the work area (its title bar too) and never
# over the main window's button column, at 1280 x 720 and at 1920 x 1080.
session=$(realpath "$here/../../data/examples/1-delenie-vsetko-koliduje.hesovanie")

new_display() { # WxH: a fresh X server of that size with openbox on it
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
    done
    pids=()
    start_xvfb 140 199 "$1"
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 10 wm_ready || die "openbox did not start on $DISPLAY"
    read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA |
        sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
}

# The windows of the program other than the main window, normal and dialogs.
others() {
    { "$probe" find "$app" NORMAL; "$probe" find "$app" DIALOG; } | grep -vx "$main" | sort
}
# Waits for a window that was not there before ($1: the list before) and prints it.
new_window() {
    local w end=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$end" ]; do
        w=$(comm -13 <(echo "$1") <(others) | head -n1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

# open_tool SCREEN WHAT HOW: opens a tool window (HOW: a column button's top, a key,
# or keys: keys one after another) and checks where it opened.
open_tool() {
    local before tool tx ty tw th mx my mw mh cw ch column
    read -r mx my mw mh <<<"$(settled "$main")"
    read -r cw ch <<<"$(client_size "$main")"
    # openbox's left and right borders are alike; the column is 111 client pixels
    # from the client area's right edge.
    column=$((mx + mw - (mw - cw) / 2 - 111))
    before=$(others)
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    case $3 in
    key:*) xdotool key "${3#key:}" ;;
    keys:*) # one key after another, with time for a menu to open
        for k in ${3#keys:}; do
            xdotool key "$k"
            sleep 0.3
        done
        ;;
    *) click "$main" $((cw - 61)) $(($3 + 12)) ;;
    esac
    if ! tool=$(new_window "$before"); then
        fail "$1: $2 did not open"
        return
    fi
    read -r tx ty tw th <<<"$(settled "$tool")"
    echo "$1: $2 ${tw}x$th at $tx,$ty (work area ${area_w}x$area_h at $area_x,$area_y, column from $column)"
    ((tx >= area_x && ty >= area_y && tx + tw <= area_x + area_w && ty + th <= area_y + area_h)) ||
        fail "$1: $2 at $tx,$ty ${tw}x$th is not wholly inside the work area ${area_w}x$area_h at $area_x,$area_y"
    ((tx + tw <= column || tx >= mx + mw || ty >= my + mh || ty + th <= my)) ||
        fail "$1: $2 at $tx,$ty ${tw}x$th covers the main window's column (from x $column)"
    xdotool windowactivate --sync "$tool" >/dev/null 2>&1
    xdotool key Escape
    wait_for 5 bash -c "! { '$probe' find $app NORMAL; '$probe' find $app DIALOG; } | grep -qx $tool" ||
        fail "$1: Esc did not put $2 away"
}

for screen in 1280x720 1920x1080; do
    new_display "$screen"
    "$program" "$session" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    main=$(one_window "$app" NORMAL) || die "the main window did not appear within 10 s"
    settled "$main" >/dev/null
    open_tool "$screen" "Priebeh operácie" 183
    open_tool "$screen" "Precvičovanie" 214
    open_tool "$screen" "Experiment" 245
    open_tool "$screen" "Porovnanie" 369
    # The picture's menu (Shift+F10): its last item Zobraziť, and that one's last.
    open_tool "$screen" "Pohľady na tabuľku" "keys:shift+F10 Up Right Up Return"
    open_tool "$screen" "Pomocník" key:F1
    open_tool "$screen" "O programe" key:shift+F1
    stop_program
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
