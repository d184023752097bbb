// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 67: SUNSOFT-3 (16 KiB PRG bank at $8000, four 2 KiB CHR banks).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
// One register in every other 2 KiB: $8800, $9800, ... $F800.
constexpr uint16_t kRegisterMask = 0xF800;
constexpr uint16_t kChr0 = 0x8800; // $8800, $9800, $A800, $B800: PPU $0000, $0800, $1000, $1800
constexpr uint16_t kChr3 = 0xB800;
constexpr uint16_t kIrqCounter = 0xC800;
constexpr uint16_t kIrqEnable = 0xD800;
constexpr uint16_t kMirroring = 0xE800;
constexpr uint16_t kPrgSelect = 0xF800;
constexpr uint8_t kPrgBankMask = 0x0F;
constexpr uint8_t kMirroringBits = 0x03;
constexpr uint16_t kFixedWindow = 0xC000;

// Writes go straight into the mapping and no register copy is kept, so the constructor has to give
// each window its first bank.
class Sunsoft3 : public Board {
  public:
    explicit Sunsoft3(const CartImage& image) : Board(image, 0) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
        mapChrSlots(kBank2k, [](int slot) { return slot; });
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint16_t reg = addr & kRegisterMask;
        // Masking leaves multiples of $0800, so $9000, $A000 and $B000 also fall in this range.
        // The $0800 test rejects them; without it a write to $9000 would remap PPU $0000.
        if (reg >= kChr0 && reg <= kChr3 && (reg & 0x0800)) {
            // For $A800 the difference is $2000, which shifts down to slot 2 and so PPU $1000. The
            // whole byte is passed as the bank number.
            mapChr(static_cast<uint16_t>(((reg - kChr0) >> 12) * kBank2k), kBank2k, value);
        } else if (reg == kMirroring) {
            static constexpr Mirroring kModes[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
            // The two-bit mask keeps the index inside the four-entry table.
            setMirroring(kModes[value & kMirroringBits]);
        } else if (reg == kPrgSelect) {
            // Only the $8000 window moves: $12 selects bank 2, while $C000 keeps the last bank
            // mapped at construction.
            mapPrg(kPrgStart, kBank16k, value & kPrgBankMask);
        } else if (reg == kIrqCounter || reg == kIrqEnable) {
            // IRQ: accepted, no interrupt line on the reader.
        }
    }
};
} // namespace

std::unique_ptr<Board> makeSunsoft3(const CartImage& image) {
    return std::make_unique<Sunsoft3>(image);
}

} // namespace zsim::boards
