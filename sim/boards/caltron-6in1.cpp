// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 41: Caltron 6-in-1 (MLT-CALTRON6IN1): outer register in the address of a $6000-$67FF
// write.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kOuterStart = 0x6000;
constexpr uint16_t kOuterEnd = 0x6800;
constexpr uint16_t kPrgBits = 0x07;
constexpr uint16_t kInnerEnable = 0x04; // PRG banks 4-7 open the inner CHR register
constexpr uint16_t kOuterChrBits = 0x18;
constexpr int kOuterChrShift = 3;
constexpr uint16_t kHorizontal = 0x20;
constexpr uint8_t kInnerChrBits = 0x03;
constexpr int kInnerBanks = 4; // 8 KiB banks in a 32 KiB outer CHR bank

class Caltron6in1 : public Board {
  public:
    explicit Caltron6in1(const CartImage& image) : Board(image, 0) {
        // Both registers clear at power-on on the cartridge, which starts
        // its menu in bank 0; the device shows the last bank instead.
        outer_ = kPrgBits;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kOuterStart && addr < kOuterEnd) {
            outer_ = addr;
        } else if (addr >= kPrgStart && (outer_ & kInnerEnable)) {
            inner_ = latchedValue(addr, value) & kInnerChrBits;
        } else {
            return;
        }
        apply();
    }

  private:
    void apply() {
        mapPrg(kPrgStart, kBank32k, outer_ & kPrgBits);
        mapChr(0x0000, kBank8k,
               ((outer_ & kOuterChrBits) >> kOuterChrShift) * kInnerBanks + inner_);
        setMirroring((outer_ & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    uint16_t outer_ = 0;
    uint8_t inner_ = 0;
};
} // namespace

std::unique_ptr<Board> makeCaltron6in1(const CartImage& image) {
    return std::make_unique<Caltron6in1>(image);
}

} // namespace zsim::boards
