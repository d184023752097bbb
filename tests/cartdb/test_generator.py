# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of the catalogue generator and the key tool (tools/cartdb)."""

import importlib.util
import io
import pathlib
import struct
import sys
import tempfile
import unittest
import zlib
from contextlib import redirect_stderr, redirect_stdout

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools" / "cartdb"
sys.path.insert(0, str(TOOLS))

import boards  # noqa: E402
import catalogue as cat  # noqa: E402
import emit  # noqa: E402
import naming  # noqa: E402
import nes2  # noqa: E402
import sources  # noqa: E402
from crc32combine import combine_parts, crc32_combine  # noqa: E402

_spec = importlib.util.spec_from_file_location("keys_from_nes", TOOLS / "keys-from-nes.py")
keys_from_nes = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(keys_from_nes)


class Crc32CombineTest(unittest.TestCase):
    def test_matches_crc_of_concatenation(self):
        head = bytes(range(77))
        for length in (1, 2, 3, 4, 255, 256, 8191, 8192, 65537):
            tail = bytes((i * 7 + 3) & 0xFF for i in range(length))
            with self.subTest(length=length):
                self.assertEqual(crc32_combine(zlib.crc32(head), zlib.crc32(tail), length),
                                 zlib.crc32(head + tail))

    def test_empty_tail_keeps_first_crc(self):
        self.assertEqual(crc32_combine(0x12345678, 0, 0), 0x12345678)

    def test_prg_and_chr_of_a_known_cartridge(self):
        self.assertEqual(crc32_combine(0x5CF548D3, 0x867B51AD, 8192), 0xD445F698)

    def test_chips_of_one_area(self):
        chips = [b"first chip", b"second", b"3"]
        parts = [(zlib.crc32(c), len(c)) for c in chips]
        self.assertEqual(combine_parts(parts), (zlib.crc32(b"".join(chips)), 17))
        self.assertEqual(combine_parts([]), (0, 0))


class NamingTest(unittest.TestCase):
    def test_catalogue_style(self):
        cases = [
            ("Dragon Quest IV - Michibikareshi Monotachi (Japan, rev. A)",
             "Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)"),
            ("Excitebike (Japan, USA)", "Excitebike (Japan, USA)"),
            ("Bio Force Ape (USA, prototype)", "Bio Force Ape (USA) (Proto)"),
            ("Flappy (FMG pirate)", "Flappy (FMG pirate)"),
            ("A Winner is You", "A Winner is You"),
        ]
        for description, name in cases:
            with self.subTest(description):
                self.assertEqual(naming.catalogue_style(description), name)

    def test_version_tag(self):
        cases = [
            ("Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev 1)", "[V1.1]"),
            ("Mahjong (Japan) (Rev B)", "[V1.2]"),
            ("Family BASIC (Japan) (V2.1A)", "[V2.1A]"),
            ("Sangokushi II (Japan) (Rev AB)", "[Rev AB]"),
            ("Super Mario Bros. (World)", ""),
        ]
        for name, tag in cases:
            with self.subTest(name):
                self.assertEqual(naming.version_tag(name), tag)

    def test_english_title_keeps_the_blank_before_the_tags(self):
        self.assertEqual(naming.english_title("Super Mario Bros. (World)"), "Super Mario Bros. ")
        self.assertEqual(naming.english_title("Demo Boy II"), "Demo Boy II ")

    def test_normalised_titles_meet_across_spellings(self):
        pairs = [
            ("ドラゴンクエストⅣ 導かれし者たち", "ドラゴンクエストIV 導かれし者たち"),
            ("ファミコンジャンプⅡ 最強の７人", "ファミコンジャンプII 最強の7人"),
            ("アストロロボ・ササ", "アストロロボササ"),
        ]
        for a, b in pairs:
            with self.subTest(a):
                self.assertEqual(naming.normalised_title(a), naming.normalised_title(b))
        self.assertNotEqual(naming.normalised_title("スーパーマリオブラザーズ"),
                            naming.normalised_title("スーパーマリオブラザーズ3"))

    def test_release_dates(self):
        cases = [("1985-09-13", "1985/9/13"), ("1991-12-02", "1991/12/2"),
                 ("1988-00-00", "1988/??/??"), ("", "??/??/??")]
        for iso, shown in cases:
            with self.subTest(iso):
                self.assertEqual(cat._release_date(iso), shown)


def software(name, description, prg, chr_=(0, 0), features=None, alt_title=None, dates=(),
             battery=0, problem=None):
    return sources.Software(name=name, cloneof=None, description=description,
                            alt_title=alt_title, jpn_dates=tuple(dates),
                            features=dict(features or {"slot": "nrom"}), prg=prg, chr=chr_,
                            battery_size=battery, problem=problem)


class BoardTest(unittest.TestCase):
    def test_wiring(self):
        cases = [
            ({"mirroring": "vertical"}, set(), boards.VERTICAL),
            ({"mirroring": "horizontal"}, {("1", "0")}, boards.HORIZONTAL),
            ({"mirroring": "4screen"}, set(), boards.FOUR_SCREEN),
            ({"mirroring": "pcb_controlled"}, set(), "switched"),
            ({}, {("1", "0")}, boards.VERTICAL),  # H pad closed
            ({}, {("0", "1")}, boards.HORIZONTAL),
            ({}, {("1", "0"), ("0", "1")}, None),
            ({}, set(), None),
        ]
        for features, pads, expected in cases:
            with self.subTest(features=features, pads=pads):
                self.assertEqual(boards.wired_mirroring(features, pads), expected)

    def test_rom_and_release_mirroring(self):
        cases = [
            # (features, mapper, pads) -> (ROM table, release table)
            ({"mirroring": "vertical"}, 0, set(), (0, 0)),
            ({}, 1, set(), (1, 3)),
            ({"mirroring": "vertical"}, 153, set(), (0, 3)),
            ({"mirroring": "4screen"}, 4, set(), (4, 4)),
            ({}, 3, set(), None),  # a fixed board whose wiring nobody recorded
        ]
        for features, mapper, pads, expected in cases:
            with self.subTest(features=features, mapper=mapper):
                sw = software("x", "X", (1, 8192), features=features)
                self.assertEqual(cat._mirroring_of(sw, mapper, pads), expected)

    def test_board_mapper(self):
        cases = [
            ({"pcb": "HVC-SUROM", "slot": "sxrom"}, 1),
            ({"pcb": "NES-TLROM", "slot": "txrom"}, 4),
            ({"pcb": "KONAMI-UNROM", "slot": "uxrom"}, 2),
            ({"pcb": "BANDAI-FCG-2", "slot": "fcg"}, 16),
            ({"slot": "cnrom"}, 3),
            ({"pcb": "UNKNOWN", "slot": "nrom"}, 0),
            ({"pcb": "WAIXING-G", "slot": "waixing_g"}, None),
        ]
        for features, mapper in cases:
            with self.subTest(features):
                self.assertEqual(boards.board_mapper(features), mapper)

    def test_save_notes(self):
        cases = [
            ({"slot": "lz93d50_ep1"}, 0, "EEP 1Kb"),
            ({"slot": "lz93d50_ep2"}, 0, "EEP 2Kb"),
            ({"slot": "sxrom"}, 8192, "SRAM 8KB"),
            ({"slot": "exrom"}, 32768, "SRAM 32KB"),
            ({"slot": "x1_005", "batt": "yes"}, 128, "?KB"),
            ({"slot": "txrom", "batt?": "BATTERY"}, 0, "??"),
            ({"slot": "nrom"}, 0, "-"),
        ]
        for features, size, note in cases:
            with self.subTest(features=features, size=size):
                sw = software("x", "X", (1, 8192), features=features, battery=size)
                self.assertEqual(boards.save_note(sw), note)

    def test_save_ram_of_the_row(self):
        # The battery RAM's own size; 8 KiB where a battery board gives none.
        cases = [
            ({"slot": "exrom"}, 32768, 32768),
            ({"slot": "x1_005", "batt": "yes"}, 128, 128),
            ({"slot": "sxrom", "batt": "yes"}, 0, 8192),
            ({"slot": "txrom", "battery": "yes"}, 0, 8192),
            ({"slot": "txrom", "batt?": "BATTERY"}, 0, 0),
            ({"slot": "nrom"}, 0, 0),
        ]
        for features, size, ram in cases:
            with self.subTest(features=features, size=size):
                sw = software("x", "X", (1, 8192), features=features, battery=size)
                self.assertEqual(boards.save_ram_bytes(sw), ram)
        for note, ram in (("SRAM 32KB", 32768), ("SRAM 2KB", 2048), ("EEP 1Kb", 8192),
                          ("-", 8192)):
            with self.subTest(note=note):
                self.assertEqual(boards.note_ram_bytes(note), ram)


class Nes2FactsTest(unittest.TestCase):
    def test_timing_from_the_regions_of_the_name(self):
        cases = [("Game (Europe)", nes2.PAL), ("Game (Germany) (Rev 1)", nes2.PAL),
                 ("Game (USA, Europe)", nes2.MULTIPLE_REGION),
                 ("Game (World)", nes2.MULTIPLE_REGION), ("Game (Japan, USA) (En)", nes2.NTSC),
                 ("Game (Japan) (Rev A)", nes2.NTSC), ("Game (Asia) (Pirate)", None),
                 ("Demo Boy II", None), ("Game (Proto) (Europe)", nes2.PAL)]
        for name, timing in cases:
            with self.subTest(name):
                self.assertEqual(nes2.timing(name), timing)

    def test_submapper_of_the_board_under_its_own_mapper(self):
        cases = [(4, {"pcb": "NES-HKROM"}, 1), (4, {"slot": "hkrom"}, 1),
                 (4, {"pcb": "NES-TLROM"}, None), (1, {"pcb": "HVC-SEROM"}, 5),
                 (34, {"pcb": "IREM-BNROM"}, 2), (34, {"pcb": "AVE-NINA-01"}, 1),
                 (16, {"pcb": "BANDAI-LZ93D50+24C02"}, 5), (16, {"pcb": "BANDAI-FCG-2"}, 4),
                 (159, {"pcb": "BANDAI-LZ93D50+24C01"}, None),
                 # The board of another mapper gives nothing.
                 (2, {"pcb": "NES-SEROM"}, None), (210, {"pcb": "NAMCOT-175"}, 1)]
        for mapper, features, submapper in cases:
            with self.subTest(features):
                rule = nes2.submapper_rule(mapper, features)
                self.assertEqual(rule.submapper if rule else None, submapper)

    def test_ram_from_the_data_areas(self):
        def sw(slot, **areas):
            return software("x", "X (Japan)", (1, 32768), features={"slot": slot}) \
                ._replace(ram_areas=areas)
        cases = [(sw("sorom", wram=8192, bwram=8192, vram=8192), (8192, 8192, 8192)),
                 (sw("hkrom", mapper_bram=1024), (None, 1024, None)),
                 (sw("exrom", mapper_ram=1024, bwram=32768), (None, 32768, None)),
                 (sw("lz93d50_ep2"), (None, 256, None)),
                 (sw("cprom", vram=8192, vram2=8192), (None, None, 16384)),
                 (sw("nrom"), (None, None, None))]
        for software_entry, sizes in cases:
            with self.subTest(software_entry.features["slot"]):
                self.assertEqual(nes2.ram_sizes(software_entry), sizes)

    def test_own_rows_carry_only_their_timing(self):
        self.assertEqual(nes2.facts("Demo (World)", 1, None),
                         nes2.HeaderFacts(nes2.MULTIPLE_REGION, None, None, None, None))


class BuildTest(unittest.TestCase):
    """The joins and the row order over a handful of made-up entries."""

    def setUp(self):
        self.mame = [
            software("game", "Game (Japan)", (0x1000, 32768), (0x2000, 8192),
                     {"slot": "nrom", "mirroring": "vertical"}, "ゲーム", ["19850913"]),
            software("gamea", "Game (Japan, rev. A)", (0x1001, 32768), (0x2000, 8192),
                     {"slot": "nrom", "mirroring": "vertical"}, "ゲーム", ["19850913"]),
            software("gamep", "Game (Japan, prototype)", (0x1002, 32768), (0x2000, 8192),
                     {"slot": "nrom", "mirroring": "vertical"}, "ゲーム", ["19850913"]),
            software("gamealt", "Game (Japan, alt)", (0x1000, 32768), (0x2000, 8192),
                     {"slot": "nrom", "mirroring": "vertical"}, "ゲーム", ["19850913"]),
            software("hack", "Game Hack (Asia)", (0x1000, 32768), (0x2001, 8192),
                     {"slot": "nrom", "mirroring": "vertical"}),
            software("small", "Small (Japan)", (0x3000, 8192), (0x4000, 8192),
                     {"slot": "nrom", "mirroring": "horizontal"}),
            software("quest", "Quest (Japan)", (0x5000, 131072), (0, 0),
                     {"slot": "sxrom", "pcb": "HVC-SNROM"}, "クエストⅡ 副題", ["19870126"],
                     battery=8192),
            software("odd", "Odd (USA)", (0x6000, 36864)),
            software("nomap", "Nomap (China)", (0x7000, 32768), features={"slot": "waixing_g"}),
            software("filled", "Filled (USA)", (0, 0), problem="filled bytes in prg"),
        ]
        combined = crc32_combine(0x1001, 0x2000, 8192)
        self.nointro = {combined: sources.NoIntroEntry("Game (Japan) (Rev 1)", 40960)}
        self.releases = [
            sources.Release(1, "1985-09-13", "ゲーム", "任天堂"),
            sources.Release(2, "1987-01-26", "クエストII", "エニックス"),
            sources.Release(3, "1990-01-01", "ない", "どこか"),
        ]
        self.keys = {(0x1000, 32768): 0xAAAA0001}
        self.result = cat.build(self.mame, self.nointro, {}, self.releases, self.keys)

    def test_rows_in_documented_order(self):
        # Known keys first, then images that a release carries, then names.
        # The hack shares the released PRG and so its key, but the release
        # answers the key first; the duplicate image "Game (Japan, alt)" has
        # no row of its own.
        self.assertEqual([r.name for r in self.result.rom_rows], [
            "Game (Japan)",
            "Game Hack (Asia)",
            "Small (Japan)",
            "Game (Japan) (Rev 1)",
            "Quest (Japan)",
            "Game (Japan) (Proto)",
        ])

    def test_keys_from_list_and_from_8k_prg(self):
        keys = {r.name: r.last_bank_crc for r in self.result.rom_rows}
        self.assertEqual(keys["Game (Japan)"], 0xAAAA0001)
        self.assertEqual(keys["Game Hack (Asia)"], 0xAAAA0001)
        self.assertEqual(keys["Small (Japan)"], 0x3000)
        self.assertEqual(keys["Game (Japan) (Rev 1)"], cat.UNKNOWN_KEY)

    def test_release_rows_per_revision(self):
        rows = [(r.native_title, r.prg_crc, r.date) for r in self.result.release_rows]
        self.assertEqual(rows, [
            ("ゲーム", 0x1000, "1985/9/13"),
            ("ゲーム [V1.1]", 0x1001, "1985/9/13"),
            ("クエストII", 0x5000, "1987/1/26"),
        ])
        quest = self.result.release_rows[2]
        self.assertEqual((quest.title, quest.mirroring, quest.mapper, quest.notes, quest.prg_kib),
                         ("Quest ", 3, 1, "SRAM 8KB", 128))

    def test_what_cannot_be_joined_goes_to_review(self):
        reasons = {(r.table, r.subject.split(" ")[0], r.reason) for r in self.result.review}
        self.assertIn(("rom", "odd", "size not a whole number of 8 KiB banks"), reasons)
        self.assertIn(("rom", "nomap", "mapper unknown"), reasons)
        self.assertIn(("rom", "filled", "image not defined by chip CRCs"), reasons)
        self.assertIn(("release", "id", "no software-list entry with this title and date"),
                      reasons)


def own(name="Demo (World)", prg=(0x9000, 32768), chr_=(0x9001, 8192), key=0x9002):
    return cat.OwnCartridge(name=name, mapper=1, mirroring=0, battery=1, prg_crc=prg[0],
                            prg_size=prg[1], chr_crc=chr_[0], chr_size=chr_[1],
                            last_bank_crc=key, title="Demo ", date="2026/12/20",
                            publisher="Us", native_title="Demo", release_mirroring=0,
                            notes="SRAM 8KB")


class OwnCartridgeTest(unittest.TestCase):
    """The project's own rows: merged into the order, or refused when they clash."""

    def setUp(self):
        BuildTest.setUp(self)  # the same made-up entries

    def build(self, *rows):
        return cat.build(self.mame, self.nointro, {}, self.releases, self.keys, rows)

    def test_row_takes_its_place_and_its_release_row_comes_last(self):
        result = self.build(own())
        names = [r.name for r in result.rom_rows]
        # A known key and a release row: among the first rows, by name.
        self.assertEqual(names[:3], ["Demo (World)", "Game (Japan)", "Game Hack (Asia)"])
        demo = result.rom_rows[0]
        self.assertEqual((demo.mapper, demo.mirroring, demo.battery, demo.last_bank_crc),
                         (1, 0, 1, 0x9002))
        last = result.release_rows[-1]
        self.assertEqual((last.native_title, last.prg_crc, last.prg_kib, last.chr_kib,
                          last.notes), ("Demo", 0x9000, 32, 8, "SRAM 8KB"))
        self.assertEqual(len(result.release_rows), len(self.result.release_rows) + 1)

    def test_clashes_are_refused(self):
        cases = [
            ("image already catalogued", own(prg=(0x1000, 32768), chr_=(0x2000, 8192)),
             "holds this image already as Game (Japan)"),
            ("key of another row", own(key=0xAAAA0001), "is already the key of Game (Japan)"),
            ("key of an 8 KiB PRG", own(key=0x3000), "is already the key of Small (Japan)"),
            ("no key", own(key=cat.UNKNOWN_KEY), "no last-bank key"),
            ("PRG not whole banks", own(prg=(0x9000, 36864)), "not whole 8 KiB banks"),
        ]
        for what, row, message in cases:
            with self.subTest(what):
                with self.assertRaises(cat.OwnRowError) as caught:
                    self.build(row)
                self.assertIn(message, str(caught.exception))

    def test_two_own_rows_may_not_share_a_key(self):
        with self.assertRaises(cat.OwnRowError):
            self.build(own(), own(name="Other (World)", prg=(0x9100, 32768)))


class EmitTest(unittest.TestCase):
    def test_literals(self):
        cases = [("abc", 'u"abc"'), ('a"b\\c', 'u"a\\"b\\\\c"'), ("19??/??", 'u"19\\?\\?/\\?\\?"'),
                 ("任天堂", 'u"\\u4EFB\\u5929\\u5802"'), ("\U0001F600", 'u"\\U0001F600"')]
        for text, literal in cases:
            with self.subTest(text):
                self.assertEqual(emit.cpp_literal(text), literal)


def ines(prg, chr_=b"", trainer=False, nes2_msb=None):
    header = bytearray(16)
    header[0:4] = b"NES\x1a"
    header[4] = (len(prg) // 16384) & 0xFF
    header[5] = len(chr_) // 8192
    header[6] = 0x04 if trainer else 0
    if nes2_msb is not None:
        header[7] = 0x08
        header[9] = nes2_msb
    return bytes(header) + (b"\xEE" * 512 if trainer else b"") + prg + chr_


class KeysFromNesTest(unittest.TestCase):
    def setUp(self):
        self.prg = bytes((i * 13) & 0xFF for i in range(32768))
        self.expected = (zlib.crc32(self.prg), 32768, zlib.crc32(self.prg[-8192:]))

    def test_key_is_the_crc_of_the_last_8k_of_prg(self):
        self.assertEqual(keys_from_nes.key_of_image(ines(self.prg, b"\x55" * 8192)),
                         self.expected)
        self.assertEqual(keys_from_nes.key_of_image(ines(self.prg, trainer=True)), self.expected)
        self.assertEqual(keys_from_nes.key_of_image(ines(self.prg, nes2_msb=0)), self.expected)

    def test_bad_images(self):
        for data in (b"", b"NOTNES" + bytes(20), ines(self.prg)[:-1], ines(b"")):
            with self.subTest(length=len(data)):
                self.assertIsInstance(keys_from_nes.key_of_image(data), str)

    def run_tool(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            status = keys_from_nes.main([str(a) for a in args])
        return status, err.getvalue()

    def test_merge_into_the_list(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            image = folder / "Game (Japan).nes"
            image.write_bytes(ines(self.prg))
            keys = folder / "keys.csv"
            keys.write_text("prg_crc,prg_size,last_bank_crc,source\n"
                            "FFFFFFFF,16384,00000001,other\n")
            self.assertEqual(self.run_tool("--keys", keys, image)[0], 0)
            self.assertEqual(keys.read_text(), (
                "prg_crc,prg_size,last_bank_crc,source\n"
                "%08X,32768,%08X,Game (Japan)\n"
                "FFFFFFFF,16384,00000001,other\n") % (self.expected[0], self.expected[2]))

            # The same image again changes nothing.
            before = keys.read_text()
            self.assertEqual(self.run_tool("--keys", keys, image)[0], 0)
            self.assertEqual(keys.read_text(), before)

            # A listed PRG with another key is refused and not written.
            keys.write_text("prg_crc,prg_size,last_bank_crc,source\n"
                            "%08X,32768,12345678,other\n" % self.expected[0])
            before = keys.read_text()
            status, err = self.run_tool("--keys", keys, image)
            self.assertEqual(status, 1)
            self.assertIn("contradicts", err)
            self.assertEqual(keys.read_text(), before)


if __name__ == "__main__":
    unittest.main()
