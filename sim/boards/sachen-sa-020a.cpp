// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 243: Sachen SA-020A (Honey Peach): eight 3-bit registers behind an index at $4100 and data
// at $4101.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kDecodeMask = 0xC101;
constexpr uint16_t kIndex = 0x4100;
constexpr uint16_t kData = 0x4101;
constexpr uint8_t kRegisterBits = 0x07;
constexpr int kChrA13 = 2;
constexpr int kChrA14 = 4;
constexpr int kPrg = 5; // PRG A16-A15
constexpr int kChrA16A15 = 6;
constexpr int kMirroring = 7;

class SachenSa020a : public Board {
  public:
    explicit SachenSa020a(const CartImage& image) : Board(image, 0) {
        // The registers power on undefined; the PRG bits set show the last bank.
        r_[kPrg] = 3;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        const uint16_t decoded = addr & kDecodeMask;
        if (decoded == kIndex) {
            index_ = value & kRegisterBits;
        } else if (decoded == kData) {
            r_[index_] = value & kRegisterBits;
            apply();
        }
    }

  private:
    void apply() {
        mapPrg(kPrgStart, kBank32k, r_[kPrg] & 3);
        const int chr = (r_[kChrA13] & 1) | ((r_[kChrA14] & 1) << 1) | ((r_[kChrA16A15] & 3) << 2);
        mapChr(0x0000, kBank8k, chr);
        static constexpr Mirroring kModes[4] = {Mirroring::SingleLower, Mirroring::Horizontal,
                                                Mirroring::Vertical, Mirroring::SingleUpper};
        setMirroring(kModes[(r_[kMirroring] >> 1) & 3]);
    }

    uint8_t r_[8] = {};
    uint8_t index_ = 0;
};
} // namespace

std::unique_ptr<Board> makeSachenSa020a(const CartImage& image) {
    return std::make_unique<SachenSa020a>(image);
}

} // namespace zsim::boards
