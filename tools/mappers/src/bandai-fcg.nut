//! Bandai FCG-1, FCG-2 and LZ93D50: the same bank registers at $x000-$x00D,
//! at $6000-$7FFF on the FCG chips and at $8000-$FFFF on the LZ93D50. The
//! bank registers are written in both ranges, so that a cartridge catalogued
//! under the wrong one of the Bandai numbers is still dumped whole. The
//! JUMP2 board (flag jump2) adds an outer PRG bank and save RAM; the Datach
//! cartridges (flag datach) have the LZ93D50 only, and CHR RAM.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@if jump2
// Registers: $x000-$x007 switch 1 KiB of CHR each, $x008 16 KiB of PRG at
// $8000, $x009 the mirroring, $x00A-$x00C the IRQ, $x00D bit 5 the save RAM
// enable. The JUMP2 board has CHR RAM and takes PRG A18 (the 256 KiB half,
// which also holds the fixed bank at $C000) from bit 0 of whichever of
// $8000-$8003 the PPU address selects, so all four get the same value.
// The FCG chips answer at $6000-$7FFF, the LZ93D50 at $8000-$FFFF: the bank
// registers are written in both ranges.
//@else
//@if !datach
// Registers: $x000-$x007 switch 1 KiB of CHR each, $x008 16 KiB of PRG at
// $8000 (the last 16 KiB are fixed at $C000), $x009 the mirroring, $x00A-$x00C
// the IRQ, $x00D the serial EEPROM lines.
// The saves of these boards sit in a 24C0x serial EEPROM, which can only be
// read by clocking data out bit by bit and reading it back; this reader
// returns no data to a script, so it cannot read or write those saves.
//@end
//@end

//@if datach
const PRG_SELECT = 0x8008;
//@else
const LOW_REGISTERS = 0x6000;  // FCG-1, FCG-2
const HIGH_REGISTERS = 0x8000; // LZ93D50
const CHR_SELECT0 = 0x0;
const PRG_SELECT = 0x8;
//@end
//@if jump2
const OUTER0 = 0x0; // $8000-$8003 bit 0: PRG A18 on the JUMP2 board
const OUTER1 = 0x1;
const OUTER2 = 0x2;
const OUTER3 = 0x3;
const OUTER_SIZE = 0x40000;
const PORT_CONTROL = 0xD;
const RAM_ENABLE = 0x20;
const RAM_OFF = 0x00;
//@end

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
//@if !datach
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_SLOTS = 8;

//@use pairs
//@end
//@if jump2
//@use save-ram
//@end
//@use fixed-last
//@if datach

function selectPrg(job, bank) {
    cpu_write(job, PRG_SELECT, bank);
}
//@else

// The pairs that load `value` into register `reg` of either chip.
function both(reg, value) {
    return [LOW_REGISTERS | reg, value, HIGH_REGISTERS | reg, value];
}

function selectPrg(job, bank) {
    writePairs(job, both(PRG_SELECT, bank));
}
//@end
//@if jump2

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
//@end

function cpu_dump(job, size, lastBankCrc) {
//@if jump2
    if (size > OUTER_SIZE) {
        dumpHalves(job, size);
        return;
    }
//@end
    dumpFixedLast(job, size, selectPrg);
}
//@if !datach

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SLOTS; slot++)
            pairs.extend(both(CHR_SELECT0 + slot, offset / CHR_1K + slot));
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
//@end

function ram_dump(job, size, unused) {
//@if jump2
    dumpSaveRam(job, size, [HIGH_REGISTERS | PORT_CONTROL, RAM_ENABLE],
                [HIGH_REGISTERS | PORT_CONTROL, RAM_OFF]);
//@else
    throw "Mapper @NUMBER@ boards keep their saves in a serial EEPROM, "
        + "which the DE Zuvuzu cannot read or write.";
//@end
}
//@if datach
//@use chr-ram
//@end
