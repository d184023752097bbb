// SPDX-License-Identifier: GPL-3.0-or-later
// The Taito X1-005 mapper ASIC: registers at $7EF0-$7EFF, three 8 KiB PRG
// banks, two 2 KiB and four 1 KiB CHR banks, and the key that unlocks its
// 128 bytes of internal RAM at $7F00-$7F7F (repeated at $7F80-$7FFF). The
// board keeps the RAM's bytes.
#pragma once

#include <cstdint>

namespace zsim {

class X1005 {
  public:
    static constexpr uint16_t kRegistersStart = 0x7EF0;
    static constexpr uint16_t kRamStart = 0x7F00;
    static constexpr uint32_t kRamBytes = 128;

    // A CPU write at $7EF0-$7EFF.
    void write(uint16_t addr, uint8_t value);

    int prgBank(int slot) const;         // slot 0-3; $E000 fixed last
    int chrBank(int slot) const;         // 1 KiB banks, slot 0-7
    uint8_t chrRegister(int slot) const; // the raw register behind a slot
    bool verticalMirroring() const { return mirroring_ & kVertical; }
    bool ramEnabled() const { return ramKey_ == kRamKey; }

  private:
    static constexpr uint8_t kVertical = 0x01;
    static constexpr uint8_t kRamKey = 0xA3; // any other value locks the RAM

    // Power-on contents are undefined; these give each window a distinct bank.
    uint8_t chr2k_[2] = {0, 2};
    uint8_t chr1k_[4] = {4, 5, 6, 7};
    uint8_t prg_[3] = {0, 1, 0xFE};
    uint8_t mirroring_ = 0;
    uint8_t ramKey_ = 0;
};

} // namespace zsim
