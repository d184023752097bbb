// Mapper 241: BxROM-like boards with 8 KiB of RAM at $6000-$7FFF.
// Generated from tools/mappers/src/latch32k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The RAM is battery-backed on some (Hengge Dianzi games, educational
// cartridges). Any write to $8000-$FFFF selects the 32 KiB PRG bank. CHR is
// RAM.

const BANK_SELECT = 0x8000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const LAST_LATCH = 0xFF; // every latch bit set: the last 32 KiB of any ROM size
const SRAM_WINDOW = 0x6000;
const SRAM_BYTES = 0x2000;

function prgValue(bank) {
    return (bank << PRG_SHIFT) | PRG_FIXED;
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

function selectPrg32k(job, bank) {
    cpu_write(job, BANK_SELECT, prgValue(bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k);
}

// Every bank bit set selects the last 32 KiB on any size of ROM, as the
// reader shows the board at power-on.
function power_on(job) {
    cpu_write(job, BANK_SELECT, LAST_LATCH);
}

// The RAM has no enable and nothing behind it to park the rest of a larger
// file in: a larger save size is refused rather than written over the RAM.
function ram_dump(job, size, unused) {
    if (size > SRAM_BYTES)
        throw "mapper 241 boards keep 8 KiB of save RAM: choose the 8 K size";
    ram_read_write(job, SRAM_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 241 boards carry CHR RAM only: dump with CHR size 0";
}
