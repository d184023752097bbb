// Mapper 22: Konami VRC2a (KONAMI-VRC-2 boards).
// Generated from tools/mappers/src/vrc24.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// VRC2a selects its registers with A1/A0 and leaves the chip's CHR A10
// unconnected: its CHR A11 drives the ROM's A10. No save RAM.
// $8000 and $A000 switch 8 KiB of PRG; $C000 and $E000 hold the second-last
// and last banks. Each 1 KiB CHR bank is written as a low nibble and a high
// part into the register pairs of $B000-$E000.

const SELECT1 = 0x02; // A1
const SELECT2 = 0x01; // A0
const SELECT3 = 0x03;
const CHR_VALUE_SHIFT = 1; // register value = ROM bank number times two

const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0xA000;
const CHR_FIRST_GROUP = 0xB000;
const CHR_GROUP_STEP = 0x1000; // two CHR banks per group
const CHR_LOW_NIBBLE = 0x0F;
const CHR_HIGH_SHIFT = 4;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_SLOTS = 8;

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

function selectPrg(job, bank) {
    cpu_write(job, PRG_SELECT0, bank, PRG_SELECT1, bank + 1);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++) {
            local group = CHR_FIRST_GROUP + (slot >> 1) * CHR_GROUP_STEP;
            local value = (offset / CHR_1K + slot) << CHR_VALUE_SHIFT;
            pairs.extend([group | ((slot & 1) ? SELECT2 : 0), value & CHR_LOW_NIBBLE,
                          group | ((slot & 1) ? SELECT3 : SELECT1), value >> CHR_HIGH_SHIFT]);
        }
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
