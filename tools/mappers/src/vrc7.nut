//! Konami VRC7 (mapper 85), VRC7a and VRC7b wired alike for a dump.
//! SPDX-License-Identifier: GPL-3.0-or-later

const SECOND = 0x18;
const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0x8018;
const PRG_SELECT2 = 0x9000;
const CHR_FIRST_GROUP = 0xA000;
const CHR_GROUP_STEP = 0x1000;
const CONTROL = 0xE000; // mirroring (bits 0-1), audio reset (bit 6), save RAM (bit 7)
const RAM_ENABLE = 0x80;
const RAM_OFF = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_SLOTS = 8;

PRG_SELECTS <- [PRG_SELECT0, PRG_SELECT1, PRG_SELECT2];

//@use below-fixed
//@use save-ram
//@use prg-selects

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++) {
            local reg = CHR_FIRST_GROUP + (slot >> 1) * CHR_GROUP_STEP + ((slot & 1) ? SECOND : 0);
            pairs.extend([reg, offset / CHR_1K + slot]);
        }
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [CONTROL, RAM_ENABLE], [CONTROL, RAM_OFF]);
}
