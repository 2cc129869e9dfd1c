# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line as a careless or hostile user tries it: outputs that would overwrite an
input or each other, a missing folder after another file was written, a full or closed
standard output, inputs that never end, a display that is not there, more gores than anyone
cuts. Each case runs in a German and a neutral environment and must give its exit status and
a message naming the cause, and leave every file it names byte for byte as it was."""

import argparse
import json
import os
import resource
import shutil
import subprocess
import sys
import threading

DESIGN = {"format": "ballonschnitt-entwurf", "version": 1, "alpha": 40, "opening_radius": 150,
          "sphere_radius": 550, "top_radius": 80, "gores": 8, "steps": 12}
PROFILE = "300,0\n1000,1000\n800,1800\n0,2300\n"


class Case:
    def __init__(self, name, options, status, words, keep=(), env=None, stdout=None,
                 before=None, shell=None):
        self.name = name
        self.options = options
        self.status = status
        self.words = words  # each must stand in the message
        self.keep = keep  # files that must stay as they were
        self.env = env or {}
        self.stdout = stdout  # "full", "closed" or None
        self.before = before  # prepares the folder
        self.shell = shell


def link_to_design(work):
    os.symlink("entwurf.ballon", os.path.join(work, "verweis.svg"))


def make_folder(work):
    os.mkdir(os.path.join(work, "ordner.svg"))


def design_with(work, **values):
    with open(os.path.join(work, "viele.ballon"), "w") as handle:
        json.dump(dict(DESIGN, **values), handle)


CASES = [
    Case("Entwurf überschreibt sich selbst",
         ["--design", "entwurf.ballon", "--format", "svg", "-o", "entwurf.ballon"], 2,
         ["-o", "entwurf.ballon", "--design", "keine Datei geschrieben"], keep=["entwurf.ballon"]),
    Case("Entwurf über einen Verweis",
         ["--design", "entwurf.ballon", "-o", "verweis.svg"], 2, ["-o", "--design"],
         keep=["entwurf.ballon"], before=link_to_design),
    Case("Profil als Ausgabe",
         ["--shape", "profile", "--profile", "profil.csv", "--format", "dxf", "-o", "profil.csv"],
         2, ["-o", "--profile"], keep=["profil.csv"]),
    Case("Plan und Muster in einer Datei",
         ["--roll", "1500", "--plan", "plan.svg", "-o", "plan.svg"], 2,
         ["--plan", "-o", "dieselbe Datei"], keep=["plan.svg"]),
    Case("Ordner fehlt nach dem Plan",
         ["--roll", "1500", "--plan", "plan.svg", "-o", "fehlt/x.svg"], 2,
         ["-o", "Ordner", "fehlt/x.svg", "keine Datei geschrieben"], keep=["plan.svg"]),
    Case("Ausgabe ist ein Ordner", ["-o", "ordner.svg"], 2, ["-o", "Ordner"],
         before=make_folder),
    Case("Muster scheitert nach dem Plan",
         ["--roll", "1500", "--plan", "neu.svg", "--format", "svg", "-o", "/dev/full"], 2,
         ["-o", "kein Platz", "Schon geschrieben", "neu.svg", "--plan"]),
    Case("Zusammenfassung auf vollen Datenträger", ["--summary"], 2,
         ["--summary", "Standardausgabe", "kein Platz"], stdout="full"),
    Case("Zusammenfassung ohne Standardausgabe", ["--summary"], 2,
         ["--summary", "Standardausgabe", "Verbindung geschlossen"], stdout="closed"),
    Case("Hilfe auf vollen Datenträger", ["--help"], 2, ["Standardausgabe", "kein Platz"],
         stdout="full"),
    Case("Profil ohne Ende", ["--profile", "/proc/self/pagemap", "--summary"], 2,
         ["--profile", "/proc/self/pagemap", "zu groß"]),
    Case("Entwurf ohne Ende", ["--design", "/proc/self/pagemap", "--summary"], 2,
         ["--design", "/proc/self/pagemap", "zu groß"]),
    Case("Profil fehlt", ["--profile", "weg/profil.csv", "--summary"], 2,
         ["--profile", "„weg/profil.csv“", "fehlt"]),
    Case("Profil ist ein Ordner", ["--profile", ".", "--summary"], 2, ["--profile", "Ordner"]),
    Case("Profil aus einer Pipe", ["--profile", "/dev/stdin", "--shape", "profile", "--summary"],
         0, [], shell="cat profil.csv | "),
    Case("Anzeige xcb ohne Bildschirm", ["--summary"], 0, [],
         env={"QT_QPA_PLATFORM": "xcb"}),
    Case("Anzeige wayland", ["--summary"], 0, [], env={"QT_QPA_PLATFORM": "wayland"}),
    Case("-platform", ["-platform", "foo", "--summary"], 0, []),
    Case("32767 Bahnen", ["--gores", "32767", "--sheet", "100x100", "--summary"], 2,
         ["--gores", "32767", "999"]),
    Case("Kugel mit 1000 Bahnen", ["--shape", "sphere", "--gores", "1000", "--summary"], 2,
         ["--gores", "1000"]),
    # A terminal would obey the escape, and the direction mark would show the name reversed.
    Case("Steuerzeichen im Namen", ["-o", "fehlt\x1b[31m\u202egvs/x.svg"], 2,
         ["\\x1b[31m\\u202egvs", "Ordner"]),
    Case("Entwurf mit 5000 Bahnen", ["--design", "viele.ballon", "--summary"], 2,
         ["viele.ballon", "gores", "5000"], before=lambda work: design_with(work, gores=5000)),
]


def prepare(work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "entwurf.ballon"), "w") as handle:
        json.dump(DESIGN, handle)
    with open(os.path.join(work, "profil.csv"), "w") as handle:
        handle.write(PROFILE)
    with open(os.path.join(work, "plan.svg"), "w") as handle:
        handle.write("alter Plan")


def contents(work, names):
    found = {}
    for name in names:
        with open(os.path.join(work, name), "rb") as handle:
            found[name] = handle.read()
    return found


def run(program, work, case, lang):
    env = dict(os.environ)
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "QT_QPA_PLATFORM", "DISPLAY",
                 "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env["LANG"] = lang
    env.update(case.env)
    if case.shell is not None:
        command = case.shell + " ".join(f"'{part}'" for part in [program] + case.options)
        return subprocess.run(command, shell=True, cwd=work, env=env, capture_output=True)
    if case.stdout == "full":
        with open("/dev/full", "wb") as full:
            done = subprocess.run([program] + case.options, cwd=work, env=env, stdout=full,
                                  stderr=subprocess.PIPE)
        return done
    if case.stdout == "closed":
        # The shell closes standard output before the program starts.
        command = " ".join(f"'{part}'" for part in [program] + case.options) + " >&-"
        return subprocess.run(command, shell=True, cwd=work, env=env, capture_output=True)
    return subprocess.run([program] + case.options, cwd=work, env=env, capture_output=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    failures = 0
    for lang in ("de_DE.UTF-8", "C"):
        for case in CASES:
            work = os.path.join(args.work, lang)
            prepare(work)
            if case.before:
                case.before(work)
            kept = contents(work, case.keep)
            done = run(args.program, work, case, lang)
            message = done.stderr.decode("utf-8", "replace").strip()
            problems = []
            if done.returncode != case.status:
                problems.append(f"Status {done.returncode} statt {case.status}")
            problems += [f"„{word}“ fehlt" for word in case.words if word not in message]
            if case.status == 0 and case.stdout is None:
                try:
                    json.loads(done.stdout)
                except ValueError:
                    problems.append("keine Zusammenfassung")
            for name, before in kept.items():
                if contents(work, [name])[name] != before:
                    problems.append(f"{name} verändert")
            if problems:
                failures += 1
                print(f"FEHLER {lang} {case.name}: {'; '.join(problems)}\n  {message}")
            else:
                print(f"{lang} {case.name} -> {done.returncode}: {message}")
    # The help says that no display is needed, whatever the environment names.
    shown = subprocess.run([args.program, "--help"], capture_output=True, text=True).stdout
    if "offscreen" not in shown or "-platform" not in shown:
        failures += 1
        print("FEHLER: --help sagt nicht, dass immer ohne Anzeige gezeichnet wird")
    # An input that never ends is refused while it is read, in little memory.
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
    print(f"Höchster Speicher eines Laufs: {peak} MB")
    if peak > 300:
        failures += 1
        print(f"FEHLER: ein Lauf brauchte {peak} MB")
    print(f"{failures} Fehler")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
