// Mapper 30: UNROM 512 (RetroUSB, InfiniteNESLives, Broke Studio). A write
// selects the 16 KiB PRG bank at $8000 with bits 0-4 (bits 5-6 the CHR RAM
// bank, bit 7 the one-screen page where wired); the last bank is fixed at
// $C000. On the self-flashable boards $8000-$BFFF writes go to the flash
// chip, so the register is written at $C000, where every variant has it.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0xC000;
const SWITCH_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, BANK_SELECT, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        cpu_write(job, BANK_SELECT, banks - 2);
        cpu_read(job, SWITCH_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, size);
    }
}
