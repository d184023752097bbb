// Mapper 118: MMC3 on TxSROM (TKSROM with 8 KiB battery RAM, TLSROM;
// HVC-, NES-). Banking as on other MMC3 boards, but bit 7 of the CHR bank
// values drives the nametable select instead of CHR A17, so CHR stops at
// 128 KiB; the values written here stay below 128.
// $8000 selects a bank register (bits 0-2) with PRG/CHR modes 0 (bits 6-7
// clear), $8001 loads it: R6/R7 switch 8 KiB at $8000/$A000, $C000-$FFFF hold
// the last two banks; R0/R1 switch 2 KiB at PPU $0000/$0800, R2-R5 1 KiB each
// at $1000-$1C00.
// SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const RAM_PROTECT = 0xA001;
const RAM_ENABLE = 0x80;           // bit 7 enables, bit 6 clear allows writes
const RAM_DISABLE = 0x00;

const R0 = 0; const R1 = 1; const R2 = 2; const R3 = 3; const R4 = 4; const R5 = 5;
const R6 = 6; const R7 = 7;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const FIXED_BANKS = 2;
const CHR_WINDOW = 0x0000;
const CHR_READ = 0x2000;
const CHR_1K = 0x0400;
const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function selectPrg(job, bank) {
    cpu_write(job, BANK_SELECT, R6, BANK_DATA, bank, BANK_SELECT, R7, BANK_DATA, bank + 1);
}

// The 8 KiB of CHR from 1 KiB bank `first` on at PPU $0000-$1FFF.
function selectChr(job, first) {
    cpu_write(job, BANK_SELECT, R0, BANK_DATA, first, BANK_SELECT, R1, BANK_DATA, first + 2);
    cpu_write(job, BANK_SELECT, R2, BANK_DATA, first + 4, BANK_SELECT, R3, BANK_DATA, first + 5,
              BANK_SELECT, R4, BANK_DATA, first + 6, BANK_SELECT, R5, BANK_DATA, first + 7);
}

function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_BANK;
    local bank = 0;
    for (; banks - bank > 2 + FIXED_BANKS; bank += 2) {
        selectPrg(job, bank);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    }
    // The last switched pair with the fixed banks behind it.
    selectPrg(job, bank);
    cpu_read(job, PRG_WINDOW, (banks - bank) * PRG_BANK);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_READ) {
        selectChr(job, offset / CHR_1K);
        ppu_read(job, CHR_WINDOW, CHR_READ);
    }
}

// TKSROM only; TLSROM has no save RAM.
function ram_dump(job, size, unused) {
    if (size > SRAM_SIZE) throw "TKSROM boards have 8 KiB of save RAM";
    cpu_write(job, RAM_PROTECT, RAM_ENABLE);
    ram_read_write(job, SRAM_WINDOW, size);
    cpu_write(job, RAM_PROTECT, RAM_DISABLE);
}
