// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 37: PAL-ZZ (Super Mario Bros. + Tetris + Nintendo World Cup): MMC3 with a 3-bit outer
// register.
#include "sim/boards/boards.h"
#include "sim/boards/mmc3-outer.h"

namespace zsim::boards {

namespace {
constexpr uint8_t kOuterBits = 0x07;
constexpr uint8_t kForceA16 = 0x03; // BB = 3 forces PRG A16 high
constexpr uint8_t kQ = 0x04;        // PRG and CHR A17; gates the MMC3's PRG A16
constexpr int kInnerPrgBits = 0x07;
constexpr int kMmc3A16 = 0x08;
constexpr int kA16 = 8;  // in 8 KiB banks
constexpr int kA17 = 16; // in 8 KiB banks
constexpr int kInnerChrBits = 0x7F;
constexpr int kChrA17 = 128; // in 1 KiB banks

class PalZz : public Mmc3OuterBoard {
  public:
    explicit PalZz(const CartImage& image) : Mmc3OuterBoard(image, kOuterBits) {
        // The register clears on reset, which starts the menu in the first
        // 64 KiB; the device shows the last bank: the value 7.
        outer_ = kOuterBits;
        apply();
    }

  private:
    int prgBank(int mmc3Bank) const override {
        const bool q = outer_ & kQ;
        const bool a16 = (outer_ & kForceA16) == kForceA16 || (q && (mmc3Bank & kMmc3A16));
        return (q ? kA17 : 0) + (a16 ? kA16 : 0) + (mmc3Bank & kInnerPrgBits);
    }
    int chrBank(int mmc3Bank) const override {
        return ((outer_ & kQ) ? kChrA17 : 0) + (mmc3Bank & kInnerChrBits);
    }
};
} // namespace

std::unique_ptr<Board> makePalZz(const CartImage& image) {
    return std::make_unique<PalZz>(image);
}

} // namespace zsim::boards
