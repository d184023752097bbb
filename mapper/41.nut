// Mapper 41: Caltron 6-in-1 (MLT-CALTRON6IN1).
// Generated from tools/mappers/src/caltron.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The outer register takes the address of a write to $6000-$67FF: A0-A2
// select a 32 KiB PRG bank, A3-A4 a 32 KiB CHR block, A5 the mirroring. While
// the PRG bank is 4-7 (A2 set), a write to $8000-$FFFF selects the 8 KiB CHR
// bank in the block with bits 0-1.

const OUTER = 0x6000;
const INNER = 0x8000;
const CHR_BLOCK_SHIFT = 3;
const LAST_PRG = 0x07; // also opens the inner register
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;
const BANKS_PER_BLOCK = 4;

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
    cpu_write(job, OUTER | bank, 0);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k);
}

// Every CHR setup holds the last PRG in, the power-on view; a ROM of one
// bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        local block = bank / BANKS_PER_BLOCK;
        cpu_write(job, OUTER | (block << CHR_BLOCK_SHIFT) | LAST_PRG, 0,
                  INNER, bank % BANKS_PER_BLOCK);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
