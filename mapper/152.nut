// Mapper 152: BANDAI-74*161/161/32 and TAITO-74*161/161/32 with one-screen mirroring.
// Generated from tools/mappers/src/latch16k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Any write to $8000-$FFFF: bits 4-6 switch 16 KiB of PRG at $8000 (the last
// 16 KiB are fixed at $C000), bits 0-3 the 8 KiB CHR bank, bit 7 the
// one-screen nametable.

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x00;

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

function prgValue(bank) {
    return (bank << PRG_SHIFT) | PRG_FIXED;
}

function chrValue(bank) {
    return (bank << CHR_SHIFT) | CHR_FIXED;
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
    // A ROM of one bank shows in every register state.
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, BANK_SELECT, chrValue(bank));
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
