//! PRG dump of boards that switch all of $8000-$FFFF, 32 KiB at a time.
//! `select(job, bank)` puts 32 KiB bank `bank` there.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_WINDOW PRG_BANK

// A ROM smaller than the window is read whole, unbanked. The last bank read
// stays selected, as the reader shows the cartridge at power-on.
function dumpPrg32k(job, size, select) {
    if (size < PRG_BANK) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / PRG_BANK; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
}
