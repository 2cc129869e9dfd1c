#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""No string literal in core/pattern/ holds German words: the pattern reports kinds and
figures, and texts/ words them. Comments do not count. Given folders, those are scanned
instead (the writers, the design files and the command line, which get their words from
texts/ as well).
    pattern_speaks_no_german.py SOURCE_DIR [FOLDER ...]"""
import pathlib
import re
import sys

WORDS = ["ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", " ist ", " nicht ", "Bahn", "Stück", " je ",
         "Höhe", "Radius", "Öffnung", "höchstens", "größer", "kleiner"]

# A C++ string or character literal, or a comment, in the order they appear.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def literals(text):
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if token.startswith('"'):
            yield text.count("\n", 0, match.start()) + 1, token


def main():
    source = pathlib.Path(sys.argv[1])
    folders = sys.argv[2:] or ["core/pattern"]
    found = []
    for folder in folders:
        root = source / folder
        files = sorted(p for p in root.rglob("*") if p.suffix in (".h", ".cpp"))
        if not files:
            print(f"no sources under {root}")
            return 1
        for path in files:
            for line, literal in literals(path.read_text(encoding="utf-8")):
                hits = [w for w in WORDS if w in literal]
                if hits:
                    found.append(f"{path.relative_to(source)}:{line}: {literal} {hits}")
        print(f"{len(files)} files of {folder}/ scanned")
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
