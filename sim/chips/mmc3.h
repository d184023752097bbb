// SPDX-License-Identifier: GPL-3.0-or-later
// The MMC3 mapper ASIC: bank select/data, mirroring, save RAM protect and the
// scanline IRQ registers. Boards wire its bank outputs to their memories.
#pragma once

#include <cstdint>

namespace zsim {

class Mmc3 {
  public:
    // A CPU write at $8000-$FFFF; the register is chosen by A14, A13 and A0.
    void write(uint16_t addr, uint8_t value);

    // 8 KiB PRG bank for the CPU window slot 0-3 ($8000, $A000, $C000, $E000);
    // negative numbers count from the last bank.
    int prgBank(int slot) const;
    // 1 KiB CHR bank for the PPU window slot 0-7 ($0000, $0400, ... $1C00).
    int chrBank(int slot) const;

    bool horizontalMirroring() const { return mirroring_ & kMirrorHorizontal; }
    bool ramEnabled() const { return ramProtect_ & kRamEnable; }
    bool ramWritable() const { return !(ramProtect_ & kRamDenyWrites); }
    bool irqEnabled() const { return irqEnabled_; }
    uint8_t irqLatch() const { return irqLatch_; }
    bool irqReloadPending() const { return irqReload_; }

    void setHorizontalMirroring(bool on) { mirroring_ = on ? kMirrorHorizontal : 0; }

  private:
    static constexpr uint8_t kSelectRegister = 0x07;
    static constexpr uint8_t kSelectPrgMode = 0x40;   // R6 at $C000, second-last bank at $8000
    static constexpr uint8_t kSelectChrInvert = 0x80; // 2 KiB banks at $1000, 1 KiB at $0000
    static constexpr uint8_t kPrgBankMask = 0x3F;     // PRG A13-A18
    static constexpr uint8_t kMirrorHorizontal = 0x01;
    static constexpr uint8_t kRamDenyWrites = 0x40;
    static constexpr uint8_t kRamEnable = 0x80;

    uint8_t bankSelect_ = 0;
    // Power-on contents are undefined on the chip; these give each window a
    // distinct bank.
    uint8_t r_[8] = {0, 2, 4, 5, 6, 7, 0, 1};
    uint8_t mirroring_ = 0;
    // Save RAM starts disabled: the register's power-on value is not
    // guaranteed, so whoever reads the RAM has to enable it first.
    uint8_t ramProtect_ = 0;
    uint8_t irqLatch_ = 0;
    bool irqReload_ = false;
    bool irqEnabled_ = false;
};

} // namespace zsim
