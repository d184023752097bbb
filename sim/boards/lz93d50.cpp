// SPDX-License-Identifier: GPL-3.0-or-later
// Mappers 16, 159: BANDAI-LZ93D50 with 24C02 or 24C01 EEPROM; FCG-1/FCG-2 answer at $6000.
#include "sim/boards/boards.h"
#include "sim/chips/bandaifcg.h"

namespace zsim::boards {

std::unique_ptr<Board> makeLz93d50(const CartImage& image) {
    return makeBandaiBoard(image, BandaiBoard::Lz93d50);
}

} // namespace zsim::boards
