// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 94: HVC-UN1ROM (16 KiB PRG bank at $8000 from latch bits 2-4, last 16 KiB fixed at $C000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
constexpr int kBankShift = 2;
constexpr uint8_t kBankMask = 0x07;

class Un1rom : public Board {
  public:
    explicit Un1rom(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mapPrg(kPrgStart, kBank16k, (latchedValue(addr, value) >> kBankShift) & kBankMask);
    }
};
} // namespace

std::unique_ptr<Board> makeUn1rom(const CartImage& image) {
    return std::make_unique<Un1rom>(image);
}

} // namespace zsim::boards
