#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start window under a window manager (openbox), as a keyboard user meets it: it has the
# focus once it opens, and Alt+Tab brings it back from another window (a second start of the
# program). Both end through "ENDE" by keyboard. Skipped (77) where Xvfb, xauth, xdotool or
# openbox are missing.
#   focus_under_openbox.sh PATH/TO/ballonschnitt
set -euo pipefail

# shellcheck source=tests/ui/xvfb_support.sh
. "$(dirname "$0")/xvfb_support.sh"
need_x_tools
if ! command -v openbox >/dev/null; then
    echo "Übersprungen: openbox fehlt (Paket openbox)."
    exit 77
fi
program=$1
start_session 60
export QT_QPA_PLATFORM=xcb

openbox_pid=''
second_pid=''
# shellcheck disable=SC2317  # run by the EXIT trap
end_all() {
    if [ -n "$second_pid" ]; then kill "$second_pid" 2>/dev/null || true; fi
    if [ -n "$openbox_pid" ]; then kill "$openbox_pid" 2>/dev/null || true; fi
    end_session
}
trap end_all EXIT

openbox --sm-disable >"$session_work/openbox.log" 2>&1 &
openbox_pid=$!
# openbox names the current desktop once it manages the screen.
until xdotool get_desktop >/dev/null 2>&1; do
    if ! seconds_left >/dev/null; then
        echo "openbox nicht gestartet" >&2
        exit 1
    fi
    sleep 0.1
done

# The window with the focus becomes `1`; false at the deadline.
wait_for_focus() {
    while [ "$(xdotool getactivewindow 2>/dev/null || true)" != "$1" ]; do
        seconds_left >/dev/null || return 1
        sleep 0.1
    done
}

start_program "$program"
if ! first=$(wait_for_window 'Modell Ballone'); then
    echo "Startfenster nicht erschienen" >&2
    exit 1
fi
if ! wait_for_focus "$first"; then
    echo "Startfenster hat nach dem Start nicht den Fokus" >&2
    exit 1
fi
echo "Startfenster hat den Fokus"

"$program" &
second_pid=$!
second=''
while [ -z "$second" ]; do
    if ! seconds_left >/dev/null; then
        echo "zweites Startfenster nicht erschienen" >&2
        exit 1
    fi
    second=$(xdotool search --onlyvisible --name 'Modell Ballone' 2>/dev/null | grep -vx "$first" |
        head -n 1) || true
    sleep 0.1
done
if ! wait_for_focus "$second"; then
    echo "zweites Startfenster hat nach dem Start nicht den Fokus" >&2
    exit 1
fi

xdotool key alt+Tab
if ! wait_for_focus "$first"; then
    echo "Alt+Tab erreicht das erste Startfenster nicht" >&2
    exit 1
fi
echo "Alt+Tab erreicht das Startfenster"

# The second one ends by keyboard as well; then the first, which sets the status.
if ! press_keys "$second" Tab Tab space; then
    echo "zweites Startfenster nimmt keine Tasten an" >&2
    exit 1
fi
left=$(seconds_left) || exit 1
timeout "$left" tail --pid="$second_pid" -s 0.1 -f /dev/null
wait "$second_pid" || exit 1
second_pid=''
end_with_ende "$first"
