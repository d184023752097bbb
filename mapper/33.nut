// Mapper 33: Taito TC0190FMC and TC0350FMR boards (TAITO-TC0190FMC, TAITO-TC0350FMR).
// Generated from tools/mappers/src/tc0190.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $8000 bits 0-5 and $8001 switch 8 KiB at $8000 and $A000 ($8000 bit 6 is
// the mirroring); $C000-$FFFF always hold the last two banks. $8002/$8003
// select 2 KiB CHR banks at PPU $0000/$0800, counted in 2 KiB units;
// $A000-$A003 select 1 KiB banks at $1000-$1C00.

const PRG_BANK0 = 0x8000;
const PRG_BANK1 = 0x8001;
const CHR_2K0 = 0x8002;
const CHR_2K1 = 0x8003;
const CHR_1K0 = 0xA000;
const CHR_1K1 = 0xA001;
const CHR_1K2 = 0xA002;
const CHR_1K3 = 0xA003;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_2K_IN_1K = 2;
const UPPER_TABLE_IN_1K = 4; // the 1 KiB windows start at PPU $1000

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

function selectPrg(job, bank) {
    cpu_write(job, PRG_BANK0, bank, PRG_BANK1, bank + 1);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        cpu_write(job, CHR_2K0, first / CHR_2K_IN_1K, CHR_2K1, first / CHR_2K_IN_1K + 1,
                  CHR_1K0, first + UPPER_TABLE_IN_1K, CHR_1K1, first + UPPER_TABLE_IN_1K + 1,
                  CHR_1K2, first + UPPER_TABLE_IN_1K + 2, CHR_1K3, first + UPPER_TABLE_IN_1K + 3);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
