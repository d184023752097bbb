// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 95: Namco 108 on NAMCOT-3425 (Dragon Buster): R0/R1 bit 5 picks the nametable.
#include "sim/boards/boards.h"
#include "sim/chips/namco108.h"

namespace zsim::boards {

namespace {
// CHR A15 goes to CIRAM A10 instead of the 32 KiB CHR ROM. Nametables
// $2000-$27FF are fetched with R0, $2800-$2FFF with R1.
constexpr uint8_t kNametableBit = 0x20;
constexpr int kChrBankMask = 0x1F;

class Namcot3425 : public Namco108Board {
  public:
    explicit Namcot3425(const CartImage& image) : Namco108Board(image) { apply(); }

  private:
    int chrBank(int slot) const override { return chip_.chrBank(slot) & kChrBankMask; }

    void applyWiring() override {
        const bool top = chip_.reg(Namco108::kR0) & kNametableBit;
        const bool bottom = chip_.reg(Namco108::kR1) & kNametableBit;
        if (top == bottom)
            setMirroring(top ? Mirroring::SingleUpper : Mirroring::SingleLower);
        else
            setMirroring(Mirroring::Horizontal);
    }
};
} // namespace

std::unique_ptr<Board> makeNamcot3425(const CartImage& image) {
    return std::make_unique<Namcot3425>(image);
}

} // namespace zsim::boards
