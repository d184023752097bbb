//! NROM (mapper 0) and the rewritable flash-nrom board.
//! SPDX-License-Identifier: GPL-3.0-or-later

const PRG_WINDOW = 0x8000;
const NROM128_WINDOW = 0xC000; // 16 KiB PRG appears at $8000 and again at $C000
const PRG_128 = 0x4000;
const CHR_WINDOW = 0x0000;


function cpu_dump(job, size, lastBankCrc) {
    cpu_read(job, PRG_WINDOW, size);
}

function ppu_dump(job, size, lastBankCrc) {
    ppu_read(job, CHR_WINDOW, size);
}

//@use flash-erase

// The flash-nrom board's chips show only through the NROM windows: 32 KiB of
// PRG at $8000-$FFFF and 8 KiB of CHR; the host refuses a larger image
// before the erase.
function flash_limits() {
    return [0x8000, 0x2000];
}

function cpu_flash(job, size, unused) {
    // A 16 KiB image goes to the upper half, where the reset vectors are read.
    prg_flash(job, size <= PRG_128 ? NROM128_WINDOW : PRG_WINDOW, size);
}

function ppu_flash(job, size, unused) {
    chr_flash(job, CHR_WINDOW, size);
}
