// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 5: MMC5 on ExROM (EKROM, ELROM, ETROM, EWROM), PRG RAM as two 32 KiB chips.
#include "sim/boards/boards.h"
#include "sim/chips/mmc5.h"

namespace zsim::boards {

namespace {
// The MMC5's PRG RAM page bit 2 selects the second chip, bits 0-1 the 8 KiB
// page inside it. With two 32 KiB chips every page exists, so the model holds
// the layouts of all ExROM boards: EKROM's 8 KiB is page 0, ETROM's two
// 8 KiB chips are pages 0 and 4, EWROM's 32 KiB chip is pages 0-3.
constexpr uint32_t kPrgRamBytes = Mmc5::kRamPages * kBank8k;
constexpr int kWindows = 4;

class Exrom : public Board {
  public:
    explicit Exrom(const CartImage& image) : Board(image, kPrgRamBytes) { apply(); }

    uint8_t cpuRead(uint16_t addr) override {
        if (addr >= kPrgStart) {
            const Mmc5::PrgWindow w = mmc5_.prgWindow(window(addr));
            return w.rom ? Board::cpuRead(addr) : saveRam()[ramOffset(w.bank, addr)];
        }
        if (addr >= kSaveRamStart) return saveRam()[ramOffset(mmc5_.ramPage(), addr)];
        uint8_t value = kOpenBus;
        return mmc5_.read(addr, value) ? value : kOpenBus;
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr >= kSaveRamStart) {
            // PRG ROM ignores writes; the registers all lie below $6000.
            const Mmc5::PrgWindow w = addr >= kPrgStart ? mmc5_.prgWindow(window(addr))
                                                        : Mmc5::PrgWindow{false, mmc5_.ramPage()};
            if (!w.rom && mmc5_.ramWritable()) saveRam()[ramOffset(w.bank, addr)] = value;
            return;
        }
        mmc5_.write(addr, value);
        apply();
    }

  private:
    static int window(uint16_t addr) { return (addr - kPrgStart) / kBank8k; }
    static uint32_t ramOffset(int page, uint16_t addr) {
        return static_cast<uint32_t>(page % Mmc5::kRamPages) * kBank8k + (addr & (kBank8k - 1));
    }

    void apply() {
        for (int slot = 0; slot < kWindows; ++slot) {
            const Mmc5::PrgWindow w = mmc5_.prgWindow(slot);
            if (w.rom) mapPrg(static_cast<uint16_t>(kPrgStart + slot * kBank8k), kBank8k, w.bank);
        }
        mapChrSlots(kBank1k, [this](int slot) { return mmc5_.chrBank(slot); });
        setMirroring(mirroringOf(mmc5_.nametableMapping()));
    }

    // The closest soldered arrangement; ExRAM and fill-mode quadrants are
    // reported as four screens.
    Mirroring mirroringOf(uint8_t mapping) const {
        constexpr uint8_t kSingleLower = 0x00, kSingleUpper = 0x55;
        constexpr uint8_t kVertical = 0x44, kHorizontal = 0x50;
        switch (mapping) {
        case kSingleLower:
            return Mirroring::SingleLower;
        case kSingleUpper:
            return Mirroring::SingleUpper;
        case kVertical:
            return Mirroring::Vertical;
        case kHorizontal:
            return Mirroring::Horizontal;
        default:
            return Mirroring::FourScreen;
        }
    }

    Mmc5 mmc5_;
};
} // namespace

std::unique_ptr<Board> makeExrom(const CartImage& image) {
    return std::make_unique<Exrom>(image);
}

} // namespace zsim::boards
