# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the cutting plans of plan_sample_files back with svgelements and shapely: the three
layers are there; every placed piece is a closed path with its gore and piece id; no two
pieces come closer than the gap; every piece lies on its sheet, or on the roll between the
selvedges; and each piece, its placement undone, is congruent with the pattern's piece."""

import argparse
import json
import math
import os
import subprocess
import sys

SKIPPED = 77  # ctest counts this status as skipped

try:
    import svgelements
    from shapely.affinity import rotate, translate
    from shapely.geometry import Polygon, box
except ImportError as missing:
    print(f"Übersprungen: {missing.name} fehlt (Pakete python3-svgelements, python3-shapely).")
    sys.exit(SKIPPED)

TOLERANCE = 0.005  # mm: the SVG's three decimals and the layout's micrometres


def outline(path):
    points = [(s.end.x, s.end.y) for s in path if isinstance(s, (svgelements.Move, svgelements.Line))]
    return points


def layer(svg, name):
    group = svg.get_element_by_id(name)
    if group is None:
        raise AssertionError(f"Ebene {name} fehlt")
    return list(group.select())


def check(svg_file, json_file):
    data = json.load(open(json_file, encoding="utf-8"))
    # One unit is one mm with this ppi; y runs downwards in the SVG.
    svg = svgelements.SVG.parse(svg_file, ppi=1 / 0.0393701)
    material = [outline(e) for e in layer(svg, "material") if isinstance(e, svgelements.Path)]
    paths = {e.id: e for e in layer(svg, "zuschnitt") if isinstance(e, svgelements.Path)}
    texts = [e.text for e in layer(svg, "beschriftung") if isinstance(e, svgelements.Text)]
    placements = data["placements"]
    assert set(paths) == {p["svg_id"] for p in placements}, "ids der Stücke"
    assert len(paths) == len(placements), "ein Pfad je Stück"

    gap = data["gap"]
    if data["roll"]:
        ys = sorted({round(y, 3) for line in material for _, y in line})
        xs = sorted({round(x, 3) for line in material for x, _ in line})
        low, high, start, end = ys[0], ys[-1], xs[0], xs[-1]
        assert abs((high - low) - data["roll_width"]) < TOLERANCE, "Rollenbreite"
        assert abs((end - start) - data["roll_length"]) < TOLERANCE, "Rollenlänge"
        inner = box(start - TOLERANCE, low + data["selvedge"] - TOLERANCE,
                    end + TOLERANCE, high - data["selvedge"] + TOLERANCE)
        sheets = {0: (inner, start, high)}  # lower left corner in SVG coordinates
        assert any("Rollenlänge" in t for t in texts) and any(t == "1 m" for t in texts)
    else:
        assert len(material) == data["sheets"], "ein Umriss je Bogen"
        sheets = {}
        for number, line in enumerate(material, start=1):
            rect = Polygon(line)
            x0, y0, x1, y1 = rect.bounds
            assert abs((x1 - x0) - data["sheet_width"]) < TOLERANCE
            assert abs((y1 - y0) - data["sheet_height"]) < TOLERANCE
            sheets[number] = (rect.buffer(TOLERANCE, join_style=2), x0, y1)
            assert f"Bogen {number}" in texts
        # Side by side 50 mm apart, in rows no wider than about 5 m.
        lefts = sorted({round(Polygon(line).bounds[0], 3) for line in material})
        assert lefts[-1] + data["sheet_width"] - lefts[0] <= 5000 + TOLERANCE
        if len(lefts) > 1:
            assert abs(lefts[1] - lefts[0] - data["sheet_width"] - 50) < TOLERANCE

    pieces = []
    for p in placements:
        shape = Polygon(outline(paths[p["svg_id"]]))
        assert shape.is_valid, p["svg_id"]
        area, left, bottom = sheets[p["sheet"]]
        assert area.contains(shape), f"{p['svg_id']} liegt nicht auf dem Material"
        # Back to material coordinates (y upwards from the sheet's or roll's lower edge)...
        local = Polygon([(x - left, bottom - y) for x, y in shape.exterior.coords])
        x0, y0, _, _ = local.bounds
        assert abs(x0 - p["x"]) < TOLERANCE and abs(y0 - p["y"]) < TOLERANCE, p["svg_id"]
        # ...then the turn undone (on a roll the pattern first lies along the roll).
        turn = p["rotation"] + (270 if data["roll"] else 0)
        back = rotate(translate(local, -p["x"], -p["y"]), -turn, origin=(0, 0))
        piece = Polygon(data["pieces"][p["piece"]])
        bx, by, _, _ = back.bounds
        px, py, _, _ = piece.bounds
        back = translate(back, px - bx, py - by)
        assert back.hausdorff_distance(piece) < TOLERANCE, f"{p['svg_id']} weicht ab"
        pieces.append((p["sheet"], shape))

    for i, (sheet_a, a) in enumerate(pieces):
        ax0, ay0, ax1, ay1 = a.bounds
        for sheet_b, b in pieces[i + 1:]:
            if sheet_a != sheet_b:
                continue
            bx0, by0, bx1, by1 = b.bounds
            if bx0 > ax1 + gap or ax0 > bx1 + gap or by0 > ay1 + gap or ay0 > by1 + gap:
                continue
            assert a.distance(b) >= gap - TOLERANCE, "Abstand zwischen Stücken"
    return len(pieces)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--samples", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    subprocess.run([args.samples, args.work], check=True)
    for name in ["rolle_klein", "bogen_klein", "bogen_vorgabe"]:
        count = check(os.path.join(args.work, name + ".svg"), os.path.join(args.work, name + ".json"))
        print(f"{name}: {count} Stücke geprüft")


if __name__ == "__main__":
    main()
