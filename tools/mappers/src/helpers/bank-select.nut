//! The bank registers of the Namco 108 and of the MMC3 with its mode bits
//! clear: $8000 selects R0-R7, $8001 loads it; R6/R7 switch 8 KiB of PRG at
//! $8000/$A000.
//! SPDX-License-Identifier: GPL-3.0-or-later
const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

function selectPrgPair(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}
