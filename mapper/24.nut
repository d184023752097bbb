// Mapper 24: Konami VRC6a (KONAMI-VRC-6 board 351951).
// Generated from tools/mappers/src/vrc6.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// The register select takes CPU A0 and A1 as they are.
// $8000 switches 16 KiB of PRG at $8000, $C000 8 KiB at $C000; the last
// 8 KiB are fixed at $E000. In PPU banking mode 0 ($B003 bits 0-1) the
// registers $D000-$D003 and $E000-$E003 switch 1 KiB of CHR each. $B003
// bit 7 enables the save RAM at $6000.

const PRG_SELECT16 = 0x8000;
const PRG_SELECT8 = 0xC000;
const PPU_CONTROL = 0xB003;
const MODE_1K_BANKS = 0x00;
const RAM_ENABLE = 0x80;

const PRG_WINDOW = 0x8000;
const PRG_16K = 0x4000;
const PRG_8K = 0x2000;
const CHR_WINDOW = 0x0000;
const CHR_SET = 0x2000;
const CHR_1K = 0x0400;

// R0-R7 at the register addresses of this board.
CHR_SELECTS <- [0xD000, 0xD001, 0xD002, 0xD003, 0xE000, 0xE001, 0xE002, 0xE003];
const MAX_PAIRS = 8; // one cpu_write call

// Sends address/value pairs, eight to a call.
function writePairs(job, pairs) {
    for (local i = 0; i < pairs.len(); i += 2 * MAX_PAIRS) {
        local end = i + 2 * MAX_PAIRS < pairs.len() ? i + 2 * MAX_PAIRS : pairs.len();
        local args = [this, job];
        args.extend(pairs.slice(i, end));
        cpu_write.acall(args);
    }
}

const SRAM_WINDOW = 0x6000;
const SRAM_SIZE = 0x2000;

function dumpSaveRam(job, size, enable, disable) {
    if (size > SRAM_SIZE) throw "Mapper 24 boards carry at most 8 KiB of save RAM.";
    writePairs(job, enable);
    ram_read_write(job, SRAM_WINDOW, size);
    writePairs(job, disable);
}

// The 16 KiB register takes only 16 KiB-aligned banks, so in image order
// each 16 KiB is a setup of its own; the last two go in one read, the 8 KiB
// register showing the second-last 8 KiB in front of the fixed last bank.
function cpu_dump(job, size, lastBankCrc) {
    local banks = size / PRG_16K;
    for (local bank = 0; bank < banks - 2; bank++) {
        cpu_write(job, PRG_SELECT16, bank);
        cpu_read(job, PRG_WINDOW, PRG_16K);
    }
    if (banks < 2) {
        cpu_write(job, PRG_SELECT16, 0);
        cpu_read(job, PRG_WINDOW, size);
        return;
    }
    cpu_write(job, PRG_SELECT16, banks - 2, PRG_SELECT8, size / PRG_8K - 2);
    cpu_read(job, PRG_WINDOW, 2 * PRG_16K);
}

function ppu_dump(job, size, lastBankCrc) {
    cpu_write(job, PPU_CONTROL, MODE_1K_BANKS);
    for (local offset = 0; offset < size; offset += CHR_SET) {
        local pairs = [];
        for (local slot = 0; slot < CHR_SELECTS.len(); slot++)
            pairs.extend([CHR_SELECTS[slot], offset / CHR_1K + slot]);
        writePairs(job, pairs);
        ppu_read(job, CHR_WINDOW, CHR_SET);
    }
}

function ram_dump(job, size, unused) {
    dumpSaveRam(job, size, [PPU_CONTROL, MODE_1K_BANKS | RAM_ENABLE],
                [PPU_CONTROL, MODE_1K_BANKS]);
}

// Nothing is sent: no register of this board moves $E000-$FFFF, or none can
// be set back without knowing the ROM's size.
function power_on(job) {}
