// Mapper 1: MMC1 boards (SxROM; HVC-, NES-).
// Generated from tools/mappers/src/mmc1.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// SxROM: SAROM, SBROM, SCROM, SEROM, SGROM, SKROM, SLROM, SNROM, SOROM, SUROM,
// SXROM. The MMC1 takes its registers serially: five writes of bit 0, least
// significant bit first; a write with bit 7 set resets the shift register and
// sets PRG mode 3. The fifth write's address picks the register.

const REG_CHR1 = 0xC000;

const CONTROL_PRG_32K = 0x00;      // PRG mode 0: 32 KiB at $8000, low bank bit ignored
const CONTROL_PRG_FIX_LAST = 0x0C; // PRG mode 3: switch $8000, last bank fixed at $C000
const CONTROL_CHR_8K = 0x00;       // CHR mode 0: one 8 KiB bank from CHR0, low bit ignored

const PRG_RAM_DISABLE = 0x10;      // PRG register bit 4 (MMC1B and later)
const OUTER_PRG_HALF = 0x10;       // CHR0 bit 4 on SUROM/SXROM: PRG A18
const SOROM_PAGE_SHIFT = 3;        // CHR0 bit 3 on SOROM: which of its two 8 KiB RAMs
const SXROM_PAGE_SHIFT = 2;        // CHR0 bits 2-3 on SXROM: which 8 KiB of its 32 KiB

const PRG_WINDOW = 0x8000;
const PRG_32K = 0x8000;
const PRG_HALF = 0x40000;          // 256 KiB: the reach of the PRG register
const CHR_WINDOW = 0x0000;
const CHR_8K = 0x2000;
const SRAM_WINDOW = 0x6000;
const SRAM_PAGE = 0x2000;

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

const REG_CONTROL = 0x8000;
const REG_CHR0 = 0xA000;
const REG_PRG = 0xE000;
const SHIFT_RESET = 0x80;

// The five writes that load `value` into the register at `reg`.
function load(job, reg, value) {
    cpu_write(job, reg, value & 1, reg, (value >> 1) & 1, reg, (value >> 2) & 1,
              reg, (value >> 3) & 1, reg, (value >> 4) & 1);
}

// A shift register reset before the control value, in one batch of six
// writes. The reset also sets PRG mode 3, so only the control register is
// loaded after one.
function control(job, value) {
    cpu_write(job, REG_CONTROL, SHIFT_RESET, REG_CONTROL, value & 1, REG_CONTROL, (value >> 1) & 1,
              REG_CONTROL, (value >> 2) & 1, REG_CONTROL, (value >> 3) & 1,
              REG_CONTROL, (value >> 4) & 1);
}

// The same writes as address/value pairs, for a setup sent with others.
function loadPairs(reg, value) {
    local pairs = [];
    for (local bit = 0; bit < 5; bit++)
        pairs.extend([reg, (value >> bit) & 1]);
    return pairs;
}

function controlPairs(value) {
    local pairs = [REG_CONTROL, SHIFT_RESET];
    pairs.extend(loadPairs(REG_CONTROL, value));
    return pairs;
}

// After a stopped job: the last bank at $E000 on the upper half of a board
// with two, the save RAM disabled.
function power_on(job) {
    control(job, CONTROL_PRG_FIX_LAST | CONTROL_CHR_8K);
    load(job, REG_CHR0, OUTER_PRG_HALF);
    load(job, REG_PRG, PRG_RAM_DISABLE);
}

// PRG mode 0 shows 32 KiB per PRG register load. The last 32 KiB are read
// in mode 3, which a shift register reset alone sets: the switched bank at
// $8000 and the last bank of the 256 KiB half fixed at $C000, the state the
// reader shows at power-on, so nothing is left to restore. Only a PRG larger
// than the register's reach needs the outer half in CHR0 bit 4.
function cpu_dump(job, size, lastBankCrc) {
    local half = size > PRG_HALF ? -1 : 0;
    for (local offset = 0; offset < size; offset += PRG_32K) {
        local pairs = [];
        if (offset + PRG_32K >= size)
            pairs = [REG_CONTROL, SHIFT_RESET];
        else if (offset == 0)
            pairs = controlPairs(CONTROL_PRG_32K | CONTROL_CHR_8K);
        local wantHalf = offset / PRG_HALF;
        if (wantHalf != half) {
            pairs.extend(loadPairs(REG_CHR0, wantHalf * OUTER_PRG_HALF));
            half = wantHalf;
        }
        // The PRG register counts 16 KiB banks.
        pairs.extend(loadPairs(REG_PRG, ((offset % PRG_HALF) / 0x4000) | PRG_RAM_DISABLE));
        writePairs(job, pairs);
        cpu_read(job, PRG_WINDOW, size < PRG_32K ? size : PRG_32K);
    }
}

// The control write that sets CHR mode 0 goes with the first bank.
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_8K) {
        local pairs = offset == 0 ? controlPairs(CONTROL_PRG_FIX_LAST | CONTROL_CHR_8K) : [];
        // In 8 KiB mode CHR0 counts 4 KiB banks with the low bit ignored.
        pairs.extend(loadPairs(REG_CHR0, offset / 0x1000));
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_8K);
    }
}

// Save RAM at $6000-$7FFF in 8 KiB pages: one on most boards, two on SOROM
// (16 KiB, paged by CHR0 bit 3), four on SXROM (32 KiB, CHR0 bits 2-3). The
// RAM is disabled again afterwards so that nothing written later can reach it.
function ram_dump(job, size, unused) {
    local shift = size > 2 * SRAM_PAGE ? SXROM_PAGE_SHIFT : SOROM_PAGE_SHIFT;
    control(job, CONTROL_PRG_FIX_LAST | CONTROL_CHR_8K);
    load(job, REG_PRG, 0);
    for (local offset = 0; offset < size; offset += SRAM_PAGE) {
        load(job, REG_CHR0, (offset / SRAM_PAGE) << shift);
        ram_read_write(job, SRAM_WINDOW, size < SRAM_PAGE ? size : SRAM_PAGE);
    }
    load(job, REG_PRG, PRG_RAM_DISABLE);
    load(job, REG_CHR0, OUTER_PRG_HALF);
}
