//! Konami VRC2 and VRC4. The chip sees two address lines for its register
//! select; which CPU lines a board wires there, whether the chip's CHR A10
//! reaches the ROM, and whether the board has save RAM is the wiring.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs SELECT1 SELECT2 SELECT3 CHR_VALUE_SHIFT
//@if ram
// $8000 and $A000 switch 8 KiB of PRG; $C000 and $E000 hold the second-last
// and last banks while the VRC4's PRG swap mode is off. Each 1 KiB CHR bank
// is written as a low nibble and a high part into the register pairs of
// $B000-$E000.
//@else
// $8000 and $A000 switch 8 KiB of PRG; $C000 and $E000 hold the second-last
// and last banks. Each 1 KiB CHR bank is written as a low nibble and a high
// part into the register pairs of $B000-$E000.
//@end
//@if multiwired
// The chip sees only two address lines for its register select, and the
// boards of this number wire different ones: every register is written at
// the address that sets the select lines of all of them at once.
//@end

//@wiring

const PRG_SELECT0 = 0x8000;
const PRG_SELECT1 = 0xA000;
//@if ram
//@needs CONTROL RAM_ENABLE
const RAM_OFF = 0x00; // also the PRG swap mode off
//@end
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

//@use pairs
//@use switched-pairs
//@if ram
//@use save-ram
//@end

//@if ram
// A dump's first setup, bank 0, also turns the swap mode and the RAM off.
function selectPrg(job, bank) {
    if (bank == 0)
        cpu_write(job, CONTROL, RAM_OFF, PRG_SELECT0, bank, PRG_SELECT1, bank + 1);
    else
        cpu_write(job, PRG_SELECT0, bank, PRG_SELECT1, bank + 1);
}
//@else
function selectPrg(job, bank) {
    cpu_write(job, PRG_SELECT0, bank, PRG_SELECT1, bank + 1);
}
//@end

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
//@if ram

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [CONTROL, RAM_ENABLE], [CONTROL, RAM_OFF]);
}
//@end
