// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 47: NES-QJ (Super Spike V'Ball + Nintendo World Cup): MMC3 with a 128 KiB block bit at
// $6000.
#include "sim/boards/boards.h"
#include "sim/boards/mmc3-outer.h"

namespace zsim::boards {

namespace {
// The block latch takes the MMC3's RAM enable as its clock enable.
constexpr uint8_t kBlockBit = 0x01;
constexpr int kInnerPrgBits = 0x0F;
constexpr int kPrgBlock = 16; // 8 KiB banks in 128 KiB
constexpr int kInnerChrBits = 0x7F;
constexpr int kChrBlock = 128; // 1 KiB banks in 128 KiB

class NesQj : public Mmc3OuterBoard {
  public:
    explicit NesQj(const CartImage& image) : Mmc3OuterBoard(image, kBlockBit) {
        // The latch clears on reset, which starts the first game; the
        // device shows the last bank: the second block.
        outer_ = 1;
        apply();
    }

  private:
    int prgBank(int mmc3Bank) const override {
        return outer_ * kPrgBlock + (mmc3Bank & kInnerPrgBits);
    }
    int chrBank(int mmc3Bank) const override {
        return outer_ * kChrBlock + (mmc3Bank & kInnerChrBits);
    }
};
} // namespace

std::unique_ptr<Board> makeNesQj(const CartImage& image) {
    return std::make_unique<NesQj>(image);
}

} // namespace zsim::boards
