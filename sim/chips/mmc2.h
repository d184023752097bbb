// SPDX-License-Identifier: GPL-3.0-or-later
// The MMC2 and MMC4 mapper ASICs: a PRG bank register, four CHR bank
// registers and a mirroring register at $A000-$FFFF (decoded on A12-A15),
// and two latches that pick, for each 4 KiB pattern table, which of its two
// CHR registers is used. The PPU sets a latch by fetching the tiles $FD or
// $FE of that table.
#pragma once

#include <cstdint>

namespace zsim {

class Mmc2 {
  public:
    // MMC2 (PxROM): 8 KiB PRG bank, latch 0 set by PPU $0FD8 and $0FE8 only.
    // MMC4 (FxROM): 16 KiB PRG bank, latch 0 set by $0FD8-$0FDF and $0FE8-$0FEF.
    enum class Variant { Mmc2, Mmc4 };

    explicit Mmc2(Variant variant) : variant_(variant) {}

    void write(uint16_t addr, uint8_t value);
    // A PPU read has fetched addr; the latch it names switches afterwards.
    // Returns true when a latch changed.
    bool watch(uint16_t ppuAddr);

    uint8_t prgBank() const { return prg_; }
    // 4 KiB CHR bank for the pattern table at PPU $0000 (0) or $1000 (1).
    uint8_t chrBank(int table) const;
    bool horizontalMirroring() const { return horizontal_; }
    void setHorizontalMirroring(bool on) { horizontal_ = on; }

  private:
    Variant variant_;
    uint8_t prg_ = 0;
    // Index [table][latch]: latch 0 after a $FD fetch, 1 after $FE. Power-on
    // contents are undefined; these show the first 8 KiB of CHR in order.
    uint8_t chr_[2][2] = {{0, 0}, {1, 1}};
    uint8_t latch_[2] = {1, 1};
    bool horizontal_ = false;
};

} // namespace zsim
