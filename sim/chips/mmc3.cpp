// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/mmc3.h"

namespace zsim {

namespace {
// Register pairs, chosen by A14-A13 with A0 picking even/odd.
constexpr uint16_t kRegisterMask = 0xE001;
constexpr uint16_t kBankSelect = 0x8000;
constexpr uint16_t kBankData = 0x8001;
constexpr uint16_t kMirroring = 0xA000;
constexpr uint16_t kRamProtect = 0xA001;
constexpr uint16_t kIrqLatch = 0xC000;
constexpr uint16_t kIrqReload = 0xC001;
constexpr uint16_t kIrqDisable = 0xE000;
constexpr uint16_t kIrqEnable = 0xE001;
constexpr int kR6 = 6;
constexpr int kR7 = 7;
} // namespace

void Mmc3::write(uint16_t addr, uint8_t value) {
    switch (addr & kRegisterMask) {
    case kBankSelect:
        bankSelect_ = value;
        break;
    case kBankData:
        r_[bankSelect_ & kSelectRegister] = value;
        break;
    case kMirroring:
        mirroring_ = value & kMirrorHorizontal;
        break;
    case kRamProtect:
        ramProtect_ = value & (kRamEnable | kRamDenyWrites);
        break;
    case kIrqLatch:
        irqLatch_ = value;
        break;
    case kIrqReload:
        irqReload_ = true;
        break;
    case kIrqDisable:
        irqEnabled_ = false;
        break;
    case kIrqEnable:
        irqEnabled_ = true;
        break;
    default:
        break;
    }
}

int Mmc3::prgBank(int slot) const {
    const bool swapped = bankSelect_ & kSelectPrgMode;
    switch (slot) {
    case 0:
        return swapped ? -2 : r_[kR6] & kPrgBankMask;
    case 1:
        return r_[kR7] & kPrgBankMask;
    case 2:
        return swapped ? r_[kR6] & kPrgBankMask : -2;
    default:
        return -1;
    }
}

int Mmc3::chrBank(int slot) const {
    // Without inversion: R0, R1 are 2 KiB at $0000/$0800, R2-R5 1 KiB at $1000-$1C00.
    const int s = (bankSelect_ & kSelectChrInvert) ? slot ^ 4 : slot;
    if (s < 4) return (r_[s >> 1] & 0xFE) | (s & 1);
    return r_[s - 2];
}

} // namespace zsim
