// Mapper 97: Irem TAM-S1 (Kaiketsu Yanchamaru). The last 16 KiB bank is fixed
// at $8000; a write to $8000-$BFFF selects the 16 KiB bank at $C000 with
// bits 0-4 and the nametables with bits 6-7. CHR is RAM.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const SWITCH_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const LAST_SELECT = 0x1F; // bits 0-4 set: the last 16 KiB bank

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    // Bank by bank through $C000; the last one selected stays, so $E000
    // shows the last bank again as at power-on.
    for (local bank = 0; bank < banks; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
}

// The board has CHR RAM only; the program calls this whenever a job has a CHR size.
function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 97 boards carry CHR RAM only: dump with CHR size 0";
}

// Bits 0-4 all set select the last 16 KiB at $C000, as at power-on.
function power_on(job) {
    cpu_write(job, BANK_SELECT, LAST_SELECT);
}
