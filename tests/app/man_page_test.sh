#!/usr/bin/env bash
# The manual page renders without a warning from man or groff, and its VOĽBY section
# lists exactly the options that --help lists.
set -euo pipefail
program=$1
page=$2
export LC_ALL=C.UTF-8 MANWIDTH=200

warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "FAIL the page renders with warnings:"; echo "$warnings"; exit 1
fi

# "  -h, --help     ..." in the help; "       -h, --help" alone on a line in the page.
help_options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help |
               grep -oE '^  -[[:alnum:]], --[[:alnum:]-]+' | sed 's/^ *//' | sort)
man_options=$(man -l "$page" 2>/dev/null |
              sed -n '/^VOĽBY/,/^[^ ]/p' | grep -oE '^ +-[[:alnum:]], --[[:alnum:]-]+$' |
              sed 's/^ *//' | sort)
if [ -z "$help_options" ] || [ "$help_options" != "$man_options" ]; then
    echo "FAIL options differ"; echo "--help:"; echo "$help_options"; echo "man:"; echo "$man_options"
    exit 1
fi
echo "ok: $(echo $help_options)"
