//! Sunsoft FME-7, 5A and 5B (mapper 69): a command register and its parameter.
//! SPDX-License-Identifier: GPL-3.0-or-later

const COMMAND = 0x8000;
const PARAMETER = 0xA000;
const CMD_CHR0 = 0x00;
const CMD_LOW_WINDOW = 0x08;
const CMD_PRG0 = 0x09; // 9, A, B: $8000, $A000, $C000
const LOW_WINDOW_RAM = 0x40;
const RAM_ENABLE = 0x80;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_SLOTS = 8;

//@use below-fixed
//@use save-ram

function prgPairs(window, bank) {
    return [COMMAND, CMD_PRG0 + window, PARAMETER, bank];
}

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPairs);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++)
            pairs.extend([COMMAND, CMD_CHR0 + slot, PARAMETER, offset / CHR_1K + slot]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [COMMAND, CMD_LOW_WINDOW, PARAMETER, LOW_WINDOW_RAM | RAM_ENABLE],
                [COMMAND, CMD_LOW_WINDOW, PARAMETER, LOW_WINDOW_RAM]);
}
