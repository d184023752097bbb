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

// The block register answers while the RAM is enabled.
function blockPairs(value) {
    return [RAM_PROTECT, RAM_ENABLE, BLOCK_SELECT, value, RAM_PROTECT, RAM_DISABLE];
}

function block(job, value) {
    writePairs(job, blockPairs(value));
}

//@use chr-set
//@use switched-pairs

// A dump that ends in the last block is in the power-on view already.
function cpu_dump(job, size, lastBankCrc) {
    local blockSize = size < BLOCK ? size : BLOCK;
    for (local start = 0; start < size; start += blockSize) {
        block(job, start / BLOCK);
        dumpSwitchedPairs(job, blockSize, selectPrgPair);
    }
    if ((size - 1) / BLOCK != LAST_BLOCK) block(job, LAST_BLOCK);
}

function power_on(job) {
    block(job, LAST_BLOCK);
}

// Each block's register goes with its first CHR window.
function ppu_dump(job, size, lastBankCrc) {
    local blockSize = size < BLOCK ? size : BLOCK;
    for (local start = 0; start < size; start += blockSize)
        dumpChrWindows(job, blockSize, 0, blockPairs(start / BLOCK));
    if ((size - 1) / BLOCK != LAST_BLOCK) block(job, LAST_BLOCK);
}
