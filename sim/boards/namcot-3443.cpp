// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 88: Namco 108 on NAMCOT-3443 and NAMCOT-3433: PPU A12 drives CHR A16, up to 128 KiB CHR.
#include "sim/boards/boards.h"
#include "sim/chips/namco108.h"

namespace zsim::boards {

namespace {
class Namcot3443 : public Namco108Board {
  public:
    explicit Namcot3443(const CartImage& image) : Namco108Board(image) { apply(); }

  private:
    int chrBank(int slot) const override { return chrA16FromPpuA12(slot); }
};
} // namespace

std::unique_ptr<Board> makeNamcot3443(const CartImage& image) {
    return std::make_unique<Namcot3443>(image);
}

} // namespace zsim::boards
