//! Taito TC0190FMC and its successors: the PRG and CHR registers sit at the
//! same addresses on every board of mappers 33 and 48; the mirroring and the
//! IRQ, which a dump leaves alone, are what differs.
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_BANK0 = 0x8000;
const PRG_BANK1 = 0x8001;
const CHR_2K0 = 0x8002;
const CHR_2K1 = 0x8003;
const CHR_1K0 = 0xA000;
const CHR_1K1 = 0xA001;
const CHR_1K2 = 0xA002;
const CHR_1K3 = 0xA003;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const CHR_2K_IN_1K = 2;
const UPPER_TABLE_IN_1K = 4; // the 1 KiB windows start at PPU $1000

//@use switched-pairs

function selectPrg(job, bank) {
    cpu_write(job, PRG_BANK0, bank, PRG_BANK1, bank + 1);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpSwitchedPairs(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        cpu_write(job, CHR_2K0, first / CHR_2K_IN_1K, CHR_2K1, first / CHR_2K_IN_1K + 1,
                  CHR_1K0, first + UPPER_TABLE_IN_1K, CHR_1K1, first + UPPER_TABLE_IN_1K + 1,
                  CHR_1K2, first + UPPER_TABLE_IN_1K + 2, CHR_1K3, first + UPPER_TABLE_IN_1K + 3);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}
