#!/usr/bin/env bash
# The real program read from outside the way a screen reader reads it: its own Xvfb
# on a free display, a session bus, the accessibility bus of at-spi2-core, and every
# step made and every word read through AT-SPI alone by atspi_read.py beside this
# script (the table, the practice window, the experiment, closing the program).
#
#   atspi_test.sh PROGRAM
#   atspi_test.sh --qtest TEST [ARGS...]
#
# The program must end on its own when the script has closed it, with exit status 0
# and nothing in its error output that tells of a crash.
#
# With --qtest an in-process test runs in the same surroundings instead of the program
# and the reader: there Qt's accessibility layer is really active, so the events the
# test records are the ones a screen reader gets (offscreen Qt sends none). The test
# is told so by HES_A11Y_AKTIVNE=1 and fails if the layer is off after all.
set -uo pipefail
export LC_ALL=C.UTF-8 # the names read are Slovak
here=$(dirname "$(realpath "$0")")

# shellcheck source=xvfb_common.sh
source "$here/xvfb_common.sh"

# ---- Inside the session bus: the accessibility bus, the program, the reader ---------
if [ "${1:-}" = --inside ]; then
    # What this side starts is stopped by xvfb_common.sh's clean-up as it exits, and
    # the scratch folder it shares with the outside goes with it.
    program=$2 work=$3

    # The launcher owns org.a11y.Bus on the session bus and starts the accessibility
    # bus at once; the registry is started by that bus on the first call to it, here
    # the ping below, so it is up before the program or the reader look for it.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    pids+=($!)
    # Asked for its address only once it owns the name: an earlier call would have the
    # session bus start a second launcher.
    launcher_up() {
        dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true
    }
    wait_for 10 launcher_up || die "at-spi-bus-launcher did not start within 10 s ($(cat "$work/bus.log"))"
    a11y_address() {
        dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress | sed -n 's/^ *\(unix:.*\)$/\1/p' | grep .
    }
    wait_for 10 a11y_address || die "the accessibility bus did not start within 10 s ($(cat "$work/bus.log"))"
    address=$(a11y_address)
    registry_up() {
        dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping
    }
    wait_for 10 registry_up || die "the AT-SPI registry did not answer within 10 s"

    if [ "$program" = --qtest ]; then
        shift 3
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
            HES_A11Y_AKTIVNE=1 timeout 100 "$@"
        exit $?
    fi

    # Qt turns its AT-SPI bridge on only when asked to, and only on a real platform.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
        "$program" >"$work/program.out" 2>"$work/program.err" &
    app=$!
    pids+=("$app")

    # Each of the reader's waits is bounded; this bounds the calls over the bus as well.
    timeout 90 /usr/bin/python3 "$here/atspi_read.py" "$app"
    read_status=$?
    [ "$read_status" -eq 124 ] && echo "FAIL: the reader did not finish within 90 s"

    # The reader has closed the program through its own buttons: it must end by itself.
    ended() { ! kill -0 "$app" 2>/dev/null; }
    if wait_for 10 ended; then
        wait "$app"
        status=$?
        unset 'pids[-1]'
    else
        status=timeout
    fi
    failed=0
    [ "$read_status" -eq 0 ] || failed=1
    if [ "$status" = timeout ]; then
        echo "FAIL: the program was still running 10 s after it was closed"
        failed=1
    elif [ "$status" -ne 0 ]; then
        echo "FAIL: the program ended with status $status"
        failed=1
    fi
    if grep -Eiq 'segmentation|aborted|core dumped|ASSERT|runtime error|AddressSanitizer' "$work/program.err"; then
        echo "FAIL: the program's error output tells of a crash"
        failed=1
    fi
    if [ -s "$work/program.err" ]; then
        echo "---- the program's error output"
        cat "$work/program.err"
    fi
    exit "$failed"
fi

# ---- Outside: the display and the session bus ------------------------------------
if [ "$1" = --qtest ]; then
    program=--qtest
    shift
    qtest=("$(realpath "$1")" "${@:2}")
else
    program=$(realpath "$1")
    qtest=()
fi

for tool in Xvfb xdpyinfo dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || die "$tool is not installed (scripts/setup installs it)"
done
# Debian's own Python, which python3-pyatspi is installed for, whatever else is on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    die "python3-pyatspi for /usr/bin/python3 is not installed (scripts/setup installs it)"

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing of the user's own desktop: its settings, its buses, its display.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# A display of our own: the first free number from :170 on, clear of the window-manager
# test's from :140.
start_xvfb 170 229
echo "display $DISPLAY"

dbus-run-session -- "$(realpath "$0")" --inside "$program" "$work" "${qtest[@]}"
