# SPDX-License-Identifier: GPL-3.0-or-later
"""The shapes beside the design through ballonschnitt-muster, read back by readers that are
not ours: each shape's PDF (pdfinfo), SVG (svgelements) and DXF (ezdxf); a profile sampled
from a sphere gives the sphere's gore; the natural shape's widths in the SVG are 2π·ρ/N of
the core's meridian. One check per call."""

import argparse
import json
import math
import os
import shutil
import subprocess
import sys

SKIPPED = 77
try:
    import ezdxf
    import svgelements
except ImportError as missing:
    print(f"Übersprungen: {missing.name} fehlt (python3-ezdxf, python3-svgelements).")
    sys.exit(SKIPPED)

SHAPES = {
    "sphere": ["--shape", "sphere", "--sphere-radius", "1500", "--opening-radius", "0"],
    "natural": ["--shape", "natural", "--volume", "10"],
    "profile": ["--profile", "kugel.csv", "--opening-radius", "0"],
}


def parse_svg(file):
    return svgelements.SVG.parse(file, ppi=1 / 0.0393701)  # one unit is one mm


def sewing_line(file):
    group = parse_svg(file).get_element_by_id("nahtlinie")
    paths = [e for e in group.select() if isinstance(e, svgelements.Path)]
    return [(s.end.x, s.end.y) for s in paths[0]
            if isinstance(s, (svgelements.Move, svgelements.Line))]


def width_at(points, y):
    xs = []
    for i in range(len(points)):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
        if (y1 - y) * (y2 - y) < 0:
            xs.append(x1 + (x2 - x1) * (y - y1) / (y2 - y1))
        elif y1 == y:
            xs.append(x1)
    return max(xs) - min(xs) if xs else None


class Check:
    def __init__(self, args):
        self.args = args
        self.failures = 0
        shutil.rmtree(args.work, ignore_errors=True)
        os.makedirs(args.work)
        # 200 points on a meridian of a 1500 mm sphere, pole to pole.
        with open(self.path("kugel.csv"), "w") as f:
            for i in range(200):
                a = math.pi * i / 199
                f.write(f"{1500 * math.sin(a):.6f},{1500 * (1 - math.cos(a)):.6f}\n")

    def path(self, name):
        return os.path.join(self.args.work, name)

    def expect(self, ok, message):
        if not ok:
            self.failures += 1
            print("FEHLER:", message)

    def run(self, options):
        done = subprocess.run([self.args.program] + options, cwd=self.args.work,
                              capture_output=True, text=True)
        self.expect(done.returncode == 0, f"{options}: {done.stderr}")
        return done.stdout

    def svg_widths(self, shape, lengths):
        self.run(SHAPES[shape] + ["--seam", "0", "--steps", "50", "-o", f"{shape}.svg"])
        sew = sewing_line(self.path(f"{shape}.svg"))
        bottom = max(y for _, y in sew)
        return [width_at(sew, bottom - s) for s in lengths]


def files(c):
    for shape in SHAPES:
        summary = json.loads(c.run(SHAPES[shape] + ["--summary"]))
        c.expect(summary["shape"] == shape, f"shape {summary['shape']} statt {shape}")
        for key in ["volume_m3", "surface_m2", "height_mm", "max_radius_mm", "lift_kg",
                    "payload_kg"]:
            c.expect(key in summary and summary[key] > 0, f"{shape}: {key} fehlt oder ≤ 0")
        for ext in ["pdf", "svg", "dxf"]:
            c.run(SHAPES[shape] + ["-o", f"{shape}.{ext}"])
        info = subprocess.run(["pdfinfo", c.path(f"{shape}.pdf")], capture_output=True, text=True)
        pages = [int(l.split()[1]) for l in info.stdout.splitlines() if l.startswith("Pages:")]
        c.expect(info.returncode == 0 and pages and pages[0] > 1, f"{shape}.pdf: {info.stderr}")
        sew = sewing_line(c.path(f"{shape}.svg"))
        length = max(y for _, y in sew) - min(y for _, y in sew)
        c.expect(abs(length - summary["gore_length_mm"]) < 0.5,
                 f"{shape}.svg: Länge {length:.2f}, Zusammenfassung {summary['gore_length_mm']}")
        doc = ezdxf.readfile(c.path(f"{shape}.dxf"))
        auditor = doc.audit()
        c.expect(not auditor.has_errors, f"{shape}.dxf: {auditor.errors}")
        c.expect(len(doc.modelspace().query("LWPOLYLINE POLYLINE")) > 0, f"{shape}.dxf leer")
        print(f"{shape}: {pages} Seiten, Länge {length:.2f} mm, "
              f"Volumen {summary['volume_m3']} m³, Auftrieb {summary['lift_kg']} kg")


def profile_sphere(c):
    lengths = [300 * i for i in range(1, 16)]
    sphere = c.svg_widths("sphere", lengths)
    profile = c.svg_widths("profile", lengths)
    for s, a, b in zip(lengths, sphere, profile):
        exact = 2 * math.pi * 1500 * math.sin(s / 1500) / 12
        c.expect(abs(a - exact) <= 0.5, f"Kugel bei {s} mm: {a:.3f} statt {exact:.3f}")
        c.expect(abs(b - a) <= 0.5, f"Profil bei {s} mm: {b:.3f}, Kugel {a:.3f}")
    print("größte Abweichung Profil zu Kugel:",
          f"{max(abs(a - b) for a, b in zip(sphere, profile)):.3f} mm")


def natural_widths(c):
    summary = json.loads(c.run(SHAPES["natural"] + ["--summary"]))
    length = summary["gore_length_mm"]
    lengths = [length * f for f in (0.1, 0.3, 0.5, 0.7, 0.9)]
    svg = c.svg_widths("natural", lengths)
    dumped = subprocess.run([c.args.shape_dump, "10", "300", "12"] + [str(s) for s in lengths],
                            capture_output=True, text=True, check=True).stdout.split()
    for s, got, want in zip(lengths, svg, map(float, dumped)):
        c.expect(abs(got - want) <= 0.5, f"natürlich bei {s:.1f} mm: {got:.3f} statt {want:.3f}")
        print(f"s {s:8.1f} mm: SVG {got:8.3f} mm, 2πρ/N {want:8.3f} mm")


def bad_profile(c):
    with open(c.path("schlecht.csv"), "w") as f:
        f.write("# r,z\n0,0\n100,50\n100;x\n")
    done = subprocess.run([c.args.program, "--profile", "schlecht.csv", "--summary"],
                          cwd=c.args.work, capture_output=True, text=True)
    c.expect(done.returncode == 2, f"Status {done.returncode}")
    c.expect("Zeile 4" in done.stderr and "schlecht.csv" in done.stderr, done.stderr)
    print(done.stderr.strip())


def run_in(c, options, lang):
    env = dict(os.environ)
    for name in ("LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    env["LANG"] = lang
    return subprocess.run([c.args.program] + options, cwd=c.args.work, env=env,
                          capture_output=True, text=True)


def profile_text(rows, separator):
    """Rows of (radius, height) as a profile file: "r,z" with decimal points, or "r;z" with
    decimal commas; a row that is a string stays as it is."""
    def number(value):
        text = repr(value) if isinstance(value, float) else str(value)
        return text.replace(".", ",") if separator == ";" else text
    return "".join(row if isinstance(row, str) else
                   f"{number(row[0])}{separator}{number(row[1])}\n" for row in rows)


CROSSING = [(300, 0), (1200, 1000), (800, 1400), (600, 1000), (1000, 800), (1300, 1500),
            (0, 2500)]
RUNNING_BACK = [(300, 0), (1200, 1000), (300, 0), (1200, 1000), (0, 2000)]
MESSAGES_PREFIX = "ballonschnitt-muster: --profile „p.csv“"


def profile_lines(c):
    """The profile's faults through the command line, each with its exit status and its
    message, written with decimal points and with decimal commas, under C and German."""
    # (what, rows, exit status, message after the file's name; {row} is the second point's
    # row as written). A comment heads most files, so that lines and points differ.
    cases = [
        ("kreuzt sich", ["# Profil\n"] + CROSSING, 2,
         ": Die Strecke ab Zeile 3 zum nächsten Punkt kreuzt die Strecke ab Zeile 6; ein "
         "Meridian darf sich nicht selbst kreuzen."),
        ("läuft zurück", ["# Profil\n"] + RUNNING_BACK, 2,
         ": Die Strecke ab Zeile 2 zum nächsten Punkt liegt auf der Strecke ab Zeile 3; ein "
         "Meridian darf nicht über sich selbst zurücklaufen."),
        ("berührt sich", [(300, 0), (900, 600), (900, 1200), (300, 0), (0, 2000)], 2,
         ": Die Strecke ab Zeile 1 zum nächsten Punkt berührt die Strecke ab Zeile 3; ein "
         "Meridian darf sich nicht selbst berühren."),
        ("kreuzt die Krone", ["# Profil\n", (300, 0), (1000, 1000), (500, 2000), (800, 1500)], 2,
         ": Die Strecke ab Zeile 3 zum nächsten Punkt trifft die Linie, mit der die Krone das "
         "Profil ab Zeile 5 waagrecht zur Achse schließt."),
        ("Achse in Zeile 3", ["# Profil\n", (300.5, 0), (0, 1000.5), (800, 1500), (0, 2500)], 2,
         ", Zeile 3: Bei „{row}“ berührt das Profil die Achse; zwischen Öffnung und Krone muss "
         "der Radius größer als 0 sein."),
        ("Radius negativ", ["# Profil\n", (300, 0), (-2.5, 5), (0, 100)], 2,
         ", Zeile 3: Der Radius in „{row}“ ist negativ."),
        ("leer", [], 2, ": Das Profil hat keinen Punkt, es braucht mindestens 3."),
        ("nur Kommentar", ["# r,z\n", "\n"], 2,
         ": Das Profil hat keinen Punkt, es braucht mindestens 3."),
        ("ein Punkt", [(5.5, 5)], 2, ": Das Profil hat nur einen Punkt, es braucht mindestens 3."),
        ("zwei Punkte", [(300, 0), (0, 1200.5)], 2,
         ": Das Profil hat nur 2 Punkte, es braucht mindestens 3."),
        ("1e300", [(300, 0), (1e300, 5), (0, 100)], 2,
         ": Der Meridian des Profils ist mit 2000000000000000105009520510408840497408… mm "
         "länger als 32000 mm."),
        ("Byte-Order-Mark", ["\ufeff"] + CROSSING[:2] + [(0, 2500.5)], 0, None),
    ]
    for separator in (",", ";"):
        for what, rows, status, message in cases:
            with open(c.path("p.csv"), "w", encoding="utf-8") as f:
                f.write(profile_text(rows, separator))
            quoted = [profile_text([row], separator).strip() for row in rows
                      if not isinstance(row, str)]
            for lang in ("C", "de_DE.UTF-8"):
                done = run_in(c, ["--profile", "p.csv", "--summary"], lang)
                where = f"{what} ({separator}, {lang})"
                c.expect(done.returncode == status, f"{where}: Status {done.returncode}")
                if message is None:
                    c.expect(json.loads(done.stdout)["shape"] == "profile", f"{where}: {done.stdout}")
                    continue
                # The rows quoted are each file's second point, in its own notation.
                row = quoted[1] if "{row}" in message else ""
                expected = MESSAGES_PREFIX + message.format(row=row) + "\n"
                c.expect(done.stderr == expected, f"{where}: {done.stderr!r}, erwartet {expected!r}")
            print(f"{what} ({separator}): {done.stderr.strip() or 'gelesen'}")

    # A design file's points: named by the file, the key and the point's number.
    design = {"format": "ballonschnitt-entwurf", "version": 2, "alpha": 44,
              "opening_radius": 623, "sphere_radius": 2300, "top_radius": 378, "gores": 12,
              "steps": 20, "shape": {"kind": "profile"}}
    source = "ballonschnitt-muster: Entwurf „x.ballon“, „shape.profile“"
    design_cases = [
        (CROSSING, ": Die Strecke ab Punkt 2 zum nächsten Punkt kreuzt die Strecke ab Punkt 5; "
                   "ein Meridian darf sich nicht selbst kreuzen."),
        ([(300, 0), (-2.5, 5), (0, 100)], ", Punkt 2: Der Radius in „-2.5; 5“ ist negativ."),
        ([(300, 0), (0, 500.5), (500, 1000), (0, 1500)],
         ", Punkt 2: Bei „0; 500.5“ berührt das Profil die Achse; zwischen Öffnung und Krone "
         "muss der Radius größer als 0 sein."),
        ([(300, 0), (1e300, 5), (0, 100)],
         ": Der Meridian des Profils ist mit 2000000000000000105009520510408840497408… mm "
         "länger als 32000 mm."),
    ]
    for points, message in design_cases:
        design["shape"]["profile"] = [list(p) for p in points]
        with open(c.path("x.ballon"), "w") as f:
            json.dump(design, f)
        for lang in ("C", "de_DE.UTF-8"):
            done = run_in(c, ["--design", "x.ballon", "--summary"], lang)
            expected = source + message + "\n"
            c.expect(done.returncode == 2, f"Entwurf {points}: Status {done.returncode}")
            c.expect(done.stderr == expected, f"Entwurf: {done.stderr!r}, erwartet {expected!r}")
        print(done.stderr.strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--shape-dump", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("check")
    args = parser.parse_args()
    c = Check(args)
    globals()[args.check](c)
    sys.exit(1 if c.failures else 0)


if __name__ == "__main__":
    main()
