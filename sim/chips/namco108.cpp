// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/namco108.h"

namespace zsim {

namespace {
constexpr uint16_t kRegisterMask = 0xE001;
constexpr uint16_t kBankSelect = 0x8000;
constexpr uint16_t kBankData = 0x8001;
constexpr uint8_t kSelectMask = 0x07;
constexpr uint8_t kWidth[8] = {0x3E, 0x3E, 0x3F, 0x3F, 0x3F, 0x3F, 0x0F, 0x0F};
} // namespace

void Namco108::write(uint16_t addr, uint8_t value) {
    switch (addr & kRegisterMask) {
    case kBankSelect:
        select_ = value & kSelectMask;
        break;
    case kBankData:
        r_[select_] = value & kWidth[select_];
        break;
    default:
        break;
    }
}

int Namco108::prgBank(int slot) const {
    switch (slot) {
    case 0:
        return r_[kR6];
    case 1:
        return r_[kR7];
    case 2:
        return -2;
    default:
        return -1;
    }
}

int Namco108::chrBank(int slot) const {
    // R0 and R1 cover two 1 KiB slots each, PPU A10 filling in the low bit.
    if (slot < 4) return r_[slot >> 1] | (slot & 1);
    return r_[kR2 + slot - 4];
}

} // namespace zsim
