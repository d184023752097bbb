// Mapper 65: Irem H-3001 boards (IREM-H3001, IREM-H-3001).
// Generated from tools/mappers/src/irem-g101.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $8000 and $A000 switch 8 KiB at $8000 and $A000 while $9000 bit 7 is clear
// ($9001 is the mirroring, $9003-$9006 the IRQ); $C000-$FFFF then hold the
// last two banks. $B000-$B007 select 1 KiB CHR banks at $0000-$1C00.

const PRG_BANK0 = 0x8000;
const PRG_CONTROL = 0x9000;
const PRG_BANK1 = 0xA000;
const CHR_BANK0 = 0xB000; // $B000-$B007 by A2-A0
const CONTROL_FIXED_C000 = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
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

// A dump's first setup, bank 0, also sets the PRG mode that fixes $C000.
function selectPrg(job, bank) {
    if (bank == 0)
        cpu_write(job, PRG_CONTROL, CONTROL_FIXED_C000, PRG_BANK0, bank, PRG_BANK1, bank + 1);
    else
        cpu_write(job, PRG_BANK0, bank, PRG_BANK1, bank + 1);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        cpu_write(job, CHR_BANK0, first, CHR_BANK0 + 1, first + 1, CHR_BANK0 + 2, first + 2,
                  CHR_BANK0 + 3, first + 3, CHR_BANK0 + 4, first + 4, CHR_BANK0 + 5, first + 5,
                  CHR_BANK0 + 6, first + 6, CHR_BANK0 + 7, first + 7);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
