// Mapper 92: Jaleco JF-19 and JF-21 (Moero!! Pro Yakyuu '88, Moero!! Pro Soccer).
// Generated from tools/mappers/src/jf17.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The first 16 KiB bank is fixed at $8000. A write to $8000-$FFFF latches its
// low four bits as the 16 KiB PRG bank at $C000 when bit 7 rises from 0 to 1,
// or as the 8 KiB CHR bank when bit 6 rises. Bits 4-5 drive the speech chip:
// both clear hold it in reset, so bank writes stay silent.

const BANK_SELECT = 0x8000;
const PRG_STROBE = 0x80;
const CHR_STROBE = 0x40;
const PRG_WINDOW = 0x8000;
const SWITCH_WINDOW = 0xC000;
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

function dumpFixedFirst(job, size, select) {
    local banks = size / PRG_BANK;
    if (banks < 2) {
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    // The fixed first bank and bank 1 in one read, then bank by bank at
    // $C000, ending on the last bank as at power-on.
    select(job, 1);
    cpu_read(job, PRG_WINDOW, 2 * PRG_BANK);
    for (local bank = 2; bank < banks; bank++) {
        select(job, bank);
        cpu_read(job, SWITCH_WINDOW, PRG_BANK);
    }
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedFirst(job, size, selectPrg);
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
