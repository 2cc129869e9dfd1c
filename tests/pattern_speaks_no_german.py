#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""No string literal outside texts/ holds German: every room above the core and the pattern
layer report kinds and figures, and texts/ words them. Comments do not count.

A literal is flagged where it holds any character beyond ASCII, or where it reads as text
and holds a word of the German list below. Identifiers are not text: object names, settings
and file keys, layer ids, the design file's format id (see IDENTIFIER and NAMED below).

    pattern_speaks_no_german.py SOURCE_DIR [FOLDER ...]
    pattern_speaks_no_german.py --self-test

Without folders, every room is scanned; a room that does not exist yet is skipped."""
import pathlib
import re
import sys

ROOMS = ["cli", "ui", "writers", "files", "job", "io", "core/pattern"]

# Files whose literals are being moved to texts/ on other branches right now. They are
# scanned and their findings counted, but do not fail the check. Once a file is clean (or
# gone) the check fails until it leaves this list, so the list only shrinks; empty it.
PENDING = set()

# Literals beyond ASCII that are no text, with the reason.
NOT_TEXT = {
    # The separators --sheet accepts between width and height ("500x750", "500×750").
    ("cli/pattern_options.cpp", '"[xX×]"'),
}

# German words, matched as whole words; a word with "*" matches as the beginning of one, so
# that compounds and endings are caught ("Bahn*": Bahnen, Bahnlänge). Case matters: the
# nouns are capitalised, the small words of a sentence are not.
WORDS = [
    # nouns, their compounds and the window's buttons
    "Abbrechen", "Abstand", "Anzahl", "Anzeigen", "Auftrieb*", "Ausblenden", "Ausnutzung",
    "Bahn*", "Ballon", "Ballone", "Ballonbahn*", "Berechn*", "Bericht*", "Bogen", "Breite*",
    "Datei*", "Drehung", "Druck*", "Ecken", "Entwurf*", "Fehler*", "Form", "Gewicht*", "Hilfe",
    "Hülle*", "Höhe*", "Ja", "Kachel*", "Kachelplan*", "Kugel*", "Liste", "Löschen", "Masse",
    "Muster*", "Naht*", "Nein", "Nutzlast", "Ordner*", "Papier*", "Radius", "Rolle*",
    "Schließen", "Schnitt*", "Schnittmuster*", "Schritt*", "Seite*", "Speicher*", "Stoff*",
    "Stück*", "Temperatur*", "Überlappung*", "Übersicht", "Volumen", "Warnung", "Webkante*",
    "Zeichnung*", "Zugabe*", "Zurück", "Zuschnitt*", "Öffnen", "Öffnung*",
    # verbs, adjectives and the small words of a sentence
    "nachmessen", "berechnen", "drucken", "speichern", "gespeichert", "gedruckt", "öffnen",
    "wählen", "zeigt", "ist", "nicht", "kein", "keine", "und", "oder", "mit", "ohne", "für",
    "je", "von", "bis", "bei", "der", "die", "das", "den", "dem", "des", "ein", "eine", "wird",
    "werden", "höchstens", "mindestens", "größer", "kleiner", "insgesamt",
]
WORD = re.compile(r"(?<!\w)(?:" + "|".join(
    re.escape(w[:-1]) if w.endswith("*") else re.escape(w) + r"(?![\w-])"
    for w in sorted(WORDS, key=len, reverse=True)) + ")")

# Identifier-shaped: one token without blanks or other characters of prose, written as
# identifiers are here: with "_", ".", "-", ":", "/" or a digit (TXT_Alpha, shape.kind,
# ballonschnitt-entwurf, Label3), in capitals (the DXF layer NAHT), in lower case (layer
# ids and file keys: schnittlinie, gores) or with a capital inside (SchnittBahn). A lone
# capitalised word ("Schnittmuster", "Abbrechen") reads as text and is checked, and so does
# a file name offered to the user ("Entwurf.ballon").
IDENTIFIER = re.compile(r"[A-Za-z0-9_.:/-]*(?:[_.:/0-9-]|[a-z0-9][A-Z])[A-Za-z0-9_.:/-]*"
                        r"|[A-Z][A-Z0-9]+|[a-z][a-z0-9]*")
FILE_NAME = re.compile(r"[A-Z][a-z]+\.[a-z]+")

# Calls whose string argument is shown as it is, whatever its shape ("BahnenSchnitt" as a
# window title), and calls whose argument names an object, whatever its shape ("Ballon").
SHOWN = re.compile(r"\b(?:setWindowTitle|setText|setToolTip|setStatusTip|setWhatsThis|addTab|"
                   r"setTabText|setPlaceholderText|setDocName|setTitle|addAction|addMenu|"
                   r"setLabelText|setInformativeText|setDetailedText|setSuffix|setPrefix|"
                   r"setApplicationDisplayName|showMessage)\s*\((?:[^;]*,)?\s*"
                   r"(?:QStringLiteral\s*\(|QLatin1String\s*\(|QString\s*\(|tr\s*\()?\s*$")
NAMED = re.compile(r"\b(?:setObjectName|findChild(?:ren)?\s*<[^<>()]*>|objectName\s*\(\s*\)"
                   r"\s*==)\s*\(?\s*(?:QStringLiteral\s*\(|QLatin1String\s*\()?\s*$")

# A C++ string or character literal, or a comment, in the order they appear.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def literals(text):
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if token.startswith('"'):
            line_start = text.rfind("\n", 0, match.start()) + 1
            yield text.count("\n", 0, match.start()) + 1, text[line_start:match.start()], token


def problem(before, literal):
    """Why `literal`, written after `before` on its line, is German text; None if it is not."""
    inner = literal[1:-1]
    if any(ord(c) > 127 for c in inner):
        return "beyond ASCII"
    shown = SHOWN.search(before)
    identifier = IDENTIFIER.fullmatch(inner) and not FILE_NAME.fullmatch(inner)
    if not shown and (NAMED.search(before) or identifier):
        return None
    words = sorted(set(WORD.findall(inner)))
    return "German " + ", ".join(words) if words else None


def scan(source, folders):
    found, pending, seen = [], {}, set()
    files = []
    for folder in folders:
        root = source / folder
        if not root.is_dir():
            continue  # a room that does not exist (yet)
        in_room = sorted(p for p in root.rglob("*") if p.suffix in (".h", ".cpp"))
        print(f"{len(in_room)} files of {folder}/ scanned")
        files += in_room
    for path in files:
        name = path.relative_to(source).as_posix()
        seen.add(name)
        for line, before, literal in literals(path.read_text(encoding="utf-8")):
            if (name, literal) in NOT_TEXT:
                continue
            why = problem(before, literal)
            if not why:
                continue
            if name in PENDING:
                pending[name] = pending.get(name, 0) + 1
            else:
                found.append(f"{name}:{line}: {literal} ({why})")
    return files, found, pending, seen


def self_test():
    """Cases the rule must get right: a table of (code before the literal, literal, flagged)."""
    cases = [
        ("    return ", '"Kachelplan: %1 von %2 Seiten"', True),
        ("    box.", '"Rolle"', True),
        ("    setWindowTitle(QStringLiteral(", '"Schnittmuster"', True),
        ("    label = ", '"Bitte nachmessen."', True),
        ("    tab->addTab(view, ", '"Ballon"', True),
        ("    setWindowTitle(", '"BahnenSchnitt"', True),
        ("    button = MakeButton(this, \"CMD\", ", '"Abbrechen"', True),
        ("    const char* t = ", '"Zugabe links [mm]"', True),
        ("    x = ", '"m²"', True),
        ("    filter = ", '"PDF-Dateien (*.pdf)"', True),
        ("    QDir(home).filePath(", '"Entwurf.ballon"', True),
        ("    x = ", '"Drucken nicht m\\u00f6glich"', True),
        ("    setObjectName(", '"TXT_Alpha"', False),
        ("    setObjectName(", '"Ballon"', False),
        ("    w->findChild<QPushButton*>(", '"CMD_SCHNITT"', False),
        ("    MakeButton(client_, ", '"CMD_SCHNITT"', False),
        ("    MakeLabel(this, ", '"Label3"', False),
        ("    settings.value(", '"recentDesigns"', False),
        ("    {", '"schnittlinie"', False),
        ("    {\"nahtlinie\", ", '"NAHT"', False),
        ("    json[", '"opening_radius"', False),
        ("    kDesignFormat = ", '"ballonschnitt-entwurf"', False),
        ("    font.setFamily(", '"MS Sans Serif"', False),
        ("    key = ", '"pattern.material.roll_width"', False),
        ("    format = ", '"fill:none;stroke:%1;stroke-width:%2"', False),
        ("    style += ", '";stroke-dasharray:%1,%2"', False),
        ("    add(", '"MNU_Schnittmuster"', False),
        ("    name = ", '"Liberation Sans"', False),
    ]
    wrong = [f"{before}{literal}: expected {'flagged' if flagged else 'clean'}"
             for before, literal, flagged in cases if bool(problem(before, literal)) != flagged]
    for entry in wrong:
        print(entry)
    print(f"{len(cases) - len(wrong)} passed, {len(wrong)} failed")
    return 1 if wrong else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    source = pathlib.Path(sys.argv[1])
    folders = sys.argv[2:] or ROOMS
    files, found, pending, seen = scan(source, folders)
    if not files:
        print(f"no sources under {', '.join(folders)}")
        return 1
    scanned = {f for f in PENDING if any(f.startswith(folder + "/") for folder in folders)}
    for name in sorted(scanned):
        if name not in seen:
            found.append(f"{name}: listed as pending but gone: take it off PENDING")
        elif name not in pending:
            found.append(f"{name}: clean now: take it off PENDING")
        else:
            print(f"pending: {name} ({pending[name]} literals still to move to texts/)")
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
