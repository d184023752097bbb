//! PAL-ZZ (mapper 37): an MMC3 with a 3-bit outer register.
//! SPDX-License-Identifier: GPL-3.0-or-later

const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80;
const RAM_DISABLE = 0x00;
const OUTER = 0x6000;

// PRG windows in image order: outer value and the 8 KiB banks it shows.
PRG_WINDOWS <- [[0, 8], [3, 8], [4, 16]];
// 128 KiB each; bit 2 is CHR A17, so the power-on value shows the second.
CHR_WINDOWS <- [0, 7];
const OUTER_LAST = 7;       // the last bank at $E000, as the reader shows at power-on

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_OUTER = 0x20000;

// The outer register answers while the RAM is enabled.
function outerPairs(value) {
    return [RAM_PROTECT, RAM_ENABLE, OUTER, value, RAM_PROTECT, RAM_DISABLE];
}

function outer(job, value) {
    writePairs(job, outerPairs(value));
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

// Each outer value goes with its first CHR window; the last one is the
// power-on value, so nothing is left to restore.
function ppu_dump(job, size, lastBankCrc) {
    for (local start = 0; start < size; start += CHR_OUTER)
        dumpChrWindows(job, CHR_OUTER, 0, outerPairs(CHR_WINDOWS[start / CHR_OUTER]));
}
