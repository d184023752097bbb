// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 25: KONAMI-VRC-4 wired as VRC4b (A1/A0); VRC4d (A3/A2) and VRC2c boards share the number.
#include "sim/boards/boards.h"
#include "sim/chips/vrc24.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
} // namespace

std::unique_ptr<Board> makeVrc4b(const CartImage& image) {
    return makeVrc24Board(image, kVrc4b, kSaveRamBytes);
}

} // namespace zsim::boards
