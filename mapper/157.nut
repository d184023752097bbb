// Mapper 157: Bandai Datach Joint ROM System game cartridges (BANDAI-DATACH).
// Generated from tools/mappers/src/bandai-fcg.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// An LZ93D50 at $8000-$FFFF whose $x008 switches 16 KiB of PRG at $8000; the
// last 16 KiB are fixed at $C000. CHR is 8 KiB of RAM in the base unit. The
// barcode reader is not used.
// The saves sit in the 24C02 serial EEPROM of the base unit (and a 24C01 in
// some cartridges), which can only be read by clocking data out bit by bit
// and reading it back; this reader returns no data to a script, so it cannot
// read or write those saves.

const PRG_SELECT = 0x8008;

const PRG_WINDOW = 0x8000;
const FIXED_WINDOW = 0xC000;
const PRG_BANK = 0x4000;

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

function selectPrg(job, bank) {
    cpu_write(job, PRG_SELECT, bank);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpFixedLast(job, size, selectPrg);
}

function ram_dump(job, size, unused) {
    throw "Mapper 157 boards keep their saves in a serial EEPROM, "
        + "which the DE Zuvuzu cannot read or write.";
}

function ppu_dump(job, size, lastBankCrc) {
    throw "Mapper 157 boards carry CHR RAM only: dump with CHR size 0";
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
