// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 226: 76-in-1 and Super 42-in-1 multicarts: a PRG bank split over $8000 and $8001.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kRegisterSelect = 0x0001; // A0 picks the register in $8000-$FFFF
constexpr uint8_t kLowBits = 0x1F;           // $8000 bits 0-4: bank bits 0-4
constexpr uint8_t kBit5 = 0x80;              // $8000 bit 7: bank bit 5
constexpr uint8_t kPrg16k = 0x20;
constexpr uint8_t kVertical = 0x40;
constexpr uint8_t kBit6 = 0x01; // $8001 bit 0: bank bit 6
constexpr int kBank5 = 0x20;
constexpr int kBank6 = 0x40;

class Bmc76in1 : public Board {
  public:
    explicit Bmc76in1(const CartImage& image) : Board(image, 0) {
        // The registers clear at power-on; the device shows the last bank.
        low_ = kLowBits | kBit5;
        high_ = kBit6;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        (addr & kRegisterSelect ? high_ : low_) = value;
        apply();
    }

  private:
    void apply() {
        const int bank =
            (low_ & kLowBits) | ((low_ & kBit5) ? kBank5 : 0) | ((high_ & kBit6) ? kBank6 : 0);
        if (low_ & kPrg16k) {
            mapPrg(0x8000, kBank16k, bank);
            mapPrg(0xC000, kBank16k, bank);
        } else {
            mapPrg(kPrgStart, kBank32k, bank >> 1);
        }
        setMirroring((low_ & kVertical) ? Mirroring::Vertical : Mirroring::Horizontal);
    }

    uint8_t low_ = 0;
    uint8_t high_ = 0;
};
} // namespace

std::unique_ptr<Board> makeBmc76in1(const CartImage& image) {
    return std::make_unique<Bmc76in1>(image);
}

} // namespace zsim::boards
