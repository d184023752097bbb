//! MMC3 clones with a 32 KiB PRG register (mapper 189).
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_REGISTER_LOW = 0x4120;
const PRG_REGISTER_HIGH = 0x6120;
const NIBBLE = 4;
//@use chr-set
const LAST_PRG = 0x0F; // the last 32 KiB of the largest ROM, as at power-on
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

function selectPrg(job, bank) {
    local value = (bank << NIBBLE) | bank;
    cpu_write(job, PRG_REGISTER_LOW, value, PRG_REGISTER_HIGH, value);
}

//@use prg32k

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg);
}

function power_on(job) {
    selectPrg(job, LAST_PRG);
}

function ppu_dump(job, size, lastBankCrc) {
    dumpChrWindows(job, size);
}
