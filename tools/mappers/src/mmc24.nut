//! The MMC2 (PxROM) and the MMC4 (FxROM, flag mmc4): the same latched CHR
//! registers, PRG in 8 KiB with three fixed banks on the MMC2, in 16 KiB
//! with one fixed bank and always-enabled save RAM on the MMC4.
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_SELECT = 0xA000;
const CHR0_FD = 0xB000;
const CHR0_FE = 0xC000;
const CHR1_FD = 0xD000;
const CHR1_FE = 0xE000;

const PRG_WINDOW = 0x8000;
//@if mmc4
const PRG_BANK = 0x4000;
const FIXED_BANKS = 1;
//@else
const PRG_BANK = 0x2000;
const FIXED_BANKS = 3;
//@end
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x1000; // the registers count 4 KiB banks
const CHR_READ = 0x2000;
//@if mmc4
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;
//@end

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    local bank = 0;
    for (; bank < banks - FIXED_BANKS - 1; bank++) {
        cpu_write(job, PRG_SELECT, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    // The last switched bank together with the fixed ones behind it.
    cpu_write(job, PRG_SELECT, bank);
    cpu_read(job, PRG_WINDOW, (banks - bank) * PRG_BANK);
}

// Both registers of a pattern table get the same bank, so the latch the PPU
// flips by reading tiles $FD/$FE does not matter.
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_READ) {
        local low = offset / CHR_BANK;
        cpu_write(job, CHR0_FD, low, CHR0_FE, low, CHR1_FD, low + 1, CHR1_FE, low + 1);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}
//@if mmc4

function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "FxROM boards have 8 KiB of save RAM";
    ram_read_write(job, SRAM_WINDOW, size);
}
//@end
