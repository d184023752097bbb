// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/tc0190.h"

namespace zsim {

namespace {
constexpr int kFirstChr2k = 2;
constexpr int kFirstChr1k = 4;
constexpr int kSlotsPer2k = 2;
} // namespace

void Tc0190::write(int reg, uint8_t value) {
    if (reg < kFirstChr2k) {
        prg_[reg] = value & kPrgBankMask;
    } else if (reg < kFirstChr1k) {
        chr2k_[reg - kFirstChr2k] = value;
    } else if (reg < kRegisters) {
        chr1k_[reg - kFirstChr1k] = value;
    }
}

int Tc0190::prgBank(int slot) const {
    switch (slot) {
    case 0:
    case 1:
        return prg_[slot];
    case 2:
        return -2;
    default:
        return -1;
    }
}

int Tc0190::chrBank(int slot) const {
    // Unlike the MMC3, a 2 KiB register counts 2 KiB units: all eight bits
    // are address lines.
    if (slot < kFirstChr1k) return chr2k_[slot / kSlotsPer2k] * kSlotsPer2k + slot % kSlotsPer2k;
    return chr1k_[slot - kFirstChr1k];
}

} // namespace zsim
