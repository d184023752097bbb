// Mapper 7: AxROM (ANROM, AMROM, AOROM; NES-ANROM, NES-AOROM). One 32 KiB PRG
// bank at $8000-$FFFF selected by bits 0-2 of any write to $8000-$FFFF
// (bit 4 picks the one-screen nametable). CHR is RAM.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_WINDOW = 0x8000;
const BANK_SIZE = 0x8000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / BANK_SIZE;
    if (banks == 0) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < banks; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, PRG_WINDOW, BANK_SIZE);
    }
    // Leave the last bank in, as the reader shows the cartridge at power-on.
}
