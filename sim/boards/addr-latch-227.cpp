// SPDX-License-Identifier: GPL-3.0-or-later
// Mappers 227 and 242: 1200-in-1 style address-latch boards and the Chinese RPG boards with 8 KiB
// RAM (FW-01).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kWramBytes = 8 * 1024;
// A~[1... .mLQ OQQP PpMS]
constexpr uint16_t kNrom256 = 0x0001; // S: CPU A14 reaches PRG A14
constexpr uint16_t kHorizontal = 0x0002;
constexpr uint16_t kInnerBits = 0x001C; // PPp: PRG A16-A14
constexpr int kInnerShift = 2;
constexpr uint16_t kOuterLow = 0x0060; // PRG A18-A17
constexpr int kOuterLowShift = 5;
constexpr uint16_t kOuterHigh = 0x0100; // PRG A19
constexpr uint16_t kNrom = 0x0080;      // O: both halves from the latch
constexpr uint16_t kLastInner = 0x0200; // L: the UNROM modes fix inner bank 7, else 0
constexpr int kInnerBanks = 8;          // 16 KiB banks in a 128 KiB outer bank

class AddrLatch227 : public Board {
  public:
    explicit AddrLatch227(const CartImage& image) : Board(image, kWramBytes) {
        // The latch clears at power-on; the device shows the last bank.
        select(kNrom | kNrom256 | kInnerBits | kOuterLow | kOuterHigh);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        select(addr);
    }

  private:
    void select(uint16_t addr) {
        const int outer = ((addr & kOuterLow) >> kOuterLowShift) | ((addr & kOuterHigh) ? 4 : 0);
        const int base = outer * kInnerBanks;
        int inner = (addr & kInnerBits) >> kInnerShift;
        if (addr & kNrom256) inner &= ~1;
        if (addr & kNrom) {
            mapPrg(0x8000, kBank16k, base + inner);
            mapPrg(0xC000, kBank16k, base + ((addr & kNrom256) ? inner | 1 : inner));
        } else {
            mapPrg(0x8000, kBank16k, base + inner);
            mapPrg(0xC000, kBank16k, base + ((addr & kLastInner) ? kInnerBanks - 1 : 0));
        }
        setMirroring((addr & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }
};
} // namespace

std::unique_ptr<Board> makeAddrLatch227(const CartImage& image) {
    return std::make_unique<AddrLatch227>(image);
}

} // namespace zsim::boards
