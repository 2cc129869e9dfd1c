#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A generated manual of ballonschnitt-muster in its language (de or en): groff and man render
# it without a warning, every option that --help lists in that language stands in it (as
# \-\-name, so that it copies as typed) with the same value word and the same help text, and
# the OPTIONS section holds what the marker line stood for.
#   tests/cli/manual_test.sh PROGRAM PAGE LANGUAGE
set -euo pipefail
program=$1
page=$2
language=$3
command -v groff >/dev/null || { echo "SKIP: groff fehlt"; exit 77; }
test -s "$page"
if grep -q '@OPTIONS@' "$page"; then
    echo "Die Markierung @OPTIONS@ steht noch in $page" >&2
    exit 1
fi
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1 || true)
if [ -n "$warnings" ]; then
    echo "groff: $warnings" >&2
    exit 1
fi
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
        echo "man: $warnings" >&2
        exit 1
    fi
fi
help=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG=C.UTF-8 \
       QT_QPA_PLATFORM=offscreen "$program" --help)
options=$(printf '%s\n' "$help" | grep -oE '^  (-[a-z], )?--[a-z0-9-]+' | sed 's/.*--//')
test -n "$options"
missing=0
for option in $options; do
    needle="\\fB\\-\\-$(printf '%s' "$option" | sed 's/-/\\-/g')\\fR"
    if ! grep -qF -- "$needle" "$page"; then
        echo "Im Handbuch fehlt --$option" >&2
        missing=1
    fi
done

# Each option of --help as one line "names value<TAB>help text", its wrapped lines joined;
# then each must stand in the rendered page as it reads there, blanks aside. The page is set
# wide, so that no line breaks inside a help text.
command -v man >/dev/null || exit $missing
flatten() { tr -s ' \t\n' '   ' | sed 's/\xe2\x88\x92/-/g; s/\xe2\x80\x99/'"'"'/g'; }
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null | col -b | flatten)
test -n "$rendered"
entries=$(printf '%s\n' "$help" | awk '
    /^  -/ {
        if (entry != "") print entry
        line = substr($0, 3)
        split_at = match(line, /   */)
        if (split_at) entry = substr(line, 1, split_at - 1) "\t" substr(line, split_at + RLENGTH)
        else entry = line "\t"
        next
    }
    /^      / && entry != "" { sub(/^ +/, ""); entry = entry " " $0; next }
    { if (entry != "") print entry; entry = "" }
    END { if (entry != "") print entry }')
test -n "$entries"
while IFS=$'\t' read -r names text; do
    tag=$(printf '%s' "$names" | tr -d '<>' | flatten)
    text=$(printf '%s' "$text" | flatten)
    for part in "$tag" "$text"; do
        if [ -n "$part" ] && [[ "$rendered" != *"$part"* ]]; then
            echo "Im Handbuch ($language) steht nicht wie in --help: $part" >&2
            missing=1
        fi
    done
done <<<"$entries"
exit $missing
