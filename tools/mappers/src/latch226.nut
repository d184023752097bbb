//! The 76-in-1 latch pair of mapper 226.
//! SPDX-License-Identifier: GPL-3.0-or-later

const LOW = 0x8000;
const HIGH = 0x8001;
const LOW_BITS = 0x1F;
const BIT5 = 0x20;
const BIT5_AT = 0x80;
const BIT6_SHIFT = 6;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;

//@use prg32k

function selectPrg32k(job, bank) {
    local prg = bank * BANKS_16K_PER_32K;
    local low = (prg & LOW_BITS) | ((prg & BIT5) ? BIT5_AT : 0);
    cpu_write(job, HIGH, prg >> BIT6_SHIFT, LOW, low);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}
//@use chr-ram
