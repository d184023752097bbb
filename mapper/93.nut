// Mapper 93: Sunsoft-2 on the Sunsoft-3R board, and the Sunsoft-1 board of the same layout.
// Generated from tools/mappers/src/latch16k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Any write to $8000-$FFFF: bits 4-6 switch 16 KiB of PRG at $8000 (the last
// 16 KiB are fixed at $C000), bit 0 enables the CHR RAM, which stays on after
// the dump.

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x01; // CHR RAM on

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
    throw "Mapper 93 boards carry CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
