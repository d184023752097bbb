// Mapper 85: Konami VRC7 (KONAMI-VRC-7 boards).
// Generated from tools/mappers/src/vrc7.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $8000, $8010 and $9000 switch 8 KiB of PRG at $8000, $A000 and $C000; the
// last bank is fixed at $E000. $A000-$D010 switch 1 KiB of CHR each, two
// registers per 4 KiB group. $E000 bit 7 enables the save RAM at $6000.
// VRC7a boards (CHR RAM) put the second register of each group on A4 ($x010),
// VRC7b boards (CHR ROM) on A3 ($x008): every second register is written at
// $x018, which both read as their own.

const SECOND = 0x18;
const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0x8018;
const PRG_SELECT2 = 0x9000;
const CHR_FIRST_GROUP = 0xA000;
const CHR_GROUP_STEP = 0x1000;
const CONTROL = 0xE000; // mirroring (bits 0-1), audio reset (bit 6), save RAM (bit 7)
const RAM_ENABLE = 0x80;
const RAM_OFF = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_SLOTS = 8;

PRG_SELECTS <- [PRG_SELECT0, PRG_SELECT1, PRG_SELECT2];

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
    if (size > SRAM_SIZE) throw "Mapper 85 boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
}

function prgPair(window, bank) {
    return [PRG_SELECTS[window], bank];
}

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPair);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++) {
            local reg = CHR_FIRST_GROUP + (slot >> 1) * CHR_GROUP_STEP + ((slot & 1) ? SECOND : 0);
            pairs.extend([reg, offset / CHR_1K + slot]);
        }
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [CONTROL, RAM_ENABLE], [CONTROL, RAM_OFF]);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
