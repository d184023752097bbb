// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 76: Namco 108 on NAMCOT-3446 (Megami Tensei): 2 KiB CHR banks, 128 KiB CHR.
#include "sim/boards/boards.h"
#include "sim/chips/namco108.h"

namespace zsim::boards {

namespace {
// The board's wiring makes R2-R5 select 2 KiB banks (CHR A11-A16) at PPU
// $0000, $0800, $1000 and $1800; R0 and R1 select nothing. PPU A10 fills in
// the low 1 KiB line.
constexpr int kSlotsPer2k = 2;

class Namcot3446 : public Namco108Board {
  public:
    explicit Namcot3446(const CartImage& image) : Namco108Board(image) { apply(); }

  private:
    int chrBank(int slot) const override {
        return chip_.reg(Namco108::kR2 + slot / kSlotsPer2k) * kSlotsPer2k + slot % kSlotsPer2k;
    }
};
} // namespace

std::unique_ptr<Board> makeNamcot3446(const CartImage& image) {
    return std::make_unique<Namcot3446>(image);
}

} // namespace zsim::boards
