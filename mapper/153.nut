// Mapper 153: Bandai LZ93D50 with 8 KiB of battery RAM (BANDAI-JUMP2).
// Generated from tools/mappers/src/bandai-fcg.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogues also file FCG-1/FCG-2 cartridges under this number.
// Registers: $x000-$x007 switch 1 KiB of CHR each, $x008 16 KiB of PRG at
// $8000, $x009 the mirroring, $x00A-$x00C the IRQ, $x00D bit 5 the save RAM
// enable. The JUMP2 board has CHR RAM and takes PRG A18 (the 256 KiB half,
// which also holds the fixed bank at $C000) from bit 0 of whichever of
// $8000-$8003 the PPU address selects, so all four get the same value.
// The FCG chips answer at $6000-$7FFF, the LZ93D50 at $8000-$FFFF: the bank
// registers are written in both ranges.

const LOW_REGISTERS = 0x6000;  // FCG-1, FCG-2
const HIGH_REGISTERS = 0x8000; // LZ93D50
const CHR_SELECT0 = 0x0;
const PRG_SELECT = 0x8;
const OUTER0 = 0x0; // $8000-$8003 bit 0: PRG A18 on the JUMP2 board
const OUTER1 = 0x1;
const OUTER2 = 0x2;
const OUTER3 = 0x3;
const OUTER_SIZE = 0x40000;
const PORT_CONTROL = 0xD;
const RAM_ENABLE = 0x20;
const RAM_OFF = 0x00;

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

const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function dumpSaveRam(job, size, enable, disable) {
    if (size > SRAM_SIZE) throw "Mapper 153 boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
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

// The outer bank reaches both windows: each half is read as a ROM of its
// own, its outer writes sent with its first bank, and the upper half ends
// the dump selected, its last bank the ROM's.
outerLead <- null;

function selectPrgInHalf(job, bank) {
    local pairs = ::outerLead ? ::outerLead : [];
    ::outerLead = null;
    pairs.extend(both(PRG_SELECT, bank));
    writePairs(job, pairs);
}

function dumpHalves(job, size) {
    for (local half = 0; half * OUTER_SIZE < size; half++) {
        ::outerLead = [HIGH_REGISTERS | OUTER0, half, HIGH_REGISTERS | OUTER1, half,
                       HIGH_REGISTERS | OUTER2, half, HIGH_REGISTERS | OUTER3, half];
        dumpFixedLast(job, OUTER_SIZE, selectPrgInHalf);
    }
}

function cpu_dump(job, size, lastBankCrc) {
    if (size > OUTER_SIZE) {
        dumpHalves(job, size);
        return;
    }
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
    dumpSaveRam(job, size, [HIGH_REGISTERS | PORT_CONTROL, RAM_ENABLE],
                [HIGH_REGISTERS | PORT_CONTROL, RAM_OFF]);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
