// Mapper 66: GxROM and MxROM (GNROM, MHROM; NES-GNROM, NES-MHROM).
// Any write to $8000-$FFFF: bits 4-5 select a 32 KiB PRG bank, bits 0-1 an
// 8 KiB CHR bank.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_WINDOW = 0x8000;
const PRG_BANK_SIZE = 0x8000;
const PRG_SHIFT = 4;
const CHR_WINDOW = 0x0000;
const CHR_BANK_SIZE = 0x2000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK_SIZE;
    if (banks == 0) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < banks; bank++) {
        cpu_write(job, BANK_SELECT, bank << PRG_SHIFT);
        cpu_read(job, PRG_WINDOW, PRG_BANK_SIZE);
    }
}

function ppu_dump(job, size, lastBankCrc) {
    // Keep the last PRG bank in while CHR is read: the power-on view.
    local lastPrg = 3 << PRG_SHIFT;
    for (local bank = 0; bank < size / CHR_BANK_SIZE; bank++) {
        cpu_write(job, BANK_SELECT, lastPrg | bank);
        ppu_read(job, CHR_WINDOW, CHR_BANK_SIZE);
    }
}
