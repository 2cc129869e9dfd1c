#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the program against a bare Qt Widgets window built beside
# it (bench/baseline_window.cpp), both under Xvfb, printed as ratios; and the program's start-up
# in English against German, side by side, which is what choosing the language and loading
# the catalogue cost: for the windows to the visible start window, and, finer, for
# ballonschnitt-muster --version, which chooses and loads the same way without a window.
#   bench/startup_memory.sh [build dir] [runs]     (defaults: build, 7)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build}
runs=${2:-7}
program=$build/ui/ballonschnitt
cli=$build/cli/ballonschnitt-muster
baseline=$build/bench/baseline_window
title='Modell Ballone'
english_title='Model balloons'
# The program in German and in English, whatever the machine's own languages.
german=(env LANGUAGE=de LANG=de_DE.UTF-8 "$program")
english=(env LANGUAGE=en LANG=en_US.UTF-8 "$program")

# Xvfb picks a free display itself and names it, so that no other X server on the machine
# receives these windows; without a reset when the last window closes, which would refuse a
# program started right after.
display_file=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
display=:$(head -n 1 "$display_file")
[ "$display" != : ] || { echo "Xvfb nennt keine Anzeige" >&2; exit 1; }
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1

now_ms() { echo $(($(date +%s%N) / 1000000)); }

wait_window() {  # name → window id, polled without pause
    local deadline=$(($(now_ms) + 20000)) id
    while [ "$(now_ms)" -lt "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
    done
    echo "Fenster '$1' erscheint nicht" >&2
    return 1
}

click() {  # window name, x and y in twips from the client area's top left
    local id
    id=$(wait_window "$1")
    xdotool mousemove --window "$id" $(($2 / 15)) $(($3 / 15)) click 1
    sleep 0.3
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

startup_ms() {  # window title, command … → milliseconds from start to the visible window
    local start pid name=$1
    shift
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    wait_window "$name" >/dev/null
    echo $(($(now_ms) - start))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

for _ in 1 2; do
    startup_ms "$title" "$baseline" >/dev/null
    startup_ms "$title" "${german[@]}" >/dev/null
    startup_ms "$english_title" "${english[@]}" >/dev/null
done
# The three interleaved, so that a slow moment of the shared machine falls on all alike;
# German and English take turns in going first, so that neither always starts while the
# X server still clears away the other's window.
base_times=() prog_times=() english_times=() language_steps=()
for run in $(seq "$runs"); do
    base_times+=("$(startup_ms "$title" "$baseline")")
    if [ $((run % 2)) -eq 1 ]; then
        prog_times+=("$(startup_ms "$title" "${german[@]}")")
        english_times+=("$(startup_ms "$english_title" "${english[@]}")")
    else
        english_times+=("$(startup_ms "$english_title" "${english[@]}")")
        prog_times+=("$(startup_ms "$title" "${german[@]}")")
    fi
    language_steps+=("$((english_times[-1] - prog_times[-1]))")
done
base_ms=$(printf '%s\n' "${base_times[@]}" | median)
prog_ms=$(printf '%s\n' "${prog_times[@]}" | median)
english_ms=$(printf '%s\n' "${english_times[@]}" | median)
language_step_ms=$(printf '%s\n' "${language_steps[@]}" | median)

# The command line's whole run in microseconds, German and English taking turns, ten times
# as many runs as above: a run takes some tens of milliseconds, and the window's polling is
# too coarse for a few.
run_us() {
    local start
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    echo $((($(date +%s%N) - start) / 1000))
}
cli_german=() cli_english=() cli_steps=()
for run in $(seq $((runs * 10))); do
    if [ $((run % 2)) -eq 1 ]; then
        cli_german+=("$(run_us env LANGUAGE=de LANG=de_DE.UTF-8 "$cli" --version)")
        cli_english+=("$(run_us env LANGUAGE=en LANG=en_US.UTF-8 "$cli" --version)")
    else
        cli_english+=("$(run_us env LANGUAGE=en LANG=en_US.UTF-8 "$cli" --version)")
        cli_german+=("$(run_us env LANGUAGE=de LANG=de_DE.UTF-8 "$cli" --version)")
    fi
    cli_steps+=("$((cli_english[-1] - cli_german[-1]))")
done
cli_german_us=$(printf '%s\n' "${cli_german[@]}" | median)
cli_english_us=$(printf '%s\n' "${cli_english[@]}" | median)
cli_step_us=$(printf '%s\n' "${cli_steps[@]}" | median)

# Peak memory: the baseline with its window shown; the program after every window was open.
"$baseline" >/dev/null 2>&1 &
pid=$!
wait_window "$title" >/dev/null
sleep 0.5
base_kb=$(peak_kb "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true

"${german[@]}" >/dev/null 2>&1 &
pid=$!
click "$title" 4267 4327                    # OK
click 'Schnitt - Berechnung' 1207 3667      # &Berechnen
click 'Schnitt - Berechnung' 3367 3667      # Bahnen berechnen
click 'BahnenSchnitt' 3847 6127             # &Berechnen
click 'BahnenSchnitt' 8527 6127             # &Zurück
click 'Schnitt - Berechnung' 5287 3667      # Auftrieb
wait_window 'Auftrieb' >/dev/null
sleep 0.5
prog_kb=$(peak_kb "$pid")
click 'Auftrieb' 6307 3847                  # Zurück
click 'Schnitt - Berechnung' 7447 3667      # &Zurück
click "$title" 7027 3907                    # ENDE
wait "$pid" 2>/dev/null || true

awk -v bm="$base_ms" -v pm="$prog_ms" -v em="$english_ms" -v ld="$language_step_ms" \
    -v cg="$cli_german_us" -v ce="$cli_english_us" -v cd="$cli_step_us" -v bk="$base_kb" -v pk="$prog_kb" 'BEGIN {
    printf "Start bis Startfenster: Programm %d ms, Vergleichsfenster %d ms, Verhältnis %.2f\n", pm, bm, pm / bm
    printf "Start nach Sprache:     Deutsch %d ms, Englisch %d ms, Englisch − Deutsch %+d ms (Median je Lauf %+d ms)\n", pm, em, em - pm, ld
    printf "Befehlszeile --version: Deutsch %.1f ms, Englisch %.1f ms, Englisch − Deutsch %+.1f ms (Median je Lauf %+.1f ms)\n", cg / 1000, ce / 1000, (ce - cg) / 1000, cd / 1000
    printf "Höchster Speicher:      Programm %d KiB, Vergleichsfenster %d KiB, Verhältnis %.2f\n", pk, bk, pk / bk
}'
