// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 153: BANDAI-JUMP2 (LZ93D50, CHR RAM, 8 KiB battery RAM); FCG boards with CHR ROM.
#include "sim/boards/boards.h"
#include "sim/chips/bandaifcg.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
} // namespace

// Catalogues file some FCG-1/FCG-2 cartridges under this number too; they
// are the ones with CHR ROM.
std::unique_ptr<Board> makeBandaiJump2(const CartImage& image) {
    return makeBandaiBoard(image, image.chr.empty() ? BandaiBoard::Jump2 : BandaiBoard::Fcg,
                           kSaveRamBytes);
}

} // namespace zsim::boards
