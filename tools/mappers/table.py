# SPDX-License-Identifier: GPL-3.0-or-later
"""The wiring table: one row per generated mapper script.

A row names the mapper number, the family source in src/ (without .nut), the
comment that opens the script (its first line names the number and the
boards), the wiring (Squirrel constants the family source asks for with
//@needs) and the flags its //@if blocks test.
"""


class Script:
    def __init__(self, number, family, header, wiring="", **flags):
        self.number = number
        self.family = family
        self.header = header
        self.wiring = wiring
        self.flags = flags


SCRIPTS = [
    # ---- Konami VRC2 / VRC4 ------------------------------------------------
    Script(21, "vrc24", """
Mapper 21: Konami VRC4a and VRC4c (KONAMI-VRC-4 boards).
VRC4a selects its registers with A1/A2, VRC4c with A6/A7.
""", """
const SELECT1 = 0x42; // A1 on VRC4a, A6 on VRC4c
const SELECT2 = 0x84; // A2 on VRC4a, A7 on VRC4c
const SELECT3 = 0xC6;
const CONTROL = 0x9084; // $9002: PRG swap mode (bit 1), save RAM (bit 0)
const RAM_ENABLE = 0x01;
const CHR_VALUE_SHIFT = 0; // the chip's CHR A10 drives the ROM's A10
""", ram=True, multiwired=True),
    Script(22, "vrc24", """
Mapper 22: Konami VRC2a (KONAMI-VRC-2 boards).
VRC2a selects its registers with A1/A0 and leaves the chip's CHR A10
unconnected: its CHR A11 drives the ROM's A10. No save RAM.
""", """
const SELECT1 = 0x02; // A1
const SELECT2 = 0x01; // A0
const SELECT3 = 0x03;
const CHR_VALUE_SHIFT = 1; // register value = ROM bank number times two
"""),
    Script(23, "vrc24", """
Mapper 23: Konami VRC2b, VRC4e and VRC4f (KONAMI-VRC-2, KONAMI-VRC-4 boards).
VRC2b and VRC4f select their registers with A0/A1, VRC4e with A2/A3.
""", """
const SELECT1 = 0x05; // A0 on VRC2b and VRC4f, A2 on VRC4e
const SELECT2 = 0x0A; // A1 on VRC2b and VRC4f, A3 on VRC4e
const SELECT3 = 0x0F;
const CONTROL = 0x900A; // VRC4 $9002: swap mode, save RAM; VRC2: mirroring
const RAM_ENABLE = 0x01; // VRC2 boards keep their RAM on at all times
const CHR_VALUE_SHIFT = 0; // the chip's CHR A10 drives the ROM's A10
""", ram=True, multiwired=True),
    Script(25, "vrc24", """
Mapper 25: Konami VRC4b, VRC4d and VRC2c (KONAMI-VRC-4, KONAMI-VRC-2 boards).
VRC4b and VRC2c select their registers with A1/A0, VRC4d with A3/A2.
""", """
const SELECT1 = 0x0A; // A1 on VRC4b and VRC2c, A3 on VRC4d
const SELECT2 = 0x05; // A0 on VRC4b and VRC2c, A2 on VRC4d
const SELECT3 = 0x0F;
const CONTROL = 0x9005; // VRC4 $9002: swap mode, save RAM; VRC2: mirroring
const RAM_ENABLE = 0x01; // VRC2 boards keep their RAM on at all times
const CHR_VALUE_SHIFT = 0; // the chip's CHR A10 drives the ROM's A10
""", ram=True, multiwired=True),
    # ---- Konami VRC6 -------------------------------------------------------
    Script(24, "vrc6", """
Mapper 24: Konami VRC6a (KONAMI-VRC-6 board 351951).
The register select takes CPU A0 and A1 as they are.
""", """
// R0-R7 at the register addresses of this board.
CHR_SELECTS <- [0xD000, 0xD001, 0xD002, 0xD003, 0xE000, 0xE001, 0xE002, 0xE003];
"""),
    Script(26, "vrc6", """
Mapper 26: Konami VRC6b (KONAMI-VRC-6 board 351949A).
The board swaps CPU A0 and A1 on the register select: $x001 and $x002
trade places.
""", """
// R0-R7 at the register addresses of this board.
CHR_SELECTS <- [0xD000, 0xD002, 0xD001, 0xD003, 0xE000, 0xE002, 0xE001, 0xE003];
"""),
    # ---- Konami VRC1, VRC7 -------------------------------------------------
    Script(75, "vrc1", """
Mapper 75: Konami VRC1 (KONAMI-VRC-1, JALECO-JF-20, JALECO-JF-22).
$8000, $A000 and $C000 switch 8 KiB of PRG; the last bank is fixed at
$E000. $E000 and $F000 hold CHR A12-A15 of the 4 KiB banks at PPU $0000 and
$1000; their CHR A16 are bits 1 and 2 of $9000, whose bit 0 is the
mirroring.
"""),
    Script(85, "vrc7", """
Mapper 85: Konami VRC7 (KONAMI-VRC-7 boards).
$8000, $8010 and $9000 switch 8 KiB of PRG at $8000, $A000 and $C000; the
last bank is fixed at $E000. $A000-$D010 switch 1 KiB of CHR each, two
registers per 4 KiB group. $E000 bit 7 enables the save RAM at $6000.
VRC7a boards (CHR RAM) put the second register of each group on A4 ($x010),
VRC7b boards (CHR ROM) on A3 ($x008): every second register is written at
$x018, which both read as their own.
"""),
    # ---- Bandai FCG / LZ93D50 ----------------------------------------------
    Script(16, "bandai-fcg", """
Mapper 16: Bandai FCG-1, FCG-2 and LZ93D50 with a 24C02 EEPROM.
The FCG-1/FCG-2 chips answer at $6000-$7FFF, the LZ93D50 at $8000-$FFFF:
every register is written in both ranges, in one batch.
"""),
    Script(153, "bandai-fcg", """
Mapper 153: Bandai LZ93D50 with 8 KiB of battery RAM (BANDAI-JUMP2).
Catalogues also file FCG-1/FCG-2 cartridges under this number.
""", jump2=True),
    Script(159, "bandai-fcg", """
Mapper 159: Bandai LZ93D50 with a 24C01 EEPROM (BANDAI-LZ93D50+24C01).
The registers are written in the FCG range $6000 too, where the LZ93D50
ignores them, so that a cartridge catalogued under the wrong one of the
Bandai numbers is still dumped whole.
"""),
    # ---- Jaleco SS88006, Sunsoft FME-7 -------------------------------------
    Script(18, "ss88006", """
Mapper 18: Jaleco SS88006 (JALECO-JF-23 to JF-40).
Every bank number is written a nibble at a time, the low nibble at the even
address and the high one at the odd address of its register pair:
$8000/$8001, $8002/$8003 and $9000/$9001 switch 8 KiB of PRG at $8000, $A000
and $C000 (the last bank is fixed at $E000); $A000-$D003 switch 1 KiB of CHR
each, two banks per 4 KiB group. $9002 bit 0 enables the save RAM at $6000,
bit 1 writes.
"""),
    Script(69, "fme7", """
Mapper 69: Sunsoft FME-7, 5A and 5B (NES-JLROM, NES-JSROM, NES-BTR, SUNSOFT-FME-7, SUNSOFT-5B).
A command written to $8000 chooses what the next write to $A000 sets:
commands 0-7 switch 1 KiB of CHR each, 9-B 8 KiB of PRG at $8000, $A000 and
$C000 (the last bank is fixed at $E000), and 8 the $6000 window: bit 6 puts
the save RAM there, bit 7 enables it.
PRG is read through $8000-$DFFF only: on boards with save RAM the ROM is
not wired to the $6000 window.
"""),
    # ---- Namco 129/163, 175/340 --------------------------------------------
    Script(19, "namco163", """
Mapper 19: Namco 129 and Namco 163 (NAMCOT-163 boards).
""", n163=True),
    Script(210, "namco163", """
Mapper 210: Namco 175 and Namco 340 (NAMCOT-175, NAMCOT-340 boards).
"""),
    # ---- Namco 108 ---------------------------------------------------------
    Script(206, "namco108", """
Mapper 206: Namco 108 boards (NES-DEROM, NES-DE1ROM, NES-DRROM, Namcot 3401-3417, 3451).
Tengen 800002, 800004 and 800030 carry the chip too.
$8000 selects a bank register (bits 0-2), $8001 loads it: R6/R7 switch
8 KiB at $8000/$A000 and $C000-$FFFF hold the last two banks; R0/R1 switch
2 KiB at PPU $0000/$0800, R2-R5 1 KiB each at $1000-$1C00. The chip has
no mode bits. 32 KiB boards other than 3401 wire the PRG straight; R6 = 0
and R7 = 1 show the same bytes on both kinds.
""", chr="straight"),
    Script(76, "namco108", """
Mapper 76: Namco 108 on NAMCOT-3446 (Megami Tensei).
PRG as on mapper 206: $8000 selects a bank register, $8001 loads it; R6/R7
switch 8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks. The board
makes R2-R5 select 2 KiB CHR banks at PPU $0000, $0800, $1000 and $1800 (up
to 128 KiB); R0 and R1 are not used.
""", chr="2k"),
    Script(88, "namco108", """
Mapper 88: Namco 108 on NAMCOT-3433 and NAMCOT-3443.
PRG as on mapper 206: $8000 selects a bank register, $8001 loads it; R6/R7
switch 8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks. PPU A12
drives CHR A16: R0/R1 (2 KiB at $0000/$0800) reach the first 64 KiB of CHR
only, R2-R5 (1 KiB each at $1000-$1C00) the second 64 KiB only. Each half is
read through its own pattern table, 4 KiB at a time, to keep image order.
""", chr="split"),
    Script(95, "namco108", """
Mapper 95: Namco 108 on NAMCOT-3425 (Dragon Buster).
Banking as on mapper 206, but CHR A15 of R0/R1 selects the nametable
instead of CHR, so CHR is 32 KiB; the bank values written here stay below
32. $8000 selects a bank register (bits 0-2), $8001 loads it: R6/R7 switch
8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks; R0/R1 switch
2 KiB at PPU $0000/$0800, R2-R5 1 KiB each at $1000-$1C00.
""", chr="32k"),
    Script(154, "namco108", """
Mapper 154: Namco 108 on NAMCOT-3453 (Devil Man).
Banking as on mapper 88: $8000 selects a bank register, $8001 loads it;
R6/R7 switch 8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks. PPU
A12 drives CHR A16: R0/R1 (2 KiB at $0000/$0800) reach the first 64 KiB of
CHR only, R2-R5 (1 KiB each at $1000-$1C00) the second 64 KiB only. Each
half is read through its own pattern table, 4 KiB at a time, to keep image
order. Bit 6 of every write picks the one-screen nametable; the values
written here keep it clear.
""", chr="split"),
    # ---- Tengen RAMBO-1 ----------------------------------------------------
    Script(64, "rambo1", """
Mapper 64: Tengen 800032 (RAMBO-1: Klax, Shinobi, Skull & Crossbones, Rolling Thunder).
"""),
    Script(158, "rambo1", """
Mapper 158: Tengen 800037 (RAMBO-1: Alien Syndrome).
CHR bank bit 7 pages the nametables instead of reaching the CHR ROM (up to
128 KiB).
"""),
    # ---- Taito X1-005, TC0190 ----------------------------------------------
    Script(80, "x1005", """
Mapper 80: Taito X1-005 boards (TAITO-X1-005) with 128 bytes of battery RAM in the chip.
"""),
    Script(207, "x1005", """
Mapper 207: Taito X1-005 boards (TAITO-X1-005, Fudou Myouou Den).
The board is wired so that bit 7 of the CHR registers pages the nametables
instead of reaching the CHR ROM (up to 128 KiB). The chip keeps 128 bytes
of RAM, without a battery on this board.
"""),
    Script(33, "tc0190", """
Mapper 33: Taito TC0190FMC and TC0350FMR boards (TAITO-TC0190FMC, TAITO-TC0350FMR).
$8000 bits 0-5 and $8001 switch 8 KiB at $8000 and $A000 ($8000 bit 6 is
the mirroring); $C000-$FFFF always hold the last two banks. $8002/$8003
select 2 KiB CHR banks at PPU $0000/$0800, counted in 2 KiB units;
$A000-$A003 select 1 KiB banks at $1000-$1C00.
"""),
    Script(48, "tc0190", """
Mapper 48: Taito TC0690 and TC0190FMC+PAL16R4 boards (TAITO-TC0190FMC+PAL16R4, TC0690).
$8000 and $8001 switch 8 KiB at $8000 and $A000 (mirroring is $E000 bit 6,
the IRQ $C000-$C003); $C000-$FFFF always hold the last two banks.
$8002/$8003 select 2 KiB CHR banks at PPU $0000/$0800, counted in 2 KiB
units; $A000-$A003 select 1 KiB banks at $1000-$1C00.
"""),
    # ---- Irem G-101, H-3001 ------------------------------------------------
    Script(32, "irem-g101", """
Mapper 32: Irem G-101 boards (IREM-G101, IREM-G101-B).
$8000-$8FFF and $A000-$AFFF switch 8 KiB at $8000 and $A000 while $9000
bit 1 is clear ($9000 bit 0 is the mirroring); $C000-$FFFF then hold the
last two banks. $B000-$B007 select 1 KiB CHR banks at $0000-$1C00.
"""),
    Script(65, "irem-g101", """
Mapper 65: Irem H-3001 boards (IREM-H3001, IREM-H-3001).
$8000 and $A000 switch 8 KiB at $8000 and $A000 while $9000 bit 7 is clear
($9001 is the mirroring, $9003-$9006 the IRQ); $C000-$FFFF then hold the
last two banks. $B000-$B007 select 1 KiB CHR banks at $0000-$1C00.
"""),
    # ---- Multicart address latches -----------------------------------------
    Script(225, "latch225", """
Mapper 225: 52-in-1, 58-in-1, 64-in-1 multicarts.
"""),
    Script(255, "latch225", """
Mapper 255: 110-in-1 multicarts, the same latch as mapper 225.
"""),
    Script(227, "latch227", """
Mapper 227: 1200-in-1 style multicarts (810449-C-A1) and Chinese RPG boards (FW-01).
The RPG boards carry 8 KiB of battery RAM. A write to $8000-$FFFF takes its
address as the banks: A~[1... .mLQ OQQP PpMS]. With O and S set (NROM-256)
PP are PRG A16-A15 and QQQ (A8, A6, A5) PRG A19-A17; m, the solder pad
read-back, stays clear. CHR is RAM.
"""),
    Script(242, "latch227", """
Mapper 242: the 512 KiB boards of the mapper 227 latch, Chinese RPG boards among them.
Some carry 8 KiB of battery RAM. A write to $8000-$FFFF takes its address as
the banks: A~[1... ...Q OQQP PpMS] with Q at A8 the solder pad read-back
here. With O and S set (NROM-256) PP are PRG A16-A15 and QQ (A6, A5) PRG
A18-A17; 512 KiB never needs A8. CHR is RAM.
"""),
    Script(157, "bandai-fcg", """
Mapper 157: Bandai Datach Joint ROM System game cartridges (BANDAI-DATACH).
An LZ93D50 at $8000-$FFFF whose $x008 switches 16 KiB of PRG at $8000; the
last 16 KiB are fixed at $C000. CHR is 8 KiB of RAM in the base unit. The
barcode reader is not used.
The saves sit in the 24C02 serial EEPROM of the base unit (and a 24C01 in
some cartridges), which can only be read by clocking data out bit by bit
and reading it back; this reader returns no data to a script, so it cannot
read or write those saves.
""", datach=True),
    # ---- Discrete latches: 16 KiB at $8000, the last 16 KiB fixed ----------
    Script(2, "latch16k", """
Mapper 2: UxROM (UNROM, UOROM; HVC-UNROM, NES-UNROM, NES-UOROM).
A 16 KiB bank switches at $8000-$BFFF; the last bank is fixed at $C000-$FFFF.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
"""),
    Script(30, "latch16k", """
Mapper 30: UNROM 512 (RetroUSB, InfiniteNESLives, Broke Studio).
A write selects the 16 KiB PRG bank at $8000 with bits 0-4 (bits 5-6 the CHR
RAM bank, bit 7 the one-screen page where wired); the last bank is fixed at
$C000. On the self-flashable boards $8000-$BFFF writes go to the flash
chip, so the register is written at $C000, where every variant has it.
""", """
const BANK_SELECT = 0xC000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
"""),
    Script(71, "latch16k", """
Mapper 71: Camerica/Codemasters BF9093 and BF9097 boards (CAMERICA-BF9093, CAMERICA-BF9097).
Also CODEMASTERS-NR8N. A write to $C000-$FFFF selects the 16 KiB PRG bank at
$8000; the last bank is fixed at $C000. The BF9097 takes writes to
$8000-$9FFF as its one-screen page, so none go there. CHR is RAM.
""", """
const BANK_SELECT = 0xC000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
"""),
    Script(73, "latch16k", """
Mapper 73: Konami VRC3 (KONAMI-VRC-3).
$F000 switches 16 KiB of PRG at $8000; the last 16 KiB are fixed at $C000.
CHR is RAM. The 8 KiB work RAM at $6000 has no enable: it is always there.
""", """
const BANK_SELECT = 0xF000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
""", ram=True),
    Script(78, "latch16k", """
Mapper 78: Irem IREM-HOLYDIVER (Holy Diver) and Jaleco JF-16 (Uchuusen - Cosmo Carrier).
Any write to $8000-$FFFF: bits 0-2 select a 16 KiB PRG bank at $8000 (the
last bank is fixed at $C000), bits 4-7 an 8 KiB CHR bank, bit 3 the
nametables (the two boards wire it differently, which a dump does not see).
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 4;
const CHR_FIXED = 0x07; // the last 16 KiB of the largest ROM, repeated at $8000
""", chr=True),
    Script(93, "latch16k", """
Mapper 93: Sunsoft-2 on the Sunsoft-3R board, and the Sunsoft-1 board of the same layout.
Any write to $8000-$FFFF: bits 4-6 switch 16 KiB of PRG at $8000 (the last
16 KiB are fixed at $C000), bit 0 enables the CHR RAM, which stays on after
the dump.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x01; // CHR RAM on
"""),
    Script(70, "latch16k", """
Mapper 70: BANDAI-74*161/161/32 and TAITO-74*161/161/32.
Any write to $8000-$FFFF: bits 4-7 switch 16 KiB of PRG at $8000 (the last
16 KiB are fixed at $C000), bits 0-3 the 8 KiB CHR bank.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x00;
""", chr=True),
    Script(89, "latch16k", """
Mapper 89: Sunsoft-2 on the Sunsoft-3 board (SUNSOFT-2).
Any write to $8000-$FFFF: bits 4-6 switch 16 KiB of PRG at $8000 (the last
16 KiB are fixed at $C000), bits 0-2 and 7 select the 8 KiB CHR bank (bit 7
is its top bit), bit 3 the one-screen nametable.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_LOW_BITS = 0x07;
const CHR_HIGH_BIT = 0x08;
const CHR_HIGH_SHIFT = 4; // CHR bank bit 3 goes to bit 7
const CHR_FIXED = 0x00;
""", chr=True, chr_high=True),
    Script(152, "latch16k", """
Mapper 152: BANDAI-74*161/161/32 and TAITO-74*161/161/32 with one-screen mirroring.
Any write to $8000-$FFFF: bits 4-6 switch 16 KiB of PRG at $8000 (the last
16 KiB are fixed at $C000), bits 0-3 the 8 KiB CHR bank, bit 7 the
one-screen nametable.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x00;
""", chr=True),
    # ---- Discrete latches: 32 KiB PRG banks -------------------------------
    Script(7, "latch32k", """
Mapper 7: AxROM (ANROM, AMROM, AOROM; NES-ANROM, NES-AOROM).
One 32 KiB PRG bank at $8000-$FFFF selected by bits 0-2 of any write to
$8000-$FFFF (bit 4 picks the one-screen nametable). CHR is RAM.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
"""),
    Script(96, "latch32k", """
Mapper 96: Bandai Oeka Kids (BANDAI-OEKAKIDS).
A write to $8000-$FFFF selects a 32 KiB PRG bank with bits 0-1 and the
16 KiB half of the CHR RAM with bit 2; the PPU's own nametable fetches pick
the 4 KiB CHR bank. CHR is RAM and is not dumped.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
"""),
    Script(241, "latch32k", """
Mapper 241: BxROM-like boards with 8 KiB of RAM at $6000-$7FFF.
The RAM is battery-backed on some (Hengge Dianzi games, educational
cartridges). Any write to $8000-$FFFF selects the 32 KiB PRG bank. CHR is
RAM.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
""", ram=True),
    Script(11, "latch32k", """
Mapper 11: Color Dreams 74*377 boards (COLORDREAMS-74*377, AVE-NINA-07, AGCI-47516).
Any write to $8000-$FFFF: bits 0-1 select a 32 KiB PRG bank, bits 4-7 an
8 KiB CHR bank (bits 2-3 drive the lockout defeat).
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 4;
const CHR_FIXED = 0x03; // both PRG bits: the last 32 KiB, as at power-on
""", chr="8k"),
    Script(38, "latch32k", """
Mapper 38: Bit Corp. 74*161/138 (Crime Busters).
A write to $7000-$7FFF selects a 32 KiB PRG bank with bits 0-1 and an 8 KiB
CHR bank with bits 2-3.
""", """
const BANK_SELECT = 0x7000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 2;
const CHR_FIXED = 0x03; // both PRG bits: the last 32 KiB, as at power-on
""", chr="8k"),
    Script(66, "latch32k", """
Mapper 66: GxROM and MxROM (GNROM, MHROM; NES-GNROM, NES-MHROM).
Any write to $8000-$FFFF: bits 4-5 select a 32 KiB PRG bank, bits 0-1 an
8 KiB CHR bank.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x30; // both PRG bits: the last 32 KiB, as at power-on
""", chr="8k"),
    Script(77, "latch32k", """
Mapper 77: Irem 74*161/161/21/138 (Napoleon Senki).
Any write to $8000-$FFFF: bits 0-3 select a 32 KiB PRG bank, bits 4-7 a
2 KiB CHR ROM bank at PPU $0000. PPU $0800-$1FFF is RAM on the board and is
not dumped.
""", """
const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 4;
// All PRG bits set: the last 32 KiB of any ROM this board takes, where the
// vectors are, as the reader shows it at power-on.
const CHR_FIXED = 0x0F;
""", chr="2k"),
    Script(79, "latch32k", """
Mapper 79: AVE NINA-03, NINA-06 and MB-91, Sachen SA-016-1M.
The register answers at $4100-$41FF (and every other $100 page up to
$5FFF): bit 3 selects a 32 KiB PRG bank, bits 0-2 an 8 KiB CHR bank. The
reader reaches $4000-$5FFF like the rest of the CPU bus.
""", """
const BANK_SELECT = 0x4100;
const PRG_SHIFT = 3;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x08; // the PRG bit: the last 32 KiB, as at power-on
""", chr="8k"),
    Script(86, "latch32k", """
Mapper 86: Jaleco JF-13 (Moero!! Pro Yakyuu).
A write to $6000-$6FFF selects a 32 KiB PRG bank with bits 4-5 and an
8 KiB CHR bank with bits 0-1 and 6. $7000-$7FFF drives the speech chip and
is left alone.
""", """
const BANK_SELECT = 0x6000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_LOW_BITS = 0x03;
const CHR_HIGH_BIT = 0x04; // CHR bank bit 2 goes to register bit 6
const CHR_HIGH_SHIFT = 4;
const CHR_FIXED = 0x30; // both PRG bits: the last 32 KiB
""", chr="8k", chr_high=True),
    Script(113, "latch32k", """
Mapper 113: HES NTD-8 multicarts of NINA-03/06 games (HES 6-in-1, Mind Blower Pak, Total Funpak).
The register answers at $4100-$41FF (and every other $100 page up to
$5FFF): bits 3-5 select a 32 KiB PRG bank, bits 0-2 and 6 an 8 KiB CHR
bank, bit 7 the mirroring.
""", """
const BANK_SELECT = 0x4100;
const PRG_SHIFT = 3;
const PRG_FIXED = 0x00;
const CHR_LOW_BITS = 0x07;
const CHR_HIGH_BIT = 0x08; // CHR bank bit 3 goes to register bit 6
const CHR_HIGH_SHIFT = 3;
const CHR_FIXED = 0x38; // all PRG bits: the last 32 KiB, as at power-on
""", chr="8k", chr_high=True),
    Script(140, "latch32k", """
Mapper 140: Jaleco JF-11 and JF-14 (Mississippi Satsujin Jiken, Youkai Club, Bio Senshi Dan).
A write to $6000-$7FFF selects a 32 KiB PRG bank with bits 4-5 and an 8 KiB
CHR bank with bits 0-3.
""", """
const BANK_SELECT = 0x6000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x30; // both PRG bits: the last 32 KiB
""", chr="8k"),
    # ---- NROM and the MMC3 -------------------------------------------------
    Script(0, "nrom", """
Mapper 0: NROM-128 and NROM-256 (HVC-NROM, NES-NROM) and the rewritable flash-nrom board.
CHR ROM or CHR RAM; the flash-nrom board has the same layout.
No bank switching: PRG is visible at $8000-$FFFF, CHR at PPU $0000-$1FFF.
"""),
    Script(4, "mmc3", """
Mapper 4: MMC3 boards (TxROM; HVC-, NES-) and the rewritable flash-mmc3 board.
TxROM: TBROM, TEROM, TFROM, TGROM, TKROM, TLROM, TL1ROM, TSROM, TNROM.
$8000 selects a bank register (bits 0-2) and the PRG/CHR modes (bits 6-7),
$8001 loads it. R6 and R7 switch 8 KiB at $8000 and $A000 in PRG mode 0;
$C000 and $E000 hold the second-last and last banks. R0/R1 switch 2 KiB at
PPU $0000/$0800, R2-R5 1 KiB each at $1000-$1FFF in CHR mode 0.
""", """
const SRAM_TOO_LARGE = "MMC3 boards carry at most 8 KiB of save RAM: choose the 8 K size";
""", ram=True, flash=True),
    Script(118, "mmc3", """
Mapper 118: MMC3 on TxSROM (TKSROM with 8 KiB battery RAM, TLSROM; HVC-, NES-).
Banking as on other MMC3 boards, but bit 7 of the CHR bank values drives
the nametable select instead of CHR A17, so CHR stops at 128 KiB; the
values written here stay below 128.
$8000 selects a bank register (bits 0-2) with PRG/CHR modes 0 (bits 6-7
clear), $8001 loads it: R6/R7 switch 8 KiB at $8000/$A000, $C000-$FFFF hold
the last two banks; R0/R1 switch 2 KiB at PPU $0000/$0800, R2-R5 1 KiB each
at $1000-$1C00. Only TKSROM has save RAM.
""", """
const SRAM_TOO_LARGE = "TKSROM boards have 8 KiB of save RAM";
""", ram=True),
    Script(119, "mmc3", """
Mapper 119: MMC3 on NES-TQROM.
64 KiB CHR ROM and 8 KiB CHR RAM sit behind the same CHR registers, bit 6
of a bank value picking the RAM. The dump reads the CHR ROM (values with
bit 6 clear); the CHR RAM holds nothing to keep.
$8000 selects a bank register (bits 0-2) with PRG/CHR modes 0, $8001 loads
it: R6/R7 switch 8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks;
R0/R1 switch 2 KiB at PPU $0000/$0800, R2-R5 1 KiB each at $1000-$1C00.
""", chr64k=True),
    Script(37, "pal-zz", """
Mapper 37: PAL-ZZ (Super Mario Bros. + Tetris + Nintendo World Cup).
An MMC3 with a 3-bit outer register at $6000-$7FFF, written only while the
MMC3's RAM enable ($A001 = $80) is on. Outer values and what they show:
0 the PRG's first 64 KiB and the CHR's first 128 KiB, 3 the second 64 KiB
of PRG, 4 the PRG's and CHR's second 128 KiB, 7 the last 64 KiB of PRG.
Inside each window the MMC3 banks as usual (see mapper 4): R6/R7 switch
8 KiB at $8000/$A000, the window's last two banks are fixed at $C000.
"""),
    Script(45, "ga23c", """
Mapper 45: GA23C multicarts.
An MMC3 with four outer registers at $6000 that take successive writes in
turn; a write to $6001 resets them and points the next write at the first.
Register 0 is ORed into CHR A10-A17, register 1 into PRG A13-A18 (bits 6-7:
PRG A19-A20), register 2 holds the CHR-AND (bits 0-3, $F: all eight MMC3
CHR bits), CHR A18-A19 (bits 4-5) and CHR A20-A21/PRG A21-A22 (bits 6-7),
register 3 the inverted PRG-AND ($00: all six MMC3 PRG bits) and the lock
(bit 6, left clear).
Inside a 512 KiB PRG block and a 256 KiB CHR block the MMC3 banks as
usual (see mapper 4).
"""),
    Script(47, "nes-qj", """
Mapper 47: NES-QJ (Super Spike V'Ball + Nintendo World Cup).
An MMC3 whose RAM enable output clocks a latch: a write to $6000-$7FFF
while $A001 is $80 selects with bit 0 which 128 KiB block of PRG and of CHR
the MMC3 reaches. Inside a block the MMC3 banks as usual (see mapper 4).
"""),
    Script(189, "mmc3-prg32k", """
Mapper 189: MMC3 clones with a 32 KiB PRG register (Thunder Warrior, Master Fighter II and 3).
The register at $4120-$7FFF takes the place of the MMC3's PRG banks.
Boards decode it with A8 high and take either nibble of the value, so the
bank goes into both nibbles and to both $4120 and $6120. CHR banks as on
the MMC3 (see mapper 4).
"""),
    # ---- Multicarts and other boards with 32 KiB PRG banks ------------------
    Script(15, "k1029", """
Mapper 15: K-1029 and K-1030P multicarts (100-in-1 Contra Function 16, and others).
Among them 168-in-1 New Contra Function 16. A write to $8000-$FFFF takes
A1-A0 as the banking mode and bits 0-5 as the 16 KiB bank; in mode 0
(NROM-256) the bank's low bit is replaced by CPU A14, so 32 KiB show at
$8000. CHR is RAM.
"""),
    Script(41, "caltron", """
Mapper 41: Caltron 6-in-1 (MLT-CALTRON6IN1).
The outer register takes the address of a write to $6000-$67FF: A0-A2
select a 32 KiB PRG bank, A3-A4 a 32 KiB CHR block, A5 the mirroring. While
the PRG bank is 4-7 (A2 set), a write to $8000-$FFFF selects the 8 KiB CHR
bank in the block with bits 0-1.
"""),
    Script(57, "gk", """
Mapper 57: GK multicarts (GK 47-in-1, SuperGK 6-in-1).
A11 of a write to $8000-$FFFF picks the register. $8800: bits 5-7 a 16 KiB
PRG bank, bit 4 32 KiB mode (bank bit 0 ignored), bit 3 mirroring, bit 2
CHR A15, bits 0-1 CHR A13-A14 in NROM CHR mode. $8000: bit 7 NROM CHR mode,
bit 6 CHR A16, bits 0-1 CHR A13-A14 in CNROM CHR mode.
"""),
    Script(58, "latch58", """
Mapper 58: NROM/CNROM multicarts (68-in-1, 21-in-1 and others).
A write to $8000-$FFFF takes its address as the banks: A~[1... .... MSCC
CPPP], PPP a 16 KiB PRG bank, CCC an 8 KiB CHR bank, S set for one 16 KiB
bank at both halves (clear: 32 KiB, the bank's low bit from CPU A14), M the
mirroring.
"""),
    Script(226, "latch226", """
Mapper 226: 76-in-1 and Super 42-in-1 multicarts.
$8000 (A0 clear): bits 0-4 and 7 the low six bits of a 16 KiB PRG bank,
bit 5 one 16 KiB bank at both halves (clear: 32 KiB with the bank's low bit
ignored), bit 6 the mirroring; $8001 (A0 set) bit 0 the bank's bit 6. CHR
is RAM.
"""),
    Script(243, "sa020a", """
Mapper 243: Sachen SA-020A (Honey Peach).
Eight 3-bit registers: a write to $4100 selects one, a write to $4101 loads
it. R2 bit 0 is CHR A13, R4 bit 0 CHR A14, R5 bits 0-1 PRG A16-A15 (a
32 KiB bank), R6 bits 0-1 CHR A16-A15, R7 bits 1-2 the mirroring.
"""),
    # ---- CHR latches with fixed PRG -----------------------------------------
    Script(3, "chr-latch", """
Mapper 3: CNROM (HVC-CNROM, NES-CNROM).
PRG is fixed (16 or 32 KiB); an 8 KiB CHR bank is selected by any write to
$8000-$FFFF.
""", """
const CHR_SELECT = 0x8000;
const CHR_BANK = 0x2000;

function chrValue(bank) {
    return bank;
}
"""),
    Script(87, "chr-latch", """
Mapper 87: Jaleco JF-05 to JF-10, KONAMI-74*139/74, TAITO-74*139/74.
PRG is fixed (16 or 32 KiB). A latch at $6000-$7FFF selects the 8 KiB CHR
bank with its two data lines crossed: bit 0 is the bank's high bit, bit 1
its low bit.
""", """
const CHR_SELECT = 0x6000;
const CHR_BANK = 0x2000;

function chrValue(bank) {
    return ((bank & 1) << 1) | ((bank >> 1) & 1);
}
"""),
    Script(101, "chr-latch", """
Mapper 101: Jaleco JF-10 (Urusei Yatsura - Lum no Wedding Bell) in its mapper 101 bank order.
PRG is fixed; a write to $6000-$7FFF selects the 8 KiB CHR bank. The board
crosses the two low bits of the register; the images of this number were
made by writing the bank number as it is, so writing it as it is
reproduces them.
""", """
const CHR_SELECT = 0x6000;
const CHR_BANK = 0x2000;

function chrValue(bank) {
    return bank;
}
"""),
    Script(184, "chr-latch", """
Mapper 184: Sunsoft-1 (SUNSOFT-1).
PRG is fixed (16 or 32 KiB). A write to $6000-$7FFF selects two 4 KiB CHR
banks: bits 0-2 for PPU $0000, bits 4-6 for PPU $1000, where the chip
forces the top bit on. CHR is read through the lower pattern table, which
reaches every bank.
""", """
const CHR_SELECT = 0x6000;
const CHR_BANK = 0x1000;

function chrValue(bank) {
    return bank;
}
"""),
    # ---- MMC1 ----------------------------------------------------------------
    Script(1, "mmc1", """
Mapper 1: MMC1 boards (SxROM; HVC-, NES-).
SxROM: SAROM, SBROM, SCROM, SEROM, SGROM, SKROM, SLROM, SNROM, SOROM, SUROM,
SXROM. The MMC1 takes its registers serially: five writes of bit 0, least
significant bit first; a write with bit 7 set resets the shift register and
sets PRG mode 3. The fifth write's address picks the register.
"""),
    Script(105, "nes-event", """
Mapper 105: MMC1 on NES-EVENT (Nintendo World Championships 1990).
Two 128 KiB PRG EPROMs and 8 KiB CHR RAM. MMC1 CHR register 0 ($A000)
steers the board: bit 4 holds the game timer cleared, bit 3 picks the chip,
bits 1-2 a 32 KiB bank of the first chip; in the second chip the MMC1 PRG
register banks as usual. Until bit 4 has been written 0 and then 1, the
first 32 KiB is wired in whatever the registers say, and that is also the
view the reader has at power-on: the first chip's bank 0, not the last
bank. The dump leaves the board showing it again.
The MMC1 takes its registers serially: five writes of bit 0, least
significant bit first; a write with bit 7 set resets the shift register.
"""),
    Script(155, "mmc1a", """
Mapper 155: MMC1A on SxROM boards with CHR ROM (up to 256 KiB PRG).
The MMC1A has no PRG RAM disable bit: the save RAM at $6000 stays enabled.
The MMC1 takes its registers serially: five writes of bit 0, least
significant bit first; a write with bit 7 set resets the shift register.
The fifth write's address picks the register.
"""),
    # ---- MMC2, MMC4 ----------------------------------------------------------
    Script(9, "mmc24", """
Mapper 9: MMC2 boards (PxROM: NES-PNROM, NES-PEEOROM).
$A000 switches 8 KiB at $8000; the last three 8 KiB banks are fixed at
$A000-$FFFF. Each 4 KiB pattern table has two CHR registers ($B000/$C000
for $0000, $D000/$E000 for $1000), one chosen by a latch that the PPU flips
by reading tiles $FD/$FE. Loading both registers of a table with the same
bank makes the latches irrelevant.
"""),
    Script(10, "mmc24", """
Mapper 10: MMC4 boards (FxROM: HVC-FJROM, HVC-FKROM).
$A000 switches 16 KiB at $8000; the last 16 KiB is fixed at $C000. The CHR
registers work as on the MMC2: two per 4 KiB pattern table, picked by a
latch the PPU flips; both are loaded with the same bank. The 8 KiB save
RAM at $6000 is always enabled: the MMC4 has no control for it.
""", mmc4=True),
    # ---- Jaleco JF-17/JF-19, UNROM+74HC08 ------------------------------------
    Script(72, "jf17", """
Mapper 72: Jaleco JF-17 (Moero!! Juudou Warriors, Pinball Quest, Moero!! Pro Tennis).
A write to $8000-$FFFF latches its low four bits as the 16 KiB PRG bank at
$8000 when bit 7 rises from 0 to 1, or as the 8 KiB CHR bank when bit 6
rises; $C000-$FFFF holds the last bank. Bits 4-5 drive the speech chip:
both clear hold it in reset, so bank writes stay silent.
"""),
    Script(92, "jf17", """
Mapper 92: Jaleco JF-19 and JF-21 (Moero!! Pro Yakyuu '88, Moero!! Pro Soccer).
The first 16 KiB bank is fixed at $8000. A write to $8000-$FFFF latches its
low four bits as the 16 KiB PRG bank at $C000 when bit 7 rises from 0 to 1,
or as the 8 KiB CHR bank when bit 6 rises. Bits 4-5 drive the speech chip:
both clear hold it in reset, so bank writes stay silent.
""", fixed_first=True),
    Script(180, "unrom-74hc08", """
Mapper 180: HVC-UNROM+74HC08 (Crazy Climber).
The first 16 KiB is fixed at $8000; bits 0-2 of any write to $8000-$FFFF
switch 16 KiB at $C000. CHR is RAM.
"""),
    # ---- Sunsoft-3, Sunsoft-4 ------------------------------------------------
    Script(67, "sunsoft34", """
Mapper 67: Sunsoft-3 (SUNSOFT-3).
Registers answer at $x800-$xFFF only: $8800, $9800, $A800 and $B800 switch
2 KiB of CHR at PPU $0000, $0800, $1000 and $1800; $F800 switches 16 KiB of
PRG at $8000; the last 16 KiB are fixed at $C000.
""", """
const PRG_SELECT = 0xF800;
const CHR_SELECT0 = 0x8800;
"""),
    Script(68, "sunsoft34", """
Mapper 68: Sunsoft-4 (SUNSOFT-4, TENGEN-800042).
$8000, $9000, $A000 and $B000 switch 2 KiB of CHR at PPU $0000, $0800,
$1000 and $1800. $F000 bits 0-3 switch 16 KiB of PRG at $8000 (the last
16 KiB are fixed at $C000); its bit 4 enables the save RAM at $6000.
""", """
const PRG_SELECT = 0xF000;
const CHR_SELECT0 = 0x8000;
""", ram=True),
    Script(82, "x1005", """
Mapper 82: Taito X1-017 boards (TAITO-X1-017) with 5 KiB of battery RAM in the chip.
Registers at $7EF0-$7EFF: $7EF0/$7EF1 select 2 KiB CHR banks in 1 KiB units
(bit 0 unused) and $7EF2-$7EF5 1 KiB banks; $7EF6 bit 1 puts the 2 KiB
banks at $1000 instead of $0000, bit 0 is the mirroring. $7EFA-$7EFC select
8 KiB PRG banks at $8000/$A000/$C000 with the bank number in bits 2-7;
$E000-$FFFF holds the last bank.

The RAM is three regions, each unlocked by its own key: $6000-$67FF by $CA
in $7EF7, $6800-$6FFF by $69 in $7EF8, $7000-$73FF by $84 in $7EF9. A save
file has the save-RAM size chosen for the job: its first 5 KiB are the RAM
at file offset = address - $6000, the rest is what the locked RAM reads (0)
and is ignored when written back, so that no write reaches the registers.
""", x1017=True),
]
