//! Discrete boards whose one register selects a 32 KiB PRG bank and, where
//! CHR is ROM (flag chr: 8k or 2k banks), the CHR bank. While CHR is read the
//! PRG bits hold the last bank, the one the reader shows at power-on.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs BANK_SELECT

//@wiring

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const LAST_LATCH = 0xFF; // every latch bit set: the last 32 KiB of any ROM size
//@if chr
const CHR_WINDOW = 0x0000;
//@end
//@if chr=8k
const CHR_BANK = 0x2000;
//@end
//@if chr=2k
const CHR_BANK = 0x0800;
//@end
//@if ram
const SRAM_WINDOW = 0x6000;
const SRAM_BYTES = 0x2000;
//@end

//@use latch-values

//@use prg32k

function selectPrg32k(job, bank) {
    cpu_write(job, BANK_SELECT, prgValue(bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k);
}

// Every bank bit set selects the last 32 KiB on any size of ROM, as the
// reader shows the board at power-on.
function power_on(job) {
    cpu_write(job, BANK_SELECT, LAST_LATCH);
}
//@if chr

function ppu_dump(job, size, lastBankCrc) {
    // A ROM of one bank shows in every register state.
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, BANK_SELECT, chrValue(bank));
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}
//@end
//@if ram

// The RAM has no enable and nothing behind it to park the rest of a larger
// file in: a larger save size is refused rather than written over the RAM.
function ram_dump(job, size, unused) {
    if (size > SRAM_BYTES)
        throw "mapper @NUMBER@ boards keep 8 KiB of save RAM: choose the 8 K size";
    ram_read_write(job, SRAM_WINDOW, size);
}
//@end
//@if !chr
//@use chr-ram
//@end
