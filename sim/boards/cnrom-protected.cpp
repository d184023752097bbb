// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 185: HVC-CNROM with a chip-enable protected 8 KiB CHR ROM (fixed 16 or 32 KiB PRG).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// The latch's two low bits drive CHR ROM pins 26 and 27, which the mask ROM
// takes as chip enables of a polarity chosen per cartridge: only one of the
// four values shows the CHR, the others leave the PPU data bus floating.
// The model's cartridge has both pins active low, so 0 unlocks it.
constexpr uint8_t kEnableMask = 0x03;
constexpr uint8_t kUnlockValue = 0x00;

class CnromProtected : public Board {
  public:
    explicit CnromProtected(const CartImage& image) : Board(image, 0) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        enabled_ = (latchedValue(addr, value) & kEnableMask) == kUnlockValue;
    }

    uint8_t ppuRead(uint16_t addr) override { return enabled_ ? Board::ppuRead(addr) : kOpenBus; }

  private:
    // The latch powers on undefined; the unlock value shows the CHR.
    bool enabled_ = true;
};
} // namespace

std::unique_ptr<Board> makeCnromProtected(const CartImage& image) {
    return std::make_unique<CnromProtected>(image);
}

} // namespace zsim::boards
