// SPDX-License-Identifier: GPL-3.0-or-later
// The Bandai FCG-1/FCG-2 and LZ93D50 mapper ASICs and the boards built on
// them. The FCG chips answer at $6000-$7FFF, the LZ93D50 at $8000-$FFFF, with
// the same sixteen registers: 1 KiB CHR banks, a 16 KiB PRG bank, mirroring,
// IRQ and the serial EEPROM port.
#pragma once

#include "sim/board.h"

#include <memory>

namespace zsim {

enum class BandaiBoard {
    Fcg,     // FCG-1, FCG-2: registers at $6000, CHR ROM, no save memory
    Lz93d50, // LZ93D50 with or without a 24C01/24C02 EEPROM (not modelled)
    Jump2,   // LZ93D50 with 8 KiB battery RAM, CHR RAM and PRG A18 on the CHR registers
    Datach,  // LZ93D50 in the Datach Joint ROM System: CHR RAM, barcode reader not modelled
};

// saveRamBytes: the RAM the board carries at $6000; only the Jump2 board can
// enable it.
std::unique_ptr<Board> makeBandaiBoard(const CartImage& image, BandaiBoard kind,
                                       uint32_t saveRamBytes = 0);

} // namespace zsim
