// Mapper 180: HVC-UNROM+74HC08 (Crazy Climber). The first 16 KiB is fixed at
// $8000; bits 0-2 of any write to $8000-$FFFF switch 16 KiB at $C000. CHR is
// RAM.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_WINDOW = 0x8000;
const SWITCH_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    if (banks < 2) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    // Bank 0 fixed with bank 1 behind it, then the others one by one, ending
    // on the last bank: the power-on view.
    cpu_write(job, BANK_SELECT, 1);
    cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    for (local bank = 2; bank < banks; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
}

function ppu_dump(job, size, lastBankCrc) {
    throw "UNROM+74HC08 carries CHR RAM only: dump with CHR size 0";
}
