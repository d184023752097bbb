# SPDX-License-Identifier: GPL-3.0-or-later
"""Readers of the four public inputs of the catalogue."""

import collections
import csv
import html
import re
import xml.etree.ElementTree as ET

from crc32combine import combine_parts

# MAME data areas that hold the cartridge's battery-backed RAM.
BATTERY_AREAS = ("bwram", "mapper_bram")
# Every RAM data area: work RAM, battery RAM, RAM inside the mapper, CHR RAM.
RAM_AREAS = ("wram", "bwram", "mapper_ram", "mapper_bram", "vram", "vram2")

Software = collections.namedtuple(
    "Software",
    "name cloneof description alt_title jpn_dates features prg chr battery_size problem "
    "ram_areas",
    defaults=(None,),
)


def _int_size(text):
    return int(text, 0)


def _int_offset(text):
    # Software-list offsets are hexadecimal, with or without the 0x prefix.
    return int(text or "0", 16)


def _chip_area(area):
    """(crc, size) of a data area's chips laid end to end, or a problem text."""
    roms = [rom for rom in area.findall("rom") if rom.get("loadflag") != "reload"]
    parts = []
    position = 0
    for rom in roms:
        if rom.get("loadflag") == "fill":
            return None, "filled bytes in %s" % area.get("name")
        if rom.get("crc") is None:
            return None, "chip without CRC in %s" % area.get("name")
        if _int_offset(rom.get("offset")) != position:
            return None, "chips of %s not contiguous" % area.get("name")
        size = _int_size(rom.get("size"))
        parts.append((int(rom.get("crc"), 16), size))
        position += size
    return combine_parts(parts), None


def _japanese_dates(release):
    """The YYYYMMDD dates of a release text that are Japanese or unmarked."""
    dates = []
    for match in re.finditer(r"(\d{8})\s*(?:\((\w+)\))?", release or ""):
        if match.group(2) in (None, "JPN"):
            dates.append(match.group(1))
    return tuple(dates)


def read_mame(path):
    root = ET.parse(path).getroot()
    result = []
    for sw in root.findall("software"):
        info = {i.get("name"): i.get("value") for i in sw.findall("info")}
        part = sw.find("part")
        features = {f.get("name"): f.get("value") for f in part.findall("feature")}
        areas = {a.get("name"): a for a in part.findall("dataarea")}
        prg = chr_ = (0, 0)
        problem = None
        if "prg" in areas:
            prg, problem = _chip_area(areas["prg"])
        else:
            problem = "no PRG data area"
        if not problem and "chr" in areas:
            chr_, problem = _chip_area(areas["chr"])
        battery = 0
        for name in BATTERY_AREAS:
            if name in areas:
                battery = max(battery, _int_size(areas[name].get("size")))
        result.append(
            Software(
                name=sw.get("name"),
                cloneof=sw.get("cloneof"),
                description=sw.find("description").text.strip(),
                alt_title=info.get("alt_title"),
                jpn_dates=_japanese_dates(info.get("release")),
                features=features,
                prg=prg,
                chr=chr_,
                battery_size=battery,
                problem=problem,
                ram_areas={name: _int_size(areas[name].get("size"))
                           for name in RAM_AREAS if name in areas},
            )
        )
    return result


NoIntroEntry = collections.namedtuple("NoIntroEntry", "name size")


def read_nointro(path):
    """Headerless-image CRC -> catalogue name (the file name without '.unh')."""
    text = open(path, encoding="utf-8").read()
    version = re.search(r'^\s*version\s+"([^"]*)"', text, re.M)
    entries = {}
    pattern = r'rom \( name "((?:[^"\\]|\\.)*)\.unh" size (\d+) crc ([0-9A-Fa-f]{8})'
    for match in re.finditer(pattern, text):
        crc = int(match.group(3), 16)
        entry = NoIntroEntry(match.group(1), int(match.group(2)))
        # The first entry for a CRC in file order wins.
        entries.setdefault(crc, entry)
    return entries, version.group(1) if version else None


NestopiaEntry = collections.namedtuple("NestopiaEntry", "mappers pads")


def read_nestopia(path):
    """PRG+CHR CRC -> the mapper numbers and solder-pad settings listed for it."""
    root = ET.parse(path).getroot()
    entries = {}
    for game in root.findall("game"):
        for cart in game.findall("cartridge"):
            crc = int(cart.get("crc"), 16)
            mappers, pads = entries.setdefault(crc, NestopiaEntry(set(), set()))
            for board in cart.findall("board"):
                if board.get("mapper") is not None:
                    mappers.add(int(board.get("mapper")))
                pad = board.find("pad")
                if pad is not None:
                    pads.add((pad.get("h"), pad.get("v")))
    return entries


Release = collections.namedtuple("Release", "id date title publisher")


def read_releases(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    return [
        Release(
            id=int(row["id"]),
            date=row["release_date"].strip(),
            title=html.unescape(row["title"]).strip(),
            publisher=html.unescape(row["publisher"]).strip(),
        )
        for row in rows
    ]
