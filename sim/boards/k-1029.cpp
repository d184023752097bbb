// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 15: K-1029 and K-1030P multicarts (100-in-1 Contra Function 16): four PRG banking modes,
// CHR RAM.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kModeBits = 0x0003; // A1-A0 of the write
constexpr uint8_t kBankBits = 0x3F;    // PRG A19-A14
constexpr uint8_t kHorizontal = 0x40;
constexpr uint8_t kHalfBit = 0x80; // PRG A13 in the 8 KiB mode
constexpr int kUnromFixed = 0x07;  // the UNROM mode forces A16-A14 high at $C000
enum Mode { Nrom256 = 0, Unrom = 1, Nrom64 = 2, Nrom128 = 3 };

class K1029 : public Board {
  public:
    explicit K1029(const CartImage& image) : Board(image, 0) {
        // The latch clears at power-on, which shows the first 8 KiB; the
        // device shows the last bank: UNROM mode on the last bank.
        select(Unrom, kBankBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        select(addr & kModeBits, value);
    }

    // Modes 0 and 3 write-protect the CHR RAM.
    void ppuWrite(uint16_t addr, uint8_t value) override {
        if (mode_ == Unrom || mode_ == Nrom64) Board::ppuWrite(addr, value);
    }

  private:
    void select(int mode, uint8_t value) {
        mode_ = mode;
        const int bank = value & kBankBits;
        switch (mode) {
        case Nrom256:
            mapPrg(kPrgStart, kBank32k, bank >> 1);
            break;
        case Unrom:
            mapPrg(0x8000, kBank16k, bank);
            mapPrg(0xC000, kBank16k, bank | kUnromFixed);
            break;
        case Nrom64: {
            const int half = bank * 2 + ((value & kHalfBit) ? 1 : 0);
            for (uint16_t a = 0x8000; a != 0; a = static_cast<uint16_t>(a + kBank8k))
                mapPrg(a, kBank8k, half);
            break;
        }
        default:
            mapPrg(0x8000, kBank16k, bank);
            mapPrg(0xC000, kBank16k, bank);
            break;
        }
        setMirroring((value & kHorizontal) ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    int mode_ = Unrom;
};
} // namespace

std::unique_ptr<Board> makeK1029(const CartImage& image) {
    return std::make_unique<K1029>(image);
}

} // namespace zsim::boards
