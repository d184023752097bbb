// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 3: CNROM (fixed PRG, 8 KiB CHR ROM banks).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
class Cnrom : public Board {
  public:
    explicit Cnrom(const CartImage& image) : Board(image, 0) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mapChr(0x0000, kBank8k, latchedValue(addr, value));
    }
};
} // namespace

std::unique_ptr<Board> makeCnrom(const CartImage& image) {
    return std::make_unique<Cnrom>(image);
}

} // namespace zsim::boards
