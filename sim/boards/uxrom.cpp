// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 2: UNROM and UOROM (16 KiB bank at $8000, last 16 KiB fixed at $C000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;

class Uxrom : public Board {
  public:
    explicit Uxrom(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        // The latch is a whole byte wide; the ROM size decides how many bits count.
        mapPrg(kPrgStart, kBank16k, latchedValue(addr, value));
    }
};
} // namespace

std::unique_ptr<Board> makeUxrom(const CartImage& image) {
    return std::make_unique<Uxrom>(image);
}

} // namespace zsim::boards
