// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 34: NES-BNROM, IREM-BNROM (32 KiB PRG banks, CHR RAM); CHR ROM images: NINA-001.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
class Bnrom : public Board {
  public:
    explicit Bnrom(const CartImage& image) : Board(image, 0) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        // BNROM decodes two bits; the latch is a byte wide and larger
        // images use more of it.
        mapPrg(kPrgStart, kBank32k, latchedValue(addr, value));
    }
};
} // namespace

// Both boards are mapper 34. Only NINA-001 has CHR ROM, so the image tells
// them apart.
std::unique_ptr<Board> makeBnrom(const CartImage& image) {
    if (!image.chr.empty()) return makeNina001(image);
    return std::make_unique<Bnrom>(image);
}

} // namespace zsim::boards
