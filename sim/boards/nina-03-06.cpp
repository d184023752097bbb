// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 79: AVE NINA-03, NINA-06 and MB-91, Sachen SA-016-1M (register at $4100 in $4000-$5FFF).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// The register answers where A14 and A8 are high and A15, A13 low:
// $4100-$41FF, $4300-$43FF, ... $5F00-$5FFF.
constexpr uint16_t kDecodeMask = 0xE100;
constexpr uint16_t kDecodeMatch = 0x4100;
constexpr uint8_t kPrgBit = 0x08;
constexpr int kPrgShift = 3;
constexpr uint8_t kChrBits = 0x07;

class Nina0306 : public Board {
  public:
    explicit Nina0306(const CartImage& image) : Board(image, 0) {
        // The latch powers on undefined; the PRG bit set shows the last bank.
        select(kPrgBit);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if ((addr & kDecodeMask) == kDecodeMatch) select(value);
    }

  private:
    void select(uint8_t value) {
        mapPrg(kPrgStart, kBank32k, (value & kPrgBit) >> kPrgShift);
        mapChr(0x0000, kBank8k, value & kChrBits);
    }
};
} // namespace

std::unique_ptr<Board> makeNina0306(const CartImage& image) {
    return std::make_unique<Nina0306>(image);
}

} // namespace zsim::boards
