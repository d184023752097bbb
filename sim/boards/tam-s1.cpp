// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 97: Irem TAM-S1 (last 16 KiB fixed at $8000, switchable 16 KiB at $C000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kSwitchWindow = 0xC000;
constexpr uint16_t kRegisterEnd = 0xC000; // the chip decodes $8000-$BFFF only
constexpr uint8_t kPrgBankMask = 0x1F;
constexpr uint8_t kMirroringMask = 0xC0;
constexpr int kMirroringShift = 6;

class TamS1 : public Board {
  public:
    explicit TamS1(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, -1);
        // The register powers on undefined; the last bank at $C000 too puts
        // the vectors where the CPU reads them.
        select(kPrgBankMask);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (addr < kRegisterEnd) select(value);
    }

  private:
    void select(uint8_t value) {
        static constexpr Mirroring kMirroring[4] = {Mirroring::SingleLower, Mirroring::Horizontal,
                                                    Mirroring::Vertical, Mirroring::SingleUpper};
        mapPrg(kSwitchWindow, kBank16k, value & kPrgBankMask);
        setMirroring(kMirroring[(value & kMirroringMask) >> kMirroringShift]);
    }
};
} // namespace

std::unique_ptr<Board> makeTamS1(const CartImage& image) {
    return std::make_unique<TamS1>(image);
}

} // namespace zsim::boards
