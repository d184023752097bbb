// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 24: KONAMI-VRC-6 board 351951 (VRC6a, register select on A0/A1).
#include "sim/boards/boards.h"
#include "sim/chips/vrc6.h"

namespace zsim::boards {

std::unique_ptr<Board> makeVrc6a(const CartImage& image) {
    return makeVrc6Board(image, false);
}

} // namespace zsim::boards
