// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 241: BxROM-like boards with 8 KiB of RAM at $6000 (Hengge Dianzi, educational cartridges).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kWramBytes = 8 * 1024;

class BxromWram : public Board {
  public:
    explicit BxromWram(const CartImage& image) : Board(image, kWramBytes) {
        // The latch powers on undefined; all ones shows the last bank.
        mapPrg(kPrgStart, kBank32k, 0xFF);
    }

    // Written without bus conflicts: the games of this number were made for
    // boards that avoid them.
    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        mapPrg(kPrgStart, kBank32k, value);
    }
};
} // namespace

std::unique_ptr<Board> makeBxromWram(const CartImage& image) {
    return std::make_unique<BxromWram>(image);
}

} // namespace zsim::boards
