// Mapper 9: MMC2 boards (PxROM: NES-PNROM, NES-PEEOROM).
// Generated from tools/mappers/src/mmc24.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $A000 switches 8 KiB at $8000; the last three 8 KiB banks are fixed at
// $A000-$FFFF. Each 4 KiB pattern table has two CHR registers ($B000/$C000
// for $0000, $D000/$E000 for $1000), one chosen by a latch that the PPU flips
// by reading tiles $FD/$FE. Loading both registers of a table with the same
// bank makes the latches irrelevant.

const PRG_SELECT = 0xA000;
const CHR0_FD = 0xB000;
const CHR0_FE = 0xC000;
const CHR1_FD = 0xD000;
const CHR1_FE = 0xE000;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const FIXED_BANKS = 3;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x1000; // the registers count 4 KiB banks
const CHR_READ = 0x2000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    local bank = 0;
    for (; bank < banks - FIXED_BANKS - 1; bank++) {
        cpu_write(job, PRG_SELECT, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    // The last switched bank together with the fixed ones behind it.
    cpu_write(job, PRG_SELECT, bank);
    cpu_read(job, PRG_WINDOW, (banks - bank) * PRG_BANK);
}

// Both registers of a pattern table get the same bank, so the latch the PPU
// flips by reading tiles $FD/$FE does not matter.
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_READ) {
        local low = offset / CHR_BANK;
        cpu_write(job, CHR0_FD, low, CHR0_FE, low, CHR1_FD, low + 1, CHR1_FE, low + 1);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
