// Mapper 58: NROM/CNROM multicarts (68-in-1, 21-in-1 and others).
// Generated from tools/mappers/src/latch58.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// A write to $8000-$FFFF takes its address as the banks: A~[1... .... MSCC
// CPPP], PPP a 16 KiB PRG bank, CCC an 8 KiB CHR bank, S set for one 16 KiB
// bank at both halves (clear: 32 KiB, the bank's low bit from CPU A14), M the
// mirroring.

const LATCH = 0x8000;
const CHR_SHIFT = 3;
const LAST_PRG = 0x06; // with the 32 KiB mode: the last 32 KiB of the largest ROM
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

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
    cpu_write(job, LATCH | (bank * BANKS_16K_PER_32K), 0);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}

// Every CHR write holds the last PRG in, the power-on view; a ROM of one
// bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, LATCH | (bank << CHR_SHIFT) | LAST_PRG, 0);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
