//! HVC-UNROM+74HC08 (mapper 180): the first bank fixed, $C000 switched.
//! SPDX-License-Identifier: GPL-3.0-or-later

const BANK_SELECT = 0x8000;
const PRG_WINDOW = 0x8000;
const SWITCH_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

//@use fixed-first

function selectPrg(job, bank) {
    cpu_write(job, BANK_SELECT, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedFirst(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "UNROM+74HC08 carries CHR RAM only: dump with CHR size 0";
}
