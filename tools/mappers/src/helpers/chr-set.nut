//! CHR through R0-R5 as the Namco 108 and the MMC3 in CHR mode 0 bank it:
//! R0/R1 2 KiB at PPU $0000/$0800 (numbered in 1 KiB units), R2-R5 1 KiB at
//! $1000-$1C00.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@use bank-select

// Maps the 8 KiB of CHR starting at 1 KiB bank `first` onto PPU $0000-$1FFF.
function selectChrSet(job, first) {
    cpu_write(job, BANK_SELECT, R0, BANK_DATA, first, BANK_SELECT, R1, BANK_DATA, first + 2);
    cpu_write(job, BANK_SELECT, R2, BANK_DATA, first + 4, BANK_SELECT, R3, BANK_DATA, first + 5,
              BANK_SELECT, R4, BANK_DATA, first + 6, BANK_SELECT, R5, BANK_DATA, first + 7);
}
