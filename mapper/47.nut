// Mapper 47: NES-QJ (Super Spike V'Ball + Nintendo World Cup).
// Generated from tools/mappers/src/nes-qj.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// An MMC3 whose RAM enable output clocks a latch: a write to $6000-$7FFF
// while $A001 is $80 selects with bit 0 which 128 KiB block of PRG and of CHR
// the MMC3 reaches. Inside a block the MMC3 banks as usual (see mapper 4).

const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80;
const RAM_DISABLE = 0x00;
const BLOCK_SELECT = 0x6000;

const BLOCK = 0x20000;
const LAST_BLOCK = 1; // the last bank at $E000, as the reader shows at power-on
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

function block(job, value) {
    cpu_write(job, RAM_PROTECT, RAM_ENABLE, BLOCK_SELECT, value, RAM_PROTECT, RAM_DISABLE);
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
    local blockSize = size < BLOCK ? size : BLOCK;
    for (local start = 0; start < size; start += blockSize) {
        block(job, start / BLOCK);
        dumpSwitchedPairs(job, blockSize, selectPrgPair);
    }
    block(job, LAST_BLOCK);
}

function power_on(job) {
    block(job, LAST_BLOCK);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        if (offset % BLOCK == 0) block(job, offset / BLOCK);
        local first = (offset % BLOCK) / CHR_1K;
        selectChrSet(job, first);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
    block(job, LAST_BLOCK);
}
