// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 78: Irem IREM-HOLYDIVER and Jaleco JF-16 (16 KiB PRG and 8 KiB CHR banks, mirroring bit).
#include "sim/boards/boards.h"
#include "sim/boards/latch.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
constexpr uint8_t kPrgBankMask = 0x07;
constexpr uint8_t kVertical = 0x08; // Holy Diver's wiring; JF-16 picks a one-screen page with it
constexpr int kChrBankShift = 4;

class HolyDiver : public LatchBoard {
  public:
    explicit HolyDiver(const CartImage& image) : LatchBoard(image, 0) {
        // The latch powers on undefined; the last bank shows at $8000 too.
        select(kPrgBankMask);
        mapPrg(kFixedWindow, kBank16k, -1);
    }

  private:
    void select(uint8_t value) override {
        mapPrg(kPrgStart, kBank16k, value & kPrgBankMask);
        mapChr(0x0000, kBank8k, value >> kChrBankShift);
        setMirroring((value & kVertical) ? Mirroring::Vertical : Mirroring::Horizontal);
    }
};
} // namespace

std::unique_ptr<Board> makeHolyDiver(const CartImage& image) {
    return std::make_unique<HolyDiver>(image);
}

} // namespace zsim::boards
