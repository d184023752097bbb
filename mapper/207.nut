// Mapper 207: Taito X1-005 boards (TAITO-X1-005, Fudou Myouou Den).
// Generated from tools/mappers/src/x1005.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The board is wired so that bit 7 of the CHR registers pages the nametables
// instead of reaching the CHR ROM (up to 128 KiB). The chip keeps 128 bytes
// of RAM, without a battery on this board.
// Registers at $7EF0-$7EFF: $7EF0/$7EF1 select 2 KiB CHR banks at PPU
// $0000/$0800 in 1 KiB units (bit 0 unused), $7EF2-$7EF5 1 KiB banks at
// $1000-$1C00, $7EFA/$7EFC/$7EFE 8 KiB PRG banks at $8000/$A000/$C000;
// $E000-$FFFF holds the last bank.
//
// The RAM sits at $7F00-$7F7F (repeated at $7F80) and answers only while
// $7EF8 holds $A3. A save file has the save-RAM size chosen for the job: its
// first 128 bytes are the RAM, the rest is what the locked RAM reads (open
// bus) and is ignored when written back.

const CHR_2K0 = 0x7EF0;
const CHR_2K1 = 0x7EF1;
const CHR_1K0 = 0x7EF2;
const CHR_1K1 = 0x7EF3;
const CHR_1K2 = 0x7EF4;
const CHR_1K3 = 0x7EF5;
const RAM_ENABLE = 0x7EF8;
const PRG_BANK0 = 0x7EFA;
const PRG_BANK1 = 0x7EFC;
const PRG_BANK2 = 0x7EFE;
const RAM_KEY = 0xA3;
const RAM_LOCK = 0x00;
const PRG_SHIFT = 0;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const SECOND_2K_IN_1K = 2;
const UPPER_TABLE_IN_1K = 4;
// SAVE_RAM_BYTES: less RAM than any save size the settings offer; the host
// reads back only this much of a written save.
const RAM_WINDOW = 0x7F00;
const SAVE_RAM_BYTES = 128;
const RAM_MIRROR_SPAN = 0x100; // $7F00-$7FFF: nothing but the RAM and its repeat

const SWITCHED_WINDOWS = 3;

// Three switched banks per read; the last read may end in the fixed one.
function dumpThreeSwitched(job, size, select) {
    local banks = size / PRG_BANK;
    for (local bank = 0; bank < banks; bank += SWITCHED_WINDOWS) {
        select(job, bank);
        local rest = banks - bank;
        local count = rest > SWITCHED_WINDOWS + 1 ? SWITCHED_WINDOWS : rest;
        cpu_read(job, PRG_WINDOW, count * PRG_BANK);
        if (count > SWITCHED_WINDOWS) break;
    }
}

function selectPrg(job, bank) {
    cpu_write(job, PRG_BANK0, bank << PRG_SHIFT, PRG_BANK1, (bank + 1) << PRG_SHIFT,
              PRG_BANK2, (bank + 2) << PRG_SHIFT);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpThreeSwitched(job, size, selectPrg);
}

function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        local args = [this, job];
        local upper = first + UPPER_TABLE_IN_1K;
        args.extend([CHR_2K0, first, CHR_2K1, first + SECOND_2K_IN_1K, CHR_1K0, upper,
                     CHR_1K1, upper + 1, CHR_1K2, upper + 2, CHR_1K3, upper + 3]);
        cpu_write.acall(args);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    local ram = size < SAVE_RAM_BYTES ? size : SAVE_RAM_BYTES;
    cpu_write(job, RAM_ENABLE, RAM_KEY);
    ram_read_write(job, RAM_WINDOW, ram);
    cpu_write(job, RAM_ENABLE, RAM_LOCK);
    // The rest of the file goes through the locked RAM's window, where a
    // write changes nothing.
    for (local done = ram; done < size; done += RAM_MIRROR_SPAN) {
        local rest = size - done;
        ram_read_write(job, RAM_WINDOW, rest < RAM_MIRROR_SPAN ? rest : RAM_MIRROR_SPAN);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
