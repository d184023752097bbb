// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 184: SUNSOFT-1 (fixed 32 KiB PRG, two 4 KiB CHR banks chosen at $6000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kLowBankMask = 0x07;  // bank at PPU $0000
constexpr uint8_t kHighBankMask = 0x07; // bank at PPU $1000, bits 4-6
constexpr int kHighBankShift = 4;
// The chip drives CHR A14 high for the upper pattern table whatever is
// written, so PPU $1000 only reaches the upper 16 KiB of a 32 KiB ROM.
constexpr uint8_t kHighBankForced = 0x04;
constexpr uint16_t kUpperPatternTable = 0x1000;

class Sunsoft1 : public Board {
  public:
    explicit Sunsoft1(const CartImage& image) : Board(image, 0) { select(0x10); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kSaveRamStart || addr >= kPrgStart) return;
        select(value);
    }

  private:
    void select(uint8_t value) {
        mapChr(0x0000, kBank4k, value & kLowBankMask);
        mapChr(kUpperPatternTable, kBank4k,
               ((value >> kHighBankShift) & kHighBankMask) | kHighBankForced);
    }
};
} // namespace

std::unique_ptr<Board> makeSunsoft1(const CartImage& image) {
    return std::make_unique<Sunsoft1>(image);
}

} // namespace zsim::boards
