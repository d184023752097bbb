//! PRG dump of chips with two switched 8 KiB windows at $8000/$A000 and the
//! last two banks fixed at $C000-$FFFF. `select(job, bank)` puts `bank` and
//! `bank + 1` into the two windows.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_WINDOW PRG_BANK

// Two switched banks per read; the last read takes two switched banks
// together with the two fixed ones behind them.
function dumpSwitchedPairs(job, size, select) {
    local banks = size / PRG_BANK;
    local bank = 0;
    for (; banks - bank > 4; bank += 2) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    }
    select(job, bank);
    cpu_read(job, PRG_WINDOW, (banks - bank) * PRG_BANK);
}
