#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on its own virtual X display with a fresh HOME, waits for the start
# window, ends it by keyboard as a builder would (Tab to "ENDE", space) and expects the program
# to end with status 0. Where Xvfb, xauth or xdotool are missing (packages xvfb, xauth,
# xdotool; ./ballon test installs them) it reports why and ends with 77, which ctest counts as
# skipped.
#   program_under_xvfb.sh PATH/TO/ballonschnitt
set -euo pipefail

# shellcheck source=tests/ui/xvfb_support.sh
. "$(dirname "$0")/xvfb_support.sh"
need_x_tools
program=$1
start_session 60
export QT_QPA_PLATFORM=xcb
title='      Modell Ballone nach Telm (1985)'

start_program "$program"

if ! window=$(wait_for_window 'Modell Ballone'); then
    echo "Startfenster nicht erschienen" >&2
    exit 1
fi
name=$(xdotool getwindowname "$window")
if [ "$name" != "$title" ]; then
    echo "Fenstertitel »$name« statt »$title«" >&2
    exit 1
fi

end_with_ende "$window"
