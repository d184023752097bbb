//! NES-QJ (mapper 47): an MMC3 with a 128 KiB block latch.
//! SPDX-License-Identifier: GPL-3.0-or-later

const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80;
const RAM_DISABLE = 0x00;
const BLOCK_SELECT = 0x6000;

const BLOCK = 0x20000;
const LAST_BLOCK = 1; // the last bank at $E000, as the reader shows at power-on
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

function block(job, value) {
    cpu_write(job, RAM_PROTECT, RAM_ENABLE, BLOCK_SELECT, value, RAM_PROTECT, RAM_DISABLE);
}

//@use chr-set
//@use switched-pairs

function cpu_dump(job, size, lastBankCrc) {
    local blockSize = size < BLOCK ? size : BLOCK;
    for (local start = 0; start < size; start += blockSize) {
        block(job, start / BLOCK);
        dumpSwitchedPairs(job, blockSize, selectPrgPair);
    }
    block(job, LAST_BLOCK);
}

function power_on(job) {
    block(job, LAST_BLOCK);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        if (offset % BLOCK == 0) block(job, offset / BLOCK);
        local first = (offset % BLOCK) / CHR_1K;
        selectChrSet(job, first);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
    block(job, LAST_BLOCK);
}
