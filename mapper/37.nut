// Mapper 37: PAL-ZZ (Super Mario Bros. + Tetris + Nintendo World Cup).
// Generated from tools/mappers/src/pal-zz.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// An MMC3 with a 3-bit outer register at $6000-$7FFF, written only while the
// MMC3's RAM enable ($A001 = $80) is on. Outer values and what they show:
// 0 the PRG's first 64 KiB and the CHR's first 128 KiB, 3 the second 64 KiB
// of PRG, 4 the PRG's and CHR's second 128 KiB, 7 the last 64 KiB of PRG.
// Inside each window the MMC3 banks as usual (see mapper 4): R6/R7 switch
// 8 KiB at $8000/$A000, the window's last two banks are fixed at $C000.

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

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

function selectPrgPair(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}

// Maps the 8 KiB of CHR starting at 1 KiB bank `first` onto PPU $0000-$1FFF.
function selectChrSet(job, first) {
    cpu_write(job, BANK_SELECT, R0, BANK_DATA, first, BANK_SELECT, R1, BANK_DATA, first + 2);
    cpu_write(job, BANK_SELECT, R2, BANK_DATA, first + 4, BANK_SELECT, R3, BANK_DATA, first + 5,
              BANK_SELECT, R4, BANK_DATA, first + 6, BANK_SELECT, R5, BANK_DATA, first + 7);
}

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
