// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/chips/mmc2.h"

namespace zsim {

namespace {
constexpr int kRegisterShift = 12; // A15-A12 pick the register
constexpr uint16_t kPrgSelect = 0xA;
constexpr uint16_t kChr0Fd = 0xB;
constexpr uint16_t kChr0Fe = 0xC;
constexpr uint16_t kChr1Fd = 0xD;
constexpr uint16_t kChr1Fe = 0xE;
constexpr uint16_t kMirroring = 0xF;
constexpr uint8_t kPrgMask = 0x0F;
constexpr uint8_t kChrMask = 0x1F;
constexpr uint8_t kMirrorHorizontal = 0x01;
constexpr int kLatchFd = 0;
constexpr int kLatchFe = 1;

// The tile row addresses that set the latches: tile $FD or $FE, row 8 of the
// tile's 16 bytes, i.e. the first byte of its second bit plane.
constexpr uint16_t kTileFd = 0x0FD8;
constexpr uint16_t kTileFe = 0x0FE8;
constexpr uint16_t kTableBit = 0x1000;
constexpr uint16_t kTileRowMask = 0x0FF8; // the eight bytes of the plane
} // namespace

void Mmc2::write(uint16_t addr, uint8_t value) {
    switch (addr >> kRegisterShift) {
    case kPrgSelect:
        prg_ = value & kPrgMask;
        break;
    case kChr0Fd:
        chr_[0][kLatchFd] = value & kChrMask;
        break;
    case kChr0Fe:
        chr_[0][kLatchFe] = value & kChrMask;
        break;
    case kChr1Fd:
        chr_[1][kLatchFd] = value & kChrMask;
        break;
    case kChr1Fe:
        chr_[1][kLatchFe] = value & kChrMask;
        break;
    case kMirroring:
        horizontal_ = value & kMirrorHorizontal;
        break;
    default:
        break;
    }
}

bool Mmc2::watch(uint16_t ppuAddr) {
    if (ppuAddr >= 2 * kTableBit) return false;
    const int table = (ppuAddr & kTableBit) ? 1 : 0;
    const uint16_t inTable = ppuAddr & (kTableBit - 1);
    // The MMC2 compares all address lines for the first table, so only the
    // first byte of the plane sets latch 0; the other cases ignore A0-A2.
    const bool exact = table == 0 && variant_ == Variant::Mmc2;
    const uint16_t key = exact ? inTable : (inTable & kTileRowMask);
    int latch;
    if (key == kTileFd)
        latch = kLatchFd;
    else if (key == kTileFe)
        latch = kLatchFe;
    else
        return false;
    if (latch_[table] == latch) return false;
    latch_[table] = static_cast<uint8_t>(latch);
    return true;
}

uint8_t Mmc2::chrBank(int table) const {
    return chr_[table & 1][latch_[table & 1]];
}

} // namespace zsim
