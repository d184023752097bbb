// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/x1005.h"

namespace zsim {

namespace {
constexpr uint16_t kChr2k0 = 0x7EF0;
constexpr uint16_t kChr1k0 = 0x7EF2;
constexpr uint16_t kMirroring = 0x7EF6; // $7EF6-$7EFF: each register answers at two addresses
constexpr uint16_t kRamEnable = 0x7EF8;
constexpr uint16_t kPrg0 = 0x7EFA;
constexpr uint16_t kPairMask = 0xFFFE;
constexpr uint8_t kChr2kMask = 0xFE; // a 2 KiB bank in 1 KiB units: bit 0 is not wired
constexpr int kSlotsPer2k = 2;
constexpr int kFirstChr1kSlot = 4;
} // namespace

void X1005::write(uint16_t addr, uint8_t value) {
    if (addr < kRegistersStart || addr >= kRamStart) return;
    if (addr < kChr1k0) {
        chr2k_[addr - kChr2k0] = value;
    } else if (addr < kMirroring) {
        chr1k_[addr - kChr1k0] = value;
    } else {
        const uint16_t reg = addr & kPairMask;
        if (reg == kMirroring) {
            mirroring_ = value;
        } else if (reg == kRamEnable) {
            ramKey_ = value;
        } else {
            prg_[(reg - kPrg0) / 2] = value;
        }
    }
}

int X1005::prgBank(int slot) const {
    return slot < 3 ? prg_[slot] : -1;
}

uint8_t X1005::chrRegister(int slot) const {
    return slot < kFirstChr1kSlot ? chr2k_[slot / kSlotsPer2k] : chr1k_[slot - kFirstChr1kSlot];
}

int X1005::chrBank(int slot) const {
    if (slot < kFirstChr1kSlot)
        return (chr2k_[slot / kSlotsPer2k] & kChr2kMask) + slot % kSlotsPer2k;
    return chr1k_[slot - kFirstChr1kSlot];
}

} // namespace zsim
