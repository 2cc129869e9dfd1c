# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that start the real program under Xvfb; sourced, not run.
#   under_xvfb "$0" "$@"        re-runs the script on a virtual display, or ends with 77
#                               (skipped) and the reason where xvfb-run, xauth or xdotool lack
#   wait_for_window PATTERN     prints the id of the first visible window whose name matches

under_xvfb() {
    local script=$1
    shift
    if [ "${1:-}" = "--inside" ]; then return 0; fi
    local tool
    for tool in xvfb-run xauth xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "Übersprungen: $tool fehlt (Pakete xvfb, xauth, xdotool)."
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$script" --inside "$@"
}

wait_for_window() {
    local window=''
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}
