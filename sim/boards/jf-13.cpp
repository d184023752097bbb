// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 86: Jaleco JF-13 (32 KiB PRG and 8 KiB CHR banks at $6000, speech chip at $7000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kBankRegister = 0x6000; // $6000-$6FFF
constexpr uint16_t kSpeechRegister = 0x7000;
constexpr uint8_t kPrgBits = 0x30;
constexpr int kPrgShift = 4;
constexpr uint8_t kChrLowBits = 0x03;
constexpr uint8_t kChrHighBit = 0x40; // CHR A15
constexpr int kChrHighShift = 4;

class Jf13 : public Board {
  public:
    explicit Jf13(const CartImage& image) : Board(image, 0) {
        // The 74174s power on undefined; the PRG bits set show the last bank.
        select(kPrgBits);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kBankRegister && addr < kSpeechRegister) select(value);
    }

  private:
    void select(uint8_t value) {
        mapPrg(kPrgStart, kBank32k, (value & kPrgBits) >> kPrgShift);
        mapChr(0x0000, kBank8k, (value & kChrLowBits) | ((value & kChrHighBit) >> kChrHighShift));
    }
};
} // namespace

std::unique_ptr<Board> makeJf13(const CartImage& image) {
    return std::make_unique<Jf13>(image);
}

} // namespace zsim::boards
