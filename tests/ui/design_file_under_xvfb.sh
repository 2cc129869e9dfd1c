#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program with a design file on a virtual X display, as a file manager does,
# and expects the geometry window at once, titled with the file's name. Where xvfb-run, xauth
# or xdotool are missing it reports why and ends with 77, which ctest counts as skipped.
#   design_file_under_xvfb.sh PATH/TO/ballonschnitt
set -euo pipefail

. "$(dirname "$0")/xvfb_support.sh"
under_xvfb "$0" "$@"
program=$2
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
# The program keeps its recent files in the settings; those of this run stay in the folder.
export XDG_CONFIG_HOME=$work/config
design=$work/Seidenpapier.ballon
cat >"$design" <<'JSON'
{"format": "ballonschnitt-entwurf", "version": 1, "alpha": 40, "opening_radius": 150,
 "sphere_radius": 550, "top_radius": 80, "gores": 8, "steps": 20}
JSON

"$program" "$design" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

window=$(wait_for_window 'Seidenpapier\.ballon')
if [ -z "$window" ]; then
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
if ! xdotool search --onlyvisible --name 'Modell Ballone' >/dev/null 2>&1; then
    echo "Startfenster fehlt" >&2
    exit 1
fi
echo "Fenster »$name« gefunden"
