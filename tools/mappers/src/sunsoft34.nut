//! Sunsoft-3 and Sunsoft-4 (flag ram): 16 KiB of PRG at $8000 with the last
//! 16 KiB fixed, four 2 KiB CHR registers; the wiring gives their addresses.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs PRG_SELECT CHR_SELECT0

//@wiring
//@if ram
const RAM_ENABLE = 0x10;
const RAM_OFF = 0x00;
//@end
const CHR_SELECT_STEP = 0x1000;
const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_2K = 0x0800;

//@use fixed-last
//@if ram
//@use save-ram
//@end

function selectPrg(job, bank) {
    cpu_write(job, PRG_SELECT, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_2K;
        cpu_write(job, CHR_SELECT0, first, CHR_SELECT0 + CHR_SELECT_STEP, first + 1,
                  CHR_SELECT0 + 2 * CHR_SELECT_STEP, first + 2,
                  CHR_SELECT0 + 3 * CHR_SELECT_STEP, first + 3);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
//@if ram

// The PRG bank written with the enable does not matter: $C000-$FFFF stays fixed.
function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [PRG_SELECT, RAM_ENABLE], [PRG_SELECT, RAM_OFF]);
}
//@end
