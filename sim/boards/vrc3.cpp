// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 73: KONAMI-VRC-3 (16 KiB PRG bank at $8000, CHR RAM, 8 KiB work RAM).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
constexpr uint16_t kPrgSelect = 0xF000; // $F000-$FFFF; $8000-$EFFF hold the IRQ
constexpr uint8_t kPrgBankMask = 0x07;
constexpr uint16_t kFixedWindow = 0xC000;

class Vrc3 : public Board {
  public:
    // The work RAM has no enable: it answers at $6000-$7FFF at all times.
    explicit Vrc3(const CartImage& image) : Board(image, kSaveRamBytes) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (addr >= kPrgSelect) mapPrg(kPrgStart, kBank16k, value & kPrgBankMask);
    }
};
} // namespace

std::unique_ptr<Board> makeVrc3(const CartImage& image) {
    return std::make_unique<Vrc3>(image);
}

} // namespace zsim::boards
