//! K-1029 and K-1030P multicarts (mapper 15): read in their NROM-256 mode.
//! SPDX-License-Identifier: GPL-3.0-or-later

const MODE_NROM256 = 0x8000; // A1-A0 = 0
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;

//@use prg32k

function selectPrg32k(job, bank) {
    cpu_write(job, MODE_NROM256, bank * BANKS_16K_PER_32K);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}
//@use chr-ram
