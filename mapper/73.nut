// Mapper 73: Konami VRC3 (KONAMI-VRC-3).
// Generated from tools/mappers/src/latch16k.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// $F000 switches 16 KiB of PRG at $8000; the last 16 KiB are fixed at $C000.
// CHR is RAM. The 8 KiB work RAM at $6000 has no enable: it is always there.

const BANK_SELECT = 0xF000;
const PRG_SHIFT = 0;
const PRG_FIXED = 0x00;

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function prgValue(bank) {
    return (bank << PRG_SHIFT) | PRG_FIXED;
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

function selectPrg(job, bank) {
    cpu_write(job, BANK_SELECT, prgValue(bank));
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}

// The work RAM has no enable: it is always there.
function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "Mapper 73 boards carry at most 8 KiB of work RAM.";
    ram_read_write(job, SRAM_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 73 boards carry CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
