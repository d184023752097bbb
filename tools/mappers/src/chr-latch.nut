//! Boards with fixed PRG whose one register selects the CHR bank: the
//! wiring gives the register, the bank size and how the bank number reaches
//! the register's bits (chrValue); with flag restore the register is set
//! back to 0 after the dump.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@needs CHR_SELECT CHR_BANK chrValue

//@wiring

const PRG_WINDOW = 0x8000;
const CHR_WINDOW = 0x0000;

function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, CHR_SELECT, chrValue(bank));
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
//@if restore
    cpu_write(job, CHR_SELECT, 0);
//@end
}
