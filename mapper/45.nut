// Mapper 45: GA23C multicarts.
// Generated from tools/mappers/src/ga23c.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// An MMC3 with four outer registers at $6000 that take successive writes in
// turn; a write to $6001 resets them and points the next write at the first.
// Register 0 is ORed into CHR A10-A17, register 1 into PRG A13-A18 (bits 6-7:
// PRG A19-A20), register 2 holds the CHR-AND (bits 0-3, $F: all eight MMC3
// CHR bits), CHR A18-A19 (bits 4-5) and CHR A20-A21/PRG A21-A22 (bits 6-7),
// register 3 the inverted PRG-AND ($00: all six MMC3 PRG bits) and the lock
// (bit 6, left clear).
// Inside a 512 KiB PRG block and a 256 KiB CHR block the MMC3 banks as
// usual (see mapper 4).

const OUTER = 0x6000;
const OUTER_RESET = 0x6001;
const CHR_AND_ALL = 0x0F;
const PRG_AND_ALL = 0x00;
const PRG_BLOCK_SHIFT = 6;    // 512 KiB blocks: register 1 bits 6-7 ...
const PRG_BLOCK_LOW = 0x03;
const PRG_BLOCK_HIGH_SHIFT = 2; // ... and register 2 bits 6-7 above them
const TOP_SHIFT = 6;
const CHR_BLOCK_SHIFT = 4;    // 256 KiB blocks: register 2 bits 4-5 ...
const CHR_BLOCK_LOW = 0x03;   // ... and bits 6-7 above them

const PRG_BLOCK = 0x80000;
const CHR_BLOCK = 0x40000;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

// The four outer registers for PRG block `prg` and CHR block `chr`.
function outer(job, prg, chr) {
    local top = (prg >> PRG_BLOCK_HIGH_SHIFT) | (chr >> 2);
    cpu_write(job, OUTER_RESET, 0, OUTER, 0, OUTER, (prg & PRG_BLOCK_LOW) << PRG_BLOCK_SHIFT,
              OUTER, CHR_AND_ALL | ((chr & CHR_BLOCK_LOW) << CHR_BLOCK_SHIFT) | (top << TOP_SHIFT),
              OUTER, PRG_AND_ALL);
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

// The PRG block the outer registers show; the CHR dump keeps it, so that
// the last bank stays at $E000 after the PRG dump ends on the last block.
prgBlockShown <- 0;

function cpu_dump(job, size, lastBankCrc) {
    local blockSize = size < PRG_BLOCK ? size : PRG_BLOCK;
    for (local start = 0; start < size; start += blockSize) {
        ::prgBlockShown = start / PRG_BLOCK;
        outer(job, prgBlockShown, 0);
        dumpSwitchedPairs(job, blockSize, selectPrgPair);
    }
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        if (offset % CHR_BLOCK == 0) outer(job, prgBlockShown, offset / CHR_BLOCK);
        local first = (offset % CHR_BLOCK) / CHR_1K;
        selectChrSet(job, first);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
