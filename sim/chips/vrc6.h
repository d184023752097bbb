// SPDX-License-Identifier: GPL-3.0-or-later
// The Konami VRC6 mapper ASIC on its two boards: VRC6a takes its register
// select from CPU A0/A1, VRC6b from A1/A0 (the two lines swapped).
#pragma once

#include "sim/board.h"

#include <memory>

namespace zsim {

std::unique_ptr<Board> makeVrc6Board(const CartImage& image, bool linesSwapped);

} // namespace zsim
