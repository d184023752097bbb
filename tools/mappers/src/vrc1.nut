//! Konami VRC1 (mapper 75).
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0xA000;
const PRG_SELECT2 = 0xC000;
const CONTROL = 0x9000;
const CHR_SELECT0 = 0xE000;
const CHR_SELECT1 = 0xF000;
const CHR_LOW_BITS = 0x0F;
const CHR_HIGH_SHIFT = 4;
const CHR0_HIGH = 1; // bit of $9000 holding CHR0's A16
const CHR1_HIGH = 2;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_4K = 0x1000;

PRG_SELECTS <- [PRG_SELECT0, PRG_SELECT1, PRG_SELECT2];

//@use below-fixed
//@use prg-selects

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local low = offset / CHR_4K, high = low + 1;
        local control =
            ((low >> CHR_HIGH_SHIFT) << CHR0_HIGH) | ((high >> CHR_HIGH_SHIFT) << CHR1_HIGH);
        cpu_write(job, CONTROL, control, CHR_SELECT0, low & CHR_LOW_BITS,
                  CHR_SELECT1, high & CHR_LOW_BITS);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
