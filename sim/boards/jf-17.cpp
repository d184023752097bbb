// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 72: Jaleco JF-17 (16 KiB PRG at $8000, 8 KiB CHR, banks loaded on a rising strobe bit).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint8_t kPrgStrobe = 0x80;
constexpr uint8_t kChrStrobe = 0x40;
constexpr uint8_t kBankMask = 0x0F;

class Jf17 : public Board {
  public:
    explicit Jf17(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint8_t v = latchedValue(addr, value);
        // Each strobe clocks a 74174 that takes the low four data bits when
        // its line goes from 0 to 1.
        if ((v & kPrgStrobe) && !(last_ & kPrgStrobe)) mapPrg(kPrgStart, kBank16k, v & kBankMask);
        if ((v & kChrStrobe) && !(last_ & kChrStrobe)) mapChr(0x0000, kBank8k, v & kBankMask);
        last_ = v;
    }

  private:
    uint8_t last_ = 0;
};
} // namespace

std::unique_ptr<Board> makeJf17(const CartImage& image) {
    return std::make_unique<Jf17>(image);
}

} // namespace zsim::boards
