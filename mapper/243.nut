// Mapper 243: Sachen SA-020A (Honey Peach).
// Generated from tools/mappers/src/sa020a.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Eight 3-bit registers: a write to $4100 selects one, a write to $4101 loads
// it. R2 bit 0 is CHR A13, R4 bit 0 CHR A14, R5 bits 0-1 PRG A16-A15 (a
// 32 KiB bank), R6 bits 0-1 CHR A16-A15, R7 bits 1-2 the mirroring.

const INDEX = 0x4100;
const DATA = 0x4101;
const R2 = 2; const R4 = 4; const R5 = 5; const R6 = 6;
const LAST_PRG = 0x03;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

const MAX_PAIRS = 8; // one cpu_write call

// Sends address/value pairs, eight to a call.
function writePairs(job, pairs) {
    for (local i = 0; i < pairs.len(); i += 2 * MAX_PAIRS) {
        local end = i + 2 * MAX_PAIRS < pairs.len() ? i + 2 * MAX_PAIRS : pairs.len();
        local args = [this, job];
        args.extend(pairs.slice(i, end));
        cpu_write.acall(args);
    }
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
    cpu_write(job, INDEX, R5, DATA, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k);
}

// The last PRG goes in with the first CHR setup and stays: the power-on
// view. A ROM of one bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        local pairs = [INDEX, R2, DATA, bank & 1, INDEX, R4, DATA, (bank >> 1) & 1,
                       INDEX, R6, DATA, bank >> 2];
        if (bank == 0) pairs.extend([INDEX, R5, DATA, LAST_PRG]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
