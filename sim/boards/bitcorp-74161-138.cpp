// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 38: Bit Corp. 74*161/138 (Crime Busters): 32 KiB PRG and 8 KiB CHR banks at $7000-$7FFF.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kRegisterStart = 0x7000;
constexpr uint8_t kPrgBits = 0x03;
constexpr uint8_t kChrBits = 0x0C;
constexpr int kChrShift = 2;

class BitCorp : public Board {
  public:
    explicit BitCorp(const CartImage& image) : Board(image, 0) {
        // The latch powers on undefined; PRG bits set show the last bank.
        select(kPrgBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kRegisterStart && addr < kPrgStart) select(value);
    }

  private:
    void select(uint8_t value) {
        mapPrg(kPrgStart, kBank32k, value & kPrgBits);
        mapChr(0x0000, kBank8k, (value & kChrBits) >> kChrShift);
    }
};
} // namespace

std::unique_ptr<Board> makeBitCorp(const CartImage& image) {
    return std::make_unique<BitCorp>(image);
}

} // namespace zsim::boards
