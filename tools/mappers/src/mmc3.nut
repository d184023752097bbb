//! The MMC3 on boards that bank it plainly: TxROM and the rewritable
//! flash-mmc3 (flag flash), TxSROM, whose CHR values stay below 128, and
//! TQROM (flag chr64k). Save RAM where the row gives its refusal text.
//! SPDX-License-Identifier: GPL-3.0-or-later

//@use bank-select
//@use chr-set
//@if ram
//@needs SRAM_TOO_LARGE
//@end
//@wiring
//@if ram
const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80; // $A001 bit 7; bit 6 clear allows writes
const RAM_DISABLE = 0x00;
//@end

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000; // what R0-R5 show at once
const CHR_1K = 0x0400;
//@if chr64k
const CHR_ROM_MAX = 0x10000; // bank values from 64 on would reach the RAM
//@end
//@if ram
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000; // $6000-$7FFF: past it are the MMC3's own registers
//@end

//@use switched-pairs
//@if flash
// The flash-mmc3 board's chips behind the MMC3's banks. PRG: $C000-$DFFF
// hold the second-last 8 KiB bank (A14-A13 = 10), so $D555 is chip 5555 on
// A14-A0; R7 = 1 (or 5, 9, ...) makes $AAAA chip 2AAA. CHR: R4 = $15 makes
// PPU $1955 chip 5555, R5 = $0A makes PPU $1EAA chip 2AAA; programming goes
// through R0-R3 at PPU $0000-$17FF. R6 = 0 and R0 = 0 put chip addresses 0
// and 1 at $8000 and PPU $0000 for the ID.
const PRG_UNLOCK1 = 0xD555;
const PRG_UNLOCK2 = 0xAAAA;
const CHR_UNLOCK1 = 0x1955;
const CHR_UNLOCK2 = 0x1EAA;
const PRG_UNLOCK2_BANK = 0x01;
const CHR_UNLOCK1_BANK = 0x15;
const CHR_UNLOCK2_BANK = 0x0A;

function flash_banks(job) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, 0, BANK_SELECT, R7, BANK_DATA, PRG_UNLOCK2_BANK,
              BANK_SELECT, R0, BANK_DATA, 0, BANK_SELECT, R4, BANK_DATA, CHR_UNLOCK1_BANK);
    cpu_write(job, BANK_SELECT, R5, BANK_DATA, CHR_UNLOCK2_BANK);
}

//@use flash-erase
// The flash-mmc3 board carries a 512 KiB PRG and a 256 KiB CHR chip, all
// reachable through the banking (8-bit 1 KiB CHR banks). The host repeats a
// smaller image across them, so $C000-$FFFF, fixed to the chip's last two
// banks, hold the image's; it refuses a larger image before the erase.
const PRG_FLASH_WINDOW = 0x80000;
const CHR_FLASH_WINDOW = 0x40000;

function flash_limits() {
    return [PRG_FLASH_WINDOW, CHR_FLASH_WINDOW];
}
//@end

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrgPair);
}

// PRG mode 0, as the jobs leave it: $C000-$FFFF hold the last two banks.
function power_on(job) {
    cpu_write(job, BANK_SELECT, R0);
}

function ppu_dump(job, size, lastBankCrc) {
//@if chr64k
    if (size > CHR_ROM_MAX) throw "TQROM boards have at most 64 KiB of CHR ROM";
//@end
    dumpChrWindows(job, size);
}
//@if ram

function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw SRAM_TOO_LARGE;
    cpu_write(job, RAM_PROTECT, RAM_ENABLE);
    ram_read_write(job, SRAM_WINDOW, size);
    cpu_write(job, RAM_PROTECT, RAM_DISABLE);
}
//@end
//@if flash

// $AAAA is chip 2AAA while R7 holds a bank with A14-A13 = 01. Of every four
// banks the first two go in one call through R6/R7, R7 then holding the
// second; the other two go through R6 alone.
function cpu_flash(job, size, unused) {
    for (local bank = 0; bank * PRG_BANK < size;) {
        local rest = size - bank * PRG_BANK;
        if (bank % 4 == 0 && rest > PRG_BANK) {
            selectPrgPair(job, bank);
            prg_flash(job, PRG_WINDOW, rest < 2 * PRG_BANK ? rest : 2 * PRG_BANK);
            bank += 2;
        } else {
            cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank);
            prg_flash(job, PRG_WINDOW, rest < PRG_BANK ? rest : PRG_BANK);
            bank += 1;
        }
    }
}

// Through R0-R3 (the dump's windows), R4 and R5 keeping the unlock banks.
function ppu_flash(job, size, unused) {
    local first = 0;
    foreach (bytes in chrWindows(size, 0)) {
        writePairs(job, chrWindowPairs(first, bytes));
        chr_flash(job, CHR_WINDOW, bytes);
        first += bytes / CHR_1K;
    }
}
//@end
