#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program with a design file on its own virtual X display with a fresh HOME,
# as a file manager does, and expects the geometry window at once, titled with the file's
# name, over the start window. Then it ends both by keyboard ("Zurück", then "ENDE") and
# expects status 0. Where Xvfb, xauth or xdotool are missing it reports why and ends with 77,
# which ctest counts as skipped.
#   design_file_under_xvfb.sh PATH/TO/ballonschnitt
set -euo pipefail

# shellcheck source=tests/ui/xvfb_support.sh
. "$(dirname "$0")/xvfb_support.sh"
need_x_tools
program=$1
start_session 60
export QT_QPA_PLATFORM=xcb
design=$session_work/Seidenpapier.ballon
cat >"$design" <<'JSON'
{"format": "ballonschnitt-entwurf", "version": 1, "alpha": 40, "opening_radius": 150,
 "sphere_radius": 550, "top_radius": 80, "gores": 8, "steps": 20}
JSON

start_program "$program" "$design"

if ! window=$(wait_for_window 'Seidenpapier\.ballon'); then
    echo "Kein Fenster mit dem Dateinamen erschienen" >&2
    exit 1
fi
name=$(xdotool getwindowname "$window")
expected='Seidenpapier.ballon - Schnitt - Berechnung'
if [ "$name" != "$expected" ]; then
    echo "Fenstertitel »$name« statt »$expected«" >&2
    exit 1
fi
# The start window lies under it, as after "OK".
if ! start=$(xdotool search --onlyvisible --name 'Modell Ballone' 2>/dev/null | head -n 1) ||
    [ -z "$start" ]; then
    echo "Startfenster fehlt" >&2
    exit 1
fi
echo "Fenster »$name« gefunden"

# The design is as read, so neither window asks to save it.
if ! press_keys "$window" alt+z || ! wait_until_gone 'Seidenpapier\.ballon'; then
    echo "Fenster »$name« nach Zurück nicht geschlossen" >&2
    exit 1
fi
end_with_ende "$start"
