//! Taito X1-005 and X1-017. On mapper 207 the X1-005's CHR bank bit 7 pages
//! the nametables, which a dump of up to 128 KiB of CHR never sets. The
//! X1-017 (flag x1017) moves the PRG registers and the PRG bank bits, adds a
//! CHR layout bit and keeps 5 KiB of RAM behind three keys.
//! SPDX-License-Identifier: GPL-3.0-or-later
//@if !x1017
// Registers at $7EF0-$7EFF: $7EF0/$7EF1 select 2 KiB CHR banks at PPU
// $0000/$0800 in 1 KiB units (bit 0 unused), $7EF2-$7EF5 1 KiB banks at
// $1000-$1C00, $7EFA/$7EFC/$7EFE 8 KiB PRG banks at $8000/$A000/$C000;
// $E000-$FFFF holds the last bank.
//
// The RAM sits at $7F00-$7F7F (repeated at $7F80) and answers only while
// $7EF8 holds $A3. A save file has the save-RAM size chosen for the job: its
// first 128 bytes are the RAM, the rest is what the locked RAM reads (open
// bus) and is ignored when written back.
//@end

const CHR_2K0 = 0x7EF0;
const CHR_2K1 = 0x7EF1;
const CHR_1K0 = 0x7EF2;
const CHR_1K1 = 0x7EF3;
const CHR_1K2 = 0x7EF4;
const CHR_1K3 = 0x7EF5;
//@if x1017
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
//@else
const RAM_ENABLE = 0x7EF8;
const PRG_BANK0 = 0x7EFA;
const PRG_BANK1 = 0x7EFC;
const PRG_BANK2 = 0x7EFE;
const RAM_KEY = 0xA3;
const RAM_LOCK = 0x00;
const PRG_SHIFT = 0;
//@end

const PRG_WINDOW = 0x8000;
const PRG_BANK = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;
const SECOND_2K_IN_1K = 2;
const UPPER_TABLE_IN_1K = 4;
// SAVE_RAM_BYTES: less RAM than any save size the settings offer; the host
// reads back only this much of a written save.
//@if x1017
const RAM_WINDOW = 0x6000;
const SAVE_RAM_BYTES = 0x1400;
//@else
const RAM_WINDOW = 0x7F00;
const SAVE_RAM_BYTES = 128;
const RAM_MIRROR_SPAN = 0x100; // $7F00-$7FFF: nothing but the RAM and its repeat
//@end

//@use three-switched

function selectPrg(job, bank) {
    cpu_write(job, PRG_BANK0, bank << PRG_SHIFT, PRG_BANK1, (bank + 1) << PRG_SHIFT,
              PRG_BANK2, (bank + 2) << PRG_SHIFT);
}

function cpu_dump(job, size, lastBankCrc) {
    dumpThreeSwitched(job, size, selectPrg);
}

//@if x1017
// The control write that puts the 2 KiB banks low goes with the first bank.
//@end
function ppu_dump(job, size, lastBankCrc) {
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local first = offset / CHR_1K;
        local args = [this, job];
//@if x1017
        if (offset == 0) args.extend([CONTROL, CONTROL_2K_LOW]);
//@end
        local upper = first + UPPER_TABLE_IN_1K;
        args.extend([CHR_2K0, first, CHR_2K1, first + SECOND_2K_IN_1K, CHR_1K0, upper,
                     CHR_1K1, upper + 1, CHR_1K2, upper + 2, CHR_1K3, upper + 3]);
        cpu_write.acall(args);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    local ram = size < SAVE_RAM_BYTES ? size : SAVE_RAM_BYTES;
//@if x1017
    cpu_write(job, RAM_KEY0, KEY0, RAM_KEY1, KEY1, RAM_KEY2, KEY2);
    ram_read_write(job, RAM_WINDOW, ram);
    cpu_write(job, RAM_KEY0, RAM_LOCK, RAM_KEY1, RAM_LOCK, RAM_KEY2, RAM_LOCK);
    // The rest goes through the locked RAM, never past it to the registers.
    for (local done = ram; done < size; done += SAVE_RAM_BYTES) {
        local rest = size - done;
        ram_read_write(job, RAM_WINDOW, rest < SAVE_RAM_BYTES ? rest : SAVE_RAM_BYTES);
    }
//@else
    cpu_write(job, RAM_ENABLE, RAM_KEY);
    ram_read_write(job, RAM_WINDOW, ram);
    cpu_write(job, RAM_ENABLE, RAM_LOCK);
    // The rest of the file goes through the locked RAM's window, where a
    // write changes nothing.
    for (local done = ram; done < size; done += RAM_MIRROR_SPAN) {
        local rest = size - done;
        ram_read_write(job, RAM_WINDOW, rest < RAM_MIRROR_SPAN ? rest : RAM_MIRROR_SPAN);
    }
//@end
}
