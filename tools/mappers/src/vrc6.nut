//! Konami VRC6. The boards differ in the order of CPU A0 and A1 at the
//! register select: the wiring lists the CHR registers in PPU order.
//! SPDX-License-Identifier: GPL-3.0-or-later
// $8000 switches 16 KiB of PRG at $8000, $C000 8 KiB at $C000; the last
// 8 KiB are fixed at $E000. In PPU banking mode 0 ($B003 bits 0-1) the
// registers $D000-$D003 and $E000-$E003 switch 1 KiB of CHR each. $B003
// bit 7 enables the save RAM at $6000.

const PRG_SELECT16 = 0x8000;
const PRG_SELECT8 = 0xC000;
const PPU_CONTROL = 0xB003;
const MODE_1K_BANKS = 0x00;
const RAM_ENABLE = 0x80;

const PRG_WINDOW = 0x8000;
const PRG_16K = 0x4000;
const PRG_8K = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

//@wiring
//@needs CHR_SELECTS
//@use pairs
//@use save-ram

// The 16 KiB register takes only 16 KiB-aligned banks, so in image order
// each 16 KiB is a setup of its own; the last two go in one read, the 8 KiB
// register showing the second-last 8 KiB in front of the fixed last bank.
function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_16K;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, PRG_SELECT16, bank);
        cpu_read(job, PRG_WINDOW, PRG_16K);
    }
    if (banks < 2) {
        cpu_write(job, PRG_SELECT16, 0);
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    cpu_write(job, PRG_SELECT16, banks - 2, PRG_SELECT8, size / PRG_8K - 2);
    cpu_read(job, PRG_WINDOW, 2 * PRG_16K);
}

function ppu_dump(job, size, lastBankCrc) {
    cpu_write(job, PPU_CONTROL, MODE_1K_BANKS);
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SELECTS.len(); slot++)
            pairs.extend([CHR_SELECTS[slot], offset / CHR_1K + slot]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [PPU_CONTROL, MODE_1K_BANKS | RAM_ENABLE],
                [PPU_CONTROL, MODE_1K_BANKS]);
}
