//! Namco 108 (with its Namco 118, Tengen MIMIC-1 and NES DxROM copies). PRG
//! is the same on every board; the boards differ in how the CHR registers
//! reach the CHR ROM, the row's `chr`: straight (R0/R1 2 KiB, R2-R5 1 KiB),
//! 32k (straight, CHR A15 going to the nametables instead), split (PPU A12
//! drives CHR A16, so each pattern table reaches its own 64 KiB), 2k (R2-R5
//! select 2 KiB banks over the whole pattern space).
//! SPDX-License-Identifier: GPL-3.0-or-later

//@use bank-select

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
//@if chr=split
const LOWER_TABLE = 0x0000;
const UPPER_TABLE = 0x1000;
const TABLE_SIZE = 0x1000;
//@else
const CHR_WINDOW = 0x0000;
const CHR_READ = 0x2000;
//@end
//@if chr=2k
const CHR_2K = 0x0800;
//@else
const CHR_1K = 0x0400;
//@end
//@if chr=split
const CHR_HALF_REACH = 0x10000; // what one pattern table's registers can address
//@end
//@if chr=32k
const CHR_MAX = 0x8000;
//@end

//@use switched-pairs
//@if chr=straight|chr=32k
//@use chr-set
//@end

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrgPair);
}

function ppu_dump(job, size, lastBankCrc) {
//@if chr=32k
    if (size > CHR_MAX) throw "NAMCOT-3425 boards have at most 32 KiB of CHR";
//@end
//@if chr=split
    local half = size / 2;
    for (local offset = 0; offset < size; offset += TABLE_SIZE) {
        local first = (offset % CHR_HALF_REACH) / CHR_1K;
        if (offset < half) {
            cpu_write(job, BANK_SELECT, R0, BANK_DATA, first,
                      BANK_SELECT, R1, BANK_DATA, first + 2);
            ppu_read(job, LOWER_TABLE, TABLE_SIZE);
        } else {
            cpu_write(job, BANK_SELECT, R2, BANK_DATA, first, BANK_SELECT, R3, BANK_DATA, first + 1,
                      BANK_SELECT, R4, BANK_DATA, first + 2, BANK_SELECT, R5, BANK_DATA, first + 3);
            ppu_read(job, UPPER_TABLE, TABLE_SIZE);
        }
    }
//@end
//@if chr=2k
    for (local offset = 0; offset < size; offset += CHR_READ) {
        local first = offset / CHR_2K;
        cpu_write(job, BANK_SELECT, R2, BANK_DATA, first, BANK_SELECT, R3, BANK_DATA, first + 1,
                  BANK_SELECT, R4, BANK_DATA, first + 2, BANK_SELECT, R5, BANK_DATA, first + 3);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
//@end
//@if chr=straight|chr=32k
    dumpChrWindows(job, size);
//@end
}
