// SPDX-License-Identifier: GPL-3.0-or-later
// Mapper 105: MMC1 on NES-EVENT (Nintendo World Championships 1990), 8 KiB CHR RAM.
#include "sim/boards/boards.h"
#include "sim/boards/sxrom.h"

namespace zsim::boards {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024; // work RAM, no battery
constexpr int kChipBanks = 8;                // 16 KiB banks in one 128 KiB chip
constexpr uint8_t kShiftReset = 0x80;
constexpr uint16_t kRegisterMask = 0xE000; // the fifth serial write's A13-A14 pick the register
constexpr uint16_t kChr0Register = 0xA000;

// CHR register 0 bits, since the CHR RAM is not banked.
constexpr uint8_t kTimerReset = 0x10; // 1 holds the timer cleared; 0 lets it run
constexpr uint8_t kUpperChip = 0x08; // 0: 32 KiB from the first chip, 1: MMC1 banking in the second
constexpr uint8_t kLowerBankMask = 0x06;
constexpr int kLowerBankShift = 1;

class NesEvent : public Mmc1Board {
  public:
    // At power-on the first 32 KiB of the first chip is wired in, whatever
    // the MMC1 registers say, until the timer reset bit goes 0 and then 1.
    explicit NesEvent(const CartImage& image) : Mmc1Board(image, kSaveRamBytes, Mmc1()) {
        mapPrg(kPrgStart, kBank32k, 0);
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        if (!mmc1_.write(addr, value)) return;
        const bool chr0Loaded = !(value & kShiftReset) && (addr & kRegisterMask) == kChr0Register;
        if (chr0Loaded) {
            if (!(mmc1_.chr0() & kTimerReset))
                sawTimerRun_ = true;
            else if (sawTimerRun_)
                unlocked_ = true;
        }
        apply();
    }

  private:
    void apply() override {
        const uint8_t outer = mmc1_.chr0();
        if (!unlocked_) {
            mapPrg(kPrgStart, kBank32k, 0);
        } else if (!(outer & kUpperChip)) {
            mapPrg(kPrgStart, kBank32k, (outer & kLowerBankMask) >> kLowerBankShift);
        } else {
            mapPrgModes(kChipBanks, 2 * kChipBanks - 1, kChipBanks - 1);
        }
        setChipMirroring();
        saveRamEnabled_ = !(mmc1_.prg() & Mmc1::kPrgRamDisable);
    }

    bool sawTimerRun_ = false;
    bool unlocked_ = false;
};
} // namespace

std::unique_ptr<Board> makeNesEvent(const CartImage& image) {
    return std::make_unique<NesEvent>(image);
}

} // namespace zsim::boards
