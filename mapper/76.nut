// Mapper 76: Namco 108 on NAMCOT-3446 (Megami Tensei).
// Generated from tools/mappers/src/namco108.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// PRG as on mapper 206: $8000 selects a bank register, $8001 loads it; R6/R7
// switch 8 KiB at $8000/$A000, $C000-$FFFF hold the last two banks. The board
// makes R2-R5 select 2 KiB CHR banks at PPU $0000, $0800, $1000 and $1800 (up
// to 128 KiB); R0 and R1 are not used.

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
const CHR_2K = 0x0800;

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
    for (local offset = 0; offset < size; offset += CHR_READ) {
        local first = offset / CHR_2K;
        cpu_write(job, BANK_SELECT, R2, BANK_DATA, first, BANK_SELECT, R3, BANK_DATA, first + 1,
                  BANK_SELECT, R4, BANK_DATA, first + 2, BANK_SELECT, R5, BANK_DATA, first + 3);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
