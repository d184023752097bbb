// Mapper 101: Jaleco JF-10 (Urusei Yatsura - Lum no Wedding Bell) in the bank
// order of its mapper 101 images. PRG is fixed; a write to $6000-$7FFF
// selects the 8 KiB CHR bank. The board crosses the two low bits of the
// register; the images of this number were made by writing the bank number
// as it is, so writing it as it is reproduces them.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x6000;
const PRG_WINDOW = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
    cpu_write(job, BANK_SELECT, 0);
}
