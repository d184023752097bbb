// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/vrc24.h"

namespace zsim {

namespace {
constexpr uint16_t kGroupMask = 0xF000; // A15-A12 choose the register group
constexpr uint16_t kPrg0 = 0x8000;
constexpr uint16_t kControl = 0x9000;
constexpr uint16_t kPrg1 = 0xA000;
constexpr uint16_t kChrFirst = 0xB000; // $B000-$E003: two CHR banks per group
constexpr uint16_t kChrLast = 0xE000;
constexpr uint16_t kIrq = 0xF000;

constexpr uint8_t kPrgBankMask = 0x1F;
constexpr uint8_t kLowNibble = 0x0F;
constexpr uint8_t kVrc2HighMask = 0x0F; // CHR A14-A17
constexpr uint8_t kVrc4HighMask = 0x1F; // CHR A14-A18
constexpr int kHighShift = 4;
constexpr int kSelectMirroring2 = 1; // VRC4 answers $9000 and $9001 with the mirroring
constexpr int kSelectControl = 2;    // VRC4 $9002 and $9003: PRG swap mode and save RAM
constexpr uint8_t kSwapMode = 0x02;  // $8000 fixed to the second-last bank, PRG0 at $C000
constexpr uint8_t kRamEnable = 0x01;

constexpr uint16_t kSecondWindow = 0xA000;
constexpr uint16_t kThirdWindow = 0xC000;

class Vrc24 : public Board {
  public:
    Vrc24(const CartImage& image, const Vrc24Wiring& wiring, uint32_t saveRamBytes)
        : Board(image, saveRamBytes), wiring_(wiring) {
        setMirroring(image.vertical ? Mirroring::Vertical : Mirroring::Horizontal);
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const int select =
            ((addr & wiring_.selectA0) ? 1 : 0) | ((addr & wiring_.selectA1) ? 2 : 0);
        const uint16_t group = addr & kGroupMask;
        if (group == kPrg0) {
            prg_[0] = value & kPrgBankMask;
        } else if (group == kPrg1) {
            prg_[1] = value & kPrgBankMask;
        } else if (group == kControl) {
            writeControl(select, value);
        } else if (group >= kChrFirst && group <= kChrLast) {
            const int bank = ((group - kChrFirst) >> 12) * 2 + (select >> 1);
            if (select & 1) {
                const uint8_t high = value & (wiring_.vrc4 ? kVrc4HighMask : kVrc2HighMask);
                chr_[bank] =
                    static_cast<uint16_t>((chr_[bank] & kLowNibble) | (high << kHighShift));
            } else {
                chr_[bank] =
                    static_cast<uint16_t>((chr_[bank] & ~kLowNibble) | (value & kLowNibble));
            }
        } else if (group == kIrq) {
            // IRQ latch and control: accepted, no interrupt line on the reader.
        }
        apply();
    }

  private:
    void writeControl(int select, uint8_t value) {
        static constexpr Mirroring kVrc4Mirroring[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                        Mirroring::SingleLower,
                                                        Mirroring::SingleUpper};
        if (!wiring_.vrc4) {
            setMirroring((value & 1) ? Mirroring::Horizontal : Mirroring::Vertical);
        } else if (select <= kSelectMirroring2) {
            setMirroring(kVrc4Mirroring[value & 3]);
        } else if (select >= kSelectControl) {
            control_ = value & (kSwapMode | kRamEnable);
        }
    }

    void apply() {
        const bool swapped = wiring_.vrc4 && (control_ & kSwapMode);
        mapPrg(kPrgStart, kBank8k, swapped ? -2 : prg_[0]);
        mapPrg(kSecondWindow, kBank8k, prg_[1]);
        mapPrg(kThirdWindow, kBank8k, swapped ? prg_[0] : -2);
        mapPrg(0xE000, kBank8k, -1);
        for (int slot = 0; slot < 8; ++slot)
            mapChr(static_cast<uint16_t>(slot * kBank1k), kBank1k,
                   wiring_.chrA10Unused ? chr_[slot] >> 1 : chr_[slot]);
        saveRamEnabled_ = !wiring_.vrc4 || (control_ & kRamEnable);
    }

    Vrc24Wiring wiring_;
    // Power-on contents are undefined; distinct banks in every window.
    uint8_t prg_[2] = {0, 1};
    uint16_t chr_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t control_ = 0; // save RAM off until enabled
};
} // namespace

std::unique_ptr<Board> makeVrc24Board(const CartImage& image, const Vrc24Wiring& wiring,
                                      uint32_t saveRamBytes) {
    return std::make_unique<Vrc24>(image, wiring, saveRamBytes);
}

} // namespace zsim
