// Mapper 189: MMC3 clones with a 32 KiB PRG register (Thunder Warrior, Master Fighter II and 3).
// Generated from tools/mappers/src/mmc3-prg32k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The register at $4120-$7FFF takes the place of the MMC3's PRG banks.
// Boards decode it with A8 high and take either nibble of the value, so the
// bank goes into both nibbles and to both $4120 and $6120. CHR banks as on
// the MMC3 (see mapper 4).

const PRG_REGISTER_LOW = 0x4120;
const PRG_REGISTER_HIGH = 0x6120;
const NIBBLE = 4;
const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

function selectPrgPair(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}

// Maps the 8 KiB of CHR starting at 1 KiB bank `first` onto PPU $0000-$1FFF.
function selectChrSet(job, first) {
    cpu_write(job, BANK_SELECT, R0, BANK_DATA, first, BANK_SELECT, R1, BANK_DATA, first + 2);
    cpu_write(job, BANK_SELECT, R2, BANK_DATA, first + 4, BANK_SELECT, R3, BANK_DATA, first + 5,
              BANK_SELECT, R4, BANK_DATA, first + 6, BANK_SELECT, R5, BANK_DATA, first + 7);
}

const LAST_PRG = 0x0F; // the last 32 KiB of the largest ROM, as at power-on
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

function selectPrg(job, bank) {
    local value = (bank << NIBBLE) | bank;
    cpu_write(job, PRG_REGISTER_LOW, value, PRG_REGISTER_HIGH, value);
}

// A ROM smaller than the window is read whole, unbanked; so is a ROM of one
// bank, which shows in every register state, unless `modal`: a latch with a
// 16 KiB mode may show half of it twice. The last bank read stays selected,
// as the reader shows the cartridge at power-on.
function dumpPrg32k(job, size, select, modal = false) {
    if (size < PRG_BANK || (size == PRG_BANK && !modal)) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / PRG_BANK; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg);
}

function power_on(job) {
    selectPrg(job, LAST_PRG);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        selectChrSet(job, first);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
