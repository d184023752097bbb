// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 75: KONAMI-VRC-1, Jaleco JF-20 and JF-22 (8 KiB PRG banks, 4 KiB CHR banks).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kGroupMask = 0xF000;
constexpr uint16_t kPrg0 = 0x8000;
constexpr uint16_t kControl = 0x9000; // mirroring and CHR A16 of both banks
constexpr uint16_t kPrg1 = 0xA000;
constexpr uint16_t kPrg2 = 0xC000;
constexpr uint16_t kChr0 = 0xE000; // CHR A12-A15 of the bank at PPU $0000
constexpr uint16_t kChr1 = 0xF000; // CHR A12-A15 of the bank at PPU $1000
constexpr uint8_t kPrgBankMask = 0x0F;
constexpr uint8_t kChrLowMask = 0x0F;
constexpr uint8_t kHorizontal = 0x01;
constexpr uint8_t kChr0High = 0x02;
constexpr uint8_t kChr1High = 0x04;
constexpr int kChrHighBit = 0x10;
constexpr uint16_t kUpperPatternTable = 0x1000;

class Vrc1 : public Board {
  public:
    explicit Vrc1(const CartImage& image) : Board(image, 0) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        switch (addr & kGroupMask) {
        case kPrg0:
            prg_[0] = value & kPrgBankMask;
            break;
        case kPrg1:
            prg_[1] = value & kPrgBankMask;
            break;
        case kPrg2:
            prg_[2] = value & kPrgBankMask;
            break;
        case kControl:
            control_ = value;
            break;
        case kChr0:
            chrLow_[0] = value & kChrLowMask;
            break;
        case kChr1:
            chrLow_[1] = value & kChrLowMask;
            break;
        default:
            break; // $B000 and $D000 hold no register
        }
        apply();
    }

  private:
    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot]; });
        mapChr(0x0000, kBank4k, chrLow_[0] | ((control_ & kChr0High) ? kChrHighBit : 0));
        mapChr(kUpperPatternTable, kBank4k,
               chrLow_[1] | ((control_ & kChr1High) ? kChrHighBit : 0));
        setMirroring((control_ & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    // Power-on contents are undefined; distinct banks in every window.
    uint8_t prg_[3] = {0, 1, 2};
    uint8_t chrLow_[2] = {0, 1};
    uint8_t control_ = 0;
};
} // namespace

std::unique_ptr<Board> makeVrc1(const CartImage& image) {
    return std::make_unique<Vrc1>(image);
}

} // namespace zsim::boards
