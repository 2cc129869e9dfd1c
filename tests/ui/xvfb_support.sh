# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the tests that start the real program under Xvfb; sourced, not run.
#   need_x_tools                ends with 77 (skipped) and the reason where Xvfb, xauth or
#                               xdotool lack (packages xvfb, xauth, xdotool)
#   start_session SECONDS       a private HOME and XDG folders, an own X server and one deadline
#                               for the whole test; all of it goes again when the script ends
#   start_program COMMAND…      starts the program in the background
#   wait_for_window PATTERN     prints the id of the first visible window whose name matches
#   wait_until_gone PATTERN     returns once no visible window's name matches
#   press_keys WINDOW KEY…      gives WINDOW the keyboard focus and types the keys into it
#   wait_for_end                waits for the program to end and sets status to its exit status
#   end_with_ende WINDOW        presses "ENDE" on the start window by keyboard and ends the
#                               test with the program's exit status
# Every wait ends at the deadline and then fails; nothing waits a fixed time.

need_x_tools() {
    local tool
    for tool in Xvfb xauth xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "Übersprungen: $tool fehlt (Pakete xvfb, xauth, xdotool)."
            exit 77
        fi
    done
}

session_work=''
xvfb_pid=''
program_pid=''
deadline=0
status=''

end_session() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    # Xvfb removes its lock and socket on TERM; waiting lets it finish before the folder goes.
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "$session_work" ]; then rm -rf "$session_work"; fi
}

seconds_left() {
    local left=$((deadline - SECONDS))
    if [ "$left" -le 0 ]; then return 1; fi
    echo "$left"
}

start_session() {
    deadline=$((SECONDS + $1))
    session_work=$(mktemp -d)
    trap end_session EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT

    # Settings and recent files of this run stay in its folder, and the builder's stay untouched.
    export HOME=$session_work/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$session_work/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER

    # The server picks a free display itself and names it on the pipe (-displayfd), so two
    # tests never race for one. The cookie keeps other clients off it. -noreset: the server
    # stays up when its last client, e.g. xdotool, disconnects.
    local cookie display
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    export XAUTHORITY=$session_work/Xauthority
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    mkfifo "$session_work/display"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 1280x1024x24 \
        3>"$session_work/display" 2>"$session_work/xvfb.log" &
    xvfb_pid=$!
    if ! read -r -t "$(seconds_left)" display <"$session_work/display" || [ -z "$display" ]; then
        echo "Xvfb nicht gestartet:" >&2
        cat "$session_work/xvfb.log" >&2
        exit 1
    fi
    xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"
    export DISPLAY=:$display
}

start_program() {
    "$@" &
    program_pid=$!
}

wait_for_window() {
    local left window=''
    left=$(seconds_left) || return 1
    window=$(timeout "$left" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null |
        head -n 1) || true
    if [ -z "$window" ]; then return 1; fi
    echo "$window"
}

# X tells of no window's going, so this one asks until it is gone; the deadline bounds it.
wait_until_gone() {
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        seconds_left >/dev/null || return 1
        sleep 0.1
    done
}

# The keys go through XTEST, as from a keyboard, to the window with the focus; the program reads
# them in order after the focus change, so none arrives before the window can take it. Not
# "key --window": once the window has gone (a key may close it before the last key's release),
# xdotool would send the rest to the window itself and fail on its missing id.
press_keys() {
    local window=$1 left
    shift
    left=$(seconds_left) || return 1
    timeout "$left" xdotool windowfocus --sync "$window" || return 1
    xdotool key "$@"
}

# shellcheck disable=SC2034  # status is read by the scripts that source this file
wait_for_end() {
    local left
    left=$(seconds_left) || return 1
    timeout "$left" tail --pid="$program_pid" -s 0.1 -f /dev/null || return 1
    status=0
    wait "$program_pid" || status=$?
    program_pid=''
}

end_with_ende() {
    # The start window keeps its focus on the first button; "ENDE" is the third in the tab
    # order.
    if ! press_keys "$1" Tab Tab space; then
        echo "Startfenster nimmt keine Tasten an" >&2
        exit 1
    fi
    if ! wait_for_end; then
        echo "Programm nach ENDE nicht beendet" >&2
        exit 1
    fi
    echo "Programm beendet mit Status $status"
    exit "$status"
}
