//! Tengen RAMBO-1. Mapper 158 boards take CHR bank bit 7 for the nametables;
//! a dump of up to 128 KiB of CHR never sets it, so both read alike.
//! SPDX-License-Identifier: GPL-3.0-or-later
// $8000 selects a bank register (bits 0-3) and the modes (bit 5: 1 KiB CHR
// banks; bit 6: PRG mode; bit 7: CHR halves swapped), $8001 loads it. In PRG
// mode 0, R6, R7 and RF switch 8 KiB at $8000, $A000 and $C000; the last bank
// is fixed at $E000 in both modes. In 1 KiB CHR mode R0, R8, R1, R9 switch
// PPU $0000-$0FFF and R2-R5 $1000-$1FFF.

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const CHR_1K_MODE = 0x20; // PRG mode 0, CHR halves in place
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7; const R8 = 8; const R9 = 9; const RF = 15;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

// The two address/value pairs that load `bank` into register `reg`.
function load(reg, bank) {
    return [BANK_SELECT, CHR_1K_MODE | reg, BANK_DATA, bank];
}

//@use pairs

//@use three-switched

function selectPrg(job, bank) {
    local pairs = load(R6, bank);
    pairs.extend(load(R7, bank + 1));
    pairs.extend(load(RF, bank + 2));
    writePairs(job, pairs);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpThreeSwitched(job, size, selectPrg);
}

// The eight 1 KiB windows in PPU order, each with its register.
CHR_WINDOW_REGISTERS <- [R0, R8, R1, R9, R2, R3, R4, R5];
const REGISTERS_PER_WRITE = 4;

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        // Four registers (eight address/value pairs) per write.
        for (local half = 0; half < 2; half++) {
            local pairs = [];
            for (local i = half * REGISTERS_PER_WRITE; i < (half + 1) * REGISTERS_PER_WRITE; i++)
                pairs.extend(load(CHR_WINDOW_REGISTERS[i], first + i));
            writePairs(job, pairs);
        }
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
