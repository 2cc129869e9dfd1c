# SPDX-License-Identifier: GPL-3.0-or-later
"""A colour plan of several fabrics in the pattern's files, read back with readers that are not
ours: each piece's label in the SVG (svgelements' XML), the DXF (ezdxf) and the PDF
(pdftotext) counts its copies per fabric; the PDF's overview holds the shopping list and the
balloon in the fabrics' colours, and its page "Farbplan" each piece's id on a cell of its
fabric's colour (pdftotext -bbox over a page rendered by pdftoppm). With one fabric every
file is the one without fabrics, byte for byte (the PDF by its text). One check per call.

    check_fabric_files.py --program P --work DIR CHECK"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

from program_check import ProgramCheck

SKIPPED = 77
try:
    import ezdxf
except ImportError as missing:
    print(f"Übersprungen: {missing.name} fehlt (Paket python3-ezdxf).")
    sys.exit(SKIPPED)

GORES = 12  # the default design
# Tissue paper, so that the gore is cut into rows of pieces, some side by side.
SHEETS = ["--sheet", "500x750"]
# One paper wide enough for every row of pieces, so that no label is cut at a page's edge.
WIDE_PAPER = ["--paper", "roll:5000"]
TWO = ["--fabric", "A=#C00000", "--fabric", "B=#FFFFFF"]
# Three fabrics none of which is the paper's white, so that each cell shows its own colour.
THREE = {"Rot": (0xC0, 0x00, 0x00), "Gelb": (0xE0, 0xC0, 0x00), "Blau": (0x00, 0x30, 0xA0)}
THREE_OPTIONS = [o for name, (r, g, b) in THREE.items()
                 for o in ("--fabric", f"{name}=#{r:02X}{g:02X}{b:02X}")]
SVG_NS = "{http://www.w3.org/2000/svg}"


def svg_piece_labels(file):
    root = ET.parse(file).getroot()
    layer = [g for g in root if g.get("id") == "stuecke"][0]
    return ["".join(t.itertext()) for t in layer.iter(SVG_NS + "text")]


def dxf_piece_labels(file):
    return [e.dxf.text for e in ezdxf.readfile(file).modelspace()
            if e.dxftype() == "TEXT" and e.dxf.layer == "STUECKE"]


def pdf_text(file, first=None, last=None):
    pages = ["-f", str(first), "-l", str(last)] if first else []
    out = subprocess.run(["pdftotext"] + pages + [file, "-"], capture_output=True, text=True,
                         check=True).stdout
    # The font's ligatures as letters.
    for ligature, letters in (("ﬀ", "ff"), ("ﬁ", "fi"), ("ﬂ", "fl"), ("ﬃ", "ffi"), ("ﬄ", "ffl")):
        out = out.replace(ligature, letters)
    return re.sub(r"[ \t]+", " ", out)


def labels_by_id(texts):
    found = {}
    for text in texts:
        match = re.match(r"^(\d+[a-z]?): (.*)$", text)
        if match:
            found[match.group(1)] = match.group(2)
    return found


def expected_counts(ids, names, rule, cross="×"):
    expected = {}
    for piece in ids:
        row = int(re.match(r"\d+", piece).group())
        counts = collections.Counter(rule(gore, row) for gore in range(1, GORES + 1))
        expected[piece] = ", ".join(f"{counts[f]}{cross} {names[f]}"
                                    for f in range(len(names)) if counts[f])
    return expected


def labels(c):
    """Gores in turn with two fabrics, rings with three: the counts of every piece."""
    cases = [("gores", TWO, ["A", "B"], lambda g, r: (g - 1) % 2),
             ("rings", THREE_OPTIONS, list(THREE), lambda g, r: (r - 1) % 3)]
    for plan, fabrics, names, rule in cases:
        options = SHEETS + ["--colour-plan", plan] + fabrics
        for suffix in ("svg", "dxf"):
            c.run(options + ["-o", f"{plan}.{suffix}"])
        c.run(options + WIDE_PAPER + ["-o", f"{plan}.pdf"])
        svg = labels_by_id(svg_piece_labels(c.path(f"{plan}.svg")))
        c.expect(len(svg) >= 4, f"{plan}: nur {len(svg)} Stücke im SVG")
        expected = expected_counts(svg.keys(), names, rule)
        c.expect(svg == expected, f"{plan}: SVG {svg} statt {expected}")
        dxf = labels_by_id(dxf_piece_labels(c.path(f"{plan}.dxf")))
        expected_dxf = expected_counts(svg.keys(), names, rule, cross="x")
        c.expect(dxf == expected_dxf, f"{plan}: DXF {dxf} statt {expected_dxf}")
        # In the order the words are drawn: a swatch between them is no line break.
        text = re.sub(r"\s+", " ", subprocess.run(
            ["pdftotext", "-raw", c.path(f"{plan}.pdf"), "-"], capture_output=True, text=True,
            check=True).stdout)
        for piece, counts in expected.items():
            c.expect(f"{piece}: {counts}" in text, f"{plan}: PDF ohne „{piece}: {counts}“")
        print(plan, "; ".join(f"{k}: {v}" for k, v in sorted(svg.items())))
    # Without material the gore is one piece without an id: its label holds the counts alone.
    c.run(["--colour-plan", "gores"] + TWO + ["-o", "ganz.svg"])
    whole = svg_piece_labels(c.path("ganz.svg"))
    c.expect(whole == ["6× A, 6× B"], f"ganze Bahn: {whole}")


def read_ppm(file):
    with open(file, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6", parts[0]
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][-width * height * 3:]


def render(c, file, page, dpi, name):
    subprocess.run(["pdftoppm", "-f", str(page), "-l", str(page), "-r", str(dpi), file,
                    c.path(name)], check=True)
    rendered = [f for f in os.listdir(c.work) if f.startswith(name) and f.endswith(".ppm")]
    return read_ppm(c.path(rendered[0]))


def words_of(file, page):
    out = subprocess.run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), file, "-"],
                         capture_output=True, text=True, check=True).stdout
    return [(float(m[1]), float(m[2]), float(m[3]), float(m[4]), m[5]) for m in re.finditer(
        r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
        out)]


def commonest(image, box, dpi):
    """The commonest colour of the rendered page within a box given in points."""
    width, height, pixels = image
    k = dpi / 72.0
    x0, y0, x1, y1 = (int(round(v * k)) for v in box)
    seen = collections.Counter()
    for y in range(max(0, y0), min(height, y1)):
        for x in range(max(0, x0), min(width, x1)):
            at = (y * width + x) * 3
            seen[tuple(pixels[at:at + 3])] += 1
    return seen.most_common(1)[0][0] if seen else None


def near(colour, wanted, tolerance=6):
    return colour is not None and all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def colour_pages(c, lang, heading, shopping, total, separator):
    """Diagonal with three fabrics: the overview's shopping list and balloon, and the cells of
    the page "Farbplan" with their ids on their fabrics' colours."""
    file = f"farben_{lang.split('.')[0]}.pdf"
    c.run(SHEETS + ["--colour-plan", "diagonal"] + THREE_OPTIONS + ["-o", file], lang=lang)
    names = list(THREE)
    overview = pdf_text(c.path(file), 1, 1)
    c.expect(shopping in overview, f"{lang}: „{shopping}“ fehlt auf der Übersicht")
    for name in names:
        line = re.search(rf"{name}: \d+ \w+, \d+[.,]\d\d m², \d+ \w+, \d+[.,]\d{{3}} kg",
                         overview)
        c.expect(line is not None, f"{lang}: keine Zeile für {name} in der Einkaufsliste")
        if line:
            c.expect(separator in line.group(), f"{lang}: {line.group()} ohne „{separator}“")
    c.expect(total in overview, f"{lang}: „{total}“ fehlt")

    # The balloon from the front shows each fabric's hue on many dots.
    dpi = 50
    width, height, pixels = render(c, c.path(file), 1, dpi, f"uebersicht_{lang[:2]}")
    hues = collections.Counter()
    for at in range(0, len(pixels), 3):
        r, g, b = pixels[at], pixels[at + 1], pixels[at + 2]
        if r > 60 and r > 3 * g and r > 3 * b:
            hues["Rot"] += 1
        elif r > 60 and g > 0.6 * r and b < 0.3 * g:
            hues["Gelb"] += 1
        elif b > 60 and b > 2 * r and b > 1.5 * g:
            hues["Blau"] += 1
    for name in names:
        c.expect(hues[name] > 200, f"{lang}: das Bild zeigt {name} auf {hues[name]} Punkten")

    # The page of the plan follows the overview's pages.
    number = next((n for n in range(2, 6) if re.search(
        rf"^{heading}$", pdf_text(c.path(file), n, n), re.M)), None)
    c.expect(number is not None, f"{lang}: keine Seite „{heading}“ nach der Übersicht")
    if number is None:
        return
    dpi = 150
    image = render(c, c.path(file), number, dpi, f"farbplan_{lang[:2]}")
    rows = collections.defaultdict(list)
    for x0, y0, x1, y1, word in words_of(c.path(file), number):
        colour = commonest(image, (x0, y0, x1, y1), dpi)
        fabric = [i for i, wanted in enumerate(THREE.values()) if near(colour, wanted)]
        if fabric and re.fullmatch(r"\d+[a-z]?", word):
            rows[round((y0 + y1) / 2)].append(((x0 + x1) / 2, word, fabric[0]))
    c.expect(len(rows) >= 4, f"{lang}: nur {len(rows)} Reihen von Feldern erkannt")
    cells = 0
    for _, found in sorted(rows.items()):
        found.sort()
        per_gore = len(found) // GORES
        c.expect(per_gore >= 1 and len(found) == per_gore * GORES,
                 f"{lang}: {len(found)} Felder in einer Reihe von {GORES} Bahnen")
        for index, (_, word, fabric) in enumerate(found):
            gore = index // max(per_gore, 1) + 1
            row = int(re.match(r"\d+", word).group())
            c.expect(fabric == (gore + row) % 3,
                     f"{lang}: Bahn {gore}, Stück {word} in {names[fabric]}")
            cells += 1
    print(f"{lang}: {cells} Felder mit Nummer in der Farbe ihres Stoffs, "
          f"Farbtöne im Bild {dict(hues)}")


def pages(c):
    colour_pages(c, "de_DE.UTF-8", "Farbplan", "Einkaufsliste der Stoffe", "Zusammen:", ",")
    colour_pages(c, "en_US.UTF-8", "Colour plan", "Shopping list of fabrics", "In all:", ".")


def one_fabric(c):
    """One fabric, named or not, under any plan: the files without fabrics, unchanged."""
    single = ["--colour-plan", "gores", "--fabric", "Weiß=#FFFFFF"]
    for base in (SHEETS + ["--half"], ["--roll", "1000"], []):
        for suffix in ("svg", "dxf", "pdf"):
            c.run(base + ["-o", f"ohne.{suffix}"])
            c.run(base + single + ["-o", f"eins.{suffix}"])
            if suffix == "pdf":
                same = pdf_text(c.path("ohne.pdf")) == pdf_text(c.path("eins.pdf"))
            else:
                with open(c.path(f"ohne.{suffix}"), "rb") as a, \
                        open(c.path(f"eins.{suffix}"), "rb") as b:
                    same = a.read() == b.read()
            c.expect(same, f"{base} {suffix}: mit einem Stoff anders als ohne")
    print("ein Stoff: SVG, DXF und der Text des PDF wie ohne Stoffe")


CHECKS = {"labels": labels, "pages": pages, "one_fabric": one_fabric}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("check", choices=sorted(CHECKS))
    args = parser.parse_args()
    for tool in ("pdftoppm", "pdftotext"):
        if shutil.which(tool) is None:
            print(f"Übersprungen: {tool} fehlt (Paket poppler-utils).")
            return SKIPPED
    check = ProgramCheck(args.program, args.work)
    CHECKS[args.check](check)
    print(f"{args.check}: {check.failures} Fehler")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
