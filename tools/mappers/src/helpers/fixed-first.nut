//! PRG dump of boards whose first 16 KiB bank is fixed at $8000 and whose
//! register switches 16 KiB at $C000. `select(job, bank)` puts `bank` there.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_WINDOW SWITCH_WINDOW PRG_BANK

function dumpFixedFirst(job, size, select) {
    local banks = size / PRG_BANK;
    if (banks < 2) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    // The fixed first bank and bank 1 in one read, then bank by bank at
    // $C000, ending on the last bank as at power-on.
    select(job, 1);
    cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    for (local bank = 2; bank < banks; bank++) {
        select(job, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
}
