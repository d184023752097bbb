// Mapper 154: Namco 108 on NAMCOT-3453 (Devil Man).
// Generated from tools/mappers/src/namco108.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Banking as on mapper 88: $8000 selects a bank register, $8001 loads it;
// R6/R7 switch 8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks. PPU
// A12 drives CHR A16: R0/R1 (2 KiB at $0000/$0800) reach the first 64 KiB of
// CHR only, R2-R5 (1 KiB each at $1000-$1C00) the second 64 KiB only. Each
// half is read through its own pattern table, 4 KiB at a time, to keep image
// order. Bit 6 of every write picks the one-screen nametable; the values
// written here keep it clear.

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

function selectPrgPair(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const LOWER_TABLE = 0x0000;
const UPPER_TABLE = 0x1000;
const TABLE_SIZE = 0x1000;
const CHR_1K = 0x0400;
const CHR_HALF_REACH = 0x10000; // what one pattern table's registers can address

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
    dumpSwitchedPairs(job, size, selectPrgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    local half = size / 2;
    for (local offset = 0; offset < size; offset += TABLE_SIZE) {
        local first = (offset % CHR_HALF_REACH) / CHR_1K;
        if (offset < half) {
            cpu_write(job, BANK_SELECT, R0, BANK_DATA, first,
                      BANK_SELECT, R1, BANK_DATA, first + 2);
            ppu_read(job, LOWER_TABLE, TABLE_SIZE);
        } else {
            cpu_write(job, BANK_SELECT, R2, BANK_DATA, first, BANK_SELECT, R3, BANK_DATA, first + 1,
                      BANK_SELECT, R4, BANK_DATA, first + 2, BANK_SELECT, R5, BANK_DATA, first + 3);
            ppu_read(job, UPPER_TABLE, TABLE_SIZE);
        }
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
