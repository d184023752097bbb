// Mapper 66: GxROM and MxROM (GNROM, MHROM; NES-GNROM, NES-MHROM).
// Generated from tools/mappers/src/latch32k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Any write to $8000-$FFFF: bits 4-5 select a 32 KiB PRG bank, bits 0-1 an
// 8 KiB CHR bank.

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const PRG_FIXED = 0x00;
const CHR_SHIFT = 0;
const CHR_FIXED = 0x30; // both PRG bits: the last 32 KiB, as at power-on

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const LAST_LATCH = 0xFF; // every latch bit set: the last 32 KiB of any ROM size
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

function prgValue(bank) {
    return (bank << PRG_SHIFT) | PRG_FIXED;
}

function chrValue(bank) {
    return (bank << CHR_SHIFT) | CHR_FIXED;
}

// A ROM smaller than the window is read whole, unbanked; so is a ROM of one
// bank, which shows in every register state, unless `modal`: a latch with a
// 16 KiB mode may show half of it twice. The last bank read stays selected,
// as the reader shows the cartridge at power-on.
function dumpPrg32k(job, size, select, modal = false) {
    if (size < PRG_BANK || (size == PRG_BANK && !modal)) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / PRG_BANK; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
}

function selectPrg32k(job, bank) {
    cpu_write(job, BANK_SELECT, prgValue(bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k);
}

// Every bank bit set selects the last 32 KiB on any size of ROM, as the
// reader shows the board at power-on.
function power_on(job) {
    cpu_write(job, BANK_SELECT, LAST_LATCH);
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
