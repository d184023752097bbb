// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 154: Namco 108 on NAMCOT-3453 (Devil Man): mapper 88 with one-screen mirroring.
#include "sim/boards/boards.h"
#include "sim/chips/namco108.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kUpperScreen = 0x40; // latched from every write to $8000-$FFFF

class Namcot3453 : public Namco108Board {
  public:
    explicit Namcot3453(const CartImage& image) : Namco108Board(image) {
        setMirroring(Mirroring::SingleLower);
        apply();
    }

  private:
    // PPU A12 drives CHR A16, as on NAMCOT-3443.
    int chrBank(int slot) const override { return chrA16FromPpuA12(slot); }

    void latch(uint8_t value) override {
        setMirroring((value & kUpperScreen) ? Mirroring::SingleUpper : Mirroring::SingleLower);
    }
};
} // namespace

std::unique_ptr<Board> makeNamcot3453(const CartImage& image) {
    return std::make_unique<Namcot3453>(image);
}

} // namespace zsim::boards
