//! Chip erase of the rewritable boards' PRG and CHR flash chips.
//! SPDX-License-Identifier: GPL-3.0-or-later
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
