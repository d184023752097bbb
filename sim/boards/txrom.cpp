// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 4: MMC3 on TxROM boards (TSROM, TKROM, TLROM, TGROM, ...), 8 KiB save RAM.
#include "sim/boards/txrom.h"
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
} // namespace

std::unique_ptr<Board> makeTxrom(const CartImage& image) {
    return std::make_unique<TxromWiring<Board>>(image, kSaveRamBytes);
}

} // namespace zsim::boards
