#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The generated manual of ballonschnitt-muster: groff and man render it without a warning,
# every option that --help lists stands in it (as \-\-name, so that it copies as typed), and
# the OPTIONS section holds what the marker line stood for.
set -euo pipefail
program=$1
page=$2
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
options=$(env -u LANGUAGE LANG=C QT_QPA_PLATFORM=offscreen "$program" --help |
          grep -oE '^  (-[a-z], )?--[a-z0-9-]+' | sed 's/.*--//')
test -n "$options"
missing=0
for option in $options; do
    needle="\\fB\\-\\-$(printf '%s' "$option" | sed 's/-/\\-/g')\\fR"
    if ! grep -qF -- "$needle" "$page"; then
        echo "Im Handbuch fehlt --$option" >&2
        missing=1
    fi
done
exit $missing
