// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 152: BANDAI-74*161/161/32 and TAITO-74*161/161/32, one-screen mirroring from the latch.
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
// Any write to $8000-$FFFF: MPPP CCCC.
constexpr uint8_t kChrBits = 0x0F;
constexpr uint8_t kPrgBits = 0x70;
constexpr int kPrgShift = 4;
constexpr uint8_t kUpperNametable = 0x80;

class Bandai74161OneScreen : public Latch16kBoard {
  public:
    explicit Bandai74161OneScreen(const CartImage& image) : Latch16kBoard(image) { select(0); }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank16k, (value & kPrgBits) >> kPrgShift);
        mapChr(0x0000, kBank8k, value & kChrBits);
        setMirroring((value & kUpperNametable) ? Mirroring::SingleUpper : Mirroring::SingleLower);
    }
};
} // namespace

std::unique_ptr<Board> makeBandai74161OneScreen(const CartImage& image) {
    return std::make_unique<Bandai74161OneScreen>(image);
}

} // namespace zsim::boards
