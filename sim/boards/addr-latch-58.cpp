// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 58: NROM/CNROM multicarts (68-in-1 HKX5268, 21-in-1 AS-5321 and the other WQ boards):
// banks in the write's address.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// A~[1... .... MSCC CPPP]
constexpr uint16_t kPrgBits = 0x0007; // PRG A16-A14
constexpr uint16_t kChrBits = 0x0038; // CHR A15-A13
constexpr int kChrShift = 3;
constexpr uint16_t kNrom128 = 0x0040; // clear: CPU A14 reaches PRG A14
constexpr uint16_t kHorizontal = 0x0080;

class AddrLatch58 : public Board {
  public:
    explicit AddrLatch58(const CartImage& image) : Board(image, 0) {
        // The latch clears at power-on; the device shows the last bank.
        select(kPrgBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        select(addr);
    }

  private:
    void select(uint16_t addr) {
        const int prg = addr & kPrgBits;
        if (addr & kNrom128) {
            mapPrg(0x8000, kBank16k, prg);
            mapPrg(0xC000, kBank16k, prg);
        } else {
            mapPrg(kPrgStart, kBank32k, prg >> 1);
        }
        mapChr(0x0000, kBank8k, (addr & kChrBits) >> kChrShift);
        setMirroring((addr & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }
};
} // namespace

std::unique_ptr<Board> makeAddrLatch58(const CartImage& image) {
    return std::make_unique<AddrLatch58>(image);
}

} // namespace zsim::boards
