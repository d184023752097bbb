// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 19: NAMCOT-163 and Namco 129 (three 8 KiB PRG banks, 1 KiB CHR banks, 8 KiB save RAM).
#include "sim/boards/boards.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
// Each register answers across 2 KiB of address space.
constexpr uint16_t kRegisterMask = 0xF800;
constexpr uint16_t kChrLast = 0xB800; // $8000-$B800: 1 KiB at PPU $0000-$1C00
constexpr uint16_t kPrg0 = 0xE000;    // bits 0-5: $8000; bit 6 silences the audio
constexpr uint16_t kPrg1 = 0xE800;    // bits 0-5: $A000; bits 6-7 keep CHR ROM in each half
constexpr uint16_t kPrg2 = 0xF000;    // bits 0-5: $C000
constexpr uint16_t kProtect = 0xF800; // save RAM write protect, audio RAM address
constexpr uint8_t kPrgBankMask = 0x3F;
constexpr uint8_t kLowHalfRom = 0x40;  // banks $E0-$FF at PPU $0000-$0FFF stay CHR ROM
constexpr uint8_t kHighHalfRom = 0x80; // the same for PPU $1000-$1FFF
// CHR values $E0-$FF select the console's nametable RAM unless the half
// keeps CHR ROM; the reader has no such RAM behind the PPU bus.
constexpr uint8_t kNametableBanks = 0xE0;
// $F800: writes reach the save RAM only while the high nibble is 0100, and
// then only the 2 KiB quarters whose bit in the low nibble is clear.
constexpr uint8_t kProtectKeyMask = 0xF0;
constexpr uint8_t kProtectKey = 0x40;
constexpr uint32_t kProtectQuarter = 2 * 1024;

class Namco163 : public Board {
  public:
    explicit Namco163(const CartImage& image) : Board(image, kSaveRamBytes) { apply(); }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kSaveRamStart && addr < kPrgStart) {
            saveRamWritable_ = (protect_ & kProtectKeyMask) == kProtectKey &&
                               !(protect_ & (1 << ((addr - kSaveRamStart) / kProtectQuarter)));
            return Board::cpuWrite(addr, value);
        }
        if (addr < kPrgStart) return; // $4800 audio data, $5000/$5800 IRQ
        const uint16_t reg = addr & kRegisterMask;
        if (reg <= kChrLast) {
            chr_[(reg - kPrgStart) / 0x800] = value;
        } else if (reg == kPrg0) {
            prg_[0] = value & kPrgBankMask;
        } else if (reg == kPrg1) {
            prg_[1] = value & kPrgBankMask;
            chrRom_ = value & (kLowHalfRom | kHighHalfRom);
        } else if (reg == kPrg2) {
            prg_[2] = value & kPrgBankMask;
        } else if (reg == kProtect) {
            protect_ = value;
        }
        // $C000-$D800 choose the nametables, which the reader cannot see.
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        if (addr < kPpuPatternEnd && nametableRam(addr >> 10)) return kOpenBus;
        return Board::ppuRead(addr);
    }

  private:
    bool nametableRam(int slot) const {
        const uint8_t keep = slot < 4 ? kLowHalfRom : kHighHalfRom;
        return chr_[slot] >= kNametableBanks && !(chrRom_ & keep);
    }

    void apply() {
        mapPrgFixedLast([this](int slot) { return prg_[slot]; });
        mapChrSlots(kBank1k, [this](int slot) { return chr_[slot]; });
    }

    // Power-on contents are undefined; distinct banks in every window and
    // the save RAM write-protected.
    uint8_t prg_[3] = {0, 1, 2};
    uint8_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t chrRom_ = 0;
    uint8_t protect_ = 0;
};
} // namespace

std::unique_ptr<Board> makeNamco163(const CartImage& image) {
    return std::make_unique<Namco163>(image);
}

} // namespace zsim::boards
