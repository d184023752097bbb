//! Caltron 6-in-1 (mapper 41): an outer register in the address of a write, an inner CHR latch.
//! SPDX-License-Identifier: GPL-3.0-or-later

const OUTER = 0x6000;
const INNER = 0x8000;
const CHR_BLOCK_SHIFT = 3;
const LAST_PRG = 0x07; // also opens the inner register
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;
const BANKS_PER_BLOCK = 4;

//@use prg32k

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
