// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 57: GK multicarts (GK 47-in-1, SuperGK 6-in-1): two registers at $8000 and $8800.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kRegisterSelect = 0x0800; // A11 picks the register in $8000-$FFFF
constexpr uint8_t kNromChr = 0x80;           // $8000 bit 7: CHR A13-A14 from $8800
constexpr uint8_t kChrA16 = 0x40;
constexpr uint8_t kCnromChrBits = 0x03; // $8000 bits 0-1
constexpr uint8_t kPrgBits = 0xE0;      // $8800 bits 5-7: 16 KiB bank
constexpr int kPrgShift = 5;
constexpr uint8_t kPrg32k = 0x10;
constexpr uint8_t kHorizontal = 0x08;
constexpr uint8_t kChrA15 = 0x04;
constexpr uint8_t kNromChrBits = 0x03; // $8800 bits 0-1

class GkMulticart : public Board {
  public:
    explicit GkMulticart(const CartImage& image) : Board(image, 0) {
        // The registers power on undefined; the last 32 KiB shows the vectors.
        high_ = kPrgBits | kPrg32k;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        (addr & kRegisterSelect ? high_ : low_) = latchedValue(addr, value);
        apply();
    }

  private:
    void apply() {
        const int prg = (high_ & kPrgBits) >> kPrgShift;
        if (high_ & kPrg32k) {
            mapPrg(kPrgStart, kBank32k, prg >> 1);
        } else {
            mapPrg(0x8000, kBank16k, prg);
            mapPrg(0xC000, kBank16k, prg);
        }
        const int inner = (low_ & kNromChr) ? (high_ & kNromChrBits) : (low_ & kCnromChrBits);
        const int chr = ((low_ & kChrA16) ? 8 : 0) | ((high_ & kChrA15) ? 4 : 0) | inner;
        mapChr(0x0000, kBank8k, chr);
        setMirroring((high_ & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    uint8_t low_ = 0;
    uint8_t high_ = 0;
};
} // namespace

std::unique_ptr<Board> makeGkMulticart(const CartImage& image) {
    return std::make_unique<GkMulticart>(image);
}

} // namespace zsim::boards
