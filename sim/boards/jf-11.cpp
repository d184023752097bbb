// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 140: Jaleco JF-11 and JF-14 (32 KiB PRG and 8 KiB CHR banks at $6000-$7FFF).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kPrgBits = 0x30;
constexpr int kPrgShift = 4;
constexpr uint8_t kChrBits = 0x0F;

class Jf11 : public Board {
  public:
    explicit Jf11(const CartImage& image) : Board(image, 0) {
        // The latch powers on undefined; the PRG bits set show the last bank.
        select(kPrgBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kSaveRamStart && addr < kPrgStart) select(value);
    }

  private:
    void select(uint8_t value) {
        mapPrg(kPrgStart, kBank32k, (value & kPrgBits) >> kPrgShift);
        mapChr(0x0000, kBank8k, value & kChrBits);
    }
};
} // namespace

std::unique_ptr<Board> makeJf11(const CartImage& image) {
    return std::make_unique<Jf11>(image);
}

} // namespace zsim::boards
