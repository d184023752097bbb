// Mapper 13: NES-CPROM. 32 KiB PRG, not banked; 16 KiB CHR RAM in 4 KiB
// pages (any write to $8000-$FFFF picks the page at PPU $1000). Only the PRG
// is ROM: a dump has no CHR part.
// SPDX-License-Identifier: GPL-3.0-or-later

const PRG_WINDOW = 0x8000;

function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    throw "CPROM carries CHR RAM only: dump with CHR size 0";
}

// Only CHR RAM is banked: $E000-$FFFF never move.
function power_on(job) {}
