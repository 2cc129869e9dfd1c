# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a half gore's pattern on 500 x 750 mm sheets as SVG and PDF, with its cutting plan,
and reads them back with svgelements and pdftotext: the pieces across the centre line carry
the fold line and "im Stoffbruch", the others "2× spiegelbildlich"; the plan holds every piece
of the whole gore, the second of each mirrored pair labelled "gespiegelt", and the PDF's plan
legend says that the pieces are drawn opened out."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata

SKIPPED = 77  # ctest counts this status as skipped

try:
    import svgelements
except ImportError as missing:
    print(f"Übersprungen: {missing.name} fehlt (Paket python3-svgelements).")
    sys.exit(SKIPPED)
if shutil.which("pdftotext") is None:
    print("Übersprungen: pdftotext fehlt (Paket poppler-utils).")
    sys.exit(SKIPPED)


def run(muster, *options):
    done = subprocess.run([muster, *options], capture_output=True, text=True, check=False)
    assert done.returncode == 0, f"{options}: {done.returncode} {done.stderr}"
    return done.stdout


def layer(svg, name):
    group = svg.get_element_by_id(name)
    assert group is not None, f"Ebene {name} fehlt"
    return list(group.select())


def texts_of(elements):
    return [e.text for e in elements if isinstance(e, svgelements.Text)]


def main():
    muster = sys.argv[1]
    work = tempfile.mkdtemp(prefix="half_gore_")
    options = ["--half", "--sheet", "500x750"]
    summary = json.loads(run(muster, *options, "--summary"))
    half = summary["half_gore"]
    pieces = summary["pieces"]
    assert half["fold_pieces"] > 0 and half["mirrored_pieces"] > 0, half
    assert len(pieces) == half["fold_pieces"] + half["mirrored_pieces"]
    fold = sum(1 for p in pieces if p["cut_as"] == "fold")
    mirrored = sum(1 for p in pieces if p["cut_as"] == "mirrored_pair")
    assert (fold, mirrored) == (half["fold_pieces"], half["mirrored_pieces"])
    assert summary["per_gore"]["pieces"] == fold + 2 * mirrored

    svg_file = os.path.join(work, "halbe.svg")
    plan_file = os.path.join(work, "plan.svg")
    pdf_file = os.path.join(work, "halbe.pdf")
    run(muster, *options, "--format", "svg", "-o", svg_file, "--plan", plan_file)
    run(muster, *options, "--format", "pdf", "-o", pdf_file)

    svg = svgelements.SVG.parse(svg_file, ppi=1 / 0.0393701)
    notes = texts_of(layer(svg, "stuecke"))
    assert notes.count("im Stoffbruch") == fold, notes
    assert notes.count("2× spiegelbildlich") == mirrored, notes
    # One fold line along every piece on the fold, none along the mirrored pieces.
    centre = [e for e in layer(svg, "mittellinie") if isinstance(e, svgelements.Shape)]
    assert len(centre) == fold, f"{len(centre)} Mittellinien für {fold} Stücke im Stoffbruch"

    plan = svgelements.SVG.parse(plan_file, ppi=1 / 0.0393701)
    placed = [e for e in layer(plan, "zuschnitt") if isinstance(e, svgelements.Path)]
    gores = summary["gores"]
    assert len(placed) == (fold + 2 * mirrored) * gores, len(placed)
    assert len({e.id for e in placed}) == len(placed), "ids der Stücke doppelt"
    labels = texts_of(layer(plan, "beschriftung"))
    assert sum(1 for t in labels if t.endswith("gespiegelt")) == mirrored * gores, labels[:5]

    text = subprocess.run(["pdftotext", pdf_file, "-"], capture_output=True, text=True,
                          check=True).stdout
    # The PDF's fonts set "ff" as one ligature.
    flat = " ".join(unicodedata.normalize("NFKC", text).split())
    assert "2× spiegelbildlich" in flat, "PDF: 2× spiegelbildlich fehlt"
    assert "im Stoffbruch" in flat, "PDF: im Stoffbruch fehlt"
    assert "Stücke ungefaltet" in flat, "PDF: Legende des Zuschnittplans"
    shutil.rmtree(work)
    print(f"halbe Bahn: {fold} im Stoffbruch, {mirrored} spiegelbildlich, "
          f"{len(placed)} Stücke im Plan")


if __name__ == "__main__":
    main()
