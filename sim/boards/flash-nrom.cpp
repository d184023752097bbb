// SPDX-License-Identifier: GPL-3.0-or-later
// No mapper number (mapper 0 layout): rewritable NROM with PRG and CHR flash (Am29F040 unless
// --flash-chip names another).
#include "sim/boards/boards.h"
#include "sim/flashboard.h"

namespace zsim::boards {

namespace {
// CPU A14-A0 reach the PRG chip, its upper lines tied low: the chip's first
// 32 KiB, $D555 and $AAAA being chip 5555 and 2AAA. PPU A12-A0 reach the CHR
// chip with PPU A13 on its A13 and the inverted /A13 on its A14, the lines
// above tied low: pattern reads see chip $4000-$5FFF, PPU $1555 is chip 5555
// and a write to PPU $2AAA reaches chip 2AAA. The chip's output is enabled
// for pattern reads only, so nametable reads still see the console's RAM.
constexpr uint32_t kPrgWindow = 32 * 1024;
constexpr uint32_t kChrWindow = 8 * 1024;
constexpr uint32_t kChrBase = 0x4000;
constexpr uint16_t kPpuA13Mask = 0x3FFF;
constexpr int kMapperLayout = 0;

class FlashNrom : public FlashBoard {
  public:
    explicit FlashNrom(const CartImage& image)
        : FlashBoard(image, 0, kPrgWindow, kChrWindow, kMapperLayout, kChrBase) {}

    void ppuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPpuPatternEnd) return FlashBoard::ppuWrite(addr, value);
        chrChip().write(addr & kPpuA13Mask, value);
    }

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
