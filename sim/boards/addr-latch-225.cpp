// SPDX-License-Identifier: GPL-3.0-or-later
// Mappers 225 and 255: 52/58/64-in-1 and 110-in-1 multicarts, banks in the address of a $8000-$FFFF
// write.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// A~[.HMO PPPP PPCC CCCC]: H is bit 6 of both bank numbers.
constexpr uint16_t kChrBits = 0x003F;
constexpr uint16_t kPrgBits = 0x0FC0;
constexpr int kPrgShift = 6;
constexpr uint16_t kPrg16k = 0x1000; // one 16 KiB bank at both halves; clear: 32 KiB
constexpr uint16_t kHorizontal = 0x2000;
constexpr uint16_t kHigh = 0x4000;
constexpr int kHighBankBit = 0x40;

class AddrLatch225 : public Board {
  public:
    explicit AddrLatch225(const CartImage& image) : Board(image, 0) {
        // The latch clears at power-on; the device shows the last bank.
        select(kHigh | kPrgBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        select(addr);
    }

  private:
    void select(uint16_t addr) {
        const int high = (addr & kHigh) ? kHighBankBit : 0;
        const int prg = high | ((addr & kPrgBits) >> kPrgShift);
        if (addr & kPrg16k) {
            mapPrg(0x8000, kBank16k, prg);
            mapPrg(0xC000, kBank16k, prg);
        } else {
            mapPrg(kPrgStart, kBank32k, prg >> 1);
        }
        mapChr(0x0000, kBank8k, high | (addr & kChrBits));
        setMirroring((addr & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }
};
} // namespace

std::unique_ptr<Board> makeAddrLatch225(const CartImage& image) {
    return std::make_unique<AddrLatch225>(image);
}

} // namespace zsim::boards
