// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 101: Jaleco JF-10 as its images store it (8 KiB CHR bank at $6000-$7FFF, bits in order).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
class Jf10 : public Board {
  public:
    explicit Jf10(const CartImage& image) : Board(image, 0) {}

    // The images of this number keep the CHR banks in the order of the
    // register value; on the board itself the two bits are crossed as on
    // the other 74*139/74 boards.
    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kSaveRamStart && addr < kPrgStart) mapChr(0x0000, kBank8k, value);
    }
};
} // namespace

std::unique_ptr<Board> makeJf10(const CartImage& image) {
    return std::make_unique<Jf10>(image);
}

} // namespace zsim::boards
