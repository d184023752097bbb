// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 7: ANROM, AMROM, AOROM (32 KiB PRG banks, one-screen mirroring, CHR RAM).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kPrgBankMask = 0x0F;    // AOROM uses three bits; 512 KiB variants the fourth
constexpr uint8_t kUpperNametable = 0x10; // one-screen from the upper CIRAM page

class Axrom : public LatchBoard {
  public:
    explicit Axrom(const CartImage& image) : LatchBoard(image, 0) {
        // The latch powers on undefined; all ones shows the last bank at
        // $8000-$FFFF, where the reset vector of every AxROM game lies.
        select(0xFF);
    }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank32k, value & kPrgBankMask);
        setMirroring((value & kUpperNametable) ? Mirroring::SingleUpper : Mirroring::SingleLower);
    }
};
} // namespace

std::unique_ptr<Board> makeAxrom(const CartImage& image) {
    return std::make_unique<Axrom>(image);
}

} // namespace zsim::boards
