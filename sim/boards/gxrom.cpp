// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 66: GNROM and MHROM (32 KiB PRG banks, 8 KiB CHR banks).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kChrBankMask = 0x03;
constexpr uint8_t kPrgBankMask = 0x30;
constexpr int kPrgBankShift = 4;

class Gxrom : public LatchBoard {
  public:
    explicit Gxrom(const CartImage& image) : LatchBoard(image, 0) {
        // The latch powers on undefined; PRG bits set show the last bank.
        select(kPrgBankMask);
    }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank32k, (value & kPrgBankMask) >> kPrgBankShift);
        mapChr(0x0000, kBank8k, value & kChrBankMask);
    }
};
} // namespace

std::unique_ptr<Board> makeGxrom(const CartImage& image) {
    return std::make_unique<Gxrom>(image);
}

} // namespace zsim::boards
