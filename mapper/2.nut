// Mapper 2: UxROM (UNROM, UOROM; HVC-UNROM, NES-UNROM, NES-UOROM).
// A 16 KiB bank switches at $8000-$BFFF; the last bank is fixed at $C000-$FFFF.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const SWITCH_WINDOW = 0x8000;
const BANK_SIZE = 0x4000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / BANK_SIZE;
    // The last two banks come in one read: the second-last switched in,
    // the last one fixed behind it.
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, BANK_SIZE);
    }
    if (banks >= 2) {
        cpu_write(job, BANK_SELECT, banks - 2);
        cpu_read(job, SWITCH_WINDOW, 2 * BANK_SIZE);
    } else {
        cpu_read(job, 0xC000, BANK_SIZE);
    }
}
