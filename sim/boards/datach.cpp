// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 157: BANDAI-DATACH game cartridges on the Datach Joint ROM System (LZ93D50, CHR RAM).
#include "sim/boards/boards.h"
#include "sim/chips/bandaifcg.h"

namespace zsim::boards {

std::unique_ptr<Board> makeDatach(const CartImage& image) {
    return makeBandaiBoard(image, BandaiBoard::Datach);
}

} // namespace zsim::boards
