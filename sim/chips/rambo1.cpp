// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/rambo1.h"

namespace zsim {

namespace {
constexpr uint16_t kRegisterMask = 0xE001;
constexpr uint16_t kBankSelect = 0x8000;
constexpr uint16_t kBankData = 0x8001;
constexpr uint16_t kMirroring = 0xA000;
// $C000/$C001 IRQ latch and mode, $E000/$E001 IRQ acknowledge and enable.
constexpr int kR6 = 6;
constexpr int kR7 = 7;
constexpr int kR8 = 8;
constexpr int kR9 = 9;
constexpr int kRF = 15;
} // namespace

void Rambo1::write(uint16_t addr, uint8_t value) {
    switch (addr & kRegisterMask) {
    case kBankSelect:
        bankSelect_ = value;
        break;
    case kBankData:
        r_[bankSelect_ & kSelectRegister] = value;
        break;
    case kMirroring:
        mirroring_ = value;
        break;
    default:
        break;
    }
}

int Rambo1::prgBank(int slot) const {
    const bool shifted = bankSelect_ & kSelectPrgMode;
    switch (slot) {
    case 0:
        return shifted ? r_[kRF] : r_[kR6];
    case 1:
        return shifted ? r_[kR6] : r_[kR7];
    case 2:
        return shifted ? r_[kR7] : r_[kRF];
    default:
        return -1;
    }
}

int Rambo1::chrBank(int slot) const {
    const int s = (bankSelect_ & kSelectChrInvert) ? slot ^ 4 : slot;
    if (s >= 4) return r_[s - 2]; // R2-R5 at $1000-$1C00
    if (bankSelect_ & kSelectChr1k) {
        static constexpr int kOneK[4] = {0, kR8, 1, kR9};
        return r_[kOneK[s]];
    }
    // 2 KiB banks as on the MMC3: the low bit comes from PPU A10.
    return (r_[s >> 1] & 0xFE) | (s & 1);
}

} // namespace zsim
