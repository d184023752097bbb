// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 207: Taito X1-005 boards whose nametable page follows bit 7 of the 2 KiB CHR registers.
#include "sim/boards/boards.h"
#include "sim/boards/x1-005.h"

namespace zsim::boards {

namespace {
// The chip's CHR A17 output drives CIRAM A10 instead, so seven bits reach
// the CHR ROM; the register of $0000 pages $2000/$2400, that of $0800
// pages $2800/$2C00.
constexpr uint8_t kChrBankMask = 0x7F;
constexpr uint8_t kNametableBit = 0x80;
constexpr int kUpperNametablesSlot = 2; // the first 1 KiB slot of the $0800 register

class X1005ChrMirror : public X1005Board {
  public:
    // The base built its banks before this board's wiring existed.
    explicit X1005ChrMirror(const CartImage& image) : X1005Board(image) { apply(); }

  protected:
    int chrBank(int slot) const override { return x1005_.chrBank(slot) & kChrBankMask; }

    void setNametables() override {
        const bool lower = x1005_.chrRegister(0) & kNametableBit;
        const bool upper = x1005_.chrRegister(kUpperNametablesSlot) & kNametableBit;
        // Only the arrangements the mirroring model can name: one page for
        // all four nametables, or one page per pair.
        setMirroring(lower == upper ? (lower ? Mirroring::SingleUpper : Mirroring::SingleLower)
                                    : Mirroring::Horizontal);
    }
};
} // namespace

std::unique_ptr<Board> makeX1005ChrMirror(const CartImage& image) {
    return std::make_unique<X1005ChrMirror>(image);
}

} // namespace zsim::boards
