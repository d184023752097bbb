// Mapper 78: Irem IREM-HOLYDIVER (Holy Diver) and Jaleco JF-16 (Uchuusen -
// Cosmo Carrier). Any write to $8000-$FFFF: bits 0-2 select a 16 KiB PRG
// bank at $8000 (the last bank is fixed at $C000), bits 4-7 an 8 KiB CHR
// bank, bit 3 the nametables (the two boards wire it differently, which a
// dump does not see).
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const SWITCH_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const CHR_SHIFT = 4;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;
const LAST_PRG = 0x07; // the last 16 KiB of the largest ROM, repeated at $8000

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    // The last two banks come in one read: the second-last switched in,
    // the last one fixed behind it.
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        cpu_write(job, BANK_SELECT, banks - 2);
        cpu_read(job, SWITCH_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, size);
    }
}

function ppu_dump(job, size, lastBankCrc) {
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, BANK_SELECT, (bank << CHR_SHIFT) | LAST_PRG);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}
