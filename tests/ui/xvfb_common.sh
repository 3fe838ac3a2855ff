# Sourced by the tests that drive the real program under an X server of their own
# (window_manager_test.sh, atspi_test.sh): the clean-up of what they started, waiting
# with a limit, and a display of their own.
#
# The sourcing script keeps the pids of what it starts in the array pids (stopped in
# reverse order on exit) and its scratch folder in work (removed on exit).

pids=()
cleanup() {
    local p
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p=${pids[i]}
        kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
    done
    [ -n "${work:-}" ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

die() {
    echo "ERROR: $*"
    exit 1
}

# Waits, at most $1 seconds, until the command in the remaining arguments succeeds.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# Starts Xvfb (1280 x 1024, or the size $3 gives as WxH) on the first free display
# from :$1 up to :$2 and exports DISPLAY. Each test has a range of its own, so tests run side by side never meet.
start_xvfb() {
    local first=$1 last=$2 size=${3:-1280x1024} n xvfb
    DISPLAY=
    for ((n = first; n <= last; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        pids+=("$xvfb")
        if wait_for 10 xdpyinfo -display ":$n" && kill -0 "$xvfb" 2>/dev/null; then
            export DISPLAY=:$n
            return 0
        fi
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        unset 'pids[-1]'
    done
    die "no free X display between :$first and :$last"
}
