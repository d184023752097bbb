// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 0: NROM-128 and NROM-256, CHR ROM or CHR RAM; no registers.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// NROM-128 decodes only A13: its 16 KiB appear at $8000 and again at $C000,
// which the bank wrap of a 32 KiB window over 16 KiB gives by itself.
class Nrom : public Board {
  public:
    explicit Nrom(const CartImage& image) : Board(image, 0) {}
};
} // namespace

std::unique_ptr<Board> makeNrom(const CartImage& image) {
    return std::make_unique<Nrom>(image);
}

} // namespace zsim::boards
