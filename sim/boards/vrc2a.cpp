// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 22: KONAMI-VRC-2 wired as VRC2a (A1/A0, CHR A10 unused), no save RAM.
#include "sim/boards/boards.h"
#include "sim/chips/vrc24.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 0;
} // namespace

std::unique_ptr<Board> makeVrc2a(const CartImage& image) {
    return makeVrc24Board(image, kVrc2a, kSaveRamBytes);
}

} // namespace zsim::boards
