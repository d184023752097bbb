# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the catalogue as C++ source: named string constants and two tables."""


def cpp_literal(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "?":
            out.append("\\?")  # never part of a trigraph
        elif 0x20 <= code < 0x7F:
            out.append(ch)
        elif code <= 0xFFFF:
            out.append("\\u%04X" % code)
        else:
            out.append("\\U%08X" % code)
    return 'u"' + "".join(out) + '"'


class StringPool:
    """One named constant per distinct text of a column kind."""

    def __init__(self, prefix, width):
        self.prefix = prefix
        self.width = width
        self.names = {}
        self.order = []

    def name(self, text, fixed_name=None):
        if text not in self.names:
            self.names[text] = fixed_name or "%s%0*d" % (self.prefix, self.width, len(self.order))
            self.order.append(text)
        return self.names[text]

    def definitions(self):
        return [
            "constexpr char16_t %s[] = %s;" % (self.names[t], cpp_literal(t)) for t in self.order
        ]


NOTE_NAMES = {
    "-": "kNoteNone",
    "SRAM 2KB": "kNoteSram2K",
    "SRAM 4KB": "kNoteSram4K",
    "SRAM 8KB": "kNoteSram8K",
    "SRAM 16KB": "kNoteSram16K",
    "SRAM 32KB": "kNoteSram32K",
    "EEP 1Kb": "kNoteEeprom1Kbit",
    "EEP 2Kb": "kNoteEeprom2Kbit",
    "?KB": "kNoteUnlistedSize",
    "??": "kNoteUncertain",
}


def _fact(value):
    return "kNo" if value is None else "%d" % value


def tables_cpp(catalogue, header_lines):
    names = StringPool("kName", 4)
    titles = StringPool("kTitle", 4)
    dates = StringPool("kDate", 4)
    publishers = StringPool("kPublisher", 3)
    native = StringPool("kNativeTitle", 4)
    notes = StringPool("kNote", 1)

    rom_lines = []
    for r in catalogue.rom_rows:
        rom_lines.append(
            "    {%s, %d, %d, 0x%08X, %d, 0x%08X, %d, 0x%08X, %d, %d},"
            % (names.name(r.name), r.mirroring, r.battery, r.prg_crc, r.prg_size, r.chr_crc,
               r.chr_size, r.last_bank_crc, r.mapper, r.save_ram)
        )
    header_lines_out = [
        "    {%s, %s, %s, %s, %s}," % tuple(_fact(v) for v in r.header) for r in catalogue.rom_rows
    ]
    release_lines = []
    for r in catalogue.release_rows:
        release_lines.append(
            "    {%s, %s, %s, %s, %d, 0x%08X, %d, 0x%08X, %d, %d, %s},"
            % (titles.name(r.title), dates.name(r.date), publishers.name(r.publisher),
               native.name(r.native_title), r.mirroring, r.prg_crc, r.prg_kib, r.chr_crc,
               r.chr_kib, r.mapper, notes.name(r.notes, NOTE_NAMES[r.notes]))
        )

    out = ["// " + line if line else "//" for line in header_lines]
    out += [
        "",
        "// clang-format off",
        '#include "cartdb/cartdb.h"',
        "",
        "namespace {",
        "",
    ]
    for pool in (names, titles, dates, publishers, native, notes):
        out += pool.definitions()
        out.append("")
    out += ["constexpr uint32_t kNo = kFactUnknown;", ""]
    out += ["} // namespace", "", "const RomRow kRomTable[] = {"]
    out += rom_lines
    out += [
        "};",
        "const unsigned kRomTableSize = sizeof(kRomTable) / sizeof(kRomTable[0]);",
        "",
        "// NES 2.0 header facts of each ROM row, by the same index: timing, submapper,",
        "// PRG-RAM, PRG-NVRAM and CHR-RAM bytes; kNo where the sources are silent.",
        "const RomHeaderFacts kRomHeaderTable[] = {",
    ]
    out += header_lines_out
    out += [
        "};",
        "const unsigned kRomHeaderTableSize = sizeof(kRomHeaderTable) / sizeof(kRomHeaderTable[0]);",
        "",
        "const ReleaseRow kReleaseTable[] = {",
    ]
    out += release_lines
    out += [
        "};",
        "const unsigned kReleaseTableSize = sizeof(kReleaseTable) / sizeof(kReleaseTable[0]);",
        "// clang-format on",
        "",
    ]
    return "\n".join(out)


def review_csv(catalogue):
    import csv
    import io

    buffer = io.StringIO()
    writer = csv.writer(buffer, lineterminator="\n")
    writer.writerow(["table", "subject", "reason", "detail"])
    for item in catalogue.review:
        writer.writerow([item.table, item.subject, item.reason, item.detail])
    return buffer.getvalue()
