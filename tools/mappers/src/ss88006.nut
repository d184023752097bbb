//! Jaleco SS88006 (mapper 18): bank numbers written a nibble at a time.
//! SPDX-License-Identifier: GPL-3.0-or-later

const CHR_FIRST_GROUP = 0xA000;
const CHR_GROUP_STEP = 0x1000;
const CHR_PAIR_STEP = 2;
const RAM_CONTROL = 0x9002;
const RAM_READ_WRITE = 0x03;
const RAM_OFF = 0x00;
const NIBBLE = 0x0F;
const HIGH_SHIFT = 4;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_SLOTS = 8;

// The low-nibble register of each PRG window.
PRG_SELECTS <- [0x8000, 0x8002, 0x9000];

//@use below-fixed
//@use save-ram

function nibbles(reg, bank) {
    return [reg, bank & NIBBLE, reg + 1, bank >> HIGH_SHIFT];
}

function prgPairs(window, bank) {
    return nibbles(PRG_SELECTS[window], bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPairs);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++) {
            local reg = CHR_FIRST_GROUP + (slot >> 1) * CHR_GROUP_STEP + (slot & 1) * CHR_PAIR_STEP;
            pairs.extend(nibbles(reg, offset / CHR_1K + slot));
        }
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [RAM_CONTROL, RAM_READ_WRITE], [RAM_CONTROL, RAM_OFF]);
}
