// SPDX-License-Identifier: GPL-3.0-or-later
// The Konami VRC2 and VRC4 mapper ASICs on their boards. The chip has two
// register-select inputs, and each board wires them to its own pair of CPU
// address lines; that wiring (and, on VRC2a, a CHR line left out) is all that
// tells the boards of mappers 21, 22, 23 and 25 apart.
#pragma once

#include "sim/board.h"

#include <memory>

namespace zsim {

struct Vrc24Wiring {
    const char* name;
    bool vrc4;         // VRC4: PRG swap mode, save RAM enable, 9-bit CHR banks, IRQ
    uint16_t selectA0; // CPU address line on the chip's register select 0
    uint16_t selectA1; // CPU address line on the chip's register select 1
    bool chrA10Unused; // VRC2a: the chip's CHR A10 is not connected, banks count 2 KiB steps
};

inline constexpr Vrc24Wiring kVrc2a{"VRC2a", false, 0x0002, 0x0001, true};
inline constexpr Vrc24Wiring kVrc2b{"VRC2b", false, 0x0001, 0x0002, false};
inline constexpr Vrc24Wiring kVrc2c{"VRC2c", false, 0x0002, 0x0001, false};
inline constexpr Vrc24Wiring kVrc4a{"VRC4a", true, 0x0002, 0x0004, false};
inline constexpr Vrc24Wiring kVrc4b{"VRC4b", true, 0x0002, 0x0001, false};
inline constexpr Vrc24Wiring kVrc4c{"VRC4c", true, 0x0040, 0x0080, false};
inline constexpr Vrc24Wiring kVrc4d{"VRC4d", true, 0x0008, 0x0004, false};
inline constexpr Vrc24Wiring kVrc4e{"VRC4e", true, 0x0004, 0x0008, false};
inline constexpr Vrc24Wiring kVrc4f{"VRC4f", true, 0x0001, 0x0002, false};

// A board with the chip wired as given and saveRamBytes of RAM at $6000
// (always reachable on VRC2, enabled by $9002 bit 0 on VRC4).
std::unique_ptr<Board> makeVrc24Board(const CartImage& image, const Vrc24Wiring& wiring,
                                      uint32_t saveRamBytes);

} // namespace zsim
