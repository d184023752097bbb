//! Chip erase of the rewritable boards' PRG and CHR flash chips.
//! SPDX-License-Identifier: GPL-3.0-or-later
// Flash chip command cycles (AM29F040 family), decoded on A10-A0 only, so the
// bank switched in does not matter for them.
const PRG_UNLOCK1 = 0x8555;
const PRG_UNLOCK2 = 0x82AA;
const CHR_UNLOCK1 = 0x0555;
const CHR_UNLOCK2 = 0x02AA;
const FLASH_UNLOCK_A = 0xAA;
const FLASH_UNLOCK_B = 0x55;
const FLASH_ERASE = 0x80;
const FLASH_CHIP_ERASE = 0x10;

// The PRG and CHR chips sit on separate buses, each with its own embedded
// erase: both erase at once, so the CHR chip is started here too and the
// job waits one chip erase instead of two. A job without CHR leaves the CHR
// chip alone.
function cpu_erase(job, size, chrSize) {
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
