// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 206: Namco 108 on DEROM, DE1ROM, DRROM, Namcot 34xx, Tengen 800002/800004/800030.
#include "sim/boards/boards.h"
#include "sim/chips/namco108.h"

namespace zsim::boards {

namespace {
// Mirroring is soldered (DRROM: four screens from its own 2 KiB RAM).
class Dxrom : public Namco108Board {
  public:
    explicit Dxrom(const CartImage& image) : Namco108Board(image) { apply(); }
};
} // namespace

std::unique_ptr<Board> makeDxrom(const CartImage& image) {
    return std::make_unique<Dxrom>(image);
}

} // namespace zsim::boards
