// SPDX-License-Identifier: GPL-3.0-or-later
// The Tengen RAMBO-1 mapper ASIC: an MMC3-like bank select/data pair with a
// third switchable PRG bank (RF) and a 1 KiB CHR mode using R8 and R9, a
// mirroring bit and IRQ registers. Boards wire its bank outputs.
#pragma once

#include <cstdint>

namespace zsim {

class Rambo1 {
  public:
    // A CPU write at $8000-$FFFF; the register is chosen by A14, A13 and A0.
    void write(uint16_t addr, uint8_t value);

    // 8 KiB PRG bank for the CPU window slot 0-3; negative numbers count
    // from the last bank.
    int prgBank(int slot) const;
    // 1 KiB CHR bank for the PPU window slot 0-7, all eight register bits.
    int chrBank(int slot) const;
    bool horizontalMirroring() const { return mirroring_ & kHorizontal; }

  private:
    static constexpr uint8_t kSelectRegister = 0x0F;
    static constexpr uint8_t kSelectChr1k = 0x20;     // K: R0, R8, R1, R9 as four 1 KiB banks
    static constexpr uint8_t kSelectPrgMode = 0x40;   // P: RF at $8000, R6/R7 one window up
    static constexpr uint8_t kSelectChrInvert = 0x80; // C: the two pattern tables swap
    static constexpr uint8_t kHorizontal = 0x01;
    static constexpr int kRegisters = 16;

    uint8_t bankSelect_ = 0;
    // Power-on contents are undefined; these give each window a distinct bank.
    uint8_t r_[kRegisters] = {0, 2, 4, 5, 6, 7, 0, 1, 1, 3, 0, 0, 0, 0, 0, 2};
    uint8_t mirroring_ = 0;
};

} // namespace zsim
