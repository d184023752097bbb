//! CHR through R0-R5 as the Namco 108 and the MMC3 in CHR mode 0 bank it:
//! R0/R1 2 KiB at PPU $0000/$0800 (numbered in 1 KiB units), R2-R5 1 KiB at
//! $1000-$1C00.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@use bank-select
//@use pairs

// Maps the 8 KiB of CHR starting at 1 KiB bank `first` onto PPU $0000-$1FFF.
function selectChrSet(job, first) {
    cpu_write(job, BANK_SELECT, R0, BANK_DATA, first, BANK_SELECT, R1, BANK_DATA, first + 2);
    cpu_write(job, BANK_SELECT, R2, BANK_DATA, first + 4, BANK_SELECT, R3, BANK_DATA, first + 5,
              BANK_SELECT, R4, BANK_DATA, first + 6, BANK_SELECT, R5, BANK_DATA, first + 7);
}

// A dump reads CHR through the registers that lie side by side from PPU
// $0000: R0-R3 show 6 KiB for eight pairs, the most one batch holds, R0/R1
// 4 KiB for four, R0 2 KiB for two. All six registers would need two
// batches for 8 KiB.
const CHR_WIDE = 0x1800;
const CHR_NARROW = 0x1000;
const CHR_R0 = 0x0800;
const CHR_UNIT = 0x0400; // the registers count 1 KiB banks
const CHR_WINDOW_START = 0x0000;

function chrWindowPairCount(bytes) {
    return bytes > CHR_NARROW ? 8 : bytes > CHR_R0 ? 4 : 2;
}

// The windows of `size` bytes in image order: 6 KiB ones, and where the
// size is no multiple of that, 4 KiB at the end (8 KiB as two of them, not
// 6 + 2). `leadPairs` go with the first window: it is the widest that
// still fits one batch with them. Every window starts on a 2 KiB bank, as
// R0/R1 need.
function chrWindows(size, leadPairs) {
    local windows = [];
    local rest = size;
    if (leadPairs > 0) {
        local first = CHR_WIDE;
        while (first > CHR_R0 && leadPairs + chrWindowPairCount(first) > MAX_PAIRS)
            first = first == CHR_WIDE ? CHR_NARROW : CHR_R0;
        if (first > rest) first = rest;
        windows.append(first);
        rest -= first;
    }
    while (rest > 0) {
        local bytes = rest == CHR_NARROW || rest == 2 * CHR_NARROW ? CHR_NARROW : CHR_WIDE;
        if (bytes > rest) bytes = rest;
        windows.append(bytes);
        rest -= bytes;
    }
    return windows;
}

// The pairs that show `bytes` of CHR from 1 KiB bank `first` at PPU $0000.
function chrWindowPairs(first, bytes) {
    local pairs = [BANK_SELECT, R0, BANK_DATA, first];
    if (bytes > CHR_R0) pairs.extend([BANK_SELECT, R1, BANK_DATA, first + 2]);
    if (bytes > CHR_NARROW) {
        pairs.extend([BANK_SELECT, R2, BANK_DATA, first + 4]);
        pairs.extend([BANK_SELECT, R3, BANK_DATA, first + 5]);
    }
    return pairs;
}

// Reads `size` bytes of CHR from 1 KiB bank `first` on; `lead` pairs (an
// outer bank) go into the first window's batch.
function dumpChrWindows(job, size, first = 0, lead = null) {
    local offset = 0;
    foreach (bytes in chrWindows(size, lead ? lead.len() / 2 : 0)) {
        local pairs = offset == 0 && lead ? clone lead : [];
        pairs.extend(chrWindowPairs(first + offset / CHR_UNIT, bytes));
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW_START, bytes);
        offset += bytes;
    }
}
