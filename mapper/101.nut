// Mapper 101: Jaleco JF-10 (Urusei Yatsura - Lum no Wedding Bell) in its mapper 101 bank order.
// Generated from tools/mappers/src/chr-latch.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// PRG is fixed; a write to $6000-$7FFF selects the 8 KiB CHR bank. The board
// crosses the two low bits of the register; the images of this number were
// made by writing the bank number as it is, so writing it as it is
// reproduces them.

const CHR_SELECT = 0x6000;
const CHR_BANK = 0x2000;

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
