//! Discrete boards whose one register selects the 16 KiB PRG bank at $8000,
//! the last 16 KiB fixed at $C000; where CHR is ROM (flag chr) the same
//! register selects the 8 KiB CHR bank. The wiring places the bits.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs BANK_SELECT

//@wiring

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
//@if chr
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;
//@end
//@if ram
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;
//@end

//@use latch-values
//@use fixed-last

function selectPrg(job, bank) {
    cpu_write(job, BANK_SELECT, prgValue(bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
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

// The work RAM has no enable: it is always there.
function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "Mapper @NUMBER@ boards carry at most 8 KiB of work RAM.";
    ram_read_write(job, SRAM_WINDOW, size);
}
//@end
//@if !chr
//@use chr-ram
//@end
