// Mapper 69: Sunsoft FME-7, 5A and 5B (NES-JLROM, NES-JSROM, NES-BTR, SUNSOFT-FME-7, SUNSOFT-5B).
// Generated from tools/mappers/src/fme7.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// A command written to $8000 chooses what the next write to $A000 sets:
// commands 0-7 switch 1 KiB of CHR each, 9-B 8 KiB of PRG at $8000, $A000 and
// $C000 (the last bank is fixed at $E000), and 8 the $6000 window: bit 6 puts
// the save RAM there, bit 7 enables it.
// PRG is read through $8000-$DFFF only: on boards with save RAM the ROM is
// not wired to the $6000 window.

const COMMAND = 0x8000;
const PARAMETER = 0xA000;
const CMD_CHR0 = 0x00;
const CMD_LOW_WINDOW = 0x08;
const CMD_PRG0 = 0x09; // 9, A, B: $8000, $A000, $C000
const LOW_WINDOW_RAM = 0x40;
const RAM_ENABLE = 0x80;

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
    if (size > SRAM_SIZE) throw "Mapper 69 boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
}

function prgPairs(window, bank) {
    return [COMMAND, CMD_PRG0 + window, PARAMETER, bank];
}

function cpu_dump(job, size, lastBankCrc) {
    dumpBelowFixed(job, size, prgPairs);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++)
            pairs.extend([COMMAND, CMD_CHR0 + slot, PARAMETER, offset / CHR_1K + slot]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [COMMAND, CMD_LOW_WINDOW, PARAMETER, LOW_WINDOW_RAM | RAM_ENABLE],
                [COMMAND, CMD_LOW_WINDOW, PARAMETER, LOW_WINDOW_RAM]);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
