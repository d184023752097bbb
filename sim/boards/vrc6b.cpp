// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 26: KONAMI-VRC-6 board 351949A (VRC6b, register select on A1/A0).
#include "sim/boards/boards.h"
#include "sim/chips/vrc6.h"

namespace zsim::boards {

std::unique_ptr<Board> makeVrc6b(const CartImage& image) {
    return makeVrc6Board(image, true);
}

} // namespace zsim::boards
