// Mapper 2: UxROM (UNROM, UOROM; HVC-UNROM, NES-UNROM, NES-UOROM).
// Generated from tools/mappers/src/latch16k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// A 16 KiB bank switches at $8000-$BFFF; the last bank is fixed at $C000-$FFFF.

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

function prgValue(bank) {
    return (bank << PRG_SHIFT) | PRG_FIXED;
}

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
    cpu_write(job, BANK_SELECT, prgValue(bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 2 boards carry CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
