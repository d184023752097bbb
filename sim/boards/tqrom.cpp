// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 119: MMC3 on NES-TQROM (64 KiB CHR ROM and 8 KiB CHR RAM side by side, bank bit 6 picks).
#include "sim/boards/boards.h"
#include "sim/chips/mmc3.h"

#include <vector>

namespace zsim::boards {

namespace {
constexpr uint32_t kChrRamBytes = 8 * 1024;
constexpr int kRamSelect = 0x40; // CHR A16 drives the chip selects
constexpr int kRomBankMask = 0x3F;
constexpr int kRamBankMask = 0x07;
constexpr int kSlots = 8;

class Tqrom : public ChipBoard<Mmc3> {
  public:
    explicit Tqrom(const CartImage& image) : ChipBoard(image), chrRam_(kChrRamBytes, 0) {
        chip_.setHorizontalMirroring(!image.vertical);
        apply();
    }

    uint8_t ppuRead(uint16_t addr) override {
        const int ram = ramOffset(addr);
        return ram < 0 ? Board::ppuRead(addr) : chrRam_[static_cast<uint32_t>(ram)];
    }

    void ppuWrite(uint16_t addr, uint8_t value) override {
        const int ram = ramOffset(addr);
        if (ram >= 0) chrRam_[static_cast<uint32_t>(ram)] = value;
    }

  private:
    // Where a pattern-table address lands in the CHR RAM, or -1 for the ROM.
    int ramOffset(uint16_t addr) const {
        if (addr >= kPpuPatternEnd) return -1;
        const int bank = ramBank_[addr / kBank1k];
        return bank < 0 ? -1 : bank * static_cast<int>(kBank1k) + (addr & (kBank1k - 1));
    }

    int chrBank(int slot) const override { return chip_.chrBank(slot) & kRomBankMask; }

    void applyWiring() override {
        for (int slot = 0; slot < kSlots; ++slot) {
            const int bank = chip_.chrBank(slot);
            ramBank_[slot] = (bank & kRamSelect) ? (bank & kRamBankMask) : -1;
        }
        setMirroring(chip_.horizontalMirroring() ? Mirroring::Horizontal : Mirroring::Vertical);
    }

    std::vector<uint8_t> chrRam_;
    int ramBank_[kSlots] = {};
};
} // namespace

std::unique_ptr<Board> makeTqrom(const CartImage& image) {
    return std::make_unique<Tqrom>(image);
}

} // namespace zsim::boards
