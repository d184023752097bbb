//! Boards with fixed PRG whose one register selects the CHR bank: the
//! wiring gives the register, the bank size and how the bank number reaches
//! the register's bits (chrValue).
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs CHR_SELECT CHR_BANK chrValue

//@wiring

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
