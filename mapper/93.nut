// Mapper 93: Sunsoft-2 on the Sunsoft-3R board, and the Sunsoft-1 board of
// the same layout. Any write to $8000-$FFFF: bits 4-6 switch 16 KiB of PRG
// at $8000 (the last 16 KiB are fixed at $C000), bit 0 enables the CHR RAM,
// which stays on after the dump.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 4;
const CHR_RAM_ON = 0x01;
const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    // The last two banks come in one read: the second-last switched in,
    // the last one fixed behind it.
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, (bank << PRG_SHIFT) | CHR_RAM_ON);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        local bank = banks - 2;
        cpu_write(job, BANK_SELECT, (bank << PRG_SHIFT) | CHR_RAM_ON);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, PRG_BANK);
    }
}
