// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 113: HES NTD-8 multicarts of NINA-03/06 games (register at $4100 with four more bits).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kDecodeMask = 0xE100;
constexpr uint16_t kDecodeMatch = 0x4100;
constexpr uint8_t kPrgBits = 0x38;
constexpr int kPrgShift = 3;
constexpr uint8_t kChrLowBits = 0x07;
constexpr uint8_t kChrHighBit = 0x40; // CHR A16, away from the other CHR bits
constexpr int kChrHighShift = 3;
constexpr uint8_t kVertical = 0x80;

class HesNtd8 : public Board {
  public:
    explicit HesNtd8(const CartImage& image) : Board(image, 0) {
        // The latch powers on undefined; PRG bits set show the last bank.
        select(kPrgBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if ((addr & kDecodeMask) == kDecodeMatch) select(value);
    }

  private:
    void select(uint8_t value) {
        mapPrg(kPrgStart, kBank32k, (value & kPrgBits) >> kPrgShift);
        mapChr(0x0000, kBank8k, (value & kChrLowBits) | ((value & kChrHighBit) >> kChrHighShift));
        setMirroring((value & kVertical) ? Mirroring::Vertical : Mirroring::Horizontal);
    }
};
} // namespace

std::unique_ptr<Board> makeHesNtd8(const CartImage& image) {
    return std::make_unique<HesNtd8>(image);
}

} // namespace zsim::boards
