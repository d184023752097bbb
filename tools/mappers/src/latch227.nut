//! The 1200-in-1 address latch of mappers 227 and 242, with CHR RAM and, on
//! some boards, 8 KiB of battery RAM without an enable.
//! SPDX-License-Identifier: GPL-3.0-or-later

const LATCH = 0x8000;
const NROM256 = 0x0081;   // O and S
const INNER_SHIFT = 3;    // PP at A4-A3
const INNER_BITS = 0x03;
const OUTER_LOW_SHIFT = 5; // A18-A17 at A6-A5
const OUTER_LOW_BITS = 0x03;
const OUTER_HIGH_SHIFT = 8; // A19 at A8
const OUTER_HIGH_BIT = 0x04;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const SRAM_WINDOW = 0x6000;
const SRAM_BYTES = 0x2000;
const LAST_32K = 0x1F;     // every bank bit set: the last 32 KiB of any ROM size

function latch(bank) {
    local outer = bank >> 2;
    return LATCH | NROM256 | ((bank & INNER_BITS) << INNER_SHIFT) |
           ((outer & OUTER_LOW_BITS) << OUTER_LOW_SHIFT) |
           ((outer & OUTER_HIGH_BIT) ? 1 << OUTER_HIGH_SHIFT : 0);
}

//@use prg32k

function selectPrg32k(job, bank) {
    cpu_write(job, latch(bank), 0);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}

// The RPG boards' RAM has no enable; a larger save size is refused rather
// than written over it.
function ram_dump(job, size, unused) {
    if (size > SRAM_BYTES) throw "these boards keep 8 KiB of save RAM: choose the 8 K size";
    ram_read_write(job, SRAM_WINDOW, size);
}
//@use chr-ram

// The latch with every bank bit set, NROM-256, vertical: the last 32 KiB,
// as the device shows the board at power-on.
function power_on(job) {
    cpu_write(job, latch(LAST_32K), 0);
}
