// Mapper 15: K-1029 and K-1030P multicarts (100-in-1 Contra Function 16, and others).
// Generated from tools/mappers/src/k1029.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Among them 168-in-1 New Contra Function 16. A write to $8000-$FFFF takes
// A1-A0 as the banking mode and bits 0-5 as the 16 KiB bank; in mode 0
// (NROM-256) the bank's low bit is replaced by CPU A14, so 32 KiB show at
// $8000. CHR is RAM.

const MODE_NROM256 = 0x8000; // A1-A0 = 0
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;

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
    cpu_write(job, MODE_NROM256, bank * BANKS_16K_PER_32K);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 15 boards carry CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
