// SPDX-License-Identifier: GPL-3.0-or-later
// A discrete board whose one register is a latch on the PRG data bus: every
// write to $8000-$FFFF loads it, ANDed with the ROM byte when bus conflicts
// are on. The boards differ in how their wiring turns the latched byte into
// banks and mirroring.
#pragma once

#include "sim/board.h"

namespace zsim::boards {

class LatchBoard : public Board {
  public:
    using Board::Board;

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        select(latchedValue(addr, value));
    }

  protected:
    // The latched byte onto the board's lines; each board calls it once
    // built with the value the device shows at power-on.
    virtual void select(uint8_t value) = 0;
};

// The latch board with a switchable 16 KiB bank at $8000 and the last one
// fixed at $C000, as the 74*161/161/32 and Sunsoft-2 boards have it.
class Latch16kBoard : public LatchBoard {
  public:
    explicit Latch16kBoard(const CartImage& image) : LatchBoard(image, 0) {
        mapPrg(kFixedWindow, kBank16k, -1);
    }

  private:
    static constexpr uint16_t kFixedWindow = 0xC000;
};

} // namespace zsim::boards
