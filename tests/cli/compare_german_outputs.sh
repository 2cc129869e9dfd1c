#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of ballonschnitt-muster side by side, in German (LANG=de_DE.UTF-8) and in
# the C locale, LANGUAGE unset, and compares what each writes byte for byte: --help,
# --version, the messages and exit codes of bad inputs, --summary of several designs and
# materials, SVG, DXF and cutting plans, and the PDFs by their text (pdftotext -layout) and
# page count, since a PDF carries its own creation date and id.
#   tests/cli/compare_german_outputs.sh OLD_PROGRAM NEW_PROGRAM
#   KEEP=1 tests/cli/compare_german_outputs.sh OLD NEW     (keeps the outputs)
# Prints every case that differs with its diff; exit status 0 when none does, 1 otherwise.
set -euo pipefail
old=$(readlink -f "$1")
new=$(readlink -f "$2")
command -v pdftotext >/dev/null || { echo "SKIP: pdftotext fehlt (poppler-utils)"; exit 77; }

# KEEP=1 keeps the outputs for a closer look and names their folder.
work=$(mktemp -d)
if [ "${KEEP:-}" = 1 ]; then
    echo "Ausgaben in $work"
else
    trap 'rm -rf "$work"' EXIT
fi

# The inputs every case may read, the same for both builds.
inputs=$work/inputs
mkdir -p "$inputs"
design_head='"format": "ballonschnitt-entwurf", "version": 2, "alpha": 44, "opening_radius": 623,
 "sphere_radius": 2300, "top_radius": 378, "gores": 12, "steps": 20'
printf '{%s}\n' "$design_head" >"$inputs/good.ballon"
printf '{%s, "colour": 3}\n' "$design_head" >"$inputs/unknown_key.ballon"
printf '{%s, "gores": "zwölf"}\n' "$design_head" >"$inputs/twice.ballon"
printf '{%s}\n' "${design_head/'"gores": 12'/'"gores": "zwölf"'}" >"$inputs/bad_value.ballon"
printf '{"format": "ballonschnitt-entwurf", "version": 2, "alpha": 44,\n' >"$inputs/broken.ballon"
printf '# Radius, Höhe in mm\n0,0\n600,400\n900,1200\n700,2000\n0,2400\n' >"$inputs/profile.csv"
printf '0,0\n600,400\nneunhundert,1200\n0,2400\n' >"$inputs/bad_profile.csv"
printf '0;0\n600,5;400\n900;1200\n0;2400\n' >"$inputs/comma_profile.csv"
mkdir -p "$inputs/a_folder"

# Cases: a name, then the arguments. Files are named relative to the run's own folder, so
# that messages naming them read the same for both builds.
cases=(
    "help|--help"
    "version|--version"
    # Bad inputs: the message on standard error and the exit code.
    "bad_number|--alpha abc --summary"
    "bad_comma|--alpha 44,5 --summary"
    "bad_gores_zero|--gores 0 --summary"
    "bad_gores_many|--shape sphere --gores 1000 --summary"
    "bad_steps|--steps 0 --summary"
    "bad_steps_fraction|--steps 1.5 --summary"
    "bad_seam|--seam -1 --summary"
    "bad_seam_left|--seam-left 501 --summary"
    "bad_corners|--corners pointy --summary"
    "bad_material|--material cloth --summary"
    "bad_sheet_form|--sheet 500 --summary"
    "bad_sheet_small|--sheet 50x750 --summary"
    "bad_roll|--roll 200 --summary"
    "bad_paper|--paper B5 -o a.pdf"
    "bad_paper_roll|--paper roll:100 -o a.pdf"
    "bad_margin|--margin 4 -o a.pdf"
    "bad_tile_overlap|--tile-overlap 51 -o a.pdf"
    "bad_dxf_unit|--dxf-unit ft -o a.dxf"
    "bad_format|--format png -o a.png"
    "bad_extension|-o a.txt"
    "bad_option|--nonsense"
    "bad_missing_value|--alpha"
    "bad_shape|--shape cube --summary"
    "bad_volume|--shape natural --volume 0 --summary"
    "bad_volume_big|--shape natural --volume 5000 --summary"
    "bad_two_sizes|--shape natural --volume 10 --height 2600 --summary"
    "bad_opening_for_size|--shape natural --height 200 --opening-radius 3000 --summary"
    "bad_design_geometry|--alpha 89 --opening-radius 5000 --summary"
    "bad_turn|--turn 45 --summary"
    "bad_temperature|--outside-temperature 301 --summary"
    "bad_humidity|--humidity 101 --summary"
    "bad_altitude|--altitude -1 --summary"
    "bad_humidity_hot|--outside-temperature 150 --humidity 100 --summary"
    "bad_overlap|--overlap abc --summary"
    "bad_design_missing|--design missing.ballon --summary"
    "bad_design_broken|--design $inputs/broken.ballon --summary"
    "bad_design_value|--design $inputs/bad_value.ballon --summary"
    "bad_design_twice|--design $inputs/twice.ballon --summary"
    "bad_profile_missing|--profile missing.csv --summary"
    "bad_profile_line|--profile $inputs/bad_profile.csv --summary"
    "bad_plan_no_material|--plan p.svg"
    "bad_stdout_no_format|-o -"
    "bad_stdout_summary|--summary -o - --format svg"
    "bad_no_folder|-o nowhere/a.svg"
    "bad_folder|-o $inputs/a_folder --format svg"
    "bad_same_file|--sheet 500x750 -o a.svg --plan a.svg"
    "bad_output_is_design|--design $inputs/good.ballon -o $inputs/good.ballon --format svg"
    "bad_nothing|"
    "bad_roll_selvedge|--roll 300 --selvedge 100 --seam 50 --summary"
    # Summaries of several designs and materials, and the warning for an unknown key.
    "summary_default|--summary"
    "summary_sheet|--sheet 500x750 --summary"
    "summary_roll|--roll 1500 --gap 5 --selvedge 20 --summary"
    "summary_half|--half --sheet 500x750 --summary"
    "summary_sphere|--shape sphere --sphere-radius 1500 --gores 8 --summary"
    "summary_natural_roll|--shape natural --volume 10 --opening-radius 300 --roll 1500 --summary"
    "summary_natural_height|--shape natural --height 2600 --turn 90 --sheet 700x1000 --summary"
    "summary_profile|--profile $inputs/profile.csv --gores 6 --summary"
    "summary_comma_profile|--profile $inputs/comma_profile.csv --summary"
    "summary_lift|--altitude 1500 --humidity 60 --mass-per-m2 35 --outside-temperature 5 --inside-temperature 100 --summary"
    "summary_design_file|--design $inputs/good.ballon --summary"
    "summary_unknown_key|--design $inputs/unknown_key.ballon --summary"
    # Pattern files of the default design and of a natural shape on a roll.
    "files_default|--sheet 500x750 -o d.pdf"
    "files_default_svg|--sheet 500x750 -o d.svg --plan p.svg"
    "files_default_dxf|--sheet 500x750 -o d.dxf --plan p.dxf"
    "files_default_paper|--paper A3 --margin 15 --tile-overlap 20 --dxf-unit cm -o d.dxf"
    "files_natural_pdf|--shape natural --volume 10 --opening-radius 300 --roll 1500 -o n.pdf"
    "files_natural_svg|--shape natural --volume 10 --opening-radius 300 --roll 1500 -o n.svg --plan np.svg"
    "files_natural_dxf|--shape natural --volume 10 --opening-radius 300 --roll 1500 -o n.dxf --plan np.dxf"
    "files_half_pdf|--half --roll 1500 --paper roll:914 -o h.pdf"
    "files_stdout_svg|--no-tip -o - --format svg"
    # The warning about a large PDF (1498 pages), and that PDF.
    "warn_large_pdf|--shape sphere --sphere-radius 4000 --gores 3 -o big.pdf"
)

# Runs every case with one program under one LANG, into its own folder.
run_all() {  # program, LANG value, folder
    local program=$1 lang=$2 out=$3 entry name args folder status
    mkdir -p "$out"
    for entry in "${cases[@]}"; do
        name=${entry%%|*}
        args=${entry#*|}
        folder=$out/$name
        mkdir -p "$folder"
        status=0
        # shellcheck disable=SC2086  # the arguments split at blanks on purpose
        (cd "$folder" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC \
            LANG="$lang" SOURCE_DATE_EPOCH=1765670400 QT_QPA_PLATFORM=offscreen \
            "$program" $args >stdout 2>stderr) || status=$?
        echo "$status" >"$folder/status"
        # The program's name in --help and in messages is how it was called.
        sed -i "s|$program|PROGRAM|g" "$folder/stdout" "$folder/stderr"
        for pdf in "$folder"/*.pdf; do
            [ -e "$pdf" ] || continue
            pdftotext -layout "$pdf" "$pdf.txt"
            pdfinfo "$pdf" | grep '^Pages:' >"$pdf.pages"
            rm "$pdf"
        done
    done
}

differences=0
for lang in de_DE.UTF-8 C; do
    run_all "$old" "$lang" "$work/old/$lang"
    run_all "$new" "$lang" "$work/new/$lang"
    for entry in "${cases[@]}"; do
        name=${entry%%|*}
        if ! diff -r "$work/old/$lang/$name" "$work/new/$lang/$name" >"$work/diff" 2>&1; then
            echo "== LANG=$lang $name: unterschiedlich"
            head -n 40 "$work/diff"
            differences=$((differences + 1))
        fi
    done
    files=$(find "$work/new/$lang" -type f | wc -l)
    echo "LANG=$lang: ${#cases[@]} Fälle, $files Dateien verglichen"
done
if [ "$differences" -eq 0 ]; then
    echo "Keine Unterschiede."
    exit 0
fi
echo "$differences Fälle unterschiedlich."
exit 1
