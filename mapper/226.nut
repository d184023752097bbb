// Mapper 226: 76-in-1 and Super 42-in-1 multicarts.
// Generated from tools/mappers/src/latch226.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $8000 (A0 clear): bits 0-4 and 7 the low six bits of a 16 KiB PRG bank,
// bit 5 one 16 KiB bank at both halves (clear: 32 KiB with the bank's low bit
// ignored), bit 6 the mirroring; $8001 (A0 set) bit 0 the bank's bit 6. CHR
// is RAM.

const LOW = 0x8000;
const HIGH = 0x8001;
const LOW_BITS = 0x1F;
const BIT5 = 0x20;
const BIT5_AT = 0x80;
const BIT6_SHIFT = 6;
const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x8000;
const BANKS_16K_PER_32K = 2;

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
    local prg = bank * BANKS_16K_PER_32K;
    local low = (prg & LOW_BITS) | ((prg & BIT5) ? BIT5_AT : 0);
    cpu_write(job, HIGH, prg >> BIT6_SHIFT, LOW, low);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpPrg32k(job, size, selectPrg32k, true);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 226 boards carry CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
