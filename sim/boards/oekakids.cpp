// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 96: Bandai Oeka Kids (BANDAI-OEKAKIDS): 32 KiB PRG banks, 32 KiB CHR RAM banked by the
// PPU's nametable fetches.
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kChrRamBytes = 32 * 1024;
constexpr uint8_t kPrgBits = 0x03;
constexpr uint8_t kOuterChr = 0x04; // 16 KiB half of the CHR RAM
constexpr int kInnerBanks = 4;      // 4 KiB banks in a 16 KiB half
constexpr int kFixedInner = 3;      // PPU $1000-$1FFF
constexpr uint16_t kUpperPatternTable = 0x1000;
// A 7474 latches PPU A9-A8 whenever A13-A12 turn to 10: the first nametable
// fetch after pattern fetches, whatever the read or write strobes do.
constexpr uint16_t kSelectLines = 0x3000;
constexpr uint16_t kNametableLines = 0x2000;
constexpr int kInnerShift = 8;

class OekaKids : public Board {
  public:
    explicit OekaKids(const CartImage& image) : Board(image, 0) {
        chr_.assign(kChrRamBytes, 0);
        setChrSize(kChrRamBytes);
        // The latch powers on undefined; PRG bits set show the last bank.
        outer_ = kPrgBits;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        outer_ = latchedValue(addr, value);
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        watch(addr);
        return Board::ppuRead(addr);
    }

    void ppuWrite(uint16_t addr, uint8_t value) override {
        watch(addr);
        Board::ppuWrite(addr, value);
    }

  private:
    void watch(uint16_t addr) {
        const bool nametable = (addr & kSelectLines) == kNametableLines;
        if (nametable && !lastNametable_) {
            inner_ = (addr >> kInnerShift) & (kInnerBanks - 1);
            apply();
        }
        lastNametable_ = nametable;
    }

    void apply() {
        mapPrg(kPrgStart, kBank32k, outer_ & kPrgBits);
        const int half = (outer_ & kOuterChr) ? kInnerBanks : 0;
        mapChr(0x0000, kBank4k, half + inner_);
        mapChr(kUpperPatternTable, kBank4k, half + kFixedInner);
    }

    uint8_t outer_ = 0;
    int inner_ = 0;
    bool lastNametable_ = false;
};
} // namespace

std::unique_ptr<Board> makeOekaKids(const CartImage& image) {
    return std::make_unique<OekaKids>(image);
}

} // namespace zsim::boards
