# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check over small trees that each hold one kind of fault.

import os
import tempfile
import unittest

import check_layers

TABLE = """\
group base low
low   low/
high  high/  base
tests tests/ low high
search tests/support
"""


def problems(files, table=TABLE):
    with tempfile.TemporaryDirectory(prefix="layers-") as root:
        for path, text in {**files, "layers.txt": table}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return check_layers.check(root, os.path.join(root, "layers.txt"),
                                  ["low", "high", "tests"])


class LayerCheck(unittest.TestCase):
    def test_includes_down_the_table_pass(self):
        self.assertEqual(problems({
            "low/b.h": "#pragma once\n",
            "low/b.cpp": '#include "low/b.h"\n#include <vector>\n',
            "high/a.cpp": '#include "low/b.h"\n#include "a.moc"\n',
            "tests/support/fixture.h": '#include "low/b.h"\n',
            "tests/t/a_test.cpp": '#include "fixture.h"\n#include "low/b.h"\n',
        }), [])

    def test_each_fault_is_one_line_naming_the_file(self):
        cases = [
            ("an include up the table",
             {"low/b.cpp": '#include "high/a.h"\n', "high/a.h": ""}, "low/b.cpp:1: low may not"),
            ("a header of no layer",
             {"high/a.cpp": '#include "other/x.h"\n', "other/x.h": ""}, "high/a.cpp:1: high may"),
            ("an include of no file", {"high/a.cpp": '\n#include "low/gone.h"\n'},
             'high/a.cpp:2: "low/gone.h" is no file'),
            ("a unit cycle", {
                "low/x.h": '#include "low/y.h"\n', "low/y.h": "",
                "low/y.cpp": '#include "low/x.h"\n', "low/x.cpp": "",
            }, "unit include cycle: low/x -> low/y -> low/x"),
        ]
        for what, files, expected in cases:
            with self.subTest(what):
                found = problems(files)
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])

    def test_a_file_in_a_checked_folder_outside_every_layer_fails(self):
        table = "low low/x.h\n"
        found = problems({"low/x.h": "", "low/y.h": ""}, table)
        self.assertEqual(len(found), 1, found)
        self.assertIn("low/y.h: belongs to no layer", found[0])

    def test_a_circle_in_the_table_fails(self):
        table = "low low/ high\nhigh high/ low\n"
        found = problems({"low/b.h": ""}, table)
        self.assertTrue(any("allow each other in a circle" in p for p in found), found)

    def test_a_group_name_that_is_no_layer_fails(self):
        found = problems({"low/b.h": ""}, "low low/ nothing\n")
        self.assertTrue(any("allows nothing, which is no layer" in p for p in found), found)


if __name__ == "__main__":
    unittest.main()
