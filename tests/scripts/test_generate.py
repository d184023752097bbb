# SPDX-License-Identifier: GPL-3.0-or-later
"""The mapper script generator on small sources of its own: what the
directives keep and drop, what it refuses, and what --check reports."""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "mappers"))

import generate as gen  # noqa: E402
from table import Script  # noqa: E402

FAMILY = """//! a note for the source only
// Common text.
//@needs SELECT
//@wiring
//@use pairs
//@use pairs
//@if ram
//@use save
//@end
//@if chip=a|chip=b
const AB = 1;
//@if !ram
const AB_NO_RAM = 1;
//@else
const AB_RAM = 1;
//@end
//@end


function cpu_dump(job, size, crc) { throw "mapper @NUMBER@"; }
"""
PAIRS = "//! pairs\nfunction writePairs(job, pairs) {}\n"
SAVE = "//@use pairs\nfunction dumpSaveRam(job) {}\n"
POWER_ON = "//! the default\nfunction power_on(job) {}\n"


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.tmp.name)
        self.saved = (gen.REPO, gen.SOURCES, gen.HELPERS, gen.MAPPERS, gen.table.SCRIPTS)
        gen.REPO, gen.SOURCES = root, root / "src"
        gen.HELPERS, gen.MAPPERS = root / "src" / "helpers", root / "mapper"
        gen.HELPERS.mkdir(parents=True)
        gen.MAPPERS.mkdir()
        (gen.SOURCES / "fam.nut").write_text(FAMILY)
        (gen.HELPERS / "pairs.nut").write_text(PAIRS)
        (gen.HELPERS / "save.nut").write_text(SAVE)
        (gen.HELPERS / "power-on.nut").write_text(POWER_ON)

    def tearDown(self):
        gen.REPO, gen.SOURCES, gen.HELPERS, gen.MAPPERS, gen.table.SCRIPTS = self.saved
        self.tmp.cleanup()

    def row(self, number=7, wiring="const SELECT = 0x42;", header=None, **flags):
        header = header or f"Mapper {number}: Test boards (TEST-1).\nSecond line."
        return Script(number, "fam", header, wiring, **flags)

    def test_directives_pick_the_lines_of_the_row(self):
        cases = [
            # flags, lines that must be there, lines that must not
            ({"ram": True, "chip": "a"},
             ["const AB = 1;", "const AB_RAM = 1;", "function dumpSaveRam(job) {}"],
             ["const AB_NO_RAM = 1;"]),
            ({"chip": "b"}, ["const AB = 1;", "const AB_NO_RAM = 1;"],
             ["const AB_RAM = 1;", "function dumpSaveRam(job) {}"]),
            ({"chip": "c"}, [], ["const AB = 1;", "const AB_NO_RAM = 1;", "const AB_RAM = 1;"]),
        ]
        for flags, present, absent in cases:
            with self.subTest(flags=flags):
                lines = gen.render(self.row(**flags)).split("\n")
                for line in present:
                    self.assertIn(line, lines)
                for line in absent:
                    self.assertNotIn(line, lines)
                # The pair helper once, though asked for twice and by a helper.
                self.assertEqual(lines.count("function writePairs(job, pairs) {}"), 1)
                self.assertFalse([line for line in lines if line.startswith(("//!", "//@"))])

    def test_every_script_gets_power_on_once(self):
        # A family without one takes the default helper; one with its own
        # keeps it and gets no second.
        cases = [
            ("default", FAMILY, "function power_on(job) {}"),
            ("own", FAMILY + "\nfunction power_on(job) { cpu_write(job, 1, 2); }\n",
             "function power_on(job) { cpu_write(job, 1, 2); }"),
        ]
        for name, source, expected in cases:
            with self.subTest(name):
                (gen.SOURCES / "fam.nut").write_text(source)
                lines = gen.render(self.row()).split("\n")
                self.assertEqual([l for l in lines if l.startswith("function power_on")],
                                 [expected])

    def test_opening_lines_then_wiring_and_number(self):
        text = gen.render(self.row(ram=True, chip="a"))
        lines = text.split("\n")
        self.assertEqual(lines[0], "// Mapper 7: Test boards (TEST-1).")
        self.assertEqual(lines[1], "// Generated from tools/mappers/src/fam.nut by "
                                   "`python3 tools/mappers/generate.py`.")
        self.assertEqual(lines[2], "// SPDX-License-Identifier: GPL-3.0-or-later")
        self.assertEqual(lines[3:5], ["// Second line.", "// Common text."])
        self.assertIn("const SELECT = 0x42;", lines)
        self.assertIn('throw "mapper 7"', text)
        self.assertNotIn("\n\n\n", text, "blank lines are folded")
        self.assertTrue(text.endswith("}\n"))

    def test_refuses_rows_that_do_not_fit_their_source(self):
        cases = [
            ("missing wiring", self.row(wiring=""), "does not define SELECT"),
            ("unknown flag", self.row(chip="a", rom=True), "no flag ['rom']"),
            ("wrong number", self.row(header="Mapper 8: Other boards."), "'Mapper 7:'"),
            ("no source", Script(7, "nofamily", "Mapper 7: X.", ""), "no source"),
            ("long line", self.row(header="Mapper 7: " + "x" * 100), "longer than 100 columns"),
        ]
        for name, row, message in cases:
            with self.subTest(name):
                with self.assertRaises(gen.SourceError) as raised:
                    gen.render(row)
                self.assertIn(message, str(raised.exception))

    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        argv = sys.argv
        sys.argv = ["generate.py", *args]
        try:
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                status = gen.main()
        finally:
            sys.argv = argv
        return status, out.getvalue() + err.getvalue()

    def test_check_names_stale_and_orphaned_scripts_and_writes_nothing(self):
        gen.table.SCRIPTS = [self.row(chip="a")]
        self.assertEqual(self.run_main()[0], 0)
        script = gen.MAPPERS / "7.nut"
        self.assertEqual(self.run_main("--check"), (0, ""))

        script.write_text(script.read_text().replace("0x42", "0x43"))
        orphan = gen.MAPPERS / "9.nut"
        orphan.write_text("// Mapper 9: X.\n" + gen.GENERATED_MARK + "fam.nut by ...\n")
        hand = gen.MAPPERS / "5.nut"
        hand.write_text("// Mapper 5: written by hand.\n")
        status, report = self.run_main("--check")
        self.assertEqual(status, 1)
        self.assertIn("mapper/7.nut is not what its source gives: run "
                      "`python3 tools/mappers/generate.py`", report)
        self.assertIn("mapper/9.nut says it is generated", report)
        self.assertNotIn("5.nut", report)
        self.assertIn("0x43", script.read_text(), "--check writes nothing")

        self.assertEqual(self.run_main()[0], 1, "the orphan is still there")
        self.assertIn("0x42", script.read_text())


if __name__ == "__main__":
    unittest.main()
