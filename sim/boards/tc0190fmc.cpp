// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 33: Taito TC0190FMC and TC0350FMR boards (no IRQ, mirroring in $8000 bit 6).
#include "sim/boards/boards.h"
#include "sim/chips/tc0190.h"

namespace zsim::boards {

namespace {
// The chip sees nothing above $BFFF.
constexpr uint16_t kRegisterMask = 0xA003;
constexpr uint16_t kChipEnd = 0xC000;
constexpr uint16_t kFirstPrgRegister = 0x8000;
constexpr uint8_t kHorizontal = 0x40; // $8000 bit 6; its other bits are the PRG bank

class Tc0190fmc : public Tc0190Board {
  public:
    explicit Tc0190fmc(const CartImage& image) : Tc0190Board(image) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (addr >= kChipEnd) return;
        if ((addr & kRegisterMask) == kFirstPrgRegister)
            setMirroring((value & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
        writeRegister(addr, value);
    }
};
} // namespace

std::unique_ptr<Board> makeTc0190fmc(const CartImage& image) {
    return std::make_unique<Tc0190fmc>(image);
}

} // namespace zsim::boards
