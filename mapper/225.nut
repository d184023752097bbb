// Mapper 225: 52-in-1, 58-in-1, 64-in-1 multicarts.
// Generated from tools/mappers/src/latch225.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// A write to $8000-$FFFF takes its address as the banks: A~[.HMO PPPP PPCC
// CCCC], P a 16 KiB PRG bank, C an 8 KiB CHR bank, H bit 6 of both, O one
// 16 KiB bank at both halves (clear: 32 KiB with P's low bit ignored), M the
// mirroring.

const LATCH = 0x8000;
const HIGH = 0x4000;
const BANK_LOW_BITS = 0x3F;
const BANK_HIGH_BIT = 0x40;
const PRG_SHIFT = 6;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;
const LAST_PRG = 0x7E; // with the 32 KiB mode: the last 32 KiB of the largest ROM

// The latch address for 16 KiB PRG bank `prg` (32 KiB mode) and CHR bank `chr`;
// H serves both, so it comes from whichever bank is being read.
function latch(prg, chr, high) {
    return LATCH | (high ? HIGH : 0) | ((prg & BANK_LOW_BITS) << PRG_SHIFT) | (chr & BANK_LOW_BITS);
}

// A ROM smaller than the window is read whole, unbanked; so is a ROM of one
// bank, which shows in every register state, unless `modal`: a latch with a
// 16 KiB mode may show half of it twice. The last bank read stays selected,
// as the reader shows the cartridge at power-on.
function dumpPrg32k(job, size, select, modal = false) {
    if (size < PRG_BANK || (size == PRG_BANK && !modal)) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / PRG_BANK; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
}

function selectPrg32k(job, bank) {
    local prg = bank * BANKS_16K_PER_32K;
    cpu_write(job, latch(prg, 0, prg & BANK_HIGH_BIT), 0);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}

// Every CHR write holds the last PRG in, the power-on view; a ROM of one
// bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, latch(LAST_PRG, bank, bank & BANK_HIGH_BIT), 0);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
