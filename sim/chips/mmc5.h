// SPDX-License-Identifier: GPL-3.0-or-later
// The MMC5 mapper ASIC as the CPU and a non-rendering PPU see it: PRG modes
// and banks ($5100, $5113-$5117), PRG RAM write protection ($5102/$5103),
// CHR modes and the two CHR register sets ($5101, $5120-$512B, $5130),
// nametable mapping ($5105), the 1 KiB ExRAM at $5C00 and the multiplier.
// Audio, IRQ and split-screen registers are accepted and ignored.
#pragma once

#include <cstdint>

namespace zsim {

class Mmc5 {
  public:
    static constexpr int kRamPages = 8; // the chip drives PRG RAM A13-A15

    // What an 8 KiB CPU window at $8000-$FFFF shows: a PRG ROM bank, or a
    // PRG RAM page (0-7) in the windows that can hold RAM.
    struct PrgWindow {
        bool rom;
        int bank;
    };

    // Any CPU write; the chip decodes its registers at $5000-$5FFF and
    // snoops the PPU control register at $2000 for the sprite size.
    void write(uint16_t addr, uint8_t value);
    // A CPU read at $5000-$5FFF: true, with the value, where the chip drives
    // the data bus.
    bool read(uint16_t addr, uint8_t& value) const;

    PrgWindow prgWindow(int slot) const;                // slot 0-3: $8000, $A000, $C000, $E000
    int ramPage() const { return prg_[0] % kRamPages; } // at $6000-$7FFF
    bool ramWritable() const;
    // 1 KiB CHR bank of PPU slot 0-7 for fetches outside rendering.
    int chrBank(int slot) const;
    // Two bits per nametable quadrant, $2000 in bits 0-1: 0/1 CIRAM page,
    // 2 ExRAM, 3 fill mode.
    uint8_t nametableMapping() const { return nametables_; }

  private:
    bool backgroundSetInUse() const { return sprites8x16_ && lastSetB_; }

    uint8_t prgMode_ = 3;
    uint8_t chrMode_ = 3;
    uint8_t protect1_ = 0;
    uint8_t protect2_ = 0;
    uint8_t exramMode_ = 0;
    uint8_t nametables_ = 0;
    // $5113-$5117. Only $5117 is defined at power-on ($FF, the last bank);
    // the others are chosen so that $8000-$DFFF shows the last 32 KiB.
    uint8_t prg_[5] = {0, 0xFC, 0xFD, 0xFE, 0xFF};
    uint16_t chrA_[8] = {0, 1, 2, 3, 4, 5, 6, 7}; // $5120-$5127, sprites (all, with 8x8 sprites)
    uint16_t chrB_[4] = {0, 1, 2, 3};             // $5128-$512B, background with 8x16 sprites
    uint8_t chrUpper_ = 0;                        // $5130, latched into each CHR register write
    bool lastSetB_ = false;
    bool sprites8x16_ = false;
    uint8_t exram_[1024] = {};
    uint8_t factorA_ = 0xFF;
    uint8_t factorB_ = 0xFF;
};

} // namespace zsim
