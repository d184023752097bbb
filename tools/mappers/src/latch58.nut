//! The NROM/CNROM multicart address latch of mapper 58.
//! SPDX-License-Identifier: GPL-3.0-or-later

const LATCH = 0x8000;
const CHR_SHIFT = 3;
const LAST_PRG = 0x06; // with the 32 KiB mode: the last 32 KiB of the largest ROM
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

//@use prg32k

function selectPrg32k(job, bank) {
    cpu_write(job, LATCH | (bank * BANKS_16K_PER_32K), 0);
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
        cpu_write(job, LATCH | (bank << CHR_SHIFT) | LAST_PRG, 0);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}
