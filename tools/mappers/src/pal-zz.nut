//! PAL-ZZ (mapper 37): an MMC3 with a 3-bit outer register.
//! SPDX-License-Identifier: GPL-3.0-or-later

const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80;
const RAM_DISABLE = 0x00;
const OUTER = 0x6000;

// PRG windows in image order: outer value and the 8 KiB banks it shows.
PRG_WINDOWS <- [[0, 8], [3, 8], [4, 16]];
CHR_WINDOWS <- [0, 4]; // 128 KiB each
const OUTER_LAST = 7;       // the last bank at $E000, as the reader shows at power-on

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_OUTER = 0x20000;

function outer(job, value) {
    cpu_write(job, RAM_PROTECT, RAM_ENABLE, OUTER, value, RAM_PROTECT, RAM_DISABLE);
}

//@use chr-set
//@use switched-pairs

function cpu_dump(job, size, lastBankCrc) {
    foreach (w in PRG_WINDOWS) {
        outer(job, w[0]);
        // MMC3 banking inside the window of w[1] 8 KiB banks.
        dumpSwitchedPairs(job, w[1] * PRG_BANK, selectPrgPair);
    }
    outer(job, OUTER_LAST);
}

function power_on(job) {
    outer(job, OUTER_LAST);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        if (offset % CHR_OUTER == 0) outer(job, CHR_WINDOWS[offset / CHR_OUTER]);
        local first = (offset % CHR_OUTER) / CHR_1K;
        selectChrSet(job, first);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
    outer(job, OUTER_LAST);
}
