// Mapper 5: MMC5 boards (ExROM: EKROM, ELROM, ETROM, EWROM; HVC-, NES-).
// PRG is read in PRG mode 3, four 8 KiB ROM banks at $8000-$FFFF per read;
// CHR in CHR mode 0, one 8 KiB bank per read. Save RAM is 8 KiB pages at
// $6000 chosen by $5113, writable only while $5102/$5103 hold the keys.
// SPDX-License-Identifier: GPL-3.0-or-later

const PRG_MODE = 0x5100;
const CHR_MODE = 0x5101;
const RAM_PROTECT1 = 0x5102;
const RAM_PROTECT2 = 0x5103;
const RAM_BANK = 0x5113;           // 8 KiB page at $6000-$7FFF
const PRG_BANK_8000 = 0x5114;
const PRG_BANK_A000 = 0x5115;
const PRG_BANK_C000 = 0x5116;
const PRG_BANK_E000 = 0x5117;      // always ROM
const CHR_SPRITE_8K = 0x5127;      // in CHR mode 0: the 8 KiB bank for all fetches with 8x8 sprites
const CHR_BACKGROUND_8K = 0x512B;  // in CHR mode 0: the background bank with 8x16 sprites
const CHR_UPPER = 0x5130;          // CHR bank bits 8-9, latched into each CHR register write

const PRG_MODE_8K = 3;
const CHR_MODE_8K = 0;
const ROM_SELECT = 0x80;           // $5114-$5116 bit 7: ROM, not RAM
const LAST_BANK = 0xFF;            // the reset state of $5117
const RAM_KEY1 = 0x02;             // $5102 = %10 and $5103 = %01 allow writes
const RAM_KEY2 = 0x01;
const RAM_LOCK = 0x00;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const PRG_READ = 0x8000;           // four banks per read
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;
const SRAM_WINDOW = 0x6000;
const SRAM_PAGE = 0x2000;
const TWO_CHIPS = 0x4000;          // ETROM: two 8 KiB chips, the second selected by page bit 2
const SECOND_CHIP_PAGE = 4;

// The PRG mode goes with the first banks. The last read's $E000 takes the
// reset value, the chip's last bank: the dump's last bank, and the reader's
// power-on view after it.
function cpu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += PRG_READ) {
        local bank = offset / PRG_BANK;
        local last = offset + PRG_READ >= size;
        local args = offset == 0 ? [this, job, PRG_MODE, PRG_MODE_8K] : [this, job];
        args.extend([PRG_BANK_8000, ROM_SELECT | bank, PRG_BANK_A000, ROM_SELECT | (bank + 1),
                     PRG_BANK_C000, ROM_SELECT | (bank + 2), PRG_BANK_E000,
                     last ? LAST_BANK : bank + 3]);
        cpu_write.acall(args);
        local rest = size - offset;
        cpu_read(job, PRG_WINDOW, rest < PRG_READ ? rest : PRG_READ);
    }
}

// The CHR mode and the upper bank bits go with the first bank.
function ppu_dump(job, size, lastBankCrc) {
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        // The sprite set is written last, so it serves the PPU whatever
        // sprite size the chip last saw.
        local args = bank == 0 ? [this, job, CHR_MODE, CHR_MODE_8K, CHR_UPPER, 0] : [this, job];
        args.extend([CHR_BACKGROUND_8K, bank, CHR_SPRITE_8K, bank]);
        cpu_write.acall(args);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// The 8 KiB page that holds save bytes [index * 8 KiB, (index + 1) * 8 KiB).
function ramPage(size, index) {
    return size == TWO_CHIPS ? index * SECOND_CHIP_PAGE : index;
}

function ram_dump(job, size, unused) {
    cpu_write(job, RAM_PROTECT1, RAM_KEY1, RAM_PROTECT2, RAM_KEY2);
    for (local index = 0; index * SRAM_PAGE < size; index++) {
        cpu_write(job, RAM_BANK, ramPage(size, index));
        local rest = size - index * SRAM_PAGE;
        ram_read_write(job, SRAM_WINDOW, rest < SRAM_PAGE ? rest : SRAM_PAGE);
    }
    cpu_write(job, RAM_PROTECT1, RAM_LOCK, RAM_PROTECT2, RAM_LOCK);
}

// After a stopped job: the last bank at $E000, as after reset.
function power_on(job) {
    cpu_write(job, PRG_BANK_E000, LAST_BANK);
}
