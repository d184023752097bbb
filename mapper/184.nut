// Mapper 184: Sunsoft-1 (SUNSOFT-1).
// Generated from tools/mappers/src/chr-latch.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// PRG is fixed (16 or 32 KiB). A write to $6000-$7FFF selects two 4 KiB CHR
// banks: bits 0-2 for PPU $0000, bits 4-6 for PPU $1000, where the chip
// forces the top bit on. CHR is read through the lower pattern table, which
// reaches every bank.

const CHR_SELECT = 0x6000;
const CHR_BANK = 0x1000;

function chrValue(bank) {
    return bank;
}

const PRG_WINDOW = 0x8000;
const CHR_WINDOW = 0x0000;

function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

// The register moves no PRG: the power-on view at $E000 stays whatever bank
// the CHR is left at. A ROM of one bank shows in every register state.
function ppu_dump(job, size, lastBankCrc) {
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, CHR_SELECT, chrValue(bank));
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
