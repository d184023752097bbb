// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 13: NES-CPROM (32 KiB PRG, 16 KiB CHR RAM: fixed first 4 KiB page, switched second).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kChrRamBytes = 16 * 1024;
constexpr uint16_t kSwitchedTable = 0x1000;
constexpr uint8_t kPageMask = 0x03;

class Cprom : public Board {
  public:
    explicit Cprom(const CartImage& image) : Board(image, 0) {
        chr_.assign(kChrRamBytes, 0);
        setChrSize(kChrRamBytes);
        mapChr(0x0000, kBank4k, 0);
        // The latch powers on undefined; page 1 behind page 0 is the plain
        // first 8 KiB.
        mapChr(kSwitchedTable, kBank4k, 1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mapChr(kSwitchedTable, kBank4k, latchedValue(addr, value) & kPageMask);
    }
};
} // namespace

std::unique_ptr<Board> makeCprom(const CartImage& image) {
    return std::make_unique<Cprom>(image);
}

} // namespace zsim::boards
