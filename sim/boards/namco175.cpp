// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 210: NAMCOT-175 (save RAM enabled at $C000) and NAMCOT-340 (no RAM, mirroring in $E000).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
// Each register answers across 2 KiB of address space.
constexpr uint16_t kRegisterMask = 0xF800;
constexpr uint16_t kChrLast = 0xB800;    // $8000-$B800: 1 KiB at PPU $0000-$1C00
constexpr uint16_t kRamControl = 0xC000; // Namco 175 only
constexpr uint16_t kPrg0 = 0xE000;       // bits 0-5; on the 340 bits 6-7 pick the mirroring
constexpr uint16_t kPrg1 = 0xE800;
constexpr uint16_t kPrg2 = 0xF000;
constexpr uint8_t kPrgBankMask = 0x3F;
constexpr uint8_t kRamEnable = 0x01;

class Namco175 : public Board {
  public:
    // The one game of the number with save RAM is on a 175; a board built
    // from an image without a battery stands for the 340, whose $C000 is no
    // register and whose $6000-$7FFF stays open.
    explicit Namco175(const CartImage& image)
        : Board(image, kSaveRamBytes), has175Ram_(image.battery) {
        saveRamEnabled_ = false;
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const uint16_t reg = addr & kRegisterMask;
        if (reg <= kChrLast) {
            chr_[(reg - kPrgStart) / 0x800] = value;
        } else if (reg == kRamControl) {
            saveRamEnabled_ = has175Ram_ && (value & kRamEnable);
        } else if (reg == kPrg0) {
            prg_[0] = value & kPrgBankMask;
        } else if (reg == kPrg1) {
            prg_[1] = value & kPrgBankMask;
        } else if (reg == kPrg2) {
            prg_[2] = value & kPrgBankMask;
        }
        apply();
    }

  private:
    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot]; });
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
    }

    bool has175Ram_;
    // Power-on contents are undefined; distinct banks in every window.
    uint8_t prg_[3] = {0, 1, 2};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
};
} // namespace

std::unique_ptr<Board> makeNamco175(const CartImage& image) {
    return std::make_unique<Namco175>(image);
}

} // namespace zsim::boards
