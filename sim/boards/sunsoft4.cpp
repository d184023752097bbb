// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 68: SUNSOFT-4 and TENGEN-800042 (16 KiB PRG bank, 2 KiB CHR banks, 8 KiB save RAM).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
constexpr uint16_t kGroupMask = 0xF000;
constexpr uint16_t kChr0 = 0x8000; // $8000-$B000: 2 KiB at PPU $0000, $0800, $1000, $1800
constexpr uint16_t kChr3 = 0xB000;
constexpr uint16_t kControl = 0xE000; // mirroring, CHR ROM as nametables
constexpr uint16_t kPrgSelect = 0xF000;
constexpr uint8_t kPrgBankMask = 0x0F;
constexpr uint8_t kRamEnable = 0x10;
constexpr uint8_t kMirroringBits = 0x03;
constexpr uint16_t kFixedWindow = 0xC000;

class Sunsoft4 : public Board {
  public:
    explicit Sunsoft4(const CartImage& image) : Board(image, kSaveRamBytes) {
        mapPrg(kPrgStart, kBank16k, 0);
        mapPrg(kFixedWindow, kBank16k, -1);
        mapChrSlots(kBank2k, [](int slot) { return slot; });
        saveRamEnabled_ = false;
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint16_t group = addr & kGroupMask;
        if (group >= kChr0 && group <= kChr3) {
            mapChr(static_cast<uint16_t>(((group - kChr0) >> 12) * kBank2k), kBank2k, value);
        } else if (group == kControl) {
            static constexpr Mirroring kModes[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
            setMirroring(kModes[value & kMirroringBits]);
        } else if (group == kPrgSelect) {
            mapPrg(kPrgStart, kBank16k, value & kPrgBankMask);
            saveRamEnabled_ = value & kRamEnable;
        }
        // $C000 and $D000 choose the CHR ROM nametables, which the reader cannot see.
    }
};
} // namespace

std::unique_ptr<Board> makeSunsoft4(const CartImage& image) {
    return std::make_unique<Sunsoft4>(image);
}

} // namespace zsim::boards
