// Mapper 4: MMC3 boards (TxROM; HVC-, NES-) and the rewritable flash-mmc3 board.
// Generated from tools/mappers/src/mmc3.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// TxROM: TBROM, TEROM, TFROM, TGROM, TKROM, TLROM, TL1ROM, TSROM, TNROM.
// $8000 selects a bank register (bits 0-2) and the PRG/CHR modes (bits 6-7),
// $8001 loads it. R6 and R7 switch 8 KiB at $8000 and $A000 in PRG mode 0;
// $C000 and $E000 hold the second-last and last banks. R0/R1 switch 2 KiB at
// PPU $0000/$0800, R2-R5 1 KiB each at $1000-$1FFF in CHR mode 0.

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

function selectPrgPair(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}

const MAX_PAIRS = 8; // one cpu_write call

// Sends address/value pairs, eight to a call.
function writePairs(job, pairs) {
    for (local i = 0; i < pairs.len(); i += 2 * MAX_PAIRS) {
        local end = i + 2 * MAX_PAIRS < pairs.len() ? i + 2 * MAX_PAIRS : pairs.len();
        local args = [this, job];
        args.extend(pairs.slice(i, end));
        cpu_write.acall(args);
    }
}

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

const SRAM_TOO_LARGE = "MMC3 boards carry at most 8 KiB of save RAM: choose the 8 K size";
const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80; // $A001 bit 7; bit 6 clear allows writes
const RAM_DISABLE = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000; // what R0-R5 show at once
const CHR_1K = 0x0400;
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000; // $6000-$7FFF: past it are the MMC3's own registers

// Two switched banks per read; the last read takes two switched banks
// together with the two fixed ones behind them.
function dumpSwitchedPairs(job, size, select) {
    local banks = size / PRG_BANK;
    local bank = 0;
    for (; banks - bank > 4; bank += 2) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    }
    select(job, bank);
    cpu_read(job, PRG_WINDOW, (banks - bank) * PRG_BANK);
}

// The flash-mmc3 board's chips behind the MMC3's banks. PRG: $C000-$DFFF
// hold the second-last 8 KiB bank (A14-A13 = 10), so $D555 is chip 5555 on
// A14-A0; R7 = 1 (or 5, 9, ...) makes $AAAA chip 2AAA. CHR: R4 = $15 makes
// PPU $1955 chip 5555, R5 = $0A makes PPU $1EAA chip 2AAA; programming goes
// through R0-R3 at PPU $0000-$17FF. R6 = 0 and R0 = 0 put chip addresses 0
// and 1 at $8000 and PPU $0000 for the ID.
const PRG_UNLOCK1 = 0xD555;
const PRG_UNLOCK2 = 0xAAAA;
const CHR_UNLOCK1 = 0x1955;
const CHR_UNLOCK2 = 0x1EAA;
const PRG_UNLOCK2_BANK = 0x01;
const CHR_UNLOCK1_BANK = 0x15;
const CHR_UNLOCK2_BANK = 0x0A;

function flash_banks(job) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, 0, BANK_SELECT, R7, BANK_DATA, PRG_UNLOCK2_BANK,
              BANK_SELECT, R0, BANK_DATA, 0, BANK_SELECT, R4, BANK_DATA, CHR_UNLOCK1_BANK);
    cpu_write(job, BANK_SELECT, R5, BANK_DATA, CHR_UNLOCK2_BANK);
}

// Flash chip command cycles. The board script states PRG_UNLOCK1/2 and
// CHR_UNLOCK1/2, the bus addresses that reach chip addresses 5555 and 2AAA
// once its flash_banks has switched in their banks: chips that decode A14-A0
// (SST39SF) need those, and chips that decode A10-A0 (29F0x0) see 555 and 2AA
// in them. The host reads the chips' IDs through the same addresses.
const FLASH_UNLOCK_A = 0xAA;
const FLASH_UNLOCK_B = 0x55;
const FLASH_ERASE = 0x80;
const FLASH_CHIP_ERASE = 0x10;

// The PRG and CHR chips sit on separate buses, each with its own embedded
// erase: both erase at once, so the CHR chip is started here too and the
// job waits one chip erase instead of two. A job without CHR leaves the CHR
// chip alone.
function cpu_erase(job, size, chrSize) {
    flash_banks(job);
    flash_configure(job, PRG_UNLOCK1, PRG_UNLOCK2, CHR_UNLOCK1, CHR_UNLOCK2);
    cpu_write_flash(job, PRG_UNLOCK1, FLASH_UNLOCK_A, PRG_UNLOCK2, FLASH_UNLOCK_B,
                    PRG_UNLOCK1, FLASH_ERASE, PRG_UNLOCK1, FLASH_UNLOCK_A,
                    PRG_UNLOCK2, FLASH_UNLOCK_B, PRG_UNLOCK1, FLASH_CHIP_ERASE);
    if (chrSize > 0)
        ppu_write(job, CHR_UNLOCK1, FLASH_UNLOCK_A, CHR_UNLOCK2, FLASH_UNLOCK_B,
                  CHR_UNLOCK1, FLASH_ERASE, CHR_UNLOCK1, FLASH_UNLOCK_A,
                  CHR_UNLOCK2, FLASH_UNLOCK_B, CHR_UNLOCK1, FLASH_CHIP_ERASE);
}

// cpu_erase started this chip; the host's wait on PPU $0000 finds it erased,
// and a command sent now would be ignored by the busy chip anyway.
function ppu_erase(job, size, unused) {}

// The flash-mmc3 board carries a 512 KiB PRG and a 256 KiB CHR chip, all
// reachable through the banking (8-bit 1 KiB CHR banks). The host repeats a
// smaller image across them, so $C000-$FFFF, fixed to the chip's last two
// banks, hold the image's; it refuses a larger image before the erase.
const PRG_FLASH_WINDOW = 0x80000;
const CHR_FLASH_WINDOW = 0x40000;

function flash_limits() {
    return [PRG_FLASH_WINDOW, CHR_FLASH_WINDOW];
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrgPair);
}

// PRG mode 0, as the jobs leave it: $C000-$FFFF hold the last two banks.
function power_on(job) {
    cpu_write(job, BANK_SELECT, R0);
}

function ppu_dump(job, size, lastBankCrc) {
    dumpChrWindows(job, size);
}

function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw SRAM_TOO_LARGE;
    cpu_write(job, RAM_PROTECT, RAM_ENABLE);
    ram_read_write(job, SRAM_WINDOW, size);
    cpu_write(job, RAM_PROTECT, RAM_DISABLE);
}

// $AAAA is chip 2AAA while R7 holds a bank with A14-A13 = 01. Of every four
// banks the first two go in one call through R6/R7, R7 then holding the
// second; the other two go through R6 alone.
function cpu_flash(job, size, unused) {
    for (local bank = 0; bank * PRG_BANK < size;) {
        local rest = size - bank * PRG_BANK;
        if (bank % 4 == 0 && rest > PRG_BANK) {
            selectPrgPair(job, bank);
            prg_flash(job, PRG_WINDOW, rest < 2 * PRG_BANK ? rest : 2 * PRG_BANK);
            bank += 2;
        } else {
            cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank);
            prg_flash(job, PRG_WINDOW, rest < PRG_BANK ? rest : PRG_BANK);
            bank += 1;
        }
    }
}

// Through R0-R3 (the dump's windows), R4 and R5 keeping the unlock banks.
function ppu_flash(job, size, unused) {
    local first = 0;
    foreach (bytes in chrWindows(size, 0)) {
        writePairs(job, chrWindowPairs(first, bytes));
        chr_flash(job, CHR_WINDOW, bytes);
        first += bytes / CHR_1K;
    }
}
