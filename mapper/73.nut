// Mapper 73: Konami VRC3 (KONAMI-VRC-3). $F000 switches 16 KiB of PRG at
// $8000; the last 16 KiB are fixed at $C000. CHR is RAM. The 8 KiB work RAM
// at $6000 has no enable: it is always there.
// SPDX-License-Identifier: GPL-3.0-or-later

const PRG_SELECT = 0xF000;
const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    // The last two banks come in one read: the second-last switched in,
    // the last one fixed behind it.
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, PRG_SELECT, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        cpu_write(job, PRG_SELECT, banks - 2);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, PRG_BANK);
    }
}

function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "Mapper 73 boards carry at most 8 KiB of work RAM.";
    ram_read_write(job, SRAM_WINDOW, size);
}
