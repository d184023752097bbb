// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 93: SUNSOFT-2 chip on the Sunsoft-3R board, Sunsoft-1 variant (16 KiB PRG, CHR RAM).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
// Any write to $8000-$FFFF: .PPP ...E.
constexpr uint8_t kPrgBits = 0x70;
constexpr int kPrgShift = 4;
constexpr uint8_t kChrRamEnable = 0x01;
constexpr uint16_t kFixedWindow = 0xC000;

class Sunsoft3r : public LatchBoard {
  public:
    // The enable bit powers on undefined; the RAM is on so that the console
    // can draw before the game first writes the register.
    explicit Sunsoft3r(const CartImage& image) : LatchBoard(image, 0) {
        mapPrg(kFixedWindow, kBank16k, -1);
        select(kChrRamEnable);
    }

    uint8_t ppuRead(uint16_t addr) override {
        if (addr < kPpuPatternEnd && !chrEnabled_) return kOpenBus;
        return Board::ppuRead(addr);
    }

    void ppuWrite(uint16_t addr, uint8_t value) override {
        if (chrEnabled_) Board::ppuWrite(addr, value);
    }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank16k, (value & kPrgBits) >> kPrgShift);
        chrEnabled_ = value & kChrRamEnable;
    }

    bool chrEnabled_ = true;
};
} // namespace

std::unique_ptr<Board> makeSunsoft3r(const CartImage& image) {
    return std::make_unique<Sunsoft3r>(image);
}

} // namespace zsim::boards
