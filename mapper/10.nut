// Mapper 10: MMC4 boards (FxROM: HVC-FJROM, HVC-FKROM).
// Generated from tools/mappers/src/mmc24.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $A000 switches 16 KiB at $8000; the last 16 KiB is fixed at $C000. The CHR
// registers work as on the MMC2: two per 4 KiB pattern table, picked by a
// latch the PPU flips; both are loaded with the same bank. The 8 KiB save
// RAM at $6000 is always enabled: the MMC4 has no control for it.

const PRG_SELECT = 0xA000;
const CHR0_FD = 0xB000;
const CHR0_FE = 0xC000;
const CHR1_FD = 0xD000;
const CHR1_FE = 0xE000;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x4000;
const FIXED_BANKS = 1;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x1000; // the registers count 4 KiB banks
const CHR_READ = 0x2000;
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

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

function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "FxROM boards have 8 KiB of save RAM";
    ram_read_write(job, SRAM_WINDOW, size);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
