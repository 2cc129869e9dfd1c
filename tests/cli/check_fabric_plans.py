# SPDX-License-Identifier: GPL-3.0-or-later
"""The cutting plan of several fabrics as ballonschnitt-muster writes it, read back with
svgelements, shapely, ezdxf and pdftotext:
- --plan SVG: one set of layers per fabric (material-N, zuschnitt-N, beschriftung-N, labelled
  with the fabric's name); within a fabric no two pieces come closer than the gap, each lies on
  its own material, the fabrics' materials lie apart, and the ids over all fabrics are every
  piece of every gore, each on the fabric --summary gives it;
- --plan DXF: the layers MATERIAL-N, ZUSCHNITT-N and TEXT-N, one closed outline per piece of
  the fabric, its name on TEXT-N;
- --plan-fabric: that fabric's pieces alone on the one-fabric layers; an unknown name is
  refused in German and English, and nothing is written;
- the PDF: each fabric's plan pages are headed by its name, in the fabrics' order;
- one fabric named explicitly: the plan, SVG and DXF, byte for byte the default's."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

SKIPPED = 77  # ctest counts this status as skipped

try:
    import ezdxf
    import svgelements
    from shapely.geometry import Polygon, box
except ImportError as missing:
    print(f"Übersprungen: {missing.name} fehlt (Pakete python3-svgelements, python3-shapely, "
          "python3-ezdxf).")
    sys.exit(SKIPPED)
if shutil.which("pdftotext") is None:
    print("Übersprungen: pdftotext fehlt (Paket poppler-utils).")
    sys.exit(SKIPPED)

TOLERANCE = 0.005  # mm: the SVG's three decimals
GAP = 20
SELVEDGE = 15
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
FABRICS = [("Rot", "#C00000"), ("Weiß", "#FFFFFF"), ("Blau", "#0000A0")]


def run(muster, *options, env=None, ok=True):
    done = subprocess.run([muster, *options], capture_output=True, text=True, check=False,
                          env=env)
    if ok:
        assert done.returncode == 0, f"{options}: {done.returncode} {done.stderr}"
    return done


def outline(path):
    return [(s.end.x, s.end.y) for s in path
            if isinstance(s, (svgelements.Move, svgelements.Line))]


def layer(svg, name):
    group = svg.get_element_by_id(name)
    assert group is not None, f"Ebene {name} fehlt"
    return list(group.select())


def expected_ids(summary, count):
    """The plan's id of every placement, per fabric, as --summary gives them."""
    ids = [dict() for _ in range(count)]
    for p in summary["placements"]:
        key = f"g{p['gore']}-{p['piece']}" + ("-m" if p.get("mirrored") else "")
        ids[p.get("fabric", 0)][key] = p
    return ids


def check_svg(path, summary, fabrics, roll, width):
    svg = svgelements.SVG.parse(path, ppi=1 / 0.0393701)
    labels = {g.get("id"): g.get(INKSCAPE + "label") for g in ET.parse(path).iter()
              if g.get(INKSCAPE + "groupmode") == "layer"}
    expected = expected_ids(summary, len(fabrics))
    assert sum(len(e) for e in expected) == summary["per_gore"]["pieces"] * summary["gores"]
    seen = set()
    extents = []
    for n, (name, _) in enumerate(fabrics, start=1):
        for kind in ("material", "zuschnitt", "beschriftung"):
            assert name in labels[f"{kind}-{n}"], (kind, n, labels)
        material = [outline(e) for e in layer(svg, f"material-{n}")
                    if isinstance(e, svgelements.Path)]
        paths = {e.id: Polygon(outline(e)) for e in layer(svg, f"zuschnitt-{n}")
                 if isinstance(e, svgelements.Path)}
        texts = [e.text for e in layer(svg, f"beschriftung-{n}")
                 if isinstance(e, svgelements.Text)]
        assert f"Stoff „{name}“" in texts, texts[-3:]
        assert set(paths) == set(expected[n - 1]), f"Stoff {n}: ids"
        assert not seen & set(paths), "ein Stück auf zwei Stoffen"
        seen |= set(paths)
        # Where each piece may lie: the roll between its selvedges, or its own sheet.
        if roll:
            xs = [x for line in material for x, _ in line]
            ys = [y for line in material for _, y in line]
            assert abs(max(ys) - min(ys) - width) < TOLERANCE, "Rollenbreite"
            room = box(min(xs) - TOLERANCE, min(ys) + SELVEDGE - TOLERANCE,
                       max(xs) + TOLERANCE, max(ys) - SELVEDGE + TOLERANCE)
            place = {key: room for key in paths}
        else:
            sheets = [Polygon(line).buffer(TOLERANCE, join_style=2) for line in material]
            assert len(sheets) == max(p["sheet"] for p in expected[n - 1].values())
            place = {key: sheets[expected[n - 1][key]["sheet"] - 1] for key in paths}
        extents.append(box(*Polygon([p for line in material for p in line]).bounds))
        shapes = list(paths.items())
        for i, (key, shape) in enumerate(shapes):
            assert shape.is_valid, key
            assert place[key].contains(shape), f"{key} liegt nicht auf seinem Material"
            for other, second in shapes[i + 1:]:
                if expected[n - 1][key].get("sheet") != expected[n - 1][other].get("sheet"):
                    continue
                assert shape.distance(second) >= GAP - TOLERANCE, f"{key} zu nah an {other}"
    for i, a in enumerate(extents):
        for b in extents[i + 1:]:
            assert a.distance(b) > GAP, "die Stoffe liegen übereinander"
    return len(seen)


def dxf_layers(path):
    doc = ezdxf.readfile(path)
    layers = {layer.dxf.name for layer in doc.layers}
    closed, texts = {}, {}
    for e in doc.modelspace():
        name = e.dxf.layer
        if e.dxftype() in ("POLYLINE", "LWPOLYLINE") and e.is_closed:
            closed[name] = closed.get(name, 0) + 1
        if e.dxftype() == "TEXT":
            texts.setdefault(name, []).append(e.dxf.text)
    return layers, closed, texts


def check_dxf(path, summary, fabrics):
    layers, closed, texts = dxf_layers(path)
    expected = expected_ids(summary, len(fabrics))
    for n, (name, _) in enumerate(fabrics, start=1):
        assert {f"MATERIAL-{n}", f"ZUSCHNITT-{n}", f"TEXT-{n}"} <= layers, layers
        assert closed.get(f"ZUSCHNITT-{n}", 0) == len(expected[n - 1]), (n, closed)
        assert f'Stoff "{name}"' in texts[f"TEXT-{n}"], texts[f"TEXT-{n}"][-3:]
    assert not {"MATERIAL", "ZUSCHNITT", "TEXT"} & layers, layers


def check_one_fabric(muster, work, options, summary, fabrics, index):
    """--plan-fabric: that fabric's pieces alone, on the layers of a plan of one fabric."""
    name = fabrics[index][0]
    svg_file = os.path.join(work, "einer.svg")
    dxf_file = os.path.join(work, "einer.dxf")
    run(muster, *options, "--plan", svg_file, "--plan-fabric", name)
    run(muster, *options, "--plan", dxf_file, "--plan-fabric", name)
    svg = svgelements.SVG.parse(svg_file, ppi=1 / 0.0393701)
    assert svg.get_element_by_id("material-1") is None
    ids = {e.id for e in layer(svg, "zuschnitt") if isinstance(e, svgelements.Path)}
    assert ids == set(expected_ids(summary, len(fabrics))[index]), "--plan-fabric: ids"
    layers, closed, _ = dxf_layers(dxf_file)
    assert {"MATERIAL", "ZUSCHNITT", "TEXT"} <= layers and "ZUSCHNITT-1" not in layers, layers
    assert closed["ZUSCHNITT"] == len(ids)


def check_pdf(muster, work, options, fabrics):
    pdf = os.path.join(work, "plan.pdf")
    run(muster, *options, "--paper", "A4", "-o", pdf)
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    pages = [" ".join(unicodedata.normalize("NFKC", page).split()) for page in text.split("\f")]
    plan = [page for page in pages if "Zuschnittplan:" in page]
    assert plan, "keine Seiten des Zuschnittplans"
    headed = []
    for page in plan:
        names = [name for name, _ in fabrics if f"Stoff „{name}“" in page]
        assert len(names) == 1, page[:120]
        headed.append(names[0])
    # Each fabric's pages together, in the fabrics' order.
    order = [name for i, name in enumerate(headed) if i == 0 or headed[i - 1] != name]
    assert order == [name for name, _ in fabrics], order
    return len(plan)


def check_refusals(muster, work, options):
    """An unknown name, or --plan-fabric alone, is refused before anything is written."""
    plan = os.path.join(work, "nie.svg")
    pdf = os.path.join(work, "nie.pdf")
    for language, words in (("de", "Einen Stoff „Grün“ gibt es nicht"),
                            ("en", "There is no fabric “Grün”")):
        env = dict(os.environ, LANG="C.UTF-8", LANGUAGE=language)
        done = run(muster, *options, "--plan", plan, "--plan-fabric", "Grün", "-o", pdf,
                   env=env, ok=False)
        assert done.returncode == 2, done
        assert words in done.stderr, done.stderr
        quoted = ("„%s“" if language == "de" else "“%s”")
        assert all(quoted % name in done.stderr for name, _ in FABRICS), done.stderr
        done = run(muster, *options, "--plan-fabric", "Rot", "-o", pdf, env=env, ok=False)
        assert done.returncode == 2 and "--plan" in done.stderr, done.stderr
    assert not os.path.exists(plan) and not os.path.exists(pdf), "trotz Fehler geschrieben"


def without_handles(data, suffix):
    """A DXF's lines without the values of group 340, a handle the DXF library numbers anew
    in every run."""
    if suffix != "dxf":
        return data
    lines = data.split(b"\n")
    for i in range(0, len(lines) - 1, 2):
        if lines[i].strip() == b"340":
            lines[i + 1] = b""
    return b"\n".join(lines)


def check_single(muster, work, material):
    """One fabric, named or not, gives the same plan files byte for byte."""
    for suffix in ("svg", "dxf"):
        files = []
        for extra in ([], ["--fabric", "Stoff=#FFFFFF"],
                      ["--fabric", "Stoff=#FFFFFF", "--plan-fabric", "Stoff"]):
            path = os.path.join(work, f"ein{len(files)}.{suffix}")
            run(muster, *material, *extra, "--plan", path)
            files.append(without_handles(open(path, "rb").read(), suffix))
        assert files[0] == files[1] == files[2], f"ein Stoff: {suffix} weicht ab"
        if suffix == "svg":
            assert b'id="material"' in files[0] and b"material-1" not in files[0]
        else:
            assert b"ZUSCHNITT" in files[0] and b"ZUSCHNITT-1" not in files[0]


def main():
    muster = sys.argv[1]
    work = tempfile.mkdtemp(prefix="fabric_plans_")
    layout = ["--gap", str(GAP), "--selvedge", str(SELVEDGE)]
    cases = [
        ("Rolle", ["--roll", "1500", "--colour-plan", "diagonal"], FABRICS, True, 1500),
        ("Bogen", ["--sheet", "750x1000", "--gores", "6", "--colour-plan", "gores"],
         FABRICS[:2], False, 0),
    ]
    for title, material, fabrics, roll, width in cases:
        options = [*material, *layout]
        for name, colour in fabrics:
            options += ["--fabric", f"{name}={colour}"]
        summary = json.loads(run(muster, *options, "--summary").stdout)
        svg_file = os.path.join(work, "plan.svg")
        dxf_file = os.path.join(work, "plan.dxf")
        run(muster, *options, "--plan", svg_file)
        run(muster, *options, "--plan", dxf_file)
        pieces = check_svg(svg_file, summary, fabrics, roll, width)
        check_dxf(dxf_file, summary, fabrics)
        check_one_fabric(muster, work, options, summary, fabrics, len(fabrics) - 1)
        pages = check_pdf(muster, work, options, fabrics)
        print(f"{title}: {len(fabrics)} Stoffe, {pieces} Stücke, {pages} Seiten Zuschnittplan")
        if roll:
            check_refusals(muster, work, options)
            check_single(muster, work, material)
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
