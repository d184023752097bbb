# SPDX-License-Identifier: GPL-3.0-or-later
"""Documented board facts: which iNES mapper a board is, whether it switches
its nametable mirroring itself, and what save memory it keeps.

The board-to-mapper rows follow the NESdev wiki's board and mapper pages.
They give the mapper of images that Nestopia's database does not list, and of
the few boards that it files under another number.
"""


# Nintendo board names (without the NES-/HVC- prefix) by iNES mapper.
_NINTENDO_BOARDS = {
    0: "NROM NROM-128 NROM-256 HROM RROM RROM-128 SROM RTROM STROM FAMILYBASIC",
    1: "SAROM SBROM SCROM SC1ROM SEROM SFROM SF1ROM SGROM SHROM SH1ROM SIROM SJROM SKROM "
    "SLROM SL1ROM SL2ROM SL3ROM SLRROM SMROM SNROM SOROM SUROM SXROM SZROM "
    "SKEPROM SIEPROM SNWEPROM",
    2: "UNROM UOROM UNEPROM",
    3: "CNROM",
    4: "TBROM TEROM TFROM TGROM TKROM TLROM TL1ROM TL2ROM TLBROM TNROM TR1ROM TSROM TVROM "
    "TKEPROM HKROM",
    5: "EKROM ELROM ETROM EWROM",
    7: "AMROM ANROM AN1ROM AOROM",
    9: "PNROM PEEOROM",
    10: "FJROM FKROM",
    13: "CPROM",
    34: "BNROM",
    66: "GNROM MHROM",
    94: "UN1ROM",
    118: "TLSROM TKSROM",
    119: "TQROM",
}

NINTENDO_BOARD_MAPPERS = {
    board: mapper for mapper, names in _NINTENDO_BOARDS.items() for board in names.split()
}

# Makers that built boards of Nintendo's designs under their own prefix.
_NINTENDO_DESIGN_PREFIXES = ("NES", "HVC", "KONAMI", "TAITO", "BANDAI", "NAMCOT")

# Other boards by their full name.
OTHER_BOARD_MAPPERS = {
    "COLORDREAMS-74*377": 11,
    "CAMERICA-BF9093": 71,
    "CAMERICA-BF9096": 232,
    "AVE-NINA-03": 79,
    "AVE-NINA-06": 79,
    "TAITO-TC0190FMC": 33,
    "TAITO-X1-005": 80,
    "TAITO-X1-017": 82,
    "TENGEN-800032": 64,
    "NAMCOT-163": 19,
    "KONAMI-VRC-7": 85,
    "SUNSOFT-1": 184,
    "SUNSOFT-4": 68,
    "SUNSOFT-5B": 69,
    "SACHEN-8259A": 141,
    "SACHEN-8259B": 138,
    "SACHEN-8259C": 139,
    "SACHEN-8259D": 137,
    "BANDAI-FCG-1": 16,
    "BANDAI-FCG-2": 16,
    "BANDAI-JUMP2": 153,
    "BANDAI-LZ93D50+24C01": 159,
    "BANDAI-LZ93D50+24C02": 16,
    "BMC-FK23C": 176,
    "BMC-FK23CA": 176,
    "UNL-NANJING": 163,
    "UNL-H2288": 123,
    "UNL-LH32": 125,
    "UNL-KS7057": 220,
    "BMC-N625092": 221,
    "UNL-TEK90": 90,
}

# Boards that Nestopia files under another mapper than the NESdev wiki: its
# database puts Bandai's FCG-1 and FCG-2 (mapper 16, CHR ROM) under 153, the
# number of the Famicom Jump II board with CHR RAM and an outer PRG bank.
CORRECTED_BOARDS = frozenset(["BANDAI-FCG-1", "BANDAI-FCG-2"])

# Board families by the software list's slot type, for entries without a PCB name.
SLOT_MAPPERS = {
    "nrom": 0,
    "sxrom": 1,
    "sorom": 1,
    "szrom": 1,
    "uxrom": 2,
    "cnrom": 3,
    "txrom": 4,
    "hkrom": 4,
    "exrom": 5,
    "axrom": 7,
    "pxrom": 9,
    "fxrom": 10,
    "discrete_74x377": 11,
    "cprom": 13,
    "namcot_163": 19,
    "bnrom": 34,
    "gxrom": 66,
    "sunsoft4": 68,
    "sunsoft_fme7": 69,
    "nina006": 79,
    "x1_005": 80,
    "x1_017": 82,
    "vrc7": 85,
    "unrom512": 30,
    "un1rom": 94,
    "txsrom": 118,
    "tqrom": 119,
    "sunsoft1": 184,
}


def board_mapper(features):
    """The iNES mapper of a software-list entry's board, or None when unknown."""
    pcb = (features.get("pcb") or "").strip().upper()
    if pcb in OTHER_BOARD_MAPPERS:
        return OTHER_BOARD_MAPPERS[pcb]
    prefix, _, board = pcb.partition("-")
    if prefix in _NINTENDO_DESIGN_PREFIXES and board in NINTENDO_BOARD_MAPPERS:
        return NINTENDO_BOARD_MAPPERS[board]
    if pcb and pcb != "UNKNOWN":
        return None
    return SLOT_MAPPERS.get(features.get("slot"))


# Mappers whose hardware selects the nametable arrangement by register
# (one-screen selection included), from the NESdev mapper pages.
_SWITCHED_LICENSED = [1, 4, 5, 7, 9, 10, 16, 18, 19, 21, 22, 23, 24, 25, 26, 32, 33, 48, 64,
                      65, 67, 68, 69, 75, 78, 80, 82, 85, 95, 97, 105, 118, 119, 153, 155, 158,
                      159, 207]
# Boards built around an MMC1, MMC3 or VRC2 core or clone.
_SWITCHED_CLONES = [12, 14, 37, 44, 45, 47, 49, 52, 74, 114, 115, 116, 121, 123, 176, 187,
                    189, 191, 192, 194, 195, 196, 197, 198, 199, 208, 215, 223, 224, 245, 254]
# Other boards with a mirroring bit in their bank register.
_SWITCHED_OTHERS = [15, 41, 53, 57, 58, 61, 62, 83, 90, 112, 113, 137, 138, 139, 141, 156, 178,
                    209, 211, 222, 225, 226, 227, 228, 229, 230, 231, 233, 234, 235, 236, 242,
                    255]
MIRRORING_SWITCHED_MAPPERS = frozenset(_SWITCHED_LICENSED + _SWITCHED_CLONES + _SWITCHED_OTHERS)

VERTICAL, HORIZONTAL, SWITCHED, FOUR_SCREEN = 0, 1, 3, 4

_FEATURE_MIRRORING = {"vertical": VERTICAL, "horizontal": HORIZONTAL, "4screen": FOUR_SCREEN}


def wired_mirroring(features, nestopia_pads):
    """The fixed wiring of a board: 0, 1 or 4, 'switched', or None when unknown.

    The software list names the wiring; Nestopia's solder pads fill in where it
    does not: the H pad closed gives vertical mirroring, the V pad horizontal.
    """
    value = features.get("mirroring")
    if value in _FEATURE_MIRRORING:
        return _FEATURE_MIRRORING[value]
    if value == "pcb_controlled":
        return "switched"
    if value is None and len(nestopia_pads) == 1:
        h, v = next(iter(nestopia_pads))
        if (h, v) == ("1", "0"):
            return VERTICAL
        if (h, v) == ("0", "1"):
            return HORIZONTAL
    return None


# Bandai boards whose save memory is a serial EEPROM: 24C01 (128 bytes, 1 Kbit)
# or 24C02 (256 bytes, 2 Kbit).
EEPROM_SLOT_NOTES = {"lz93d50_ep1": "EEP 1Kb", "lz93d50_ep2": "EEP 2Kb"}

SRAM_NOTES = {size * 1024: "SRAM %dKB" % size for size in (2, 4, 8, 16, 32)}
UNLISTED_SIZE_NOTE = "?KB"
UNCERTAIN_NOTE = "??"
NO_SAVE_NOTE = "-"


def has_battery(software):
    return (
        software.battery_size > 0
        or software.features.get("batt") == "yes"
        or "battery" in software.features
    )


def save_note(software):
    slot = software.features.get("slot")
    if slot in EEPROM_SLOT_NOTES:
        return EEPROM_SLOT_NOTES[slot]
    if software.battery_size in SRAM_NOTES:
        return SRAM_NOTES[software.battery_size]
    if has_battery(software):
        return UNLISTED_SIZE_NOTE
    if "batt?" in software.features:
        return UNCERTAIN_NOTE
    return NO_SAVE_NOTE


# A battery board whose data area gives no size keeps the 8 KiB that nearly
# every save RAM of the era has.
DEFAULT_SAVE_RAM = 8 * 1024


def save_ram_bytes(software):
    """The battery-backed save memory of the row in bytes, 0 without one."""
    if not has_battery(software):
        return 0
    return software.battery_size or DEFAULT_SAVE_RAM


def note_ram_bytes(note):
    """The bytes a save note names; the default size for a note without one."""
    for size, text in SRAM_NOTES.items():
        if text == note:
            return size
    return DEFAULT_SAVE_RAM


def is_mapper_number(value):
    return isinstance(value, int) and 0 <= value <= 255
