// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 89: SUNSOFT-2 chip on the Sunsoft-3 board (16 KiB PRG, 8 KiB CHR ROM, one-screen).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
// Any write to $8000-$FFFF: CPPP MCCC.
constexpr uint8_t kChrLowBits = 0x07;
constexpr uint8_t kChrHighBit = 0x80; // CHR A16
constexpr int kChrHighShift = 4;
constexpr uint8_t kUpperNametable = 0x08;
constexpr uint8_t kPrgBits = 0x70;
constexpr int kPrgShift = 4;

class Sunsoft2 : public Latch16kBoard {
  public:
    explicit Sunsoft2(const CartImage& image) : Latch16kBoard(image) { select(0); }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank16k, (value & kPrgBits) >> kPrgShift);
        mapChr(0x0000, kBank8k, ((value & kChrHighBit) >> kChrHighShift) | (value & kChrLowBits));
        setMirroring((value & kUpperNametable) ? Mirroring::SingleUpper : Mirroring::SingleLower);
    }
};
} // namespace

std::unique_ptr<Board> makeSunsoft2(const CartImage& image) {
    return std::make_unique<Sunsoft2>(image);
}

} // namespace zsim::boards
