// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 23: KONAMI-VRC-2 wired as VRC2b (A0/A1); VRC4e (A2/A3) and VRC4f boards share the number.
#include "sim/boards/boards.h"
#include "sim/chips/vrc24.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
} // namespace

std::unique_ptr<Board> makeVrc2b(const CartImage& image) {
    return makeVrc24Board(image, kVrc2b, kSaveRamBytes);
}

} // namespace zsim::boards
