// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 30: UNROM 512 (RetroUSB, InfiniteNESLives): 16 KiB PRG banks, 32 KiB CHR RAM in 8 KiB
// banks.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kFixedWindow = 0xC000;
// The self-flashable wiring routes $8000-$BFFF writes to the flash chip;
// the register then answers at $C000-$FFFF only. Such images set the
// battery flag.
constexpr uint16_t kFlashableRegisterStart = 0xC000;
constexpr uint32_t kChrRamBytes = 32 * 1024;
constexpr uint8_t kPrgBits = 0x1F;
constexpr uint8_t kChrBits = 0x60;
constexpr int kChrShift = 5;

class Unrom512 : public Board {
  public:
    explicit Unrom512(const CartImage& image) : Board(image, 0), flashable_(image.battery) {
        chr_.assign(kChrRamBytes, 0);
        setChrSize(kChrRamBytes);
        mapPrg(kFixedWindow, kBank16k, -1);
        select(0);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (flashable_ && addr < kFlashableRegisterStart) return;
        select(latchedValue(addr, value));
    }

  private:
    void select(uint8_t value) {
        mapPrg(kPrgStart, kBank16k, value & kPrgBits);
        // Bit 7 picks the one-screen page on boards soldered for it; the
        // others keep their wired mirroring.
        mapChr(0x0000, kBank8k, (value & kChrBits) >> kChrShift);
    }

    bool flashable_;
};
} // namespace

std::unique_ptr<Board> makeUnrom512(const CartImage& image) {
    return std::make_unique<Unrom512>(image);
}

} // namespace zsim::boards
