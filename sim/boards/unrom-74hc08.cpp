// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 180: HVC-UNROM+74HC08 (Crazy Climber): first 16 KiB fixed, upper 16 KiB switched.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kSwitchWindow = 0xC000;
constexpr uint8_t kBankMask = 0x07;

class Unrom74hc08 : public Board {
  public:
    explicit Unrom74hc08(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        // The latch powers on undefined; the last bank holds the reset vector.
        mapPrg(kSwitchWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mapPrg(kSwitchWindow, kBank16k, latchedValue(addr, value) & kBankMask);
    }
};
} // namespace

std::unique_ptr<Board> makeUnrom74hc08(const CartImage& image) {
    return std::make_unique<Unrom74hc08>(image);
}

} // namespace zsim::boards
