// Mapper 19: Namco 129 and Namco 163 (NAMCOT-163 boards).
// Generated from tools/mappers/src/namco163.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $E000, $E800 and $F000 switch 8 KiB of PRG at $8000, $A000 and $C000; the
// last bank is fixed at $E000. $8000-$B800 (one register per 2 KiB) switch
// 1 KiB of CHR each. CHR banks $E0-$FF select the console's nametable RAM
// unless $E800 bits 6 (PPU $0000-$0FFF) and 7 (PPU $1000-$1FFF) are set.
// The 8 KiB save RAM at $6000 is always readable; writes reach it only while
// $F800 holds $40. The chip's own 128 bytes of RAM, which some games use for
// their saves instead, are not part of the save file.

const PRG_SELECT0 = 0xE000;
const PRG_SELECT1 = 0xE800;
const PRG_SELECT2 = 0xF000;
const KEEP_CHR_ROM = 0xC0; // $E800 bits 6-7
const CHR_SELECT0 = 0x8000;
const CHR_SELECT_STEP = 0x0800; // one CHR register per 2 KiB of address space
const WRITE_PROTECT = 0xF800;
const WRITES_ALLOWED = 0x40; // high nibble 0100, no quarter protected
const WRITES_REFUSED = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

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

const PRG_WINDOWS = 3; // switchable windows below the fixed bank

function dumpBelowFixed(job, size, pairsFor) {
    local last = size / PRG_BANK - 1;
    for (local bank = 0; bank < last; bank += PRG_WINDOWS) {
        local count = last - bank < PRG_WINDOWS ? last - bank : PRG_WINDOWS;
        // A short final group goes into the windows right below the fixed
        // bank, so that one read takes it together with the last bank.
        local first = PRG_WINDOWS - count;
        local pairs = [];
        for (local i = 0; i < count; i++)
            pairs.extend(pairsFor(first + i, bank + i));
        writePairs(job, pairs);
        local withFixed = bank + count == last ? 1 : 0;
        cpu_read(job, PRG_WINDOW + first * PRG_BANK, (count + withFixed) * PRG_BANK);
    }
}

const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function dumpSaveRam(job, size, enable, disable) {
    if (size > SRAM_SIZE) throw "Mapper 19 boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
}

// The register and value that put `bank` into PRG window 0, 1 or 2.
function prgPair(window, bank) {
    if (window == 0) return [PRG_SELECT0, bank];
    if (window == 1) return [PRG_SELECT1, bank | KEEP_CHR_ROM];
    return [PRG_SELECT2, bank];
}

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    cpu_write(job, PRG_SELECT1, KEEP_CHR_ROM);
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SET / CHR_1K; slot++)
            pairs.extend([CHR_SELECT0 + slot * CHR_SELECT_STEP, offset / CHR_1K + slot]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [WRITE_PROTECT, WRITES_ALLOWED], [WRITE_PROTECT, WRITES_REFUSED]);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
