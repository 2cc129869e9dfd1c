#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of a catalogue has a finished translation: none unfinished or empty, the same
placeholders %1 … as the German, the same blanks and line breaks at both ends (lines of the
designed panels that end in blanks keep their width, so that their columns stay), and no
German word left in it. A text marked "zweisprachig" (the language menu's caption and
choices, by which a user finds the way back from a language they cannot read) reads the same
in every language: its translation is its German, word for word. A text that lupdate adds to the catalogue fails here until it is
translated.

    translations_are_finished.py CATALOGUE ..."""
import re
import sys
import xml.etree.ElementTree as ET

# German words that no English text holds, as whole words. The nouns are matched as written,
# the small words in any case (a sentence may begin with them).
NOUNS = ["Bahn", "Bahnen", "Stück", "Stücke", "Rolle", "Bogen", "Zugabe", "Seite", "Seiten",
         "Höhe", "Breite", "Länge", "Datei", "Entwurf", "Hülle", "Fläche", "Schnittmuster",
         "Zuschnitt", "Auftrieb", "Webkante", "Überlappung", "Vorgabe", "Grad", "Stoff"]
SMALL = ["nicht", "und", "der", "die", "das", "mit", "ist", "für", "oder", "ein", "eine",
         "wird", "von", "bis", "nach", "auf", "kein", "keine"]
WORD = re.compile(r"\b(?:%s)\b" % "|".join(NOUNS))
SMALL_WORD = re.compile(r"\b(?:%s)\b" % "|".join(SMALL), re.IGNORECASE)
# Letters and quotation marks of German typesetting.
GERMAN_LETTERS = re.compile("[äöüÄÖÜß„]")
# The disambiguation of texts that read the same in every language.
BILINGUAL = "zweisprachig"
PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def leading(text, char):
    return len(text) - len(text.lstrip(char))


def trailing(text, char):
    return len(text) - len(text.rstrip(char))


def problems_of(source, translation):
    found = []
    if GERMAN_LETTERS.search(translation):
        found.append("German letters")
    for pattern in (WORD, SMALL_WORD):
        for match in pattern.finditer(translation):
            found.append(f"German word {match.group()!r}")
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append("placeholders differ")
    for char, name in ((" ", "blanks"), ("\n", "line breaks")):
        if leading(source, char) != leading(translation, char):
            found.append(f"leading {name} differ")
    if trailing(source, "\n") != trailing(translation, "\n"):
        found.append("trailing line breaks differ")
    if (trailing(source, " ") > 0) != (trailing(translation, " ") > 0):
        found.append("trailing blank differs")
    if trailing(source, " ") >= 2 and len(source) != len(translation):
        found.append(f"width {len(translation)} instead of {len(source)}")
    return found


def check(path):
    problems, count = [], 0
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            element = message.find("translation")
            where = f"{name}: {source!r}"
            if element is None:
                problems.append(f"{where}: no translation")
                continue
            kind = element.get("type")
            if kind in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{where}: translation is {kind}")
            forms = [f.text or "" for f in element.iter("numerusform")] or [element.text or ""]
            if message.findtext("comment") == BILINGUAL:
                problems += [f"{where}: not the same in every language: {form!r}"
                             for form in forms if form != source]
                continue
            for form in forms:
                if not form.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                problems += [f"{where}: {p} in {form!r}" for p in problems_of(source, form)]
    return count, problems


def main():
    failed = False
    for path in sys.argv[1:]:
        count, problems = check(path)
        print(f"{path}: {count} texts, {len(problems)} problems")
        for problem in problems:
            print(problem)
        failed = failed or bool(problems) or count == 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
