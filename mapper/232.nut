// Mapper 232: Camerica BF9096 (Quattro Adventure, Quattro Arcade, Quattro
// Sports). A write to $8000-$BFFF selects a 64 KiB block with bits 3-4; a
// write to $C000-$FFFF selects one of the block's four 16 KiB banks at $8000
// with bits 0-1, and the block's last bank is fixed at $C000. CHR is RAM.
// SPDX-License-Identifier: GPL-3.0-or-later

const BLOCK_SELECT = 0x8000;
const BANK_SELECT = 0xC000;
const BLOCK_SHIFT = 3;
const SWITCH_WINDOW = 0x8000;
const PRG_BANK = 0x4000;
const BANKS_PER_BLOCK = 4;
const LAST_BLOCK = 0x18; // bits 3-4 set: the last 64 KiB block

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    local perBlock = banks < BANKS_PER_BLOCK ? banks : BANKS_PER_BLOCK;
    // Block by block; the last block stays selected, where the reader shows
    // the last bank at power-on.
    for (local block = 0; block < banks / perBlock; block++) {
        // The block goes with its first bank.
        for (local bank = 0; bank < perBlock - 2; bank++) {
            if (bank == 0)
                cpu_write(job, BLOCK_SELECT, block << BLOCK_SHIFT, BANK_SELECT, bank);
            else
                cpu_write(job, BANK_SELECT, bank);
            cpu_read(job, SWITCH_WINDOW, PRG_BANK);
        }
        // The second-last bank switched in, the block's last one fixed behind it.
        if (perBlock == 2)
            cpu_write(job, BLOCK_SELECT, block << BLOCK_SHIFT, BANK_SELECT, perBlock - 2);
        else
            cpu_write(job, BANK_SELECT, perBlock - 2);
        cpu_read(job, SWITCH_WINDOW, 2 * PRG_BANK);
    }
}

// The board has CHR RAM only; the program calls this whenever a job has a CHR size.
function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 232 boards carry CHR RAM only: dump with CHR size 0";
}

// Both block bits set: the last block, whose last bank is fixed at $C000.
function power_on(job) {
    cpu_write(job, BLOCK_SELECT, LAST_BLOCK);
}
