//! GK multicarts (mapper 57): two registers picked by A11.
//! SPDX-License-Identifier: GPL-3.0-or-later

const LOW = 0x8000;
const HIGH = 0x8800;
const PRG_SHIFT = 5;
const PRG_32K = 0x10;
const NROM_CHR = 0x80;
const CHR_A16 = 0x08;    // CHR bank bit 3
const CHR_A16_BIT = 0x40; // where $8000 takes it
const CHR_INNER = 0x07;  // CHR bank bits 0-2: $8800 bits 0-2 in NROM CHR mode
const LAST_PRG = 0xE0;   // bank 7 of 16 KiB: with the 32 KiB mode, the last 32 KiB
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

//@use prg32k

function selectPrg32k(job, bank) {
    cpu_write(job, HIGH, ((bank * BANKS_16K_PER_32K) << PRG_SHIFT) | PRG_32K);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}

// Every CHR setup holds the last PRG in, the power-on view; a ROM of one
// bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        local low = NROM_CHR | ((bank & CHR_A16) ? CHR_A16_BIT : 0);
        cpu_write(job, LOW, low, HIGH, LAST_PRG | PRG_32K | (bank & CHR_INNER));
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// The last 32 KiB in the 32 KiB mode, CHR bank 0, vertical: the view the
// device shows at power-on, on every ROM size these boards have.
function power_on(job) {
    cpu_write(job, LOW, 0, HIGH, LAST_PRG | PRG_32K);
}
