// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 71: Camerica/Codemasters BF9093 and BF9097 boards (UNROM-like; BF9097 picks a one-screen
// page).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint16_t kMirroringEnd = 0xA000; // BF9097: $8000-$9FFF
constexpr uint16_t kBankSelect = 0xC000;   // $C000-$FFFF
constexpr uint8_t kPrgBankMask = 0x0F;
constexpr uint8_t kUpperPage = 0x10;

class Bf909x : public Board {
  public:
    explicit Bf909x(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (addr >= kBankSelect) {
            mapPrg(kPrgStart, kBank16k, value & kPrgBankMask);
        } else if (addr < kMirroringEnd) {
            // Only the BF9097 decodes this range; on a BF9093 the write has
            // no effect on the banks either way.
            setMirroring((value & kUpperPage) ? Mirroring::SingleUpper : Mirroring::SingleLower);
        }
    }
};
} // namespace

std::unique_ptr<Board> makeBf909x(const CartImage& image) {
    return std::make_unique<Bf909x>(image);
}

} // namespace zsim::boards
