# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks of the command line's files share: a fresh work folder, the program run in
it in a given locale, and a count of what went wrong."""

import os
import shutil
import subprocess


class ProgramCheck:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        self.failures = 0

    def expect(self, condition, message):
        if not condition:
            self.failures += 1
            print("FEHLER:", message)

    def path(self, name):
        return os.path.join(self.work, name)

    def run(self, options, lang="C", expect_ok=True):
        env = dict(os.environ)
        # No display and no platform named: the program must choose offscreen by itself.
        for name in ("LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE", "QT_QPA_PLATFORM",
                     "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env["LANG"] = lang
        done = subprocess.run([self.program] + options, cwd=self.work, env=env,
                              capture_output=True, text=True)
        if expect_ok and done.returncode != 0:
            raise SystemExit(f"ballonschnitt-muster {options} scheiterte: {done.stderr}")
        return done
