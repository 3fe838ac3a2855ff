#!/usr/bin/env bash
# The command line, as a table: arguments, exit code, the stream that must speak and
# its first line. Every row runs without a display: help, version and mistakes must
# be answered without one, and an accepted file gets as far as looking for a display
# (exit 1), which only a file the parser took can reach.
set -uo pipefail
program=$1
version=$2

ok=0
row() { # name, expected exit, stream (out|err), first-line pattern (grep -E), arguments...
    local name=$1 code=$2 stream=$3 pattern=$4
    shift 4
    local out err rc
    out=$(mktemp) err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    rc=$?
    local spoke=$out silent=$err
    [ "$stream" = err ] && spoke=$err silent=$out
    local first
    first=$(head -n 1 "$spoke")
    if [ "$rc" -ne "$code" ]; then
        echo "FAIL $name: exit $rc, expected $code"; ok=1
    elif ! grep -Eq -- "$pattern" <<<"$first"; then
        echo "FAIL $name: first line '$first' does not match '$pattern'"; ok=1
    elif [ -s "$silent" ]; then
        echo "FAIL $name: the other stream has: $(head -n 2 "$silent")"; ok=1
    else
        echo "ok   $name"
    fi
    rm -f "$out" "$err"
}

usage='^Použitie: hesovanie \[voľby\] \[SÚBOR\]$'
nodisplay='^hesovanie: nenašiel sa žiadny displej'
row "--help"                 0 out "$usage" --help
row "-h"                     0 out "$usage" -h
row "--version"              0 out "^hesovanie ${version//./\\.}$" --version
row "-v"                     0 out "^hesovanie ${version//./\\.}$" -v
row "help wins over a file"  0 out "$usage" a.hesovanie --help
row "one file"               1 err "$nodisplay" a.hesovanie
row "two files"              2 err '^hesovanie: priveľa súborov \(2\)' a.hesovanie b.hesovanie
row "unknown long option"    2 err '^hesovanie: neznáma voľba „--farba“$' --farba
row "unknown short option"   2 err '^hesovanie: neznáma voľba „-x“$' -x
row "a value for --version"  2 err '^hesovanie: voľba „--version“ nemá hodnotu$' --version=2
row "-- before -file"        1 err "$nodisplay" -- -relacia.hesovanie
row "an empty file name"     2 err '^hesovanie: prázdny názov súboru$' ""

# The second line of every mistake says how the program is called.
second=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -x 2>&1 >/dev/null | sed -n 2p)
if [ "$second" != "hesovanie: použitie: hesovanie [SÚBOR]; viac povie „hesovanie --help“." ]; then
    echo "FAIL usage line: '$second'"; ok=1
fi
exit $ok
