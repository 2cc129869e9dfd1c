# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the files of ballonschnitt-muster back with readers that are not ours and measures
them: SVG with svgelements, DXF with ezdxf, PDF with poppler (pdfinfo, pdftoppm, pdftotext)
and mutool. One check per call, named on the command line; CTest runs each as its own test.
The default design is alpha 44, r 623, R 2300, E 378, N 12 with 20 steps."""

import argparse
import json
import math
import os
import re
import shutil
import stat
import subprocess
import sys
import threading
import xml.etree.ElementTree as ET

from program_check import ProgramCheck

SKIPPED = 77  # ctest counts this status as skipped

try:
    import ezdxf
    import svgelements
    from shapely.geometry import Polygon, box
except ImportError as missing:
    # A bare ctest on a machine without the readers; ./ballon test installs them.
    print(f"Übersprungen: {missing.name} fehlt (Pakete python3-ezdxf, python3-svgelements, "
          "python3-shapely).")
    sys.exit(SKIPPED)

DESIGN = ["44", "623", "2300", "378", "12", "20"]
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
SVG_NS = "{http://www.w3.org/2000/svg}"
LAYERS_SVG = ["schnittlinie", "nahtlinie", "mittellinie", "stationen", "stuecke", "beschriftung"]
LAYERS_DXF = ["SCHNITT", "NAHT", "MITTE", "STATIONEN", "STUECKE", "TEXT"]
MM_PER_PT = 25.4 / 72.0
SEW_COLOUR = "0 0 .78431376"  # the sewing line's blue in mutool's trace
CROSS_COLOUR = ".78431376 0 .78431376"


class Check(ProgramCheck):
    def __init__(self, args):
        super().__init__(args.program, args.work)
        self.table_tool = args.table
        self.samples = args.samples

    # The cutting table as the gore window lists it: {length: width} and MaxGoreLength.
    def table(self):
        out = subprocess.run([self.table_tool] + DESIGN, capture_output=True, text=True,
                             check=True).stdout
        rows = {}
        top_edge = None
        max_length = None
        for line in out.splitlines():
            if line.startswith("MaxGoreLength"):
                max_length = float(line.split()[1])
                continue
            match = re.match(r"^(.{21})\s*(-?[\d.]+) mm\s+(-?[\d.]+) mm\s*$", line)
            if not match:
                continue
            label, length, width = match.group(1), float(match.group(2)), float(match.group(3))
            if "TopRand" in label:
                top_edge = (length, width)
            elif "Kronen" not in label:
                rows[round(length)] = width
        return rows, top_edge, max_length


# ---- SVG -----------------------------------------------------------------------------------

def svg_layer(svg, layer_id):
    group = svg.get_element_by_id(layer_id)
    return [] if group is None else list(group.select())


def path_points(path):
    """The vertices of a path of straight segments, in mm."""
    points = []
    for segment in path:
        if isinstance(segment, (svgelements.Move, svgelements.Line)):
            points.append((segment.end.x, segment.end.y))
    return points


def parse_svg(file):
    # svgelements takes 1 mm as 0.0393701 in: with this ppi one unit is exactly one mm.
    return svgelements.SVG.parse(file, ppi=1 / 0.0393701)


def closed_outlines(svg, layer_id):
    return [path_points(e) for e in svg_layer(svg, layer_id) if isinstance(e, svgelements.Path)]


def width_at(points, y):
    """Full width of a closed outline along the horizontal line y."""
    xs = []
    n = len(points)
    for i in range(n):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
        if y1 == y:
            xs.append(x1)
        if (y1 - y) * (y2 - y) < 0:
            xs.append(x1 + (x2 - x1) * (y - y1) / (y2 - y1))
    return max(xs) - min(xs) if xs else None


def svg_stations(c):
    c.run(["-o", "bahn.svg"])
    svg = parse_svg(c.path("bahn.svg"))
    sew = closed_outlines(svg, "nahtlinie")[0]
    bottom = max(y for _, y in sew)
    rows, top_edge, _ = c.table()
    # Station marks: short horizontal lines, two per station; their labels sit just above.
    marks = sorted({round(e.bbox()[1], 4) for e in svg_layer(svg, "stationen")
                    if isinstance(e, svgelements.Path)})
    labels = {}
    for e in svg_layer(svg, "stationen"):
        if isinstance(e, svgelements.Text):
            labels[round(e.y, 1)] = int(e.text)
    c.expect(len(marks) == len(rows), f"{len(marks)} Stationen, Tabelle hat {len(rows)} Zeilen")
    worst = 0.0
    for y in marks:
        label = min(labels.items(), key=lambda item: abs(item[0] - y))
        length = label[1]
        c.expect(abs(label[0] - (y - 1.5)) < 0.1, f"Beschriftung {length} nicht an ihrer Marke")
        c.expect(abs((bottom - y) - length) <= 0.5,
                 f"Station {length}: liegt {bottom - y:.3f} mm über dem unteren Ende")
        c.expect(length in rows, f"Station {length} fehlt in der Tabelle")
        if length in rows:
            width = width_at(sew, y)
            worst = max(worst, abs(width - rows[length]))
            c.expect(abs(width - rows[length]) <= 1.0,
                     f"Station {length}: Breite {width:.3f} mm, Tabelle {rows[length]} mm")
    # The top edge row: its length is the unrounded span, its width rounded.
    width = width_at(sew, bottom - top_edge[0])
    c.expect(abs(width - top_edge[1]) <= 1.0,
             f"Toprand: Breite {width:.3f} mm, Tabelle {top_edge[1]} mm")
    print(f"{len(marks)} Stationen, größte Abweichung zur Tabelle {worst:.3f} mm; "
          f"Toprand {width:.3f} zu {top_edge[1]} mm")


def svg_tip(c):
    c.run(["-o", "bahn.svg"])
    svg = parse_svg(c.path("bahn.svg"))
    sew = closed_outlines(svg, "nahtlinie")[0]
    length = max(y for _, y in sew) - min(y for _, y in sew)
    _, _, max_length = c.table()
    c.expect(abs(length - max_length) <= 0.5,
             f"Länge bis zur Spitze {length:.3f} mm, MaxGoreLength {max_length:.3f} mm")
    tip = min(sew, key=lambda p: p[1])
    left, right = min(x for x, _ in sew), max(x for x, _ in sew)
    c.expect(abs(tip[0] - (left + right) / 2) < 0.01, "Spitze nicht auf der Mittellinie")
    print(f"Länge bis zur Spitze {length:.3f} mm, MaxGoreLength {max_length:.3f} mm")


def svg_layers(c):
    c.run(["-o", "bahn.svg"])
    root = ET.parse(c.path("bahn.svg")).getroot()
    width, height = root.get("width"), root.get("height")
    c.expect(width.endswith("mm") and height.endswith("mm"), f"Größe {width} x {height}")
    view = [float(v) for v in root.get("viewBox").split()]
    c.expect(view[:2] == [0, 0] and abs(view[2] - float(width[:-2])) < 1e-6
             and abs(view[3] - float(height[:-2])) < 1e-6, f"viewBox {view} zu {width} {height}")
    groups = [g for g in root if g.tag == SVG_NS + "g"]
    c.expect([g.get("id") for g in groups] == LAYERS_SVG,
             f"Ebenen {[g.get('id') for g in groups]}")
    for g in groups:
        c.expect(g.get(INKSCAPE + "groupmode") == "layer", f"{g.get('id')} ist keine Ebene")
        c.expect(all(child.tag in (SVG_NS + "path", SVG_NS + "text") for child in g),
                 f"{g.get('id')}: Formen nicht direkt in der Ebene")
    kinds = {g.get("id"): {child.tag.replace(SVG_NS, "") for child in g} for g in groups}
    c.expect(kinds["schnittlinie"] == {"path"} and kinds["nahtlinie"] == {"path"},
             "Schnitt- oder Nahtlinie fehlt")
    c.expect(kinds["stationen"] == {"path", "text"}, "Stationen ohne Marken oder Zahlen")
    c.expect("text" in kinds["beschriftung"], "kein Schriftfeld")
    dash = [g for g in groups if g.get("id") == "nahtlinie"][0].get("style")
    c.expect("stroke-dasharray" in dash, "Nahtlinie nicht gestrichelt")
    print(f"SVG {width} x {height}, Ebenen {', '.join(LAYERS_SVG)}")


# ---- DXF -----------------------------------------------------------------------------------

def dxf_outline_points(entity):
    if entity.dxftype() == "LWPOLYLINE":
        return [(x, y) for x, y in entity.get_points("xy")], entity.closed
    return [(v.dxf.location.x, v.dxf.location.y) for v in entity.vertices], entity.is_closed


def extents(outlines):
    xs = [x for outline in outlines for x, _ in outline]
    ys = [y for outline in outlines for _, y in outline]
    return min(xs), min(ys), max(xs), max(ys)


def dimension_text_style(file):
    """The handle (group 340) by which the DXF's dimension style names its text style."""
    with open(file, encoding="cp1252") as handle:
        lines = [line.strip() for line in handle]
    pairs = list(zip(lines[0::2], lines[1::2]))
    inside = False
    for code, value in pairs:
        if code == "0":
            inside = value == "DIMSTYLE"
        elif inside and code == "340":
            return value
    return None


def dxf(c):
    for name, options in (("bahn", []), ("bogen", ["--sheet", "500x750"])):
        c.run(options + ["-o", name + ".dxf"])
        c.run(options + ["-o", name + ".svg"])
        doc = ezdxf.readfile(c.path(name + ".dxf"))
        # A strict reader refuses what ezdxf's audit would have to repair.
        auditor = doc.audit()
        c.expect(not auditor.fixes and not auditor.errors,
                 f"{name}: Prüfung repariert {[f.message for f in auditor.fixes][:5]}, "
                 f"Fehler {[e.message for e in auditor.errors][:5]}")
        c.expect(doc.header.get("$INSUNITS") == 4, f"$INSUNITS {doc.header.get('$INSUNITS')}")
        # The dimension style names its text style by handle; one that no text style has
        # points at nothing (and took whatever lay in memory).
        text_style = dimension_text_style(c.path(name + ".dxf"))
        style_handles = {style.dxf.handle for style in doc.styles}
        c.expect(text_style in style_handles,
                 f"{name}: Bemaßungsstil nennt Textstil {text_style}, da sind {style_handles}")
        names = {layer.dxf.name for layer in doc.layers}
        c.expect(set(LAYERS_DXF) <= names, f"Ebenen {sorted(names)}")
        msp = doc.modelspace()
        cuts = []
        shortest = float("inf")
        for entity in msp.query("LWPOLYLINE POLYLINE"):
            points, closed = dxf_outline_points(entity)
            if entity.dxf.layer in ("SCHNITT", "NAHT"):
                c.expect(closed, f"{entity.dxf.layer}: Polylinie nicht geschlossen")
            if entity.dxf.layer == "SCHNITT":
                cuts.append(points)
            # Plotters stall on near-zero segments: no point within 0.01 mm of the one before.
            ring = points + points[:1] if closed else points
            gaps = [math.dist(a, b) for a, b in zip(ring, ring[1:])]
            if gaps:
                shortest = min(shortest, min(gaps))
        c.expect(shortest >= 0.01, f"{name}: Punkte {shortest:.4f} mm auseinander")
        svg_cuts = closed_outlines(parse_svg(c.path(name + ".svg")), "schnittlinie")
        c.expect(len(cuts) == len(svg_cuts), f"{len(cuts)} Schnittlinien, SVG {len(svg_cuts)}")
        dxf_box = extents(cuts)
        svg_box = extents(svg_cuts)
        sizes = [(dxf_box[2] - dxf_box[0], svg_box[2] - svg_box[0]),
                 (dxf_box[3] - dxf_box[1], svg_box[3] - svg_box[1])]
        for dxf_size, svg_size in sizes:
            c.expect(abs(dxf_size - svg_size) <= 0.05,
                     f"{name}: Ausdehnung DXF {dxf_size:.4f} mm, SVG {svg_size:.4f} mm")
        texts = [e.dxf.text for e in msp.query("TEXT") if e.dxf.layer == "TEXT"]
        c.expect(any("Öffnungsradius" in t for t in texts), "Umlaute im Schriftfeld verloren")
        print(f"{name}: Prüfung ohne Reparatur, kürzeste Kante {shortest:.3f} mm, $INSUNITS 4, "
              f"{len(cuts)} Schnittlinien, Ausdehnung DXF "
              f"{sizes[0][0]:.4f} x {sizes[1][0]:.4f} mm, SVG {sizes[0][1]:.4f} x "
              f"{sizes[1][1]:.4f} mm")


def dxf_units(c):
    """The same pattern in mm, cm and inch: $INSUNITS 4, 5, 1 and every coordinate and text
    height divided by 1, 10 and 25.4; the audit repairs nothing in any of them."""
    files = {}
    for unit, insunits, per_unit in (("mm", 4, 1.0), ("cm", 5, 10.0), ("inch", 1, 25.4)):
        name = f"bogen-{unit}.dxf"
        c.run(["--sheet", "500x750", "--dxf-unit", unit, "-o", name])
        doc = ezdxf.readfile(c.path(name))
        auditor = doc.audit()
        c.expect(not auditor.fixes and not auditor.errors,
                 f"{unit}: Prüfung repariert {[f.message for f in auditor.fixes][:5]}")
        c.expect(doc.header.get("$INSUNITS") == insunits,
                 f"{unit}: $INSUNITS {doc.header.get('$INSUNITS')}, erwartet {insunits}")
        c.expect(doc.header.get("$MEASUREMENT") == (0 if unit == "inch" else 1),
                 f"{unit}: $MEASUREMENT {doc.header.get('$MEASUREMENT')}")
        msp = doc.modelspace()
        cuts = [dxf_outline_points(e)[0] for e in msp.query("LWPOLYLINE POLYLINE")
                if e.dxf.layer == "SCHNITT"]
        heights = sorted(e.dxf.height for e in msp.query("TEXT"))
        files[unit] = (per_unit, cuts, heights)
    per_mm, mm_cuts, mm_heights = files["mm"]
    mm_box = extents(mm_cuts)
    for unit in ("cm", "inch"):
        per_unit, cuts, heights = files[unit]
        c.expect(len(cuts) == len(mm_cuts), f"{unit}: {len(cuts)} Schnittlinien, mm {len(mm_cuts)}")
        box = extents(cuts)
        for got, want in zip(box, mm_box):
            # Read back in mm: the same drawing within the files' rounding.
            c.expect(abs(got * per_unit - want) <= 0.01,
                     f"{unit}: Ausdehnung {got} × {per_unit} = {got * per_unit:.4f} mm, "
                     f"erwartet {want:.4f} mm")
        worst = max(abs(a * per_unit - b) for a, b in zip(heights, mm_heights))
        c.expect(worst <= 0.001, f"{unit}: Schrifthöhen weichen um {worst:.4f} mm ab")
        print(f"{unit}: $INSUNITS passt, Ausdehnung {box[2] - box[0]:.4f} x {box[3] - box[1]:.4f} "
              f"{unit} = {(box[2] - box[0]) * per_unit:.3f} x {(box[3] - box[1]) * per_unit:.3f} mm "
              f"(mm-Datei {mm_box[2] - mm_box[0]:.3f} x {mm_box[3] - mm_box[1]:.3f} mm)")


def corners(c):
    """--corners round and square reach the cutting line: the SVG's cut then lies within the
    allowance plus a bevel's √2 of the sewing line, and an arc's cut holds less area than a
    mitre's."""
    from shapely.geometry import Polygon
    areas = {}
    for style in ("miter", "square", "round"):
        name = f"ecken-{style}.svg"
        c.run(["--corners", style, "-o", name])
        svg = parse_svg(c.path(name))
        cut = Polygon(closed_outlines(svg, "schnittlinie")[0])
        sew = Polygon(closed_outlines(svg, "nahtlinie")[0])
        c.expect(cut.is_valid, f"{style}: Schnittlinie nicht einfach")
        c.expect(cut.contains(sew.buffer(9.99)), f"{style}: Zugabe von 10 mm nicht überall")
        reach = {"miter": 20.01, "square": 14.15, "round": 10.01}[style]
        c.expect(sew.buffer(reach, resolution=64, join_style=1).contains(cut),
                 f"{style}: Schnittlinie weiter als {reach} mm von der Nahtlinie")
        areas[style] = cut.area
    c.expect(areas["round"] < areas["square"] < areas["miter"], f"Flächen {areas}")
    print("Flächen der Schnittlinie: " + ", ".join(f"{k} {v:.1f} mm²" for k, v in areas.items()))


# ---- PDF -----------------------------------------------------------------------------------

def pdfinfo_pages(file):
    out = subprocess.run(["pdfinfo", "-f", "1", "-l", "100000", file], capture_output=True,
                         text=True, check=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))
    sizes = re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", out, re.M)
    return pages, [(float(w), float(h)) for w, h in sizes]


def page_texts(file):
    out = subprocess.run(["pdftotext", "-layout", file, "-"], capture_output=True, text=True,
                         check=True).stdout
    return out.split("\f")


def page_text(file, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", file, "-"],
                          capture_output=True, text=True, check=True).stdout


def expected_tiles(outlines, page_w=210.0, page_h=297.0, margin=10.0, overlap=10.0):
    """The tiles that hold part of the cutting lines, by the tiling rule: printable areas
    that overlap by `overlap`, the grid centred on the cutting lines' box."""
    left, top, right, bottom = extents(outlines)  # SVG: y downwards
    pw, ph = page_w - 2 * margin, page_h - 2 * margin
    sx, sy = pw - overlap, ph - overlap

    def count(length, printable, step):
        return 1 if length <= printable else math.ceil((length - printable) / step - 1e-9) + 1

    columns, rows = count(right - left, pw, sx), count(bottom - top, ph, sy)
    x0 = left - ((columns - 1) * sx + pw - (right - left)) / 2
    y0 = top - ((rows - 1) * sy + ph - (bottom - top)) / 2
    shapes = [Polygon(o) for o in outlines]
    used = []
    for row in range(rows):
        for column in range(columns):
            tile = box(x0 + column * sx, y0 + row * sy, x0 + column * sx + pw, y0 + row * sy + ph)
            if any(shape.intersects(tile) for shape in shapes):
                used.append((column, row))
    return columns, rows, used


def column_name(column):
    name = ""
    n = column + 1
    while n > 0:
        name = chr(ord("A") + (n - 1) % 26) + name
        n = (n - 1) // 26
    return name


def pdf_pages(c):
    c.run(["--seam", "10", "-o", "bahn.pdf"])
    c.run(["--seam", "10", "-o", "bahn.svg"])
    pages, sizes = pdfinfo_pages(c.path("bahn.pdf"))
    c.expect(all(size == (595.0, 842.0) for size in sizes), f"Seitengrößen {set(sizes)}")
    columns, rows, used = expected_tiles(closed_outlines(parse_svg(c.path("bahn.svg")),
                                                         "schnittlinie"))
    # The overview comes first, on a page or two: texts and square, then the tile map.
    overview = pages - len(used)
    c.expect(1 <= overview <= 2, f"{pages} Seiten, {len(used)} Kacheln: {overview} Übersicht")
    # Each tile page names its tile and counts every page; the tiles come row by row.
    names = [column_name(col) + str(row + 1) for col, row in used]
    for page in (overview + 1, pages // 2, pages):
        text = page_text(c.path("bahn.pdf"), page)
        name = names[page - overview - 1]
        c.expect(f"Seite {page} von {pages}" in text, f"Seite {page}: Seitenzahl fehlt")
        c.expect(re.search(r"\b" + name + r"\b", text) is not None,
                 f"Seite {page}: Kachel {name} nicht genannt")
        c.expect("50 mm" in text, f"Seite {page}: Maßstab fehlt")
    # The tile map names every column and row and shows each printed tile's page number.
    plan = page_text(c.path("bahn.pdf"), overview)
    words = set(plan.split())
    missing = [column_name(col) for col in range(columns) if column_name(col) not in words]
    missing += [str(page) for page in range(overview + 1, pages + 1) if str(page) not in words]
    c.expect(not missing, f"Kachelplan ohne {missing}")
    first = page_text(c.path("bahn.pdf"), 1)
    c.expect("Beim Drucken „Tatsächliche Größe“ bzw. 100 % wählen" in first,
             "Druckhinweis fehlt")
    c.expect("100 mm – nachmessen!" in first, "Prüfquadrat ohne Beschriftung")
    c.expect(f"Seite 1 von {pages}" in first, "Übersicht ohne Seitenzahl")
    print(f"A4 595 x 842 pt, Raster {columns} x {rows} = {columns * rows}, gedruckt {len(used)}, "
          f"{pages} Seiten, {os.path.getsize(c.path('bahn.pdf'))} Bytes")


def dark_runs(rows_bytes, minimum):
    """(row, start, end) of dark runs at least `minimum` pixels long."""
    pattern = re.compile(b"\x01{%d,}" % minimum)
    table = bytes(1 if value < 128 else 0 for value in range(256))
    found = []
    for index, row in enumerate(rows_bytes):
        for match in pattern.finditer(row.translate(table)):
            found.append((index, match.start(), match.end()))
    return found


def read_pgm(file):
    with open(file, "rb") as handle:
        data = handle.read()
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    return width, height, [pixels[i * width:(i + 1) * width] for i in range(height)]


def line_centres(runs):
    """Centres of groups of neighbouring rows (one group per drawn line)."""
    groups = []
    for row, _, _ in sorted(runs):
        if groups and row - groups[-1][-1] <= 1:
            groups[-1].append(row)
        else:
            groups.append([row])
    return [sum(g) / len(g) for g in groups]


def pdf_square(c):
    c.run(["-o", "bahn.pdf"])
    base = c.path("seite1")
    subprocess.run(["pdftoppm", "-r", "300", "-gray", "-f", "1", "-l", "1", c.path("bahn.pdf"),
                    base], check=True)
    width, height, rows = read_pgm(base + "-001.pgm" if os.path.exists(base + "-001.pgm")
                                   else base + "-1.pgm")
    horizontal = line_centres(dark_runs(rows, 1000))
    columns = [bytes(row[x] for row in rows) for x in range(width)]
    vertical = line_centres(dark_runs(columns, 1000))
    c.expect(len(horizontal) == 2 and len(vertical) == 2,
             f"Quadrat nicht gefunden: Zeilen {horizontal}, Spalten {vertical}")
    if len(horizontal) == 2 and len(vertical) == 2:
        side_y = horizontal[1] - horizontal[0]
        side_x = vertical[1] - vertical[0]
        for side in (side_x, side_y):
            c.expect(abs(side - 1181.1) <= 2.0, f"Quadrat {side:.2f} px statt 1181 ± 2")
        print(f"300 dpi: Quadrat {side_x:.2f} x {side_y:.2f} px (100 mm = 1181,1 px)")
    # The same square in the page's drawing commands, in points.
    trace = subprocess.run(["mutool", "draw", "-F", "trace", "-o", "-", c.path("bahn.pdf"), "1"],
                           capture_output=True, text=True, check=True).stdout
    found = []
    for path in trace_paths(trace):
        if path["closed"] and len(path["points"]) in (4, 5):
            xs = [x for x, _ in path["points"]]
            ys = [y for _, y in path["points"]]
            if abs(max(xs) - min(xs) - 283.46) < 2 and abs(max(ys) - min(ys) - 283.46) < 2:
                found.append((max(xs) - min(xs), max(ys) - min(ys), path["linewidth"]))
    c.expect(len(found) == 1, f"Quadrat im Pfad: {found}")
    for w, h, line in found:
        c.expect(abs(w - 283.46) <= 0.3 and abs(h - 283.46) <= 0.3, f"Quadrat {w} x {h} pt")
        c.expect(line * MM_PER_PT <= 0.2, f"Linie {line * MM_PER_PT:.3f} mm")
        print(f"mutool: Quadrat {w:.3f} x {h:.3f} pt, Linie {line * MM_PER_PT:.3f} mm")


def trace_paths(trace):
    """Stroked paths of a mutool trace, in points (y downwards)."""
    paths = []
    for match in re.finditer(r"<stroke_path ([^>]*)>(.*?)</stroke_path>", trace, re.S):
        attributes = dict(re.findall(r'(\w+)="([^"]*)"', match.group(1)))
        a, b, cc, d, e, f = [float(v) for v in attributes["transform"].split()]
        points = []
        for x, y in re.findall(r'<(?:moveto|lineto) x="([-\d.e]+)" y="([-\d.e]+)"/>',
                               match.group(2)):
            x, y = float(x), float(y)
            points.append((a * x + cc * y + e, b * x + d * y + f))
        dash = [float(v) * abs(a) for v in attributes.get("dash", "").split()]
        paths.append({"colour": attributes.get("color"), "points": points,
                      "closed": "<closepath/>" in match.group(2),
                      "linewidth": float(attributes["linewidth"]) * abs(a),
                      "dash": dash, "dash_phase": float(attributes.get("dash_phase", 0)) * abs(a)})
    return paths


def distance_to_polyline(point, polyline):
    best = float("inf")
    px, py = point
    for (x1, y1), (x2, y2) in zip(polyline, polyline[1:]):
        dx, dy = x2 - x1, y2 - y1
        length = dx * dx + dy * dy
        t = 0 if length == 0 else max(0, min(1, ((px - x1) * dx + (py - y1) * dy) / length))
        best = min(best, math.hypot(px - x1 - t * dx, py - y1 - t * dy))
    return best


def tile_content(file, page):
    trace = subprocess.run(["mutool", "draw", "-F", "trace", "-o", "-", file, str(page)],
                           capture_output=True, text=True, check=True).stdout
    paths = trace_paths(trace)
    sew = [p["points"] for p in paths if p["colour"] == SEW_COLOUR]
    arms = [p["points"] for p in paths if p["colour"] == CROSS_COLOUR]
    # A cross is two arms crossing at their midpoints.
    centres = sorted({(round((a[0][0] + a[-1][0]) / 2, 3), round((a[0][1] + a[-1][1]) / 2, 3))
                      for a in arms})
    return sew, centres


def pdf_tiles(c):
    c.run(["--seam", "10", "-o", "bahn.pdf"])
    pages, _ = pdfinfo_pages(c.path("bahn.pdf"))
    names = {}
    texts = page_texts(c.path("bahn.pdf"))
    for page in range(1, pages + 1):
        if "Schnittmuster 1:1" not in texts[page - 1]:
            continue  # the overview
        match = re.search(r"^\s*([A-Z]+)(\d+)\s", texts[page - 1], re.M)
        names[(match.group(1), int(match.group(2)))] = page
    checked = 0
    for (column, row), page in sorted(names.items(), key=lambda item: item[1]):
        for neighbour, side in (((chr(ord(column) + 1), row), "x"), ((column, row + 1), "y")):
            if neighbour not in names or checked >= 4:
                continue
            sew_a, crosses_a = tile_content(c.path("bahn.pdf"), page)
            sew_b, crosses_b = tile_content(c.path("bahn.pdf"), names[neighbour])
            if not sew_a or not sew_b:
                continue
            # Tile A's crosses on the shared side lie on tile B's crosses on its other side.
            axis = 0 if side == "x" else 1
            shared_a = [p for p in crosses_a if p[axis] == max(q[axis] for q in crosses_a)]
            shared_b = [p for p in crosses_b if p[axis] == min(q[axis] for q in crosses_b)]
            shift = ((sum(p[0] for p in shared_a) - sum(p[0] for p in shared_b)) / 2,
                     (sum(p[1] for p in shared_a) - sum(p[1] for p in shared_b)) / 2)
            band = (min(p[axis] for p in shared_a) - 14, max(p[axis] for p in shared_a) + 14)
            moved = [[(x + shift[0], y + shift[1]) for x, y in line] for line in sew_b]
            # Points of B's sewing line inside the shared strip, and A's line there.
            near = [p for line in moved for p in densify(line) if band[0] <= p[axis] <= band[1]]
            if len(near) < 2:
                continue
            worst = max(min(distance_to_polyline(p, line) for line in sew_a) for p in near)
            c.expect(worst * MM_PER_PT <= 0.5,
                     f"Seiten {page} und {names[neighbour]}: Nahtlinie um "
                     f"{worst * MM_PER_PT:.3f} mm versetzt")
            print(f"{column}{row} und {neighbour[0]}{neighbour[1]} (Seiten {page}, "
                  f"{names[neighbour]}): nach den Kreuzen ausgerichtet, Nahtlinie weicht "
                  f"höchstens {worst * MM_PER_PT:.4f} mm ab ({len(near)} Punkte)")
            checked += 1
    c.expect(checked >= 2, f"nur {checked} Nachbarpaare mit Nahtlinie gefunden")


def along_polyline(point, polyline):
    """Distance of the point from the polyline and how far along the polyline its foot lies."""
    best, best_along, walked = float("inf"), 0.0, 0.0
    px, py = point
    for (x1, y1), (x2, y2) in zip(polyline, polyline[1:]):
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy)
        t = 0 if length == 0 else max(0, min(1, ((px - x1) * dx + (py - y1) * dy) / length ** 2))
        distance = math.hypot(px - x1 - t * dx, py - y1 - t * dy)
        if distance < best:
            best, best_along = distance, walked + t * length
        walked += length
    return best, best_along


def pdf_dashes(c):
    """The sewing line's dashes run on across every tile seam: where two neighbouring tiles
    overlap, the same point of the line lies at the same place in the dash pattern on both."""
    c.run(["--seam", "10", "-o", "bahn.pdf"])
    pages, _ = pdfinfo_pages(c.path("bahn.pdf"))
    texts = page_texts(c.path("bahn.pdf"))
    names = {}
    for page in range(1, pages + 1):
        if "Schnittmuster 1:1" not in texts[page - 1]:
            continue  # the overview
        match = re.search(r"^\s*([A-Z]+)(\d+)\s", texts[page - 1], re.M)
        names[(match.group(1), int(match.group(2)))] = page

    def content(page):
        trace = subprocess.run(["mutool", "draw", "-F", "trace", "-o", "-", c.path("bahn.pdf"),
                                str(page)], capture_output=True, text=True, check=True).stdout
        paths = trace_paths(trace)
        sew = [p for p in paths if p["colour"] == SEW_COLOUR and len(p["points"]) > 1]
        arms = [p["points"] for p in paths if p["colour"] == CROSS_COLOUR]
        crosses = sorted({(round((a[0][0] + a[-1][0]) / 2, 3),
                           round((a[0][1] + a[-1][1]) / 2, 3)) for a in arms})
        return sew, crosses

    checked = []
    for (column, row), page in sorted(names.items(), key=lambda item: item[1]):
        for neighbour, axis in (((chr(ord(column) + 1), row), 0), ((column, row + 1), 1)):
            if neighbour not in names or sum(1 for *_, a in checked if a == axis) >= 2:
                continue
            sew_a, crosses_a = content(page)
            sew_b, crosses_b = content(names[neighbour])
            if not sew_a or not sew_b:
                continue
            shared_a = [p for p in crosses_a if p[axis] == max(q[axis] for q in crosses_a)]
            shared_b = [p for p in crosses_b if p[axis] == min(q[axis] for q in crosses_b)]
            shift = ((sum(p[0] for p in shared_a) - sum(p[0] for p in shared_b)) / 2,
                     (sum(p[1] for p in shared_a) - sum(p[1] for p in shared_b)) / 2)
            # The overlap strip (10 mm, 28 pt), less a little at its edges.
            band = (min(p[axis] for p in shared_a) - 12, max(p[axis] for p in shared_a) + 12)
            moved = [dict(p, points=[(x + shift[0], y + shift[1]) for x, y in p["points"]])
                     for p in sew_b]
            worst, compared = 0.0, 0
            for path_a in sew_a:
                period = sum(path_a["dash"])
                walked = 0.0
                line = densify(path_a["points"])
                for (x1, y1), (x2, y2) in zip(line, line[1:]):
                    walked += math.hypot(x2 - x1, y2 - y1)
                    if not band[0] <= (x2, y2)[axis] <= band[1]:
                        continue
                    distance, along_b, index = min(
                        (*along_polyline((x2, y2), p["points"]), i) for i, p in enumerate(moved))
                    if distance > 0.05 / MM_PER_PT:
                        continue
                    other = moved[index]
                    phase_a = (path_a["dash_phase"] + walked) % period
                    phase_b = (other["dash_phase"] + along_b) % period
                    difference = abs(phase_a - phase_b)
                    worst = max(worst, min(difference, period - difference))
                    compared += 1
            if compared < 8:
                continue
            c.expect(worst * MM_PER_PT <= 0.1,
                     f"Seiten {page} und {names[neighbour]}: Striche um "
                     f"{worst * MM_PER_PT:.2f} mm gegeneinander versetzt")
            checked.append((page, names[neighbour], axis))
            print(f"{column}{row} und {neighbour[0]}{neighbour[1]} (Seiten {page}, "
                  f"{names[neighbour]}): {compared} Punkte im Überlappungsstreifen, Striche "
                  f"höchstens {worst * MM_PER_PT:.3f} mm versetzt")
    for axis, side in ((0, "nebeneinander"), (1, "übereinander")):
        c.expect(sum(1 for *_, a in checked if a == axis) == 2,
                 f"keine zwei Seitenpaare {side} mit Nahtlinie gefunden")


def pdf_roll(c):
    """On roll paper every page ends just below what it holds: its lowest cutting line lies
    inside the printable area, and at most 1.5 mm above it (whole millimetres) plus the
    margin is left."""
    margin = 10.0
    for name, options in (("rolle", []), ("rolle_boegen", ["--sheet", "500x750"])):
        c.run(options + ["--paper", "roll:914", "-o", name + ".pdf"])
        pages, sizes = pdfinfo_pages(c.path(name + ".pdf"))
        texts = page_texts(c.path(name + ".pdf"))
        heights = []
        for page in range(2, pages + 1):
            if "Schnittmuster 1:1" not in texts[page - 1]:
                continue  # the overview and the cutting plan
            width, height = (v * MM_PER_PT for v in sizes[page - 1])
            c.expect(abs(width - 914) < 0.5, f"{name} Seite {page}: {width:.2f} mm breit")
            trace = subprocess.run(["mutool", "draw", "-F", "trace", "-o", "-",
                                    c.path(name + ".pdf"), str(page)],
                                   capture_output=True, text=True, check=True).stdout
            cut = [p for p in trace_paths(trace)
                   if p["colour"] == "0 0 0" and abs(p["linewidth"] * MM_PER_PT - 0.35) < 0.01]
            lowest = max(y for p in cut for _, y in p["points"]) * MM_PER_PT
            lowest = min(lowest, height - margin)  # drawn beyond the edge is clipped there
            left = height - lowest
            c.expect(margin <= left <= margin + 1.5,
                     f"{name} Seite {page}: {height:.1f} mm lang, {left:.2f} mm unter der "
                     f"untersten Schnittlinie")
            heights.append(round(height, 1))
        c.expect(heights, f"{name}: keine Kachelseite")
        print(f"{name}: {len(heights)} Kachelseiten, Längen {sorted(set(heights))} mm")


def pdf_plan(c):
    """With a material the PDF has plan pages: after the overview, before the first tile, as
    many as the sheets or the roll's length need, each piece of every gore labelled there
    "id · gore" (with its turn where turned), every sheet named once and the roll's metres
    marked; the tile map counts them in. Without material there is none."""
    cases = ((["--sheet", "500x750"], "A4", "C", "."),
             (["--sheet", "500x750"], "A3", "C", "."),
             (["--roll", "1500"], "A4", "de_DE.UTF-8", ","),
             (["--roll", "1000", "--turn", "90"], "roll:914", "C", "."))
    for options, paper, lang, separator in cases:
        name = f"plan_{len(options)}_{paper.replace(':', '')}.pdf"
        data = json.loads(c.run(options + ["--paper", paper, "--summary", "-o", name],
                                lang=lang).stdout)
        pages, _ = pdfinfo_pages(c.path(name))
        texts = page_texts(c.path(name))[:pages]
        kinds = ["plan" if "Zuschnittplan:" in t else "tile" if "Schnittmuster 1:1" in t
                 else "overview" for t in texts]
        plan = [page for page, kind in enumerate(kinds, 1) if kind == "plan"]
        overview = kinds.count("overview")
        c.expect(plan and plan == list(range(overview + 1, overview + len(plan) + 1)),
                 f"{name}: Planseiten {plan[:3]}…, {overview} Übersichtsseiten")
        c.expect(kinds == ["overview"] * overview + ["plan"] * len(plan)
                 + ["tile"] * (pages - overview - len(plan)), f"{name}: Reihenfolge {kinds}")
        for page in plan:
            c.expect(f"Seite {page} von {pages}" in texts[page - 1], f"{name} Seite {page}")
        # The tile map names the first tile's page, which comes after the plan.
        first_tile = overview + len(plan) + 1
        c.expect(str(first_tile) in " ".join(texts[:overview]).split(),
                 f"{name}: Kachelplan ohne Seite {first_tile}")
        squeezed = "".join("".join(texts[page - 1].split()) for page in plan)
        missing = []
        for p in data["placements"]:
            label = f"{p['piece']}·{p['gore']}"
            if p["rotation_deg"]:
                label += f"·{p['rotation_deg']}°"
            if label not in squeezed:
                missing.append(label)
        c.expect(not missing, f"{name}: Stücke ohne Beschriftung {missing[:8]}")
        headings = [re.search(r"Zuschnittplan: .*", texts[page - 1]).group(0) for page in plan]
        if "sheets" in data:
            sheets = data["sheets"]
            named = [int(n) for page in plan
                     for n in re.findall(r"\bBogen (\d+)\b(?! bis| von)", texts[page - 1])]
            c.expect(named == list(range(1, sheets + 1)),
                     f"{name}: Bögen {named[:5]}… statt 1 bis {sheets}")
            c.expect(headings[-1].startswith(f"Zuschnittplan: Bogen ")
                     and f" von {sheets}, Maßstab 1:" in headings[-1], headings[-1])
        else:
            metres = int(data["roll_length_mm"] // 1000)
            drawn = ["\n".join(line for line in texts[page - 1].splitlines()
                               if "Zuschnittplan" not in line) for page in plan]
            marks = set(int(m) for text in drawn for m in re.findall(r"(?<![\d.,])(\d+) ?m\b", text))
            c.expect(set(range(0, metres + 1)) <= marks,
                     f"{name}: Metermarken fehlen {sorted(set(range(metres + 1)) - marks)[:5]}")
            length = f"{data['roll_length_mm'] / 1000:.2f}".replace(".", separator)
            c.expect(all(f"Länge {length} m" in h for h in headings),
                     f"{name}: Länge {length} m nicht in {headings[0]}")
        print(f"{name}: {pages} Seiten, {overview} Übersicht, {len(plan)} Plan "
              f"({headings[0]} … {headings[-1]}), {len(data['placements'])} Stücke beschriftet")
    c.run(["-o", "ohne.pdf"])
    pages, _ = pdfinfo_pages(c.path("ohne.pdf"))
    c.expect(not any("Zuschnittplan" in t for t in page_texts(c.path("ohne.pdf"))[:pages]),
             "ohne Material: Planseite")


SPHERE = ["--shape", "sphere", "--sphere-radius", "1500", "--opening-radius", "0",
          "--top-radius", "0", "--gores", "12"]
TABLE_HEADING = "Tabelle der Breiten einer Bahn"
TABLE_ROW = re.compile(r"^(.*?)\s*(\d+) mm\s+(\d+) mm\s*$")


def page_kinds(texts):
    """Each page's kind by its words; a tile's heading may merge with its station labels in
    the layout text, so the tiles are the pages that are none of the others."""
    def kind(text):
        if TABLE_HEADING in text:
            return "table"
        if "Zuschnittplan:" in text:
            return "plan"
        if any(word in text for word in ("Übersicht", "Kachelplan", "nachmessen")):
            return "overview"
        return "tile"
    return [kind(t) for t in texts]


def printed_tiles(texts):
    """The tiles that the overview says are printed: "Kachelplan: 70 von 90 Seiten …"."""
    return int(re.search(r"Kachelplan: (\d+) von", " ".join(texts).replace("\n", " ")).group(1))


def words_off_page(file, first, last, margin):
    """Words of pages `first` to `last` that reach into the margin or off the page, by poppler's
    word boxes (points)."""
    html = subprocess.run(["pdftotext", "-bbox", "-f", str(first), "-l", str(last), file, "-"],
                          capture_output=True, text=True, check=True).stdout
    off = []
    edge = margin / MM_PER_PT - 1.0  # a point of slack for the glyphs' side bearings
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', html, re.S):
        w, h = float(page.group(1)), float(page.group(2))
        for x0, y0, x1, y1, word in re.findall(
                r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)',
                page.group(3)):
            # The page number stands in the top margin, as on every page.
            if float(y1) <= edge + 1.0 and (word.startswith("Seite") or word.isdigit()
                                            or word == "von"):
                continue
            if (float(x0) < edge or float(x1) > w - edge or float(y0) < edge
                    or float(y1) > h - edge):
                off.append(word)
    return off


def pdf_table(c):
    """A shape other than the design carries its table of widths on pages of its own right
    after the overview, before the plan and the tiles: every station's length and width as
    the core has them (2π·ρ/N of the sphere), the column heading on every page, the numbers
    with the user's separator, 999 steps over several pages, nothing beyond the margins. The
    design's PDF has no such page; the large-PDF warning counts them."""
    for lang, separator in (("de_DE.UTF-8", ","), ("C", ".")):
        for steps, extra in ((20, []), (999, []), (999, ["--paper", "roll:210", "--margin", "45"]),
                             (20, ["--sheet", "500x750"])):
            if lang == "C" and steps == 999:
                continue  # the separator shows alike in the short table
            name = f"kugel_{lang[:2]}_{steps}_{len(extra)}.pdf"
            data = json.loads(c.run(SPHERE + ["--steps", str(steps), "--summary", "-o", name]
                                    + extra, lang=lang).stdout)
            pages, _ = pdfinfo_pages(c.path(name))
            texts = page_texts(c.path(name))[:pages]
            kinds = page_kinds(texts)
            overview, table, plan = (kinds.count(k) for k in ("overview", "table", "plan"))
            c.expect(kinds == ["overview"] * overview + ["table"] * table + ["plan"] * plan
                     + ["tile"] * (pages - overview - table - plan), f"{name}: Reihenfolge {kinds}")
            c.expect(table >= 1 and (steps < 999 or table > 1), f"{name}: {table} Tabellenseiten")
            c.expect(extra or overview == 1, f"{name}: {overview} Übersichtsseiten")
            c.expect(pages == overview + table + plan + printed_tiles(texts[:overview]),
                     f"{name}: {pages} Seiten, Kachelplan nennt {printed_tiles(texts[:overview])}")
            rows = []
            for number, text in enumerate(texts[overview:overview + table], overview + 1):
                c.expect(f"Seite {number} von {pages}" in text, f"{name}: Seite {number}")
                lines = text.splitlines()
                head = [i for i, line in enumerate(lines)
                        if re.match(r"^\s*Bahnen\s+Länge\s+Breite", line)]
                c.expect(len(head) == 1 and re.match(r"^-{50}$", lines[head[0] + 1].strip()),
                         f"{name} Seite {number}: Spaltenkopf {head}")
                part = re.search(TABLE_HEADING + r" \(ohne Nahtzugabe\)(, Teil (\d+) von (\d+))?",
                                 text)
                counted = (str(number - overview), str(table))
                c.expect(part and (table == 1) == (part.group(1) is None)
                         and (table == 1 or part.group(2, 3) == counted),
                         f"{name} Seite {number}: Überschrift")
                for line in lines:
                    match = TABLE_ROW.match(line)
                    if match:
                        rows.append((match.group(1).strip(), int(match.group(2)),
                                     int(match.group(3))))
            # Crown ring and top edge, then the stations from the top down to the mouth.
            length = data["gore_length_mm"]
            c.expect(len(rows) == steps + 2, f"{name}: {len(rows)} Zeilen statt {steps + 2}")
            c.expect(rows[0][0] == "Breite am Kronen Ring" and rows[1][0] == "Breite am TopRand"
                     and rows[-1][0] == "Untere Bahnende",
                     f"{name}: Zeilen {rows[:2]} … {rows[-1]}")
            step = length / steps
            bad = []
            for i, (label, s, w) in enumerate(rows):
                want_s = length if i < 2 else length - (i - 1) * step
                want_w = 0.0 if i == 0 else 2 * math.pi * 1500 * math.sin(want_s / 1500) / 12
                if abs(s - want_s) > 0.5 or abs(w - want_w) > 1.0:
                    bad.append((label, s, w, round(want_s, 1), round(want_w, 1)))
            c.expect(not bad, f"{name}: Zeilen weichen ab {bad[:4]}")
            widest = max(w for _, _, w in rows)
            c.expect(abs(widest - data["max_width_mm"]) <= 0.5,
                     f"{name}: größte Breite {widest} mm, Kern {data['max_width_mm']} mm")
            # The fabric line: length and greatest width in metres, with the user's separator.
            text = " ".join(texts[overview:overview + table])
            area = re.search(r"(\d+)([.,])(\d{3}) m\s+X\s+(\d+)([.,])(\d{3}) m benötigt", text)
            c.expect(area and area.group(2) == separator and area.group(5) == separator
                     and int(area.group(1) + area.group(3)) == round(length)
                     and int(area.group(4) + area.group(6)) == widest,
                     f"{name}: Stofffläche {area.group(0) if area else None}")
            margin = 45.0 if "--margin" in extra else 10.0
            off = words_off_page(c.path(name), overview + 1, overview + table, margin)
            c.expect(not off, f"{name}: über den Rand {off[:8]}")
            print(f"{name}: {pages} Seiten, Tabelle auf Seite {overview + 1} bis "
                  f"{overview + table}, {len(rows)} Zeilen, größte Breite {widest} mm, "
                  f"{area.group(0) if area else '-'}")

    # The design's own table stays in the gore window: no page, and no page more.
    for options in ([], ["--sheet", "500x750"]):
        c.run(options + ["-o", "entwurf.pdf"])
        pages, _ = pdfinfo_pages(c.path("entwurf.pdf"))
        texts = page_texts(c.path("entwurf.pdf"))[:pages]
        kinds = page_kinds(texts)
        overview, plan = kinds.count("overview"), kinds.count("plan")
        c.expect("table" not in kinds, f"Entwurf {options}: Tabellenseite")
        c.expect(pages == overview + plan + printed_tiles(texts[:overview]),
                 f"Entwurf {options}: {pages} Seiten")
        print(f"Entwurf {options}: {pages} Seiten, keine Tabelle")

    # More than 1000 pages: the warning's count is the file's, table pages included.
    done = c.run(["--shape", "sphere", "--sphere-radius", "6000", "--opening-radius", "0",
                  "--gores", "8", "--steps", "999", "-o", "gross.pdf"])
    pages, _ = pdfinfo_pages(c.path("gross.pdf"))
    c.expect(f"sehr groß: {pages} Seiten" in done.stderr, f"{pages} Seiten: {done.stderr!r}")
    print(f"große Kugel: {pages} Seiten, {done.stderr.strip()}")


def densify(line, step=2.0):
    points = []
    for (x1, y1), (x2, y2) in zip(line, line[1:]):
        count = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
        points += [(x1 + (x2 - x1) * i / count, y1 + (y2 - y1) * i / count) for i in range(count)]
    return points + line[-1:]


def pdf_printer(c):
    """The page painter on QPrinter and on QPdfWriter: the same pages."""
    subprocess.run([c.samples, c.work], check=True, capture_output=True)
    for name in ("drachen", "drachen_zwei"):
        file_pages, file_sizes = pdfinfo_pages(c.path(name + ".pdf"))
        print_pages, print_sizes = pdfinfo_pages(c.path(name + "_drucker.pdf"))
        c.expect(file_pages == print_pages and file_sizes == print_sizes,
                 f"{name}: Datei {file_pages} Seiten, Drucker {print_pages}")
        for page in (1, 2, file_pages):
            images = []
            for suffix in ("", "_drucker"):
                base = c.path(f"{name}{suffix}-{page}")
                subprocess.run(["pdftoppm", "-r", "100", "-gray", "-singlefile", "-f", str(page),
                                "-l", str(page), c.path(name + suffix + ".pdf"), base],
                               check=True)
                images.append(read_pgm(base + ".pgm")[2])
            differing = sum(1 for ra, rb in zip(*images) for a, b in zip(ra, rb)
                            if abs(a - b) > 64)
            c.expect(differing == 0, f"{name} Seite {page}: {differing} Pixel verschieden")
        print(f"{name}: {file_pages} Seiten, Datei und Drucker gleich")


# ---- labels and the command line -----------------------------------------------------------

def labels(c, lang, separator):
    options = ["--alpha", "44.5", "--top-radius", "378.5", "--seam", "12.5"]
    c.run(options + ["-o", "bahn.svg"], lang=lang)
    c.run(options + ["-o", "bahn.pdf"], lang=lang)
    root = ET.parse(c.path("bahn.svg")).getroot()
    layer = [g for g in root if g.get("id") == "beschriftung"][0]
    svg_text = "\n".join(t.text for t in layer)
    pdf_text = page_text(c.path("bahn.pdf"), 1)
    expected = [f"Alpha 44{separator}5°", f"Topradius 378{separator}5 mm",
                f"links 12{separator}5 mm", "Datum: Di,14.Nov.2023"]
    for text in expected:
        c.expect(text in svg_text, f"SVG ({lang}): „{text}“ fehlt")
        c.expect(text in pdf_text, f"PDF ({lang}): „{text}“ fehlt")
    other = "." if separator == "," else ","
    c.expect(f"Alpha 44{other}5" not in svg_text, f"SVG ({lang}): falsches Trennzeichen")
    print(f"{lang}: {', '.join(expected)}")


def labels_comma(c):
    labels(c, "de_DE.UTF-8", ",")


def labels_point(c):
    labels(c, "C", ".")


GERMAN = re.compile(r"[äöüßÄÖÜ]|\b(die|der|das|ist|keine|nicht|fehlt|erwartet|Option|Wert)\b",
                    re.I)


def expect_refusal(c, options, option_name, output, lang="C"):
    done = c.run(options, lang=lang, expect_ok=False)
    message = done.stderr.strip()
    c.expect(done.returncode == 2, f"{options}: Status {done.returncode}")
    c.expect(option_name in message, f"{options}: Meldung nennt {option_name} nicht: {message}")
    c.expect(GERMAN.search(message) is not None, f"{options}: Meldung nicht deutsch: {message}")
    c.expect(done.stdout == "", f"{options}: Ausgabe trotz Fehler")
    if output:
        c.expect(not os.path.exists(c.path(output)), f"{options}: {output} trotzdem geschrieben")
    print(f"{' '.join(options)} -> 2: {message}")


def bad_options(c):
    cases = [
        (["--alpha", "4x4", "-o", "a.svg"], "--alpha", "a.svg"),
        (["--opening-radius", "", "-o", "a.svg"], "--opening-radius", "a.svg"),
        (["--bogus", "-o", "a.svg"], "bogus", "a.svg"),
        (["--seam", "-1", "-o", "a.svg"], "--seam", "a.svg"),
        (["--seam-left", "zehn", "-o", "a.dxf"], "--seam-left", "a.dxf"),
        (["--sheet", "500", "-o", "a.svg"], "--sheet", "a.svg"),
        (["--sheet", "500x750", "--roll", "1500", "-o", "a.svg"], "--roll", "a.svg"),
        (["--paper", "B5", "-o", "a.pdf"], "--paper", "a.pdf"),
        (["--paper", "roll:100", "-o", "a.pdf"], "--paper", "a.pdf"),
        (["--margin", "1", "-o", "a.pdf"], "--margin", "a.pdf"),
        (["--tile-overlap", "0", "-o", "a.pdf"], "--tile-overlap", "a.pdf"),
        (["--format", "png", "-o", "a.svg"], "--format", "a.svg"),
        (["-o", "a.txt"], "-o", "a.txt"),
        ([], "-o", None),
        (["--steps"], "--steps", None),
    ]
    for options, name, output in cases:
        expect_refusal(c, options, name, output)
    # A comma is no decimal point, not even on a German desktop.
    expect_refusal(c, ["--alpha", "44,5", "-o", "a.svg"], "--alpha", "a.svg", "de_DE.UTF-8")


def bad_design(c):
    cases = [
        (["--gores", "0", "-o", "a.svg"], "--gores", "a.svg"),
        (["--steps", "0", "-o", "a.pdf"], "--steps", "a.pdf"),
        (["--sheet", "40x40", "-o", "a.dxf"], "--sheet", "a.dxf"),
        (["--roll", "30", "-o", "a.svg"], "--roll", "a.svg"),
        (["--sphere-radius", "0", "-o", "a.svg"], "--", "a.svg"),
    ]
    for options, name, output in cases:
        expect_refusal(c, options, name, output)


def keeps_old_file(c):
    for name in ("alt.svg", "alt.dxf", "alt.pdf"):
        with open(c.path(name), "w") as handle:
            handle.write("alter Inhalt")
        for options in (["--gores", "0"], ["--margin", "1"], ["--sheet", "40x40"]):
            done = c.run(options + ["-o", name], expect_ok=False)
            c.expect(done.returncode == 2, f"{options} {name}: Status {done.returncode}")
            with open(c.path(name), encoding="latin-1") as handle:
                c.expect(handle.read() == "alter Inhalt", f"{options}: {name} verändert")
        leftovers = [f for f in os.listdir(c.work) if f.startswith(".")]
        c.expect(not leftovers, f"Reste: {leftovers}")
    # A folder that does not exist: a message naming -o, nothing written.
    expect_refusal(c, ["-o", "fehlt/bahn.dxf"], "-o", "fehlt/bahn.dxf")
    expect_refusal(c, ["-o", "fehlt/bahn.pdf"], "-o", "fehlt/bahn.pdf")
    print("bestehende Dateien unverändert")


def summary_json(c):
    _, _, max_length = c.table()
    for options, key in (([], None), (["--sheet", "500x750"], "sheets"),
                         (["--roll", "1500"], "roll_length_mm")):
        data = json.loads(c.run(options + ["--summary"]).stdout)
        for name in ("gore_length_mm", "max_width_mm", "pieces", "material_area_m2", "mass_kg"):
            c.expect(name in data, f"{options}: Schlüssel {name} fehlt")
        c.expect(abs(data["gore_length_mm"] - max_length) <= 0.5,
                 f"Bahnlänge {data['gore_length_mm']}")
        for piece in data["pieces"]:
            c.expect({"id", "length_mm", "width_mm"} <= set(piece), f"Stück {piece}")
        if key:
            c.expect(key in data, f"{options}: Schlüssel {key} fehlt")
        print(f"{options or 'ohne Material'}: {len(data['pieces'])} Stücke je Bahn, "
              f"{data.get(key, '-') if key else '-'} {key or ''}, "
              f"{data['material_area_m2']} m², {data['mass_kg']} kg")
    # With a file too, the summary still goes to standard output alone.
    done = c.run(["--summary", "-o", "bahn.svg"])
    json.loads(done.stdout)
    c.expect(os.path.exists(c.path("bahn.svg")), "Datei fehlt neben --summary")


def plan_cli(c):
    """--summary and --plan from the layout: one placement per piece and gore, the plan's
    paths carry the same ids, no two pieces on a sheet closer than the gap, every piece on
    its sheet or between the selvedges, per-gore figures the totals over N; a selvedge that
    leaves no room and a plan in PDF are refused by name."""
    cases = ((["--sheet", "500x750"], 10.0, 0.0, None),
             (["--roll", "1000", "--gap", "15", "--selvedge", "20", "--turn", "180"], 15.0, 20.0,
              {0, 180}))
    for options, gap, selvedge, turns in cases:
        data = json.loads(c.run(options + ["--summary", "--plan", "plan.svg"]).stdout)
        gores = data["gores"]
        placements = data["placements"]
        c.expect(len(placements) == len(data["pieces"]) * gores,
                 f"{options}: {len(placements)} Stücke gelegt")
        c.expect(0 < data["utilisation"] <= 1, f"Ausnutzung {data['utilisation']}")
        roll = "roll_length_mm" in data
        key = "roll_length_mm" if roll else "sheets"
        c.expect(abs(data["per_gore"][key] - round(data[key] / gores, 1)) < 1e-9,
                 f"je Bahn {data['per_gore'][key]}, insgesamt {data[key]}")
        if turns:
            c.expect({p["rotation_deg"] for p in placements} <= turns, "Drehungen")
        c.expect(all(("sheet" in p) != roll for p in placements), "Schlüssel sheet")
        svg = parse_svg(c.path("plan.svg"))
        paths = {e.id: e for e in svg_layer(svg, "zuschnitt") if isinstance(e, svgelements.Path)}
        ids = {f"g{p['gore']}-{p['piece']}" for p in placements}
        c.expect(set(paths) == ids, f"{options}: ids im Plan")
        shapes = {i: Polygon(path_points(paths[i])) for i in paths}
        # Each path where its placement says, relative to the material's corner (SVG y down).
        material = [path_points(e) for e in svg_layer(svg, "material")
                    if isinstance(e, svgelements.Path)]
        by_sheet = {}
        for p in placements:
            shape = shapes[f"g{p['gore']}-{p['piece']}"]
            if roll:
                ys = [y for line in material for _, y in line]
                xs = [x for line in material for x, _ in line]
                left, bottom = min(xs), max(ys)
                inner = box(left - 0.01, min(ys) + selvedge - 0.01,
                            left + data[key] + 0.01, bottom - selvedge + 0.01)
            else:
                sheet = Polygon(material[p["sheet"] - 1])
                left, bottom = sheet.bounds[0], sheet.bounds[3]
                inner = sheet.buffer(0.01, join_style=2)
            c.expect(inner.contains(shape), f"{p} liegt nicht auf dem Material")
            x0, _, _, y1 = shape.bounds
            c.expect(abs(x0 - left - p["x_mm"]) < 0.01 and abs(bottom - y1 - p["y_mm"]) < 0.01,
                     f"{p}: Lage")
            by_sheet.setdefault(p.get("sheet", 0), []).append(shape)
        for group in by_sheet.values():
            for i, a in enumerate(group):
                for b in group[i + 1:]:
                    if a.distance(b) < gap - 0.01:
                        c.expect(False, f"{options}: zwei Stücke {a.distance(b):.3f} mm nah")
        # The same plan as DXF: its own three layers, one closed cutting line per placement,
        # each the size of its SVG twin (y runs up in the DXF, down in the SVG).
        c.run(options + ["--plan", "plan.dxf"])
        doc = ezdxf.readfile(c.path("plan.dxf"))
        auditor = doc.audit()
        c.expect(not auditor.fixes and not auditor.errors,
                 f"Plan-DXF: Prüfung repariert {[f.message for f in auditor.fixes][:5]}")
        names = {layer.dxf.name for layer in doc.layers}
        c.expect({"MATERIAL", "ZUSCHNITT", "TEXT"} <= names and not names & {"SCHNITT", "NAHT"},
                 f"Plan-DXF: Ebenen {sorted(names)}")
        msp = doc.modelspace()
        cuts = []
        for entity in msp.query("LWPOLYLINE POLYLINE"):
            if entity.dxf.layer == "ZUSCHNITT":
                points, closed = dxf_outline_points(entity)
                c.expect(closed, "Plan-DXF: Schnittlinie nicht geschlossen")
                cuts.append(Polygon(points))
        c.expect(len(cuts) == len(placements), f"Plan-DXF: {len(cuts)} Schnittlinien")
        def sizes(shapes):
            boxes = [(b[2] - b[0], b[3] - b[1]) for b in (s.bounds for s in shapes)]
            return sorted(boxes, key=lambda size: (round(size[0], 1), round(size[1], 1)))
        for (w1, h1), (w2, h2) in zip(sizes(cuts), sizes(shapes.values())):
            if abs(w1 - w2) > 0.01 or abs(h1 - h2) > 0.01:
                c.expect(False, f"Plan-DXF: Stück {w1:.3f} x {h1:.3f}, SVG {w2:.3f} x {h2:.3f}")
                break
        texts = [e.dxf.text for e in msp.query("TEXT") if e.dxf.layer == "TEXT"]
        c.expect(any("Bahn" in t for t in texts), "Plan-DXF: keine Beschriftung")
        print(f"{options}: {len(placements)} Stücke, {data[key]} {key}, "
              f"Ausnutzung {data['utilisation']}, Plan-DXF {len(cuts)} Schnittlinien")
    expect_refusal(c, ["--roll", "300", "--selvedge", "100", "--seam", "40", "--summary"],
                   "--selvedge", None)
    expect_refusal(c, ["--sheet", "500x750", "--plan", "plan.pdf"], "--plan", None)


def panels_svg(c):
    """Pieces in rows, 10 mm apart, each row on one line, in the list's order; no drawing
    wider than 5 m, not even with 100 mm sheets (once 353 m in one row)."""
    for sheet, overlap in (("500x750", "15"), ("100x100", "15")):
        width, height = (float(v) for v in sheet.split("x"))
        name = f"bogen_{sheet}"
        data = json.loads(c.run(["--sheet", sheet, "--overlap", overlap, "--summary", "-o",
                                 name + ".svg"]).stdout)
        svg = parse_svg(c.path(name + ".svg"))
        cuts = closed_outlines(svg, "schnittlinie")
        c.expect(len(cuts) == len(data["pieces"]),
                 f"{sheet}: {len(cuts)} Stücke, Liste {len(data['pieces'])}")
        boxes = [extents([cut]) for cut in cuts]
        for left, top, right, bottom in boxes:
            w, h = right - left, bottom - top
            c.expect((w <= width + 0.05 and h <= height + 0.05)
                     or (w <= height + 0.05 and h <= width + 0.05),
                     f"{sheet}: Stück {w:.2f} x {h:.2f} mm passt nicht auf den Bogen")
        # Rows from the top: a piece that starts left of the one before opens a new row.
        rows = [[boxes[0]]]
        for box_ in boxes[1:]:
            if box_[0] < rows[-1][-1][2]:
                rows.append([box_])
            else:
                rows[-1].append(box_)
        for number, row in enumerate(rows):
            gaps = [b[0] - a[2] for a, b in zip(row, row[1:])]
            c.expect(all(abs(g - 10) < 0.01 for g in gaps),
                     f"{sheet}: Reihe {number + 1}, Abstände {set(round(g, 3) for g in gaps)}")
            c.expect(len({round(b[3], 3) for b in row}) == 1,
                     f"{sheet}: Reihe {number + 1} steht nicht auf einer Linie")
        for upper, lower in zip(rows, rows[1:]):
            gap = min(b[1] for b in upper) - max(b[3] for b in lower)
            c.expect(abs(gap - 10) < 0.01, f"{sheet}: Reihen {gap:.3f} mm auseinander")
        ids = [e.text for e in svg_layer(svg, "stuecke") if isinstance(e, svgelements.Text)]
        c.expect(ids == [p["id"] for p in data["pieces"]], f"{sheet}: Stücknummern falsch")
        left, top, right, bottom = extents(cuts)
        c.expect(right - left <= 5000.0, f"{sheet}: Zeichnung {right - left:.1f} mm breit")
        page = float(ET.parse(c.path(name + ".svg")).getroot().get("width")[:-2])
        c.run(["--sheet", sheet, "--overlap", overlap, "-o", name + ".dxf"])
        msp = ezdxf.readfile(c.path(name + ".dxf")).modelspace()
        dxf_cuts = [dxf_outline_points(e)[0] for e in msp.query("LWPOLYLINE POLYLINE")
                    if e.dxf.layer == "SCHNITT"]
        dxf_box = extents(dxf_cuts)
        c.expect(dxf_box[2] - dxf_box[0] <= 5000.0,
                 f"{sheet}: DXF {dxf_box[2] - dxf_box[0]:.1f} mm breit")
        print(f"{sheet}: {len(cuts)} Stücke in {len(rows)} Reihen, 10 mm Abstand; Zeichnung "
              f"{right - left:.1f} x {bottom - top:.1f} mm (SVG-Seite {page:.1f} mm breit, DXF "
              f"{dxf_box[2] - dxf_box[0]:.1f} mm)")


def design_file(c):
    """A design file gives the same file as the same values given as options; options given
    beside it win; a file that cannot be read is refused with status 2, naming --design."""
    design = {"format": "ballonschnitt-entwurf", "version": 1, "alpha": 40, "opening_radius": 150,
              "sphere_radius": 550, "top_radius": 80.5, "gores": 8, "steps": 12,
              "pattern": {"allowances": {"left": 0, "right": 12.5, "bottom": 8, "top": 6},
                          "with_tip": False, "half_gore": False,
                          "material": {"kind": "sheet", "sheet_width": 500, "sheet_height": 750,
                                       "roll_width": 1500, "overlap": 15,
                                       "mass_per_square_metre": 20}}}
    with open(c.path("ballon.ballon"), "w") as handle:
        json.dump(design, handle)
    options = ["--alpha", "40", "--opening-radius", "150", "--sphere-radius", "550",
               "--top-radius", "80.5", "--gores", "8", "--steps", "12", "--seam-left", "0",
               "--seam-right", "12.5", "--seam-bottom", "8", "--seam-top", "6", "--no-tip",
               "--sheet", "500x750", "--overlap", "15"]
    for lang in ("C", "de_DE.UTF-8"):
        c.run(["--design", "ballon.ballon", "-o", "aus_datei.svg"], lang=lang)
        c.run(options + ["-o", "aus_optionen.svg"], lang=lang)
        with open(c.path("aus_datei.svg"), "rb") as a, open(c.path("aus_optionen.svg"), "rb") as b:
            c.expect(a.read() == b.read(), f"{lang}: SVG aus der Datei weicht ab")
    override = json.loads(c.run(["--design", "ballon.ballon", "--roll", "1500",
                                 "--summary"]).stdout)
    c.expect("roll_length_mm" in override, "--roll neben --design gilt nicht")
    with open(c.path("kaputt.ballon"), "w") as handle:
        handle.write("{kein json")
    expect_refusal(c, ["--design", "kaputt.ballon", "-o", "k.svg"], "--design", "k.svg")
    expect_refusal(c, ["--design", "fehlt.ballon", "-o", "k.svg"], "--design", "k.svg")
    print("Entwurfsdatei und Optionen geben dieselbe SVG-Datei")


def read_fifo(path, into):
    with open(path, "rb") as handle:
        into.append(handle.read())


def special_targets(c):
    """-o into a FIFO (with a reader on it) and into a device node is written directly, the
    node stays what it was; -o - writes to standard output and needs --format."""
    fifo = c.path("bahn.pdf")
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=read_fifo, args=(fifo, received))
    reader.start()
    c.run(["-o", "bahn.pdf"])
    reader.join(60)
    c.expect(stat.S_ISFIFO(os.stat(fifo).st_mode), "FIFO durch eine Datei ersetzt")
    with open(c.path("aus_fifo.pdf"), "wb") as handle:
        handle.write(received[0] if received else b"")
    pages, _ = pdfinfo_pages(c.path("aus_fifo.pdf"))
    c.expect(pages > 1, f"PDF aus dem FIFO hat {pages} Seiten")
    print(f"FIFO: {len(received[0]) if received else 0} Bytes, {pages} Seiten")

    for form in ("pdf", "svg", "dxf"):
        done = subprocess.run([c.program, "--format", form, "-o", "-"], cwd=c.work,
                              capture_output=True)
        c.expect(done.returncode == 0, f"-o - {form}: Status {done.returncode}")
        c.expect(not os.path.exists(c.path("-")), f"-o - {form}: Datei „-“ geschrieben")
        with open(c.path(f"stdout.{form}"), "wb") as handle:
            handle.write(done.stdout)
    piped = subprocess.run(f"'{c.program}' --format pdf -o - | pdfinfo -", shell=True,
                           cwd=c.work, capture_output=True, text=True)
    c.expect(f"Pages:           {pages}" in piped.stdout, f"pdfinfo -: {piped.stdout}")
    outlines = closed_outlines(parse_svg(c.path("stdout.svg")), "schnittlinie")
    c.expect(len(outlines) == 1, f"SVG von stdout: {len(outlines)} Schnittlinien")
    dxf_doc = ezdxf.readfile(c.path("stdout.dxf"))
    c.expect(len(dxf_doc.modelspace()) > 0, "DXF von stdout ist leer")
    expect_refusal(c, ["-o", "-"], "--format", "-")
    expect_refusal(c, ["--format", "pdf", "-o", "-", "--summary"], "--summary", "-")

    # A device node of our own in the work folder (the real /dev stays untouched): the null
    # device takes the file, the full device gives the full disk's message. Only as root.
    try:
        os.mknod(c.path("null"), 0o600 | stat.S_IFCHR, os.makedev(1, 3))
        os.mknod(c.path("voll"), 0o600 | stat.S_IFCHR, os.makedev(1, 7))
    except PermissionError:
        print("Gerätedateien übersprungen (nur als root)")
        return
    c.run(["--format", "pdf", "-o", "null"])
    done = c.run(["--format", "svg", "-o", "voll"], expect_ok=False)
    c.expect(done.returncode == 2, f"-o voll: Status {done.returncode}")
    c.expect("„voll“ ließ sich nicht schreiben: Auf dem Datenträger ist kein Platz mehr frei."
             in done.stderr, f"-o voll: {done.stderr}")
    for name in ("null", "voll"):
        c.expect(stat.S_ISCHR(os.stat(c.path(name)).st_mode), f"{name} ist kein Gerät mehr")
    print(f"-o voll -> 2: {done.stderr.strip()}")


def full_disk(c):
    """On a full file system every format gives the same message and the old file stays."""
    folder = c.path("klein")
    os.makedirs(folder)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder],
                      capture_output=True).returncode != 0:
        print("Übersprungen: kein tmpfs einzuhängen (nur als root)")
        return
    try:
        messages = []
        for form in ("pdf", "svg", "dxf"):
            name = os.path.join("klein", f"alt.{form}")
            with open(c.path(name), "w") as handle:
                handle.write("alter Inhalt")
            done = c.run(["-o", name], expect_ok=False)
            c.expect(done.returncode == 2, f"{name}: Status {done.returncode}")
            with open(c.path(name)) as handle:
                c.expect(handle.read() == "alter Inhalt", f"{name} verändert")
            messages.append(done.stderr.strip().replace(name, "DATEI"))
            print(done.stderr.strip())
        c.expect(len(set(messages)) == 1, f"verschiedene Meldungen: {messages}")
        c.expect("Auf dem Datenträger ist kein Platz mehr frei." in messages[0], messages[0])
        leftovers = sorted(os.listdir(folder))
        c.expect(leftovers == ["alt.dxf", "alt.pdf", "alt.svg"], f"Reste: {leftovers}")
    finally:
        subprocess.run(["umount", "-l", folder])


def design_names(c):
    """A value from a design file is named by the file and its key, an option only where the
    user gave it; exponents in the file read like the plain number given as an option."""
    design = {"format": "ballonschnitt-entwurf", "version": 1, "alpha": -5, "opening_radius": 623,
              "sphere_radius": 2300, "top_radius": 378, "gores": 12, "steps": 20}
    with open(c.path("x.ballon"), "w") as handle:
        json.dump(design, handle)
    done = c.run(["--design", "x.ballon", "-o", "a.svg"], expect_ok=False)
    c.expect(done.returncode == 2, f"alpha -5: Status {done.returncode}")
    c.expect("Entwurf „x.ballon“, „alpha“:" in done.stderr and "--alpha" not in done.stderr,
             f"alpha -5 aus der Datei: {done.stderr}")
    print(done.stderr.strip())
    expect_refusal(c, ["--design", "x.ballon", "--alpha", "-5", "-o", "a.svg"], "--alpha: ",
                   "a.svg")
    design.update(alpha=44, paper={"margin": 2})
    with open(c.path("x.ballon"), "w") as handle:
        json.dump(design, handle)
    expect_refusal(c, ["--design", "x.ballon", "-o", "a.pdf"],
                   "Entwurf „x.ballon“, „paper.margin“:", "a.pdf")
    expect_refusal(c, ["--alpha", "9" * 400, "-o", "a.svg"], "--alpha: Die Zahl", "a.svg")
    c.expect("zu groß" in c.run(["--alpha", "9" * 400, "-o", "a.svg"], expect_ok=False).stderr,
             "400 Ziffern nicht als zu groß gemeldet")
    # Written with exponents, and the same values as options: the same file.
    with open(c.path("hoch.ballon"), "w") as handle:
        handle.write('{"format": "ballonschnitt-entwurf", "version": 1, "alpha": 4.4e1, '
                     '"opening_radius": 6.23E2, "sphere_radius": 2.3e+3, "top_radius": 0.00001, '
                     '"gores": 1.2e1, "steps": 2e1}')
    for lang in ("C", "de_DE.UTF-8"):
        c.run(["--design", "hoch.ballon", "-o", "aus_datei.svg"], lang=lang)
        c.run(["--top-radius", "0.00001", "-o", "aus_optionen.svg"], lang=lang)
        with open(c.path("aus_datei.svg"), "rb") as a, open(c.path("aus_optionen.svg"), "rb") as b:
            c.expect(a.read() == b.read(), f"{lang}: SVG aus der Datei mit Exponenten weicht ab")
    print("Datei und Schlüssel genannt; Exponenten lesen wie die Zahl als Option")
def large_warning(c):
    """A PDF of more than 1000 pages: a warning with the page count and goes on; --quiet."""
    big = ["--sphere-radius", "6000", "--gores", "8"]
    done = c.run(big + ["-o", "gross.pdf"])
    pages, _ = pdfinfo_pages(c.path("gross.pdf"))
    c.expect(pages > 1000, f"{pages} Seiten")
    megabytes = max(1, round(pages * 2000 / 1e6))
    expected = (f"ballonschnitt-muster: Warnung: Das PDF wird sehr groß: {pages} Seiten, "
                f"etwa {megabytes} MB.\n")
    c.expect(done.stderr == expected, f"Warnung {done.stderr!r}, erwartet {expected!r}")
    size = os.path.getsize(c.path("gross.pdf")) / 1e6
    c.expect(0.5 * megabytes <= size <= 2 * megabytes, f"{size:.1f} MB geschätzt {megabytes}")
    quiet = c.run(big + ["--quiet", "-o", "still.pdf"])
    c.expect(quiet.stderr == "", f"--quiet: {quiet.stderr!r}")
    c.expect(pdfinfo_pages(c.path("still.pdf"))[0] == pages, "--quiet schreibt andere Seiten")
    small = c.run(["-o", "klein.pdf"])
    c.expect(small.stderr == "", f"kleines PDF: {small.stderr!r}")
    print(f"{pages} Seiten, {size:.1f} MB: {done.stderr.strip()}")


def wide_margins(c):
    """Margins near the limit: the PDF is finished, and its overview names every tile's page
    and every column of the tile map."""
    for paper, margin in (("A4", "45"), ("Letter", "50"), ("roll:210", "50")):
        name = f"rand_{paper.replace(':', '')}_{margin}.pdf"
        c.run(["--paper", paper, "--margin", margin, "--tile-overlap", "50", "-o", name])
        pages, _ = pdfinfo_pages(c.path(name))
        texts = page_texts(c.path(name))
        tiles = [page for page in range(1, pages + 1) if "Schnittmuster 1:1" in texts[page - 1]]
        overview = [text for text in texts[:pages] if "Schnittmuster 1:1" not in text]
        c.expect(tiles == list(range(len(overview) + 1, pages + 1)),
                 f"{name}: Übersicht nicht vorn")
        words = set(" ".join(overview).split())
        missing = [page for page in tiles if str(page) not in words]
        c.expect(not missing, f"{name}: Kachelplan ohne die Seiten {missing[:10]}")
        columns = {re.search(r"^\s*([A-Z]+)\d+\s", texts[page - 1], re.M).group(1)
                   for page in tiles}
        c.expect(columns <= words, f"{name}: Spalten {sorted(columns - words)} nicht benannt")
        print(f"{paper}, Rand {margin}: {pages} Seiten, davon {len(overview)} Übersicht")


CHECKS = {name: function for name, function in globals().items()
          if callable(function) and name in (
              "svg_stations", "svg_tip", "svg_layers", "dxf", "dxf_units", "corners", "pdf_pages", "pdf_square",
              "pdf_tiles", "pdf_dashes", "pdf_roll", "pdf_printer", "labels_comma",
              "labels_point", "bad_options", "bad_design", "keeps_old_file", "summary_json",
              "panels_svg", "design_file", "special_targets", "full_disk", "design_names",
              "large_warning", "wide_margins", "plan_cli", "pdf_plan", "pdf_table")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--samples", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("check", choices=sorted(CHECKS))
    args = parser.parse_args()
    for tool in ("pdfinfo", "pdftoppm", "pdftotext", "mutool"):
        if shutil.which(tool) is None:
            print(f"Übersprungen: {tool} fehlt (Pakete poppler-utils, mupdf-tools).")
            return SKIPPED
    check = Check(args)
    CHECKS[args.check](check)
    print(f"{args.check}: {check.failures} Fehler")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
