# SPDX-License-Identifier: GPL-3.0-or-later
# The compile probe over a small tree of three layers, each with an include
# root of its own as the build makes them, and the faults it must report.

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import probe_layers

TABLE = """\
low   low/
high  high/  low
top   top/   high
tests tests/ low high top
"""

FILES = {
    "low/low.h": "#pragma once\nint low();\n",
    "high/high.h": '#pragma once\n#include "low/low.h"\nint high();\n',
    "top/top.h": '#pragma once\n#include "high/high.h"\n',
    "tests/fixture.h": "#pragma once\n",
}

COMPILER = os.environ.get("CXX") or shutil.which("c++") or shutil.which("g++")


def run_probe(root, include_dirs, compiler=COMPILER):
    """The probe's output and exit code; include_dirs maps a layer to its
    folders, each a path below root."""
    targets = os.path.join(root, "targets.txt")
    with open(targets, "w", encoding="utf-8") as f:
        for layer, dirs in include_dirs.items():
            f.write(f"{layer}\t{';'.join(os.path.join(root, d) for d in dirs)}\t\n")
    run = subprocess.run(
        [sys.executable, probe_layers.__file__, "--root", root,
         "--table", os.path.join(root, "layers.txt"), "--targets", targets,
         "--compiler", compiler, "low", "high", "top", "tests"],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
    return run.stdout, run.returncode


@unittest.skipUnless(COMPILER, "no C++ compiler on the path")
class CompileProbe(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="probe-")
        self.addCleanup(shutil.rmtree, self.root)
        for path, text in {**FILES, "layers.txt": TABLE}.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        # One include root per layer: a folder holding a link to the layer's.
        for layer in ("low", "high", "top"):
            os.makedirs(os.path.join(self.root, "roots", layer))
            os.symlink(os.path.join(self.root, layer),
                       os.path.join(self.root, "roots", layer, layer))

    def test_own_roots_pass_and_headers_of_allowed_headers_are_let_through(self):
        out, code = run_probe(self.root, {
            "low": ["roots/low"],
            "high": ["roots/high", "roots/low"],
            "top": ["roots/top", "roots/high", "roots/low"],
        })
        self.assertEqual(code, 0, out)
        self.assertIn("3 libraries", out)
        self.assertIn("top reaches low only as the headers it may include need", out)

    def test_each_fault_is_one_line_naming_the_layer(self):
        cases = [
            ("the source root on the path", {"low": ["roots/low", "."]},
             "low: high/high.h is within reach of the library's include path"),
            ("a layer linked upward", {"low": ["roots/low", "roots/top"]},
             "low: top/top.h is within reach"),
            ("its own header out of reach", {"high": ["roots/low"]},
             "high: its own header high/high.h does not compile"),
        ]
        for what, dirs, line in cases:
            with self.subTest(what):
                out, code = run_probe(self.root, dirs)
                self.assertEqual(code, 1, out)
                self.assertIn(line, out)

    def test_a_compiler_that_fails_everything_is_no_pass(self):
        out, code = run_probe(self.root, {"low": ["roots/low"]}, compiler=shutil.which("false"))
        self.assertEqual(code, 1, out)
        self.assertIn("the probe cannot be trusted", out)


if __name__ == "__main__":
    unittest.main()
