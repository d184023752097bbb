// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 80: Taito X1-005 boards with mirroring from $7EF6 and 128 bytes of battery RAM in the
// chip.
#include "sim/boards/x1-005.h"
#include "sim/boards/boards.h"

namespace zsim::boards {

std::unique_ptr<Board> makeX1005(const CartImage& image) {
    return std::make_unique<X1005Board>(image);
}

} // namespace zsim::boards
