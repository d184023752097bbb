// Mapper 188: Bandai Karaoke Studio (BANDAI-KARAOKE). A write to $8000-$FFFF
// selects the 16 KiB bank at $8000: bits 0-3 the bank, bit 4 set for the
// internal ROM, clear for the expansion cartridge in the slot on top; bit 5
// is the mirroring. The internal ROM's last bank is fixed at $C000.
// Karaoke Studio's internal ROM is 128 KiB; a larger PRG size dumps the
// expansion cartridge's ROM behind it, the layout of the 256 KiB images.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const INTERNAL = 0x10;
const SWITCH_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const INTERNAL_ROM = 0x20000;

function cpu_dump(job, size, lastBankCrc) {
    local internal = size < INTERNAL_ROM ? size : INTERNAL_ROM;
    local banks = internal / PRG_BANK;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, INTERNAL | bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        cpu_write(job, BANK_SELECT, INTERNAL | (banks - 2));
        cpu_read(job, SWITCH_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, internal);
    }
    for (local bank = 0; bank < (size - internal) / PRG_BANK; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
    // The internal ROM's last bank at $8000 too, as at power-on.
    cpu_write(job, BANK_SELECT, INTERNAL | (banks - 1));
}

// The board has CHR RAM only; the program calls this whenever a job has a CHR size.
function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 188 boards carry CHR RAM only: dump with CHR size 0";
}

// The internal ROM's last bank is fixed at $C000: nothing moves $E000-$FFFF.
function power_on(job) {}
