// SPDX-License-Identifier: GPL-3.0-or-later
// The MMC1 mapper ASIC: a 5-bit serial port at $8000-$FFFF feeding four
// internal registers (control, CHR bank 0, CHR bank 1, PRG bank).
#pragma once

#include <cstdint>

namespace zsim {

class Mmc1 {
  public:
    static constexpr uint8_t kControlMirroring = 0x03; // 0/1 one-screen, 2 vertical, 3 horizontal
    static constexpr uint8_t kControlPrgMode = 0x0C;
    static constexpr int kControlPrgModeShift = 2;
    static constexpr uint8_t kControlChr4k = 0x10;
    static constexpr uint8_t kPrgBankMask = 0x0F;
    static constexpr uint8_t kPrgRamDisable = 0x10;

    enum PrgMode { Prg32k0 = 0, Prg32k1 = 1, FixFirst = 2, FixLast = 3 };

    // Power-on: PRG mode 3 (last 16 KiB fixed at $C000), the others as given.
    explicit Mmc1(uint8_t control = kControlPrgMode, uint8_t chr0 = 0, uint8_t chr1 = 0,
                  uint8_t prg = 0)
        : control_(control), chr0_(chr0), chr1_(chr1), prg_(prg) {}

    // One CPU write at $8000-$FFFF: bit 7 resets the port and sets PRG mode 3;
    // otherwise bit 0 is shifted in, and the fifth write stores the value in
    // the register chosen by A14-A13 of that write. Returns true when a
    // register changed.
    bool write(uint16_t addr, uint8_t value);

    uint8_t control() const { return control_; }
    uint8_t chr0() const { return chr0_; }
    uint8_t chr1() const { return chr1_; }
    uint8_t prg() const { return prg_; }
    PrgMode prgMode() const {
        return static_cast<PrgMode>((control_ & kControlPrgMode) >> kControlPrgModeShift);
    }
    bool chr4k() const { return control_ & kControlChr4k; }

  private:
    uint8_t shift_ = 0;
    int count_ = 0;
    uint8_t control_, chr0_, chr1_, prg_;
};

} // namespace zsim
