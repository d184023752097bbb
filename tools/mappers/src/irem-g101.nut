//! Irem G-101 and H-3001: different chips whose PRG and CHR bank registers a
//! dump writes at the same addresses with the same values.
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_BANK0 = 0x8000;
const PRG_CONTROL = 0x9000;
const PRG_BANK1 = 0xA000;
const CHR_BANK0 = 0xB000; // $B000-$B007 by A2-A0
const CONTROL_FIXED_C000 = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

//@use switched-pairs

// A dump's first setup, bank 0, also sets the PRG mode that fixes $C000.
function selectPrg(job, bank) {
    if (bank == 0)
        cpu_write(job, PRG_CONTROL, CONTROL_FIXED_C000, PRG_BANK0, bank, PRG_BANK1, bank + 1);
    else
        cpu_write(job, PRG_BANK0, bank, PRG_BANK1, bank + 1);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        cpu_write(job, CHR_BANK0, first, CHR_BANK0 + 1, first + 1, CHR_BANK0 + 2, first + 2,
                  CHR_BANK0 + 3, first + 3, CHR_BANK0 + 4, first + 4, CHR_BANK0 + 5, first + 5,
                  CHR_BANK0 + 6, first + 6, CHR_BANK0 + 7, first + 7);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
