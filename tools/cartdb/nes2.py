# SPDX-License-Identifier: GPL-3.0-or-later
"""NES 2.0 header facts of a catalogue row: CPU/PPU timing from the row's
region, the submapper where its board needs one, and the sizes of its PRG-RAM,
PRG-NVRAM and CHR-RAM. A fact the data does not give is None: the header then
keeps the field it has without the catalogue.

Every board-to-submapper rule follows the NESdev wiki's "NES 2.0 submappers"
page (and the board's mapper page where named); docs/catalogue.md lists them.
"""

import collections
import re

NTSC, PAL, MULTIPLE_REGION = 0, 1, 2

# Regions of the catalogue names whose consoles run at the PAL rate, and those
# at the NTSC rate (Brazil's PAL-M consoles run NTSC timing).
PAL_REGIONS = frozenset([
    "Europe", "Australia", "Austria", "Belgium", "Denmark", "Finland", "France", "Germany",
    "Greece", "Italy", "Netherlands", "Norway", "Portugal", "Scandinavia", "Spain", "Sweden",
    "Switzerland", "UK", "United Kingdom",
])
NTSC_REGIONS = frozenset(["Japan", "USA", "Canada", "Korea", "Brazil"])
# No-Intro's "World" is Japan, USA and Europe.
WORLD = "World"

HeaderFacts = collections.namedtuple("HeaderFacts", "timing submapper prg_ram prg_nvram chr_ram")
SILENT = HeaderFacts(None, None, None, None, None)

SubmapperRule = collections.namedtuple("SubmapperRule", "mapper boards submapper source")

_WIKI = "NESdev wiki, NES 2.0 submappers"
# Boards are matched by the software list's PCB name: a name without a maker
# prefix matches that Nintendo board under any prefix (NES-, HVC-, ...).
SUBMAPPER_RULES = (
    SubmapperRule(1, ("SEROM", "SHROM", "SH1ROM"), 5,
                  _WIKI + ", 001: 5 (32 KiB PRG, no PRG banking)"),
    SubmapperRule(4, ("HKROM",), 1, _WIKI + ", 004: 1 (MMC6)"),
    SubmapperRule(4, ("ACCLAIM-MC-ACC",), 3, _WIKI + ", 004: 3 (Acclaim MC-ACC)"),
    SubmapperRule(16, ("BANDAI-FCG-1", "BANDAI-FCG-2"), 4,
                  "NESdev wiki, INES Mapper 016 submapper table: 4 (FCG-1/2)"),
    SubmapperRule(16, ("BANDAI-LZ93D50", "BANDAI-LZ93D50+24C02"), 5,
                  "NESdev wiki, INES Mapper 016 submapper table: 5 (LZ93D50, none or 24C02)"),
    SubmapperRule(34, ("AVE-NINA-01", "AVE-NINA-02"), 1, _WIKI + ", 034: 1 (NINA-001)"),
    SubmapperRule(34, ("BNROM",), 2, _WIKI + ", 034: 2 (BNROM)"),
    SubmapperRule(71, ("CAMERICA-BF9097",), 1,
                  _WIKI + ", 071: 1 (Fire Hawk, one-screen mirroring)"),
    SubmapperRule(78, ("JALECO-JF-16",), 1, _WIKI + ", 078: 1 (Cosmo Carrier, one-screen)"),
    SubmapperRule(78, ("IREM-HOLYDIVER",), 3, _WIKI + ", 078: 3 (Holy Diver)"),
    SubmapperRule(210, ("NAMCOT-175",), 1, _WIKI + ", 210: 1 (Namco 175)"),
    SubmapperRule(210, ("NAMCOT-340",), 2, _WIKI + ", 210: 2 (Namco 340)"),
)

# The software list's slot type for entries without a PCB name.
SLOT_BOARDS = {"hkrom": "HKROM"}

# Bandai boards whose save is a serial EEPROM, PRG-NVRAM in an NES 2.0
# header: 24C01 128 bytes, 24C02 256 bytes (NESdev wiki, INES Mapper 016
# and 159).
EEPROM_SLOT_BYTES = {"lz93d50_ep1": 128, "lz93d50_ep2": 256}


def regions(name):
    """The region tags of a catalogue name: the first parenthesised group whose
    every item is a known region, else an empty tuple."""
    known = PAL_REGIONS | NTSC_REGIONS | {WORLD}
    for group in re.findall(r"\(([^()]*)\)", name):
        items = tuple(item.strip() for item in group.split(","))
        if items and all(item in known for item in items):
            return items
    return ()


def timing(name):
    """NTSC, PAL or MULTIPLE_REGION from the name's regions; None without any."""
    tags = regions(name)
    if not tags:
        return None
    pal = any(t in PAL_REGIONS for t in tags)
    ntsc = any(t in NTSC_REGIONS for t in tags)
    if WORLD in tags or (pal and ntsc):
        return MULTIPLE_REGION
    return PAL if pal else NTSC


def board_name(features):
    pcb = (features.get("pcb") or "").strip().upper()
    if pcb and pcb != "UNKNOWN":
        return pcb
    return SLOT_BOARDS.get(features.get("slot"), "")


def submapper_rule(mapper, features):
    """The rule that gives the row's board its submapper, or None."""
    pcb = board_name(features)
    if not pcb:
        return None
    _, _, bare = pcb.partition("-")
    for rule in SUBMAPPER_RULES:
        if rule.mapper != mapper:
            continue
        for board in rule.boards:
            if pcb == board or ("-" not in board and bare == board):
                return rule
    return None


def ram_sizes(software):
    """(PRG-RAM, PRG-NVRAM, CHR-RAM) bytes from the software list's data areas,
    None for each that it does not name. RAM inside the mapper counts only
    where battery-backed (MMC6's 1 KiB, the X1-005's 128 bytes): the rest
    (MMC5's ExRAM) is no PRG-RAM of the header."""
    areas = software.ram_areas or {}
    prg_ram = areas.get("wram")
    nvram = None
    for name in ("bwram", "mapper_bram"):
        if name in areas:
            nvram = (nvram or 0) + areas[name]
    eeprom = EEPROM_SLOT_BYTES.get(software.features.get("slot"))
    if eeprom is not None:
        nvram = eeprom
    chr_ram = None
    if "vram" in areas:
        chr_ram = areas["vram"] + areas.get("vram2", 0)
    return prg_ram, nvram, chr_ram


def facts(name, mapper, software):
    """The header facts of a row; `software` is None for a row of our own."""
    if software is None:
        return HeaderFacts(timing(name), None, None, None, None)
    rule = submapper_rule(mapper, software.features)
    prg_ram, nvram, chr_ram = ram_sizes(software)
    return HeaderFacts(timing(name), rule.submapper if rule else None, prg_ram, nvram, chr_ram)
