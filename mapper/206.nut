// Mapper 206: Namco 108 boards (NES-DEROM, NES-DE1ROM, NES-DRROM, Namcot 3401-3417, 3451).
// Generated from tools/mappers/src/namco108.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Tengen 800002, 800004 and 800030 carry the chip too.
// $8000 selects a bank register (bits 0-2), $8001 loads it: R6/R7 switch
// 8 KiB at $8000/$A000 and $C000-$FFFF hold the last two banks; R0/R1 switch
// 2 KiB at PPU $0000/$0800, R2-R5 1 KiB each at $1000-$1C00. The chip has
// no mode bits. 32 KiB boards other than 3401 wire the PRG straight; R6 = 0
// and R7 = 1 show the same bytes on both kinds.

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

function selectPrgPair(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_READ = 0x2000;
const CHR_1K = 0x0400;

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

// Maps the 8 KiB of CHR starting at 1 KiB bank `first` onto PPU $0000-$1FFF.
function selectChrSet(job, first) {
    cpu_write(job, BANK_SELECT, R0, BANK_DATA, first, BANK_SELECT, R1, BANK_DATA, first + 2);
    cpu_write(job, BANK_SELECT, R2, BANK_DATA, first + 4, BANK_SELECT, R3, BANK_DATA, first + 5,
              BANK_SELECT, R4, BANK_DATA, first + 6, BANK_SELECT, R5, BANK_DATA, first + 7);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_READ) {
        selectChrSet(job, offset / CHR_1K);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
