// Mapper 158: Tengen 800037 (RAMBO-1: Alien Syndrome).
// Generated from tools/mappers/src/rambo1.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// CHR bank bit 7 pages the nametables instead of reaching the CHR ROM (up to
// 128 KiB).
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

const SWITCHED_WINDOWS = 3;

// Three switched banks per read; the last read may end in the fixed one.
function dumpThreeSwitched(job, size, select) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks; bank += SWITCHED_WINDOWS) {
        select(job, bank);
        local rest = banks - bank;
        local count = rest > SWITCHED_WINDOWS + 1 ? SWITCHED_WINDOWS : rest;
        cpu_read(job, PRG_WINDOW, count * PRG_BANK);
        if (count > SWITCHED_WINDOWS) break;
    }
}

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

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
