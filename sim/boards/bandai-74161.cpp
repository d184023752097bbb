// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 70: BANDAI-74*161/161/32 and TAITO-74*161/161/32 (16 KiB PRG bank, 8 KiB CHR bank).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
// Any write to $8000-$FFFF: PPPP CCCC.
constexpr uint8_t kChrBits = 0x0F;
constexpr uint8_t kPrgBits = 0xF0;
constexpr int kPrgShift = 4;

class Bandai74161 : public Latch16kBoard {
  public:
    explicit Bandai74161(const CartImage& image) : Latch16kBoard(image) { select(0); }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank16k, (value & kPrgBits) >> kPrgShift);
        mapChr(0x0000, kBank8k, value & kChrBits);
    }
};
} // namespace

std::unique_ptr<Board> makeBandai74161(const CartImage& image) {
    return std::make_unique<Bandai74161>(image);
}

} // namespace zsim::boards
