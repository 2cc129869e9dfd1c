#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed catalogue holds every text of the sources, and nothing else: lupdate reads
the rooms afresh into a temporary catalogue, which must have the same entries (context,
source text, disambiguation and translator comment) as the committed one. A catalogue is
renewed with `cmake --build build --target update_translations`.

    translations_are_current.py LUPDATE SOURCE_DIR CATALOGUE ROOMS [LUPDATE_OPTION ...]

ROOMS is a comma-separated list of folders below SOURCE_DIR; one that does not exist is
skipped, as the build skips it."""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def entries(path):
    """(context, source, disambiguation) -> translator comment, and the obsolete entries."""
    found, obsolete = {}, []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                obsolete.append(key)
            found[key] = message.findtext("extracomment") or ""
    return root, found, obsolete


def main():
    lupdate, source, catalogue, rooms = sys.argv[1:5]
    options = sys.argv[5:]
    source = pathlib.Path(source)
    files = sorted(str(p) for room in rooms.split(",") if (source / room).is_dir()
                   for p in (source / room).rglob("*") if p.suffix in (".h", ".cpp"))
    if not files:
        print(f"no sources under {rooms}")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        listing = pathlib.Path(scratch, "sources.lst")
        listing.write_text("\n".join(files) + "\n", encoding="utf-8")
        fresh_path = pathlib.Path(scratch, pathlib.Path(catalogue).name)
        run = subprocess.run([lupdate, *options, f"@{listing}", "-ts", str(fresh_path)],
                             capture_output=True, text=True)
        print(run.stdout.strip())
        # lupdate warns where it cannot read a text, e.g. a tr() without a static context.
        warnings = [line for line in run.stderr.splitlines() if line.strip()]
        if run.returncode != 0 or not fresh_path.exists():
            print(run.stderr)
            print(f"lupdate failed with exit code {run.returncode}")
            return 1
        _, fresh, _ = entries(fresh_path)
    root, committed, obsolete = entries(catalogue)

    problems = [f"lupdate: {line}" for line in warnings]
    if root.get("sourcelanguage") != "de":
        problems.append(f"source language is {root.get('sourcelanguage')!r}, not 'de'")
    for key in sorted(set(fresh) - set(committed)):
        problems.append(f"missing: {key[0]}: {key[1]!r}")
    for key in sorted(set(committed) - set(fresh)):
        problems.append(f"no longer in the sources: {key[0]}: {key[1]!r}")
    for key in sorted(obsolete):
        problems.append(f"obsolete entry: {key[0]}: {key[1]!r}")
    for key in sorted(set(fresh) & set(committed)):
        if fresh[key] != committed[key]:
            problems.append(f"translator comment changed: {key[0]}: {key[1]!r}")
    print(f"{len(files)} source files, {len(fresh)} texts found, {len(committed)} in "
          f"{pathlib.Path(catalogue).name}")
    for problem in problems:
        print(problem)
    if problems:
        print("Renew the catalogue: cmake --build build --target update_translations")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
