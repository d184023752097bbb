// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 45: GA23C multicarts: an MMC3 with four outer registers written in turn at $6000.
#include "sim/boards/boards.h"
#include "sim/boards/mmc3-outer.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kOuterMask = 0xF001;
constexpr uint16_t kOuterWrite = 0x6000;
constexpr uint16_t kOuterReset = 0x6001; // also releases the lock, next write to register 0
constexpr int kOuterRegisters = 4;
constexpr int kChrOr = 0;
constexpr int kPrgOr = 1;
constexpr int kChrAndHigh =
    2; // CHR-AND bits 0-3, CHR A18-A19 bits 4-5, CHR A20-21/PRG A21-22 bits 6-7
constexpr int kPrgAndLock = 3; // inverted PRG-AND bits 0-5, lock bit 6
constexpr uint8_t kLock = 0x40;
constexpr uint8_t kPrgLowBits = 0x3F;
constexpr uint8_t kPrgA19A20 = 0xC0;
constexpr uint8_t kTopBits = 0xC0;
constexpr int kPrgTopShift = 2; // reg 2 bits 6-7 to 8 KiB bank bits 8-9
constexpr uint8_t kChrA18A19 = 0x30;
constexpr int kChrHighShift = 4; // reg 2 bits 4-7 to 1 KiB bank bits 8-11
constexpr uint8_t kChrAndBits = 0x0F;
constexpr int kFullChrAnd = 0x0F; // all eight MMC3 CHR bits
constexpr uint32_t kOuterPrgBlock = 512 * 1024;
constexpr int kBanksPerBlock = 64;

class Ga23c : public Mmc3OuterBoard {
  public:
    explicit Ga23c(const CartImage& image) : Mmc3OuterBoard(image, 0) {
        // The registers clear at power-on, which shows the first 512 KiB;
        // the device shows the last bank: the last 512 KiB block.
        const int blocks =
            static_cast<int>((image.prg.size() + kOuterPrgBlock - 1) / kOuterPrgBlock);
        const int last = (blocks - 1) * kBanksPerBlock;
        regs_[kPrgOr] = static_cast<uint8_t>(last & kPrgA19A20);
        regs_[kChrAndHigh] = static_cast<uint8_t>((last >> kPrgTopShift) & kTopBits);
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kSaveRamStart) return;
        if (addr >= kPrgStart) {
            mmc3_.write(addr, value);
        } else if ((addr & kOuterMask) == kOuterReset) {
            for (uint8_t& r : regs_)
                r = 0;
            next_ = 0;
        } else if ((addr & kOuterMask) == kOuterWrite && !(regs_[kPrgAndLock] & kLock)) {
            regs_[next_] = value;
            next_ = (next_ + 1) % kOuterRegisters;
        } else {
            return;
        }
        apply();
    }

  private:
    int prgBank(int mmc3Bank) const override {
        const int prgAnd = ~regs_[kPrgAndLock] & kPrgLowBits;
        const int prgOr = (regs_[kPrgOr] & kPrgLowBits) | (regs_[kPrgOr] & kPrgA19A20) |
                          ((regs_[kChrAndHigh] & kTopBits) << kPrgTopShift);
        return (mmc3Bank & prgAnd) | prgOr;
    }

    int chrBank(int mmc3Bank) const override {
        // CHR-AND $F passes eight MMC3 bits (256 KiB), $E seven, ... $8
        // one; below that none.
        const int andBits = regs_[kChrAndHigh] & kChrAndBits;
        const int chrAnd = andBits >= 7 ? (0xFF >> (kFullChrAnd - andBits)) : 0;
        const int chrOr =
            regs_[kChrOr] | ((regs_[kChrAndHigh] & (kChrA18A19 | kTopBits)) << kChrHighShift);
        return (mmc3Bank & chrAnd) | chrOr;
    }

    uint8_t regs_[kOuterRegisters] = {};
    int next_ = 0;
};
} // namespace

std::unique_ptr<Board> makeGa23c(const CartImage& image) {
    return std::make_unique<Ga23c>(image);
}

} // namespace zsim::boards
