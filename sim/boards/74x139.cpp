// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 87: Jaleco JF-05 to JF-10, KONAMI-74*139/74, TAITO-74*139/74 (8 KiB CHR latch at $6000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// The latch sits at $6000-$7FFF with its two data lines crossed: D0 drives
// CHR A14 and D1 drives CHR A13.
constexpr uint8_t kD0 = 0x01;
constexpr uint8_t kD1 = 0x02;

class Latch74x139 : public Board {
  public:
    explicit Latch74x139(const CartImage& image) : Board(image, 0) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kSaveRamStart || addr >= kPrgStart) return;
        mapChr(0x0000, kBank8k, ((value & kD0) << 1) | ((value & kD1) >> 1));
    }
};
} // namespace

std::unique_ptr<Board> make74x139(const CartImage& image) {
    return std::make_unique<Latch74x139>(image);
}

} // namespace zsim::boards
