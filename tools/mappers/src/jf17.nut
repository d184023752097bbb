//! Jaleco JF-17 and JF-19: one strobed latch for PRG and CHR. The JF-17
//! switches PRG at $8000 with the last bank fixed; the JF-19 (flag
//! fixed_first) keeps its first bank at $8000 and switches $C000.
//! SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_STROBE = 0x80;
const CHR_STROBE = 0x40;
const PRG_WINDOW = 0x8000;
//@if fixed_first
const SWITCH_WINDOW = 0xC000;
//@else
const FIXED_WINDOW = 0xC000;
//@end
const PRG_BANK = 0x4000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

// The strobe low, then high: one rising edge loads the bank.
function load(job, strobe, bank) {
    cpu_write(job, BANK_SELECT, bank, BANK_SELECT, strobe | bank);
}

function selectPrg(job, bank) {
    load(job, PRG_STROBE, bank);
}
//@if fixed_first
//@use fixed-first

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedFirst(job, size, selectPrg);
}
//@else
//@use fixed-last

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}
//@end

function ppu_dump(job, size, lastBankCrc) {
    // A ROM of one bank shows in every register state.
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        load(job, CHR_STROBE, bank);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}
