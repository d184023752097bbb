// Mapper 159: Bandai LZ93D50 with a 24C01 EEPROM (BANDAI-LZ93D50+24C01).
// Generated from tools/mappers/src/bandai-fcg.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The registers are written in the FCG range $6000 too, where the LZ93D50
// ignores them, so that a cartridge catalogued under the wrong one of the
// Bandai numbers is still dumped whole.
// Registers: $x000-$x007 switch 1 KiB of CHR each, $x008 16 KiB of PRG at
// $8000 (the last 16 KiB are fixed at $C000), $x009 the mirroring, $x00A-$x00C
// the IRQ, $x00D the serial EEPROM lines.
// The saves of these boards sit in a 24C0x serial EEPROM, which can only be
// read by clocking data out bit by bit and reading it back; this reader
// returns no data to a script, so it cannot read or write those saves.

const LOW_REGISTERS = 0x6000;  // FCG-1, FCG-2
const HIGH_REGISTERS = 0x8000; // LZ93D50
const CHR_SELECT0 = 0x0;
const PRG_SELECT = 0x8;

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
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

// Each bank through the switched window; the last read takes the
// second-last bank together with the fixed one behind it.
function dumpFixedLast(job, size, select) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks - 2; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        select(job, banks - 2);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, size < PRG_BANK ? size : PRG_BANK);
    }
}

// The pairs that load `value` into register `reg` of either chip.
function both(reg, value) {
    return [LOW_REGISTERS | reg, value, HIGH_REGISTERS | reg, value];
}

function selectPrg(job, bank) {
    writePairs(job, both(PRG_SELECT, bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++)
            pairs.extend(both(CHR_SELECT0 + slot, offset / CHR_1K + slot));
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    throw "Mapper 159 boards keep their saves in a serial EEPROM, "
        + "which the DE Zuvuzu cannot read or write.";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
