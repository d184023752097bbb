// Mapper 180: HVC-UNROM+74HC08 (Crazy Climber).
// Generated from tools/mappers/src/unrom-74hc08.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The first 16 KiB is fixed at $8000; bits 0-2 of any write to $8000-$FFFF
// switch 16 KiB at $C000. CHR is RAM.

const BANK_SELECT = 0x8000;
const PRG_WINDOW = 0x8000;
const SWITCH_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

function dumpFixedFirst(job, size, select) {
    local banks = size / PRG_BANK;
    if (banks < 2) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    // The fixed first bank and bank 1 in one read, then bank by bank at
    // $C000, ending on the last bank as at power-on.
    select(job, 1);
    cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    for (local bank = 2; bank < banks; bank++) {
        select(job, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
}

function selectPrg(job, bank) {
    cpu_write(job, BANK_SELECT, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedFirst(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "UNROM+74HC08 carries CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
