// SPDX-License-Identifier: GPL-3.0-or-later
// The Namco 108 mapper IC (and its twins 109, 118, 119 and Tengen MIMIC-1):
// eight bank registers behind a select/data pair at $8000/$8001. No mode
// bits, no mirroring control, no IRQ and no save RAM; boards rewire its bank
// outputs (mappers 76, 88, 95, 154 and 206).
#pragma once

#include "sim/board.h"

#include <cstdint>

namespace zsim {

class Namco108 {
  public:
    static constexpr int kR0 = 0; // 2 KiB CHR at PPU $0000
    static constexpr int kR1 = 1; // 2 KiB CHR at PPU $0800
    static constexpr int kR2 = 2; // 1 KiB CHR at PPU $1000 ... R5 at $1C00
    static constexpr int kR6 = 6; // 8 KiB PRG at $8000
    static constexpr int kR7 = 7; // 8 KiB PRG at $A000

    // A CPU write at $8000-$FFFF. The chip decodes A0 and A13-A14 and is
    // selected only at $8000-$9FFF.
    void write(uint16_t addr, uint8_t value);

    // The register as the chip holds it: R0/R1 keep bits 1-5, R2-R5 bits 0-5
    // and R6/R7 bits 0-3 (its data pins).
    uint8_t reg(int r) const { return r_[r & 7]; }
    // 8 KiB PRG bank of CPU window slot 0-3 ($8000, $A000, $C000, $E000);
    // negative numbers count from the last bank.
    int prgBank(int slot) const;
    // 1 KiB CHR bank of PPU slot 0-7 as the chip drives CHR A10-A15.
    int chrBank(int slot) const;

  private:
    uint8_t select_ = 0;
    // Power-on contents are undefined; these give each window a distinct bank.
    uint8_t r_[8] = {0, 2, 4, 5, 6, 7, 0, 1};
};

// The chip on its boards: PRG A13-A16 straight from its outputs, the last
// two 8 KiB banks fixed at $C000. Boards differ in where its CHR outputs go
// and where the nametable page comes from.
class Namco108Board : public ChipBoard<Namco108> {
  public:
    using ChipBoard::ChipBoard;

  protected:
    // The NAMCOT-3443 wiring, also on NAMCOT-3453: PPU A12 drives CHR A16,
    // so R0/R1 ($0000-$0FFF) reach the first 64 KiB and R2-R5 the second.
    int chrA16FromPpuA12(int slot) const {
        return chip_.chrBank(slot) + (slot >= kUpperSlots ? kBanksPer64k : 0);
    }

  private:
    static constexpr int kUpperSlots = 4; // PPU $1000-$1FFF
    static constexpr int kBanksPer64k = 64;
};

} // namespace zsim
