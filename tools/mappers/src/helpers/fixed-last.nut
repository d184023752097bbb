//! PRG dump of boards with one switched 16 KiB window at $8000 and the last
//! 16 KiB fixed at $C000. `select(job, bank)` puts `bank` into the window.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_WINDOW FIXED_WINDOW PRG_BANK

// Each bank through the switched window; the last read takes the
// second-last bank together with the fixed one behind it.
function dumpFixedLast(job, size, select) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks - 2; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        select(job, banks - 2);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, size < PRG_BANK ? size : PRG_BANK);
    }
}
