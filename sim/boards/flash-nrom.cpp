// SPDX-License-Identifier: GPL-3.0-or-later
// No mapper number (mapper 0 layout): rewritable NROM with 29F040 PRG and CHR flash.
#include "sim/boards/boards.h"
#include "sim/flashboard.h"

namespace zsim::boards {

namespace {
// Only CPU A14-A0 and PPU A12-A0 reach the chips; the upper address lines
// are tied low, so the board uses the chips' first 32 KiB and 8 KiB.
constexpr uint32_t kPrgWindow = 32 * 1024;
constexpr uint32_t kChrWindow = 8 * 1024;
constexpr int kMapperLayout = 0;

class FlashNrom : public FlashBoard {
  public:
    explicit FlashNrom(const CartImage& image)
        : FlashBoard(image, 0, kPrgWindow, kChrWindow, kMapperLayout) {}

    // No mapper registers: a write without the flash write enable reaches nothing.
    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) Board::cpuWrite(addr, value);
    }
};
} // namespace

std::unique_ptr<Board> makeFlashNrom(const CartImage& image) {
    return std::make_unique<FlashNrom>(image);
}

} // namespace zsim::boards
