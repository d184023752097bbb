//! PRG dump of chips with three switched 8 KiB windows at $8000-$DFFF and
//! the last bank fixed at $E000, read from $8000 on. `select(job, bank)`
//! puts `bank`, `bank + 1` and `bank + 2` into the three windows.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_WINDOW PRG_BANK
const SWITCHED_WINDOWS = 3;

// Three switched banks per read; the last read may end in the fixed one.
function dumpThreeSwitched(job, size, select) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks; bank += SWITCHED_WINDOWS) {
        select(job, bank);
        local rest = banks - bank;
        local count = rest > SWITCHED_WINDOWS + 1 ? SWITCHED_WINDOWS : rest;
        cpu_read(job, PRG_WINDOW, count * PRG_BANK);
        if (count > SWITCHED_WINDOWS) break;
    }
}
