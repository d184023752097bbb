//! Sachen SA-020A (mapper 243): eight indexed 3-bit registers.
//! SPDX-License-Identifier: GPL-3.0-or-later

const INDEX = 0x4100;
const DATA = 0x4101;
const R2 = 2; const R4 = 4; const R5 = 5; const R6 = 6;
const LAST_PRG = 0x03;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

//@use pairs
//@use prg32k

function selectPrg32k(job, bank) {
    cpu_write(job, INDEX, R5, DATA, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k);
}

// The last PRG goes in with the first CHR setup and stays: the power-on
// view. A ROM of one bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        local pairs = [INDEX, R2, DATA, bank & 1, INDEX, R4, DATA, (bank >> 1) & 1,
                       INDEX, R6, DATA, bank >> 2];
        if (bank == 0) pairs.extend([INDEX, R5, DATA, LAST_PRG]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}
