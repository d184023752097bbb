//! GA23C multicarts (mapper 45): an MMC3 behind four outer registers.
//! SPDX-License-Identifier: GPL-3.0-or-later

const OUTER = 0x6000;
const OUTER_RESET = 0x6001;
const CHR_AND_ALL = 0x0F;
const PRG_AND_ALL = 0x00;
const PRG_BLOCK_SHIFT = 6;    // 512 KiB blocks: register 1 bits 6-7 ...
const PRG_BLOCK_LOW = 0x03;
const PRG_BLOCK_HIGH_SHIFT = 2; // ... and register 2 bits 6-7 above them
const TOP_SHIFT = 6;
const CHR_BLOCK_SHIFT = 4;    // 256 KiB blocks: register 2 bits 4-5 ...
const CHR_BLOCK_LOW = 0x03;   // ... and bits 6-7 above them

const PRG_BLOCK = 0x80000;
const CHR_BLOCK = 0x40000;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

// The four outer registers for PRG block `prg` and CHR block `chr`, as pairs.
function outerPairs(prg, chr) {
    local top = (prg >> PRG_BLOCK_HIGH_SHIFT) | (chr >> 2);
    return [OUTER_RESET, 0, OUTER, 0, OUTER, (prg & PRG_BLOCK_LOW) << PRG_BLOCK_SHIFT,
            OUTER, CHR_AND_ALL | ((chr & CHR_BLOCK_LOW) << CHR_BLOCK_SHIFT) | (top << TOP_SHIFT),
            OUTER, PRG_AND_ALL];
}

function outer(job, prg, chr) {
    writePairs(job, outerPairs(prg, chr));
}

//@use chr-set
//@use switched-pairs

// The PRG block the outer registers show; the CHR dump keeps it, so that
// the last bank stays at $E000 after the PRG dump ends on the last block.
prgBlockShown <- 0;

function cpu_dump(job, size, lastBankCrc) {
    local blockSize = size < PRG_BLOCK ? size : PRG_BLOCK;
    for (local start = 0; start < size; start += blockSize) {
        ::prgBlockShown = start / PRG_BLOCK;
        outer(job, prgBlockShown, 0);
        dumpSwitchedPairs(job, blockSize, selectPrgPair);
    }
}

// Each CHR block's outer registers go with its first window.
function ppu_dump(job, size, lastBankCrc) {
    local blockSize = size < CHR_BLOCK ? size : CHR_BLOCK;
    for (local start = 0; start < size; start += blockSize)
        dumpChrWindows(job, blockSize, 0, outerPairs(prgBlockShown, start / CHR_BLOCK));
}
