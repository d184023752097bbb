// Mapper 3: CNROM (HVC-CNROM, NES-CNROM). PRG is fixed (16 or 32 KiB); an
// 8 KiB CHR bank is selected by any write to $8000-$FFFF.
// SPDX-License-Identifier: GPL-3.0-or-later

const PRG_WINDOW = 0x8000;
const BANK_SELECT = 0x8000;
const CHR_WINDOW = 0x0000;
const CHR_BANK_SIZE = 0x2000;

function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local bank = 0; bank < size / CHR_BANK_SIZE; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        ppu_read(job, CHR_WINDOW, CHR_BANK_SIZE);
    }
    cpu_write(job, BANK_SELECT, 0);
}
