//! PRG dump of chips with three switched 8 KiB windows at $8000-$DFFF and the
//! last bank fixed at $E000. `pairsFor(window, bank)` gives the address/value
//! pairs that put `bank` into window 0, 1 or 2.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@use pairs
//@needs PRG_WINDOW PRG_BANK
const PRG_WINDOWS = 3; // switchable windows below the fixed bank

function dumpBelowFixed(job, size, pairsFor) {
    local last = size / PRG_BANK - 1;
    for (local bank = 0; bank < last; bank += PRG_WINDOWS) {
        local count = last - bank < PRG_WINDOWS ? last - bank : PRG_WINDOWS;
        // A short final group goes into the windows right below the fixed
        // bank, so that one read takes it together with the last bank.
        local first = PRG_WINDOWS - count;
        local pairs = [];
        for (local i = 0; i < count; i++)
            pairs.extend(pairsFor(first + i, bank + i));
        writePairs(job, pairs);
        local withFixed = bank + count == last ? 1 : 0;
        cpu_read(job, PRG_WINDOW + first * PRG_BANK, (count + withFixed) * PRG_BANK);
    }
}
