// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 189: MMC3 clones whose PRG comes from a 32 KiB bank register at $4120-$7FFF (Thunder
// Warrior, Master Fighter).
#include "sim/boards/boards.h"
#include "sim/chips/mmc3.h"

namespace zsim::boards {

namespace {
// The register sits behind a 74138 that sees A8 high on every known board;
// the two nibbles are ORed (boards wire one or the other).
constexpr uint16_t kRegisterStart = 0x4020;
constexpr uint16_t kRegisterLine = 0x0100;
constexpr int kNibble = 4;
constexpr uint8_t kNibbleBits = 0x0F;

class Mmc3Prg32k : public Board {
  public:
    explicit Mmc3Prg32k(const CartImage& image) : Board(image, 0) {
        mmc3_.setHorizontalMirroring(!image.vertical);
        // The register powers on undefined; all ones shows the last bank.
        prg_ = 0xFF;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kPrgStart) {
            mmc3_.write(addr, value);
        } else if (addr >= kRegisterStart && (addr & kRegisterLine)) {
            prg_ = value;
        } else {
            return;
        }
        apply();
    }

  private:
    void apply() {
        mapPrg(kPrgStart, kBank32k, (prg_ >> kNibble) | (prg_ & kNibbleBits));
        mapChrSlots(kBank1k, [this](int slot) { return mmc3_.chrBank(slot); });
        setMirroring(mmc3_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    Mmc3 mmc3_;
    uint8_t prg_ = 0;
};
} // namespace

std::unique_ptr<Board> makeMmc3Prg32k(const CartImage& image) {
    return std::make_unique<Mmc3Prg32k>(image);
}

} // namespace zsim::boards
