// Mapper 89: Sunsoft-2 on the Sunsoft-3 board (SUNSOFT-2). Any write to
// $8000-$FFFF: bits 4-6 switch 16 KiB of PRG at $8000 (the last 16 KiB are
// fixed at $C000), bits 0-2 and 7 select the 8 KiB CHR bank (bit 7 is its
// top bit), bit 3 the one-screen nametable.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const CHR_LOW_BITS = 0x07;
const CHR_HIGH_BIT = 0x08;
const CHR_HIGH_SHIFT = 4; // CHR bank bit 3 goes to bit 7
const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    // The last two banks come in one read: the second-last switched in,
    // the last one fixed behind it.
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, bank << PRG_SHIFT);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        local bank = banks - 2;
        cpu_write(job, BANK_SELECT, bank << PRG_SHIFT);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, PRG_BANK);
    }
}

function ppu_dump(job, size, lastBankCrc) {
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, BANK_SELECT, ((bank & CHR_HIGH_BIT) << CHR_HIGH_SHIFT) | (bank & CHR_LOW_BITS));
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}
