// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 48: Taito TC0690 and TC0190FMC+PAL16R4 boards (mirroring at $E000, scanline IRQ).
#include "sim/boards/boards.h"
#include "sim/chips/tc0190.h"

namespace zsim::boards {

namespace {
// CPU writes at $8000 and up are split by their top three address bits: $8000-$BFFF goes on to the
// base's writeRegister, $C000-$DFFF is dropped, and $E000-$FFFF can only change the mirroring.
constexpr uint16_t kRegisterMask = 0xE003;
constexpr uint16_t kGroupMask = 0xE000;
constexpr uint16_t kIrqGroup = 0xC000; // $C000-$C003: IRQ reload, clear, enable, acknowledge
constexpr uint16_t kMirroring = 0xE000;
constexpr uint8_t kHorizontal = 0x40;

class Tc0690 : public Tc0190Board {
  public:
    explicit Tc0690(const CartImage& image) : Tc0190Board(image) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint16_t reg = addr & kRegisterMask;
        const uint16_t group = reg & kGroupMask;
        if (group == kIrqGroup) return;
        if (group == kMirroring) {
            // A0 and A1 must both be clear: $E004 masks to $E000 and sets the mirroring, while
            // $E001 stays $E001 and changes nothing.
            if (reg == kMirroring)
                setMirroring((value & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
            return;
        }
        // Only $8000-$BFFF gets this far, and the address is passed on unmasked.
        writeRegister(addr, value);
    }
};
} // namespace

std::unique_ptr<Board> makeTc0690(const CartImage& image) {
    return std::make_unique<Tc0690>(image);
}

} // namespace zsim::boards
