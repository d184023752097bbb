// Mapper 82: Taito X1-017 boards (TAITO-X1-017) with 5 KiB of battery RAM in the chip.
// Generated from tools/mappers/src/x1005.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers at $7EF0-$7EFF: $7EF0/$7EF1 select 2 KiB CHR banks in 1 KiB units
// (bit 0 unused) and $7EF2-$7EF5 1 KiB banks; $7EF6 bit 1 puts the 2 KiB
// banks at $1000 instead of $0000, bit 0 is the mirroring. $7EFA-$7EFC select
// 8 KiB PRG banks at $8000/$A000/$C000 with the bank number in bits 2-7;
// $E000-$FFFF holds the last bank.
//
// The RAM is three regions, each unlocked by its own key: $6000-$67FF by $CA
// in $7EF7, $6800-$6FFF by $69 in $7EF8, $7000-$73FF by $84 in $7EF9. A save
// file has the save-RAM size chosen for the job: its first 5 KiB are the RAM
// at file offset = address - $6000, the rest is what the locked RAM reads (0)
// and is ignored when written back, so that no write reaches the registers.

const CHR_2K0 = 0x7EF0;
const CHR_2K1 = 0x7EF1;
const CHR_1K0 = 0x7EF2;
const CHR_1K1 = 0x7EF3;
const CHR_1K2 = 0x7EF4;
const CHR_1K3 = 0x7EF5;
const CONTROL = 0x7EF6;
const RAM_KEY0 = 0x7EF7;
const RAM_KEY1 = 0x7EF8;
const RAM_KEY2 = 0x7EF9;
const PRG_BANK0 = 0x7EFA;
const PRG_BANK1 = 0x7EFB;
const PRG_BANK2 = 0x7EFC;
const CONTROL_2K_LOW = 0x00; // 2 KiB banks at $0000, horizontal mirroring
const KEY0 = 0xCA;
const KEY1 = 0x69;
const KEY2 = 0x84;
const RAM_LOCK = 0x00;
const PRG_SHIFT = 2;

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const SECOND_2K_IN_1K = 2;
const UPPER_TABLE_IN_1K = 4;
// SAVE_RAM_BYTES: less RAM than any save size the settings offer; the host
// reads back only this much of a written save.
const RAM_WINDOW = 0x6000;
const SAVE_RAM_BYTES = 0x1400;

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

// The control write that puts the 2 KiB banks low goes with the first bank.
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        local args = [this, job];
        if (offset == 0) args.extend([CONTROL, CONTROL_2K_LOW]);
        local upper = first + UPPER_TABLE_IN_1K;
        args.extend([CHR_2K0, first, CHR_2K1, first + SECOND_2K_IN_1K, CHR_1K0, upper,
                     CHR_1K1, upper + 1, CHR_1K2, upper + 2, CHR_1K3, upper + 3]);
        cpu_write.acall(args);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    local ram = size < SAVE_RAM_BYTES ? size : SAVE_RAM_BYTES;
    cpu_write(job, RAM_KEY0, KEY0, RAM_KEY1, KEY1, RAM_KEY2, KEY2);
    ram_read_write(job, RAM_WINDOW, ram);
    cpu_write(job, RAM_KEY0, RAM_LOCK, RAM_KEY1, RAM_LOCK, RAM_KEY2, RAM_LOCK);
    // The rest goes through the locked RAM, never past it to the registers.
    for (local done = ram; done < size; done += SAVE_RAM_BYTES) {
        local rest = size - done;
        ram_read_write(job, RAM_WINDOW, rest < SAVE_RAM_BYTES ? rest : SAVE_RAM_BYTES);
    }
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
