// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 232: Camerica BF9096 (Quattro): 64 KiB outer blocks of four 16 KiB banks, the block's last
// fixed at $C000.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint16_t kInnerSelect = 0xC000; // $C000-$FFFF; $8000-$BFFF selects the block
constexpr uint8_t kOuterBits = 0x18;
constexpr int kOuterShift = 3;
constexpr uint8_t kInnerBits = 0x03;
constexpr int kBanksPerBlock = 4;

class Bf9096 : public Board {
  public:
    explicit Bf9096(const CartImage& image) : Board(image, 0) {
        // The registers power on undefined; the last block holds the last bank.
        outer_ = kOuterBits >> kOuterShift;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint8_t v = latchedValue(addr, value);
        if (addr >= kInnerSelect)
            inner_ = v & kInnerBits;
        else
            outer_ = (v & kOuterBits) >> kOuterShift;
        apply();
    }

  private:
    void apply() {
        mapPrg(kPrgStart, kBank16k, outer_ * kBanksPerBlock + inner_);
        mapPrg(kFixedWindow, kBank16k, outer_ * kBanksPerBlock + kBanksPerBlock - 1);
    }

    int outer_ = 0;
    int inner_ = 0;
};
} // namespace

std::unique_ptr<Board> makeBf9096(const CartImage& image) {
    return std::make_unique<Bf9096>(image);
}

} // namespace zsim::boards
