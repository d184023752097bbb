// SPDX-License-Identifier: GPL-3.0-or-later
// No mapper number (mapper 4 banking): rewritable MMC3, 29F040 PRG and CHR flash, battery RAM.
#include "sim/boards/boards.h"
#include "sim/boards/txrom.h"
#include "sim/flashboard.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
// The MMC3 drives PRG A13-A18 (512 KiB, the whole chip) and CHR A10-A17 (256 KiB).
constexpr uint32_t kPrgWindow = 512 * 1024;
constexpr uint32_t kChrWindow = 256 * 1024;
constexpr int kMapperLayout = 4;
} // namespace

// Writes without the flash write enable go to the MMC3; those with it reach
// the chips through the MMC3's banks.
std::unique_ptr<Board> makeFlashMmc3(const CartImage& image) {
    return std::make_unique<TxromWiring<FlashBoard>>(image, kSaveRamBytes, kPrgWindow, kChrWindow,
                                                     kMapperLayout);
}

} // namespace zsim::boards
