# SPDX-License-Identifier: GPL-3.0-or-later
"""Joins the public inputs into the ROM and release rows of the catalogue."""

import collections
import re

import boards
import naming
import nes2
from crc32combine import crc32_combine

PRG_UNIT = 8192  # the smallest PRG bank a board maps, and the last-bank key's span
CHR_UNIT = 8192
UNKNOWN_KEY = 0

RomRow = collections.namedtuple(
    "RomRow",
    "name mirroring battery prg_crc prg_size chr_crc chr_size last_bank_crc mapper "
    "key_source release_mirroring note software save_ram header",
)
ReleaseRow = collections.namedtuple(
    "ReleaseRow",
    "title date publisher native_title mirroring prg_crc prg_kib chr_crc chr_kib mapper notes",
)
Review = collections.namedtuple("Review", "table order subject reason detail")
# A cartridge of the project's own (tools/cartdb/own-cartridges.csv): its ROM
# row and its release row, stated whole because no public source lists it.
OwnCartridge = collections.namedtuple(
    "OwnCartridge",
    "name mapper mirroring battery prg_crc prg_size chr_crc chr_size last_bank_crc "
    "title date publisher native_title release_mirroring notes",
)


class OwnRowError(ValueError):
    """An own cartridge that would clash with the catalogue."""


class Catalogue:
    def __init__(self):
        self.rom_rows = []
        self.release_rows = []
        self.review = []
        self.row_of_software = {}  # software name -> RomRow
        self.problem_of_software = {}  # software name -> why it has no row

    def note_review(self, table, order, subject, reason, detail=""):
        self.review.append(Review(table, order, subject, reason, detail))


def _mapper_of(software, nestopia_entry):
    pcb = (software.features.get("pcb") or "").upper()
    if pcb in boards.CORRECTED_BOARDS:
        return boards.OTHER_BOARD_MAPPERS[pcb], None
    if nestopia_entry and len(nestopia_entry.mappers) == 1:
        return next(iter(nestopia_entry.mappers)), None
    from_board = boards.board_mapper(software.features)
    if nestopia_entry and len(nestopia_entry.mappers) > 1:
        if from_board in nestopia_entry.mappers:
            return from_board, None
        return None, "Nestopia lists mappers %s" % sorted(nestopia_entry.mappers)
    if from_board is None:
        board = software.features.get("pcb") or software.features.get("slot")
        return None, "no mapper known for board %s" % board
    return from_board, None


def _mirroring_of(software, mapper, pads):
    """(ROM-table code, release-table code), or None when the wiring is unknown.

    A board that switches mirroring itself is catalogued 1 in the ROM table,
    the arrangement an iNES header gives when its mirroring bit is clear.
    """
    wiring = boards.wired_mirroring(software.features, pads)
    switched = wiring == "switched" or mapper in boards.MIRRORING_SWITCHED_MAPPERS
    if wiring == boards.FOUR_SCREEN:
        return boards.FOUR_SCREEN, boards.FOUR_SCREEN
    if wiring in (boards.VERTICAL, boards.HORIZONTAL):
        return wiring, boards.SWITCHED if switched else wiring
    if switched:
        return boards.HORIZONTAL, boards.SWITCHED
    return None


def build_rom_rows(catalogue, mame, nointro, nestopia, keys):
    seen_images = {}
    for index, software in enumerate(mame):
        subject = "%s (%s)" % (software.name, software.description)
        if software.problem:
            catalogue.problem_of_software[software.name] = software.problem
            catalogue.note_review("rom", index, subject, "image not defined by chip CRCs",
                                  software.problem)
            continue
        (prg_crc, prg_size), (chr_crc, chr_size) = software.prg, software.chr
        if prg_size == 0 or prg_size % PRG_UNIT or chr_size % CHR_UNIT:
            why = "PRG %d / CHR %d bytes" % (prg_size, chr_size)
            catalogue.problem_of_software[software.name] = why
            catalogue.note_review("rom", index, subject, "size not a whole number of 8 KiB banks", why)
            continue
        image = (prg_crc, prg_size, chr_crc, chr_size)
        if image in seen_images:
            catalogue.row_of_software[software.name] = seen_images[image]
            continue

        combined = crc32_combine(prg_crc, chr_crc, chr_size)
        entry = nointro.get(combined)
        if entry and entry.size == prg_size + chr_size:
            name = entry.name
        else:
            name = naming.catalogue_style(software.description)

        nestopia_entry = nestopia.get(combined)
        mapper, why = _mapper_of(software, nestopia_entry)
        if mapper is None or not boards.is_mapper_number(mapper):
            catalogue.problem_of_software[software.name] = why or "mapper %s" % mapper
            catalogue.note_review("rom", index, subject, "mapper unknown", why or "")
            continue
        pads = nestopia_entry.pads if nestopia_entry else set()
        mirroring = _mirroring_of(software, mapper, pads)
        if mirroring is None:
            why = "mirroring feature %s" % software.features.get("mirroring")
            catalogue.problem_of_software[software.name] = why
            catalogue.note_review("rom", index, subject, "fixed mirroring not recorded", why)
            continue

        key, key_source = UNKNOWN_KEY, ""
        if (prg_crc, prg_size) in keys:
            key, key_source = keys[(prg_crc, prg_size)], "list"
        elif prg_size == PRG_UNIT:
            # An 8 KiB PRG appears whole at $E000-$FFFF: the key is its CRC.
            key, key_source = prg_crc, "prg"

        row = RomRow(
            name=name,
            mirroring=mirroring[0],
            battery=1 if boards.has_battery(software) else 0,
            prg_crc=prg_crc,
            prg_size=prg_size,
            chr_crc=chr_crc,
            chr_size=chr_size,
            last_bank_crc=key,
            mapper=mapper,
            key_source=key_source,
            release_mirroring=mirroring[1],
            note=boards.save_note(software),
            software=software,
            save_ram=boards.save_ram_bytes(software),
            header=nes2.facts(name, mapper, software),
        )
        seen_images[image] = row
        catalogue.row_of_software[software.name] = row
        catalogue.rom_rows.append(row)

    listed = {(r.prg_crc, r.prg_size) for r in catalogue.rom_rows}
    for (prg_crc, prg_size), key in sorted(keys.items()):
        if (prg_crc, prg_size) not in listed:
            catalogue.note_review("keys", prg_crc, "PRG %08X (%d bytes)" % (prg_crc, prg_size),
                                  "key for an image not in the catalogue", "%08X" % key)


def _release_date(iso_date):
    """'1985-09-13' -> '1985/9/13'; missing parts are '??'."""
    parts = (iso_date.split("-") + ["", "", ""])[:3]
    shown = [str(int(p)) if p.isdigit() and int(p) else "??" for p in parts]
    return "/".join(shown)


def _japanese_titles(software):
    if software.alt_title:
        return {naming.normalised_title(software.alt_title)}
    title = naming.english_title(software.description).strip()
    if re.search(r"\(([^()]*\b)?Japan\b", software.description):
        return {naming.normalised_title(title)}
    return set()


def _revision_order(row):
    tag = naming.version_tag(row.name)
    return (tag != "", row.name, row.prg_crc, row.chr_crc)


def build_release_rows(catalogue, mame, releases):
    by_title_date = collections.defaultdict(list)
    by_date = collections.defaultdict(list)
    for software in mame:
        if not software.jpn_dates or not naming.is_release(software.description):
            continue
        for title in _japanese_titles(software):
            for date in software.jpn_dates:
                by_title_date[(title, date)].append(software)
                by_date[date].append((title, software))

    # Exact title and date first; a release left over may then match by a
    # title that holds the other whole (a subtitle or series prefix that one
    # source leaves out), on the same date, among entries nobody matched yet.
    matches = {}
    for release in releases:
        key = (naming.normalised_title(release.title), release.date.replace("-", ""))
        if key in by_title_date:
            matches[release.id] = by_title_date[key]
    taken = {software.name for found in matches.values() for software in found}
    for release in releases:
        if release.id in matches:
            continue
        title = naming.normalised_title(release.title)
        date = release.date.replace("-", "")
        near = collections.defaultdict(list)
        if len(title) >= 2:
            for other, software in by_date.get(date, []):
                if software.name in taken or len(other) < 2:
                    continue
                if title in other or other in title:
                    near[other].append(software)
        if len(near) == 1:
            matches[release.id] = next(iter(near.values()))
        elif len(near) > 1:
            catalogue.note_review("release", release.id, _subject(release), "several titles match",
                                  "; ".join(sorted(near)))
        else:
            same_title = sorted({d for (t, d) in by_title_date if t == title})
            detail = ("software-list dates " + " ".join(same_title)) if same_title else ""
            catalogue.note_review("release", release.id, _subject(release),
                                  "no software-list entry with this title and date", detail)

    claims = collections.defaultdict(list)
    for release_id, found in matches.items():
        for software in found:
            claims[software.name].append(release_id)

    for release in releases:
        found = matches.get(release.id)
        if not found:
            continue
        rivals = sorted({r for s in found for r in claims[s.name] if r != release.id})
        if rivals:
            catalogue.note_review("release", release.id, _subject(release), "entries also matched by",
                                  " ".join("id %d" % r for r in rivals))
            continue
        rows = []
        for software in found:
            row = catalogue.row_of_software.get(software.name)
            if row is None:
                catalogue.note_review(
                    "release", release.id, _subject(release), "matched entry has no catalogue row",
                    "%s: %s" % (software.name,
                                catalogue.problem_of_software.get(software.name, "")))
            elif row not in rows:
                rows.append(row)
        for row in sorted(rows, key=_revision_order):
            tag = naming.version_tag(row.name)
            catalogue.release_rows.append(
                ReleaseRow(
                    title=naming.english_title(row.name),
                    date=_release_date(release.date),
                    publisher=release.publisher,
                    native_title=release.title + (" " + tag if tag else ""),
                    mirroring=row.release_mirroring,
                    prg_crc=row.prg_crc,
                    prg_kib=row.prg_size // 1024,
                    chr_crc=row.chr_crc,
                    chr_kib=row.chr_size // 1024,
                    mapper=row.mapper,
                    notes=row.note,
                )
            )


def _subject(release):
    return "id %d %s %s" % (release.id, release.date, release.title)


def rom_order(released_images):
    """The documented order of the ROM table; lookups take the first match.

    Rows with a known key come first.  Among them, an image that a Japanese
    release row carries whole (PRG and CHR) comes before others: the reader's
    slot is the Famicom's, so when two images show the same last bank the
    Famicom cartridge is the likelier.  Then the catalogue name in code-point
    order, then the checksums and sizes.
    """

    def order(row):
        return (
            row.last_bank_crc == UNKNOWN_KEY,
            (row.prg_crc, row.chr_crc) not in released_images,
            row.name,
            row.prg_crc,
            row.chr_crc,
            row.prg_size,
            row.chr_size,
        )

    return order


def add_own_cartridges(catalogue, own):
    """Adds the project's own cartridges: a ROM row each, and a release row
    after the generated ones, which carries the save note that Info reads.

    An own cartridge must be new to the catalogue and its key must answer
    only it, else Info would name another cartridge for it.
    """
    images = {(r.prg_crc, r.prg_size, r.chr_crc, r.chr_size): r for r in catalogue.rom_rows}
    keys = {}
    for r in catalogue.rom_rows:
        if r.last_bank_crc != UNKNOWN_KEY:
            keys.setdefault(r.last_bank_crc, r)
    for c in own:
        image = (c.prg_crc, c.prg_size, c.chr_crc, c.chr_size)
        if c.prg_size == 0 or c.prg_size % PRG_UNIT or c.chr_size % CHR_UNIT:
            raise OwnRowError("%s: PRG %d / CHR %d bytes are not whole 8 KiB banks"
                              % (c.name, c.prg_size, c.chr_size))
        if c.last_bank_crc == UNKNOWN_KEY:
            raise OwnRowError("%s: no last-bank key" % c.name)
        if image in images:
            raise OwnRowError("%s: the catalogue holds this image already as %s"
                              % (c.name, images[image].name))
        if c.last_bank_crc in keys:
            raise OwnRowError("%s: the key %08X is already the key of %s"
                              % (c.name, c.last_bank_crc, keys[c.last_bank_crc].name))
        row = RomRow(
            name=c.name,
            mirroring=c.mirroring,
            battery=c.battery,
            prg_crc=c.prg_crc,
            prg_size=c.prg_size,
            chr_crc=c.chr_crc,
            chr_size=c.chr_size,
            last_bank_crc=c.last_bank_crc,
            mapper=c.mapper,
            key_source="own",
            release_mirroring=c.release_mirroring,
            note=c.notes,
            software=None,
            save_ram=boards.note_ram_bytes(c.notes) if c.battery else 0,
            header=nes2.facts(c.name, c.mapper, None),
        )
        images[image] = row
        keys[c.last_bank_crc] = row
        catalogue.rom_rows.append(row)
        catalogue.release_rows.append(
            ReleaseRow(
                title=c.title,
                date=c.date,
                publisher=c.publisher,
                native_title=c.native_title,
                mirroring=c.release_mirroring,
                prg_crc=c.prg_crc,
                prg_kib=c.prg_size // 1024,
                chr_crc=c.chr_crc,
                chr_kib=c.chr_size // 1024,
                mapper=c.mapper,
                notes=c.notes,
            )
        )


def build(mame, nointro, nestopia, releases, keys, own=()):
    catalogue = Catalogue()
    build_rom_rows(catalogue, mame, nointro, nestopia, keys)
    build_release_rows(catalogue, mame, releases)
    add_own_cartridges(catalogue, own)
    released = {(row.prg_crc, row.chr_crc) for row in catalogue.release_rows}
    catalogue.rom_rows.sort(key=rom_order(released))
    tables = {"rom": 0, "release": 1, "keys": 2}
    catalogue.review.sort(key=lambda item: (tables[item.table], item.order))
    return catalogue
