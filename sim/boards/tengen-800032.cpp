// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 64: Tengen 800032 (RAMBO-1, mirroring from $A000).
#include "sim/boards/boards.h"
#include "sim/boards/tengen-rambo1.h"

namespace zsim::boards {

namespace {
class Tengen800032 : public Rambo1Board {
  public:
    explicit Tengen800032(const CartImage& image) : Rambo1Board(image) { apply(); }
};
} // namespace

std::unique_ptr<Board> makeTengen800032(const CartImage& image) {
    return std::make_unique<Tengen800032>(image);
}

} // namespace zsim::boards
