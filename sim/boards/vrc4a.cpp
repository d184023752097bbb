// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 21: KONAMI-VRC-4 wired as VRC4a (A1/A2); VRC4c boards take A6/A7 instead.
#include "sim/boards/boards.h"
#include "sim/chips/vrc24.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
} // namespace

std::unique_ptr<Board> makeVrc4a(const CartImage& image) {
    return makeVrc24Board(image, kVrc4a, kSaveRamBytes);
}

} // namespace zsim::boards
