// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 92: Jaleco JF-19 and JF-21 (first 16 KiB fixed at $8000, switchable at $C000, strobed
// banks).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kSwitchWindow = 0xC000;
constexpr uint8_t kPrgStrobe = 0x80;
constexpr uint8_t kChrStrobe = 0x40;
constexpr uint8_t kBankMask = 0x0F;

class Jf19 : public Board {
  public:
    explicit Jf19(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        // The 74174 powers on undefined; the last bank puts the vectors at $E000.
        mapPrg(kSwitchWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint8_t v = latchedValue(addr, value);
        if ((v & kPrgStrobe) && !(last_ & kPrgStrobe))
            mapPrg(kSwitchWindow, kBank16k, v & kBankMask);
        if ((v & kChrStrobe) && !(last_ & kChrStrobe)) mapChr(0x0000, kBank8k, v & kBankMask);
        last_ = v;
    }

  private:
    uint8_t last_ = 0;
};
} // namespace

std::unique_ptr<Board> makeJf19(const CartImage& image) {
    return std::make_unique<Jf19>(image);
}

} // namespace zsim::boards
