// Mapper 21: Konami VRC4a and VRC4c (KONAMI-VRC-4 boards).
// Generated from tools/mappers/src/vrc24.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// VRC4a selects its registers with A1/A2, VRC4c with A6/A7.
// $8000 and $A000 switch 8 KiB of PRG; $C000 and $E000 hold the second-last
// and last banks while the VRC4's PRG swap mode is off. Each 1 KiB CHR bank
// is written as a low nibble and a high part into the register pairs of
// $B000-$E000.
// The chip sees only two address lines for its register select, and the
// boards of this number wire different ones: every register is written at
// the address that sets the select lines of all of them at once.

const SELECT1 = 0x42; // A1 on VRC4a, A6 on VRC4c
const SELECT2 = 0x84; // A2 on VRC4a, A7 on VRC4c
const SELECT3 = 0xC6;
const CONTROL = 0x9084; // $9002: PRG swap mode (bit 1), save RAM (bit 0)
const RAM_ENABLE = 0x01;
const CHR_VALUE_SHIFT = 0; // the chip's CHR A10 drives the ROM's A10

const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0xA000;
const RAM_OFF = 0x00; // also the PRG swap mode off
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

const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function dumpSaveRam(job, size, enable, disable) {
    if (size > SRAM_SIZE) throw "Mapper 21 boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
}

// A dump's first setup, bank 0, also turns the swap mode and the RAM off.
function selectPrg(job, bank) {
    if (bank == 0)
        cpu_write(job, CONTROL, RAM_OFF, PRG_SELECT0, bank, PRG_SELECT1, bank + 1);
    else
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

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [CONTROL, RAM_ENABLE], [CONTROL, RAM_OFF]);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
