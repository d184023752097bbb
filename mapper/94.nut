// Mapper 94: HVC-UN1ROM (Senjou no Ookami). Bits 2-4 of any write to
// $8000-$FFFF switch 16 KiB at $8000; the last 16 KiB is fixed at $C000.
// CHR is RAM.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const BANK_SHIFT = 2;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x4000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    local bank = 0;
    for (; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, bank << BANK_SHIFT);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    cpu_write(job, BANK_SELECT, bank << BANK_SHIFT);
    cpu_read(job, PRG_WINDOW, (banks - bank) * PRG_BANK);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "UN1ROM carries CHR RAM only: dump with CHR size 0";
}

// The last bank is fixed at $C000: nothing moves $E000-$FFFF.
function power_on(job) {}
