// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/vrc6.h"

namespace zsim {

namespace {
constexpr uint32_t kSaveRamBytes = 8 * 1024;
constexpr uint16_t kGroupMask = 0xF000;
constexpr uint16_t kPrg16 = 0x8000; // 16 KiB bank at $8000-$BFFF
constexpr uint16_t kPpuControlGroup = 0xB000;
constexpr int kPpuControlSelect = 3;  // $B003; $B000-$B002 are audio
constexpr uint16_t kPrg8 = 0xC000;    // 8 KiB bank at $C000-$DFFF
constexpr uint16_t kChrLow = 0xD000;  // R0-R3
constexpr uint16_t kChrHigh = 0xE000; // R4-R7

constexpr uint8_t kPrg16Mask = 0x0F;
constexpr uint8_t kPrg8Mask = 0x1F;
// $B003: W.PNMMDD
constexpr uint8_t kBankingMode = 0x03;
constexpr uint8_t kMirroringBits = 0x0C;
constexpr int kMirroringShift = 2;
constexpr uint8_t kA10FromPpu = 0x20; // 2 KiB banks take CHR A10 from PPU A10, else from R bit 0
constexpr uint8_t kRamEnable = 0x80;

constexpr uint16_t kFixedWindow = 0xE000;

class Vrc6 : public Board {
  public:
    Vrc6(const CartImage& image, bool linesSwapped)
        : Board(image, kSaveRamBytes), swapped_(linesSwapped) {
        apply();
    }

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        const int a0 = addr & 1, a1 = (addr >> 1) & 1;
        const int select = swapped_ ? (a0 << 1) | a1 : (a1 << 1) | a0;
        switch (addr & kGroupMask) {
        case kPrg16:
            prg16_ = value & kPrg16Mask;
            break;
        case kPpuControlGroup:
            if (select == kPpuControlSelect) control_ = value;
            break; // $B000-$B002: audio
        case kPrg8:
            prg8_ = value & kPrg8Mask;
            break;
        case kChrLow:
            r_[select] = value;
            break;
        case kChrHigh:
            r_[4 + select] = value;
            break;
        default:
            break; // audio ($9000-$A002) and the IRQ ($F000-$F002): no effect on the buses
        }
        apply();
    }

  private:
    // A 2 KiB pattern bank from one R register, in 1 KiB halves.
    int half(int r, int part) const {
        return (control_ & kA10FromPpu) ? (r_[r] & ~1) | part : r_[r];
    }

    void apply() {
        mapPrg(kPrgStart, kBank16k, prg16_);
        mapPrg(kPrg8, kBank8k, prg8_);
        mapPrg(kFixedWindow, kBank8k, -1);
        int bank[8];
        switch (control_ & kBankingMode) {
        case 0: // eight 1 KiB banks
            for (int s = 0; s < 8; ++s)
                bank[s] = r_[s];
            break;
        case 1: // R0-R3 as 2 KiB banks
            for (int s = 0; s < 8; ++s)
                bank[s] = half(s >> 1, s & 1);
            break;
        default: // R0-R3 1 KiB at $0000, R4-R5 2 KiB at $1000
            for (int s = 0; s < 4; ++s)
                bank[s] = r_[s];
            for (int s = 4; s < 8; ++s)
                bank[s] = half(4 + ((s - 4) >> 1), s & 1);
            break;
        }
        for (int s = 0; s < 8; ++s)
            mapChr(static_cast<uint16_t>(s * kBank1k), kBank1k, bank[s]);
        static constexpr Mirroring kMirroring[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                    Mirroring::SingleLower, Mirroring::SingleUpper};
        setMirroring(kMirroring[(control_ & kMirroringBits) >> kMirroringShift]);
        saveRamEnabled_ = control_ & kRamEnable;
    }

    bool swapped_;
    // Power-on contents are undefined; distinct banks in every window, RAM off.
    uint8_t prg16_ = 0;
    uint8_t prg8_ = 2;
    uint8_t control_ = 0;
    uint8_t r_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
};
} // namespace

std::unique_ptr<Board> makeVrc6Board(const CartImage& image, bool linesSwapped) {
    return std::make_unique<Vrc6>(image, linesSwapped);
}

} // namespace zsim
