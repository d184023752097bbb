//! Save RAM of 8 KiB at most at $6000, behind an enable: `enable` and
//! `disable` are the address/value pairs that open and close it.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@use pairs
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function dumpSaveRam(job, size, enable, disable) {
    if (size > SRAM_SIZE) throw "Mapper @NUMBER@ boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
}
