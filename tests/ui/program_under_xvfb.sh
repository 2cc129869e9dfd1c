#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, waits for the start window, presses "ENDE"
# and expects the program to end with status 0. Where xvfb-run, xauth or xdotool are missing
# (packages xvfb, xauth, xdotool; ./ballon test installs them) it reports why and ends with 77,
# which ctest counts as skipped.
#   program_under_xvfb.sh PATH/TO/ballonschnitt
set -euo pipefail

. "$(dirname "$0")/xvfb_support.sh"
under_xvfb "$0" "$@"
program=$2
export QT_QPA_PLATFORM=xcb
title='      Modell Ballone nach Telm (1985)'

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(wait_for_window 'Modell Ballone')
if [ -z "$window" ]; then
    echo "Startfenster nicht erschienen" >&2
    exit 1
fi
name=$(xdotool getwindowname "$window")
if [ "$name" != "$title" ]; then
    echo "Fenstertitel »$name« statt »$title«" >&2
    exit 1
fi

# "ENDE" lies at 5760, 3240 (2535 × 1335) of the 8475 × 4875 twips client area. A click that
# arrives before the program handles input is lost, so it is repeated until the program ends.
read -r width height < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w, h}')
x=$(( width * (5760 + 2535 / 2) / 8475 ))
y=$(( height * (3240 + 1335 / 2) / 4875 ))

for _ in $(seq 5); do
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    for _ in $(seq 30); do
        if ! kill -0 "$pid" 2>/dev/null; then
            trap - EXIT
            status=0
            wait "$pid" || status=$?
            echo "Programm beendet mit Status $status"
            exit "$status"
        fi
        sleep 0.1
    done
done
echo "Programm nach ENDE nicht beendet" >&2
exit 1
