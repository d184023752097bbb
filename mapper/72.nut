// Mapper 72: Jaleco JF-17 (Moero!! Juudou Warriors, Pinball Quest, Moero!! Pro Tennis).
// Generated from tools/mappers/src/jf17.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// A write to $8000-$FFFF latches its low four bits as the 16 KiB PRG bank at
// $8000 when bit 7 rises from 0 to 1, or as the 8 KiB CHR bank when bit 6
// rises; $C000-$FFFF holds the last bank. Bits 4-5 drive the speech chip:
// both clear hold it in reset, so bank writes stay silent.

const BANK_SELECT = 0x8000;
const PRG_STROBE = 0x80;
const CHR_STROBE = 0x40;
const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;
const CHR_WINDOW = 0x0000;
const CHR_BANK = 0x2000;

// The strobe low, then high: one rising edge loads the bank.
function load(job, strobe, bank) {
    cpu_write(job, BANK_SELECT, bank, BANK_SELECT, strobe | bank);
}

function selectPrg(job, bank) {
    load(job, PRG_STROBE, bank);
}

// Each bank through the switched window; the last read takes the
// second-last bank together with the fixed one behind it.
function dumpFixedLast(job, size, select) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks - 2; bank++) {
        select(job, bank);
        cpu_read(job, PRG_WINDOW, PRG_BANK);
    }
    if (banks >= 2) {
        select(job, banks - 2);
        cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    } else {
        cpu_read(job, FIXED_WINDOW, size < PRG_BANK ? size : PRG_BANK);
    }
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    // A ROM of one bank shows in every register state.
    if (size <= CHR_BANK) {
        ppu_read(job, CHR_WINDOW, size);
        return;
    }
    for (local bank = 0; bank < size / CHR_BANK; bank++) {
        load(job, CHR_STROBE, bank);
        ppu_read(job, CHR_WINDOW, CHR_BANK);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
