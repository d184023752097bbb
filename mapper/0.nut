// Mapper 0: NROM-128 and NROM-256 (HVC-NROM, NES-NROM) and the rewritable flash-nrom board.
// Generated from tools/mappers/src/nrom.nut by `python3 tools/mappers/generate.py`.
// SPDX-License-Identifier: GPL-3.0-or-later
// CHR ROM or CHR RAM; the flash-nrom board has the same layout.
// No bank switching: PRG is visible at $8000-$FFFF, CHR at PPU $0000-$1FFF.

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

// Flash chip command cycles. The board script states PRG_UNLOCK1/2 and
// CHR_UNLOCK1/2, the bus addresses that reach chip addresses 5555 and 2AAA
// once its flash_banks has switched in their banks: chips that decode A14-A0
// (SST39SF) need those, and chips that decode A10-A0 (29F0x0) see 555 and 2AA
// in them. The host reads the chips' IDs through the same addresses.
const FLASH_UNLOCK_A = 0xAA;
const FLASH_UNLOCK_B = 0x55;
const FLASH_ERASE = 0x80;
const FLASH_CHIP_ERASE = 0x10;

// The PRG and CHR chips sit on separate buses, each with its own embedded
// erase: both erase at once, so the CHR chip is started here too and the
// job waits one chip erase instead of two. A job without CHR leaves the CHR
// chip alone.
function cpu_erase(job, size, chrSize) {
    flash_banks(job);
    flash_configure(job, PRG_UNLOCK1, PRG_UNLOCK2, CHR_UNLOCK1, CHR_UNLOCK2);
    cpu_write_flash(job, PRG_UNLOCK1, FLASH_UNLOCK_A, PRG_UNLOCK2, FLASH_UNLOCK_B,
                    PRG_UNLOCK1, FLASH_ERASE, PRG_UNLOCK1, FLASH_UNLOCK_A,
                    PRG_UNLOCK2, FLASH_UNLOCK_B, PRG_UNLOCK1, FLASH_CHIP_ERASE);
    if (chrSize > 0)
        ppu_write(job, CHR_UNLOCK1, FLASH_UNLOCK_A, CHR_UNLOCK2, FLASH_UNLOCK_B,
                  CHR_UNLOCK1, FLASH_ERASE, CHR_UNLOCK1, FLASH_UNLOCK_A,
                  CHR_UNLOCK2, FLASH_UNLOCK_B, CHR_UNLOCK1, FLASH_CHIP_ERASE);
}

// cpu_erase started this chip; the host's wait on PPU $0000 finds it erased,
// and a command sent now would be ignored by the busy chip anyway.
function ppu_erase(job, size, unused) {}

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
