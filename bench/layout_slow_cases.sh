#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The slowest legal layouts found so far, each as a whole `ballonschnitt-muster --summary`
# run: wall time, CPU time, peak memory and the layout's figure, one line each.
#   bench/layout_slow_cases.sh [program] [runs]     (defaults: build/cli/ballonschnitt-muster, 3)
# With several runs each case reports its fastest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
program=${1:-build/cli/ballonschnitt-muster}
runs=${2:-3}

cases=(
    "--shape sphere --gores 999 --roll 4504 --turn 90 --half"
    "--gores 999 --sheet 100000x100000 --seam 117.7"
    "--shape natural --gores 999 --steps 999 --roll 100000"
    "--shape sphere --sphere-radius 9900 --gores 999 --seam 500 --sheet 1005x979"
    "--gores 1 --roll 708 --gap 100"
)

out=$(mktemp)
times=$(mktemp)
trap 'rm -f "$out" "$times"' EXIT
printf '%-80s %8s %8s %8s %10s %s\n' Aufruf Wand/s CPU/s MB Stücke Ergebnis
for options in "${cases[@]}"; do
    best=""
    for ((run = 0; run < runs; run++)); do
        # shellcheck disable=SC2086
        /usr/bin/time -f '%e %U %S %M' -o "$times" "$program" $options --summary >"$out"
        read -r wall user sys kb <"$times"
        line=$(python3 - "$out" "$wall" "$user" "$sys" "$kb" <<'PY'
import json, sys
summary = json.load(open(sys.argv[1]))
wall, user, sys_, kb = (float(v) for v in sys.argv[2:6])
figure = (f"{summary['roll_length_mm'] / 1000:.2f} m" if 'roll_length_mm' in summary
          else f"{summary['sheets']} Bogen")
print(f"{wall:.2f} {user + sys_:.2f} {kb / 1024:.0f} {summary['pieces_in_all']} {figure}")
PY
)
        if [ -z "$best" ] || [ "$(echo "$line" | cut -d' ' -f1 | tr -d .)" -lt \
            "$(echo "$best" | cut -d' ' -f1 | tr -d .)" ]; then
            best=$line
        fi
    done
    read -r wall cpu mb pieces figure <<<"$best"
    printf '%-80s %8s %8s %8s %10s %s\n' "$options" "$wall" "$cpu" "$mb" "$pieces" "$figure"
done
