#!/usr/bin/env bash
# Starts a program (the one unpacked from the package) under xvfb-run with a session
# file and checks that it comes up with its main window alone: a session that cannot
# be opened shows a warning box, a second window. A missing file is tried first, to
# show that the check does see such a box.
set -euo pipefail
program=$1
session=$2

# Prints the number of mapped windows of the program once its main window is up.
count_windows() {
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        "$1" "$2" & pid=$!
        for _ in $(seq 100); do
            xdotool search --onlyvisible --pid "$pid" --name "^Hešovanie$" >/dev/null 2>&1 && break
            sleep 0.2
        done
        sleep 2 # time for a warning box to come up
        xdotool search --onlyvisible --pid "$pid" --name "." 2>/dev/null | wc -l
        kill "$pid"
        wait "$pid" 2>/dev/null || true' _ "$program" "$1"
}

missing=$(count_windows /nonexistent/chyba.hesovanie)
[ "$missing" -ge 2 ] || { echo "FAIL a missing session showed $missing window(s), no warning"; exit 1; }
opened=$(count_windows "$session")
[ "$opened" -eq 1 ] || { echo "FAIL opening $session showed $opened windows"; exit 1; }
echo "ok: the main window alone with $session; a warning box for a missing file"
