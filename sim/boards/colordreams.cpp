// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 11: Color Dreams 74*377 boards, also AVE NINA-07 and AGCI 47516 (32 KiB PRG, 8 KiB CHR
// banks).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kPrgBits = 0x03;
constexpr int kChrShift = 4; // bits 2-3 drive the lockout defeat, not memory

class ColorDreams : public LatchBoard {
  public:
    explicit ColorDreams(const CartImage& image) : LatchBoard(image, 0) {
        // The 74*377 powers on undefined; PRG bits set show the last bank.
        select(kPrgBits);
    }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank32k, value & kPrgBits);
        mapChr(0x0000, kBank8k, value >> kChrShift);
    }
};
} // namespace

std::unique_ptr<Board> makeColorDreams(const CartImage& image) {
    return std::make_unique<ColorDreams>(image);
}

} // namespace zsim::boards
