//! PRG dump of boards that switch all of $8000-$FFFF, 32 KiB at a time.
//! `select(job, bank)` puts 32 KiB bank `bank` there.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_WINDOW PRG_BANK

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
