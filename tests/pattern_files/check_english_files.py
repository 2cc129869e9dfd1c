#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pattern's files in English: under LANG=en_US.UTF-8 the texts of the PDF (read by
pdftotext), of the SVG and its plan (their text, title and layer labels) and of the DXF and
its plan (TEXT and MTEXT, read by ezdxf) hold no German word, and their numbers have the
decimal point. The same files under LANG=de_DE.UTF-8 do hold German words, so that the check
cannot pass by reading nothing.

    check_english_files.py PROGRAM WORK_FOLDER"""
import os
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf

NOUNS = re.compile(r"\b(Bahn|Bahnen|Stück|Stücke|Rolle|Bogen|Zugabe|Nahtzugabe|Seite|Seiten|"
                   r"Höhe|Breite|Länge|Datei|Entwurf|Hülle|Schnittmuster|Zuschnitt|"
                   r"Zuschnittplan|Kachelplan|Maßstab|Datum|Webkante|Überlappung)\b")
SMALL = re.compile(r"\b(nicht|und|der|die|das|mit|ist|für|oder|ein|eine|von|bis|je|"
                   r"insgesamt)\b", re.IGNORECASE)
LETTERS = re.compile("[äöüÄÖÜß„]")
DECIMAL_COMMA = re.compile(r"\d,\d")


def german(text):
    return NOUNS.search(text) or SMALL.search(text) or LETTERS.search(text)


def svg_texts(path):
    root = ET.parse(path).getroot()
    texts = ["".join(e.itertext()) for e in root.iter()
             if e.tag.split("}")[-1] in ("text", "title", "desc")]
    return texts + [v for e in root.iter() for k, v in e.attrib.items() if k.endswith("label")]


def dxf_texts(path):
    doc = ezdxf.readfile(path)
    return [e.plain_text() if e.dxftype() == "MTEXT" else e.dxf.text
            for e in doc.modelspace() if e.dxftype() in ("TEXT", "MTEXT")]


def pdf_texts(path):
    out = subprocess.run(["pdftotext", "-layout", str(path), "-"], capture_output=True,
                         text=True, check=True).stdout
    return [line for line in out.splitlines() if line.strip()]


def files(program, work, lang):
    work.mkdir(parents=True, exist_ok=True)
    env = {k: v for k, v in os.environ.items()
           if k not in ("LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = lang
    runs = [["--sheet", "500x750", "--half", "-o", "gore.pdf", "--plan", "plan.svg"],
            ["--roll", "1500", "-o", "gore.svg", "--plan", "plan.dxf"],
            ["-o", "gore.dxf"]]
    for options in runs:
        done = subprocess.run([program] + options, cwd=work, env=env, capture_output=True,
                              text=True)
        if done.returncode != 0:
            raise SystemExit(f"{lang}: ballonschnitt-muster {options} failed: {done.stderr}")
    return {"gore.pdf": pdf_texts(work / "gore.pdf"), "plan.svg": svg_texts(work / "plan.svg"),
            "gore.svg": svg_texts(work / "gore.svg"), "plan.dxf": dxf_texts(work / "plan.dxf"),
            "gore.dxf": dxf_texts(work / "gore.dxf")}


def main():
    program, work = str(pathlib.Path(sys.argv[1]).resolve()), pathlib.Path(sys.argv[2])
    failed = False
    english = files(program, work / "en", "en_US.UTF-8")
    deutsch = files(program, work / "de", "de_DE.UTF-8")
    for name, texts in english.items():
        found = [t for t in texts if german(t)]
        commas = [t for t in texts if DECIMAL_COMMA.search(t)]
        print(f"{name}: {len(texts)} texts in English, {len(found)} with German, "
              f"{len(commas)} with a decimal comma")
        for text in (found + commas)[:10]:
            print(f"    {text!r}")
        failed = failed or not texts or bool(found) or bool(commas)
    for name in ("gore.pdf", "plan.svg", "gore.svg"):
        if not any(german(t) for t in deutsch[name]):
            print(f"{name}: no German word in the German file either: the check reads nothing")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
