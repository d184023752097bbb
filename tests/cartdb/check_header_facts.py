#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the NES 2.0 facts of every ROM row in cartdb/tables.cpp against its
sources: the software list's entry with the row's chips (RAM areas, board),
the submapper table of docs/catalogue.md, and the regions of the row's name.

    python3 check_header_facts.py --data DIR

Exit 1 with one line per row whose facts differ.
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "cartdb"))
from crc32combine import combine_parts  # noqa: E402

UNKNOWN = None
PAL = {"Europe", "Australia", "Austria", "Belgium", "Denmark", "Finland", "France", "Germany",
       "Greece", "Italy", "Netherlands", "Norway", "Portugal", "Scandinavia", "Spain", "Sweden",
       "Switzerland", "UK", "United Kingdom"}
NTSC = {"Japan", "USA", "Canada", "Korea", "Brazil"}


def unescape(literal):
    return re.sub(r"\\u([0-9A-F]{4})|\\U([0-9A-F]{8})|\\(.)",
                  lambda m: chr(int(m.group(1) or m.group(2), 16)) if not m.group(3)
                  else m.group(3), literal)


def table_rows(tables):
    text = tables.read_text(encoding="utf-8")
    names = {m.group(1): unescape(m.group(2))
             for m in re.finditer(r'constexpr char16_t (kName\d+)\[\] = u"((?:[^"\\]|\\.)*)";',
                                  text)}
    rom = text[text.index("const RomRow kRomTable[] = {"):]
    rom = rom[:rom.index("};")]
    rows = []
    for m in re.finditer(r"\{(kName\d+), (\d+), (\d+), 0x([0-9A-F]{8}), (\d+), 0x([0-9A-F]{8}), "
                         r"(\d+), 0x[0-9A-F]{8}, (\d+)(?:, \d+)?\},", rom):
        rows.append((names[m.group(1)], int(m.group(4), 16), int(m.group(5)),
                     int(m.group(6), 16), int(m.group(7)), int(m.group(8))))
    facts_text = text[text.index("const RomHeaderFacts kRomHeaderTable[] = {"):]
    facts_text = facts_text[:facts_text.index("};")]
    facts = [tuple(None if v.strip() == "kNo" else int(v) for v in m.group(1).split(","))
             for m in re.finditer(r"\{([^{}]*)\},", facts_text)]
    return rows, facts


def software_by_image(mame):
    entries = {}
    for sw in ET.parse(mame).getroot().findall("software"):
        part = sw.find("part")
        features = {f.get("name"): f.get("value") for f in part.findall("feature")}
        areas = {a.get("name"): a for a in part.findall("dataarea")}
        chips = {}
        for name in ("prg", "chr"):
            roms = [r for r in areas[name].findall("rom")
                    if r.get("loadflag") != "reload"] if name in areas else []
            if any(r.get("crc") is None for r in roms):
                break
            chips[name] = combine_parts([(int(r.get("crc"), 16), int(r.get("size"), 0))
                                         for r in roms])
        else:
            sizes = {n: int(a.get("size"), 0) for n, a in areas.items()}
            entries.setdefault(chips["prg"] + chips["chr"], (features, sizes))
    return entries


def submapper_table(doc):
    rules = {}
    for m in re.finditer(r"^\| (\d+) \| ([A-Z0-9+*-]+) \| (\d+) \| [^|]+ \|$",
                         doc.read_text(encoding="utf-8"), re.M):
        rules[(int(m.group(1)), m.group(2))] = int(m.group(3))
    return rules


def expected_timing(name):
    for group in re.findall(r"\(([^()]*)\)", name):
        tags = {t.strip() for t in group.split(",")}
        if not tags <= PAL | NTSC | {"World"}:
            continue
        if "World" in tags or (tags & PAL and tags & NTSC):
            return 2
        return 1 if tags & PAL else 0
    return UNKNOWN


def expected_submapper(rules, mapper, features):
    pcb = (features.get("pcb") or "").upper()
    if not pcb or pcb == "UNKNOWN":
        pcb = "HKROM" if features.get("slot") == "hkrom" else ""
    bare = pcb.partition("-")[2]
    for board in (pcb, bare):
        if (mapper, board) in rules and (board == pcb or "-" not in board):
            return rules[(mapper, board)]
    return UNKNOWN


def expected_ram(features, sizes):
    nvram = None
    for name in ("bwram", "mapper_bram"):
        if name in sizes:
            nvram = (nvram or 0) + sizes[name]
    nvram = {"lz93d50_ep1": 128, "lz93d50_ep2": 256}.get(features.get("slot"), nvram)
    chr_ram = sizes["vram"] + sizes.get("vram2", 0) if "vram" in sizes else None
    return sizes.get("wram"), nvram, chr_ram


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", type=pathlib.Path, required=True)
    args = parser.parse_args(argv)
    rows, facts = table_rows(REPO / "cartdb" / "tables.cpp")
    entries = software_by_image(args.data / "mame-nes.xml")
    rules = submapper_table(REPO / "docs" / "catalogue.md")
    problems = []
    if len(rows) != len(facts) or not rows:
        problems.append("%d ROM rows but %d header entries" % (len(rows), len(facts)))
    for index, (row, fact) in enumerate(zip(rows, facts)):
        name, prg_crc, prg_size, chr_crc, chr_size, mapper = row
        entry = entries.get((prg_crc, prg_size, chr_crc, chr_size))
        if entry is None:
            # A row of our own: only the name's regions speak.
            want = (expected_timing(name), None, None, None, None)
        else:
            features, sizes = entry
            want = ((expected_timing(name), expected_submapper(rules, mapper, features))
                    + expected_ram(features, sizes))
        if tuple(fact) != want:
            problems.append("row %d %s: table %s, sources %s" % (index, name, fact, want))
    for line in problems:
        print(line, file=sys.stderr)
    print("%d rows checked, %d differ" % (len(rows), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
