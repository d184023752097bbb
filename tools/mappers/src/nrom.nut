//! NROM (mapper 0) and the rewritable flash-nrom board.
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_WINDOW = 0x8000;
const CHR_WINDOW = 0x0000;
// The flash-nrom board's address lines reach 32 KiB of its PRG chip and
// 8 KiB of its CHR chip: the host repeats a smaller image across them, so a
// 16 KiB image shows at $8000 and again at $C000 as on an NROM-128 board.
const PRG_FLASH_WINDOW = 0x8000;
const CHR_FLASH_WINDOW = 0x2000;


function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    ppu_read(job, CHR_WINDOW, size);
}

// No registers: the board always shows its power-on view.
function power_on(job) {}

// The flash-nrom board: CPU A14-A0 reach the PRG chip, so $D555 and $AAAA
// are chip 5555 and 2AAA. PPU A12-A0 reach the CHR chip, with PPU A13 on its
// A13 and the inverted PPU /A13 on its A14: pattern reads see chip
// $4000-$5FFF, PPU $1555 is chip 5555 and PPU $2AAA is chip 2AAA.
const PRG_UNLOCK1 = 0xD555;
const PRG_UNLOCK2 = 0xAAAA;
const CHR_UNLOCK1 = 0x1555;
const CHR_UNLOCK2 = 0x2AAA;

// No banks: the unlock addresses always reach the chips.
function flash_banks(job) {}

//@use flash-erase

// The flash-nrom board's chips show only through the NROM windows (the
// flash windows above); the host refuses a larger image before the erase.
function flash_limits() {
    return [PRG_FLASH_WINDOW, CHR_FLASH_WINDOW];
}

function cpu_flash(job, size, unused) {
    prg_flash(job, PRG_WINDOW, size);
}

function ppu_flash(job, size, unused) {
    chr_flash(job, CHR_WINDOW, size);
}
