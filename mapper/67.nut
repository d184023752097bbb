// Mapper 67: Sunsoft-3 (SUNSOFT-3).
// Generated from tools/mappers/src/sunsoft34.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers answer at $x800-$xFFF only: $8800, $9800, $A800 and $B800 switch
// 2 KiB of CHR at PPU $0000, $0800, $1000 and $1800; $F800 switches 16 KiB of
// PRG at $8000; the last 16 KiB are fixed at $C000.

const PRG_SELECT = 0xF800;
const CHR_SELECT0 = 0x8800;
const CHR_SELECT_STEP = 0x1000;
const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_2K = 0x0800;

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

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
