// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 34: AVE NINA-001 (32 KiB PRG bank at $7FFD, two 4 KiB CHR ROM banks at $7FFE/$7FFF).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint16_t kPrgSelect = 0x7FFD;
constexpr uint16_t kChrLowSelect = 0x7FFE;
constexpr uint16_t kChrHighSelect = 0x7FFF;
constexpr uint8_t kPrgMask = 0x01;
constexpr uint8_t kChrMask = 0x0F;
constexpr uint16_t kUpperPatternTable = 0x1000;

// The board's 8 KiB work RAM at $6000 has no battery; it is not modelled, so
// the registers read as open bus like the rest of $6000-$7FFF.
class Nina001 : public Board {
  public:
    explicit Nina001(const CartImage& image) : Board(image, 0) {
        // The registers power on undefined; the last PRG bank holds the
        // reset vector.
        mapPrg(kPrgStart, kBank32k, -1);
        mapChr(0x0000, kBank4k, 0);
        mapChr(kUpperPatternTable, kBank4k, 1);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        switch (addr) {
        case kPrgSelect:
            mapPrg(kPrgStart, kBank32k, value & kPrgMask);
            break;
        case kChrLowSelect:
            mapChr(0x0000, kBank4k, value & kChrMask);
            break;
        case kChrHighSelect:
            mapChr(kUpperPatternTable, kBank4k, value & kChrMask);
            break;
        default:
            break;
        }
    }
};
} // namespace

std::unique_ptr<Board> makeNina001(const CartImage& image) {
    return std::make_unique<Nina001>(image);
}

} // namespace zsim::boards
